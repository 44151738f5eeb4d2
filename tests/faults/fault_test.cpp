// Faults from outside on the built program: a reader that goes away, report files that cannot be
// written, a file size limit, the end of input while the drawing waits for its key, and a display
// that never answers. Each run ends promptly with its code and, where it can still be written,
// its run-time error report, and touches no file but the one it was asked to write.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "tests/faults/silent_display.h"
#include "tests/support/run_program.h"
#include "tests/xvfb/x_server.h"

namespace {

namespace fs = std::filesystem;

const std::string EXAMPLE = WORKED_EXAMPLE;
const std::string DRIVE = "j1.25\n60\n10\n";

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string errorReport(int code, const char* location) {
    char text[64];
    std::snprintf(text, sizeof text, "Runtime error %03d at %s.\r\n", code, location);
    return text;
}

// What a directory holds: each entry's name with its size and time of change.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> contents(const std::string& dir) {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> entries;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        entries[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
    return entries;
}

// Runs a bash script with $PROGRAM the program under test and its input in the file $INPUT, in
// `dir`; stopped after 20 seconds (status 137). The script's own files stay out of `dir`.
struct ShellRun {
    int status = -1;
    std::string out;
};

ShellRun shell(const std::string& script, const std::string& input, const std::string& dir) {
    TempDir own;
    std::ofstream(own.file("input"), std::ios::binary) << input;
    std::ofstream(own.file("script")) << script;
    const std::string command = "cd '" + dir + "' && env -u DISPLAY -u WAYLAND_DISPLAY PROGRAM='" + programPath() +
                                "' INPUT='" + own.file("input") + "' timeout -s KILL 20 bash '" + own.file("script") +
                                "' > '" + own.file("out") + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(own.file("out"))};
}

// Enough passes that the program always has more to write after its reader has gone.
std::string manyPasses(const std::string& pass) {
    std::string input;
    for (int i = 0; i < 2000; ++i) input += pass + "x";
    return input;
}

struct ReaderCase {
    const char* name;
    const char* reader;  // the command that reads the program's output, then goes away
    std::string pass;
};

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class ReaderGoesAway : public ::testing::TestWithParam<ReaderCase> {};

}  // namespace

// A failed write to standard output ends the run with EPIPE's number: never SIGPIPE, a core dump
// or a program left writing into nothing.
TEST_P(ReaderGoesAway, EndsTheRunWithEpipe) {
    TempDir dir;
    const auto start = std::chrono::steady_clock::now();
    const ShellRun run = shell(std::string("\"$PROGRAM\" < \"$INPUT\" 2>/dev/null | ") + GetParam().reader +
                                   " > /dev/null; echo \"${PIPESTATUS[0]}\"",
                               manyPasses(GetParam().pass), dir.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "32\n");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Readers, ReaderGoesAway,
    ::testing::Values(ReaderCase{"NothingRead", "true", EXAMPLE + "nnn"},
                      ReaderCase{"TenBytes", "head -c 10", EXAMPLE + "nnn"},
                      ReaderCase{"ThreeLines", "head -n 3", EXAMPLE + "nnn"},
                      // The report file's lines on standard output, cut off inside the first one.
                      ReaderCase{"InsideTheReport", "head -c 1400", EXAMPLE + DRIVE + "j\nn"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

namespace {

struct FileCase {
    const char* name;
    const char* fileName;  // as typed; the test's directory holds "map/" and "oud.txt"
    int code;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class ReportFileFault : public ::testing::TestWithParam<FileCase> {};

}  // namespace

TEST_P(ReportFileFault, EndsWithTheCodeAndItsReportAndTouchesNothingElse) {
    TempDir dir;
    fs::create_directory(dir.file("map"));
    std::ofstream(dir.file("oud.txt")) << "een eerder rapport\r\n";
    const auto before = contents(dir.path());
    RunOptions options;
    options.workingDirectory = dir.path();
    const ProgramRun run = runProgram(EXAMPLE + "nj" + GetParam().fileName + "\nnn", options);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, GetParam().code);
    EXPECT_TRUE(endsWith(run.out, errorReport(GetParam().code, "NAARFILE"))) << run.out;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(contents(dir.path()), before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, ReportFileFault,
                         ::testing::Values(FileCase{"FullDisk", "/dev/full", 101},
                                           FileCase{"MissingDirectory", "geen/r.txt", 2},
                                           FileCase{"MissingDirectoryBeneathOne", "map/geen/r.txt", 2},
                                           FileCase{"DirectoryName", "map", 21},
                                           FileCase{"FileAsDirectory", "oud.txt/r.txt", 20}),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

namespace {

// The report file of the worked example with drive data, as a run without faults writes it.
std::string fullReport() {
    TempDir dir;
    RunOptions options;
    options.workingDirectory = dir.path();
    runProgram(EXAMPLE + DRIVE + "jrapport.txt\nnn", options);
    return readFile(dir.file("rapport.txt"));
}

struct LimitCase {
    const char* name;
    const char* shellSetUp;  // before the program starts
    std::size_t limit;       // bytes the file may hold
    bool betweenLines;       // the limit falls right after a line end
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class FileSizeLimit : public ::testing::TestWithParam<LimitCase> {};

}  // namespace

// An earlier report is replaced, the new one cannot be finished: the file holds what was written
// up to the limit, and the screen the run-time error report.
TEST_P(FileSizeLimit, LeavesTheErrorReportOnTheScreen) {
    const std::string report = fullReport();
    ASSERT_GT(report.size(), GetParam().limit);
    ASSERT_EQ(GetParam().betweenLines, report.compare(GetParam().limit - 2, 2, "\r\n") == 0) << "limit not where meant";
    TempDir dir;
    std::ofstream(dir.file("rapport.txt")) << std::string(5000, 'x');
    // Standard output is a pipe, so the limit meets the report file alone.
    const ShellRun run =
        shell(std::string(GetParam().shellSetUp) + " prlimit --fsize=" + std::to_string(GetParam().limit) +
                  " \"$PROGRAM\" < \"$INPUT\" | cat; exit \"${PIPESTATUS[0]}\"",
              EXAMPLE + DRIVE + "jrapport.txt\nnn", dir.path());
    // The write the limit refuses gives its own error, EFBIG, wherever the limit falls.
    EXPECT_EQ(run.status, 27);
    EXPECT_TRUE(endsWith(run.out, "rapport.txt\r\n" + errorReport(27, "NAARFILE"))) << run.out;
    const std::string written = readFile(dir.file("rapport.txt"));
    EXPECT_EQ(written.size(), GetParam().limit);
    EXPECT_TRUE(written == report.substr(0, GetParam().limit)) << written;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Limits, FileSizeLimit,
    ::testing::Values(
        // A line that the limit cuts is written in part, and its rest is refused.
        LimitCase{"InsideALine", "", 1000, false},
        // A limit that falls between two lines refuses the next write whole, whether or not the
        // signal a limit sends was ignored before the run.
        LimitCase{"BetweenLines", "", 52, true}, LimitCase{"BetweenLinesSignalIgnored", "trap '' XFSZ;", 52, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A FIFO as report name: without a reader the open fails at once (ENXIO) rather than waiting
// for good; with a reader, however slow, the whole report goes through it.
TEST(ReportFifo, WithoutAReaderEndsTheRunAtOnceWithEnxio) {
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.file("pijp").c_str(), 0600), 0);
    RunOptions options;
    options.workingDirectory = dir.path();
    const ProgramRun run = runProgram(EXAMPLE + "njpijp\nnn", options);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 6);
    EXPECT_TRUE(endsWith(run.out, errorReport(6, "NAARFILE"))) << run.out;
}

TEST(ReportFifo, WithASlowReaderGetsAllThirtyTwoLines) {
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.file("pijp").c_str(), 0600), 0);
    // The reader waits in its open for a writer, then takes its time before it reads.
    const ShellRun run = shell(
        "(exec 3< pijp; sleep 0.5; cat <&3 > ontvangen) & sleep 1; "
        "\"$PROGRAM\" < \"$INPUT\" > /dev/null; status=$?; wait; exit $status",
        EXAMPLE + DRIVE + "jpijp\nnn", dir.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(readFile(dir.file("ontvangen")), fullReport());
}

// The last of the single-key reads: the key on the drawing, with the window open under Xvfb.
TEST(EndOfInput, AtTheKeyOnTheDrawingEndsWithCode100) {
    if (!installed("Xvfb")) GTEST_SKIP() << "Xvfb is needed";
    XServer server;
    ASSERT_TRUE(server.running());
    RunOptions options;
    options.unsetEnv = {"WAYLAND_DISPLAY"};
    options.setEnv = {{"DISPLAY", server.display()}};
    const ProgramRun run = runProgram(EXAMPLE + "nnj", options);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 100);
    EXPECT_TRUE(endsWith(run.out, "Wilt u de grafische voorstelling zien ? j/n\r\n" + errorReport(100, "ZIJAANZICHT")))
        << run.out;
    EXPECT_EQ(run.err, "");
}

// A display that takes the connection and never answers holds SDL's open for good: after 10 s
// it counts as one that cannot be opened, exit code 1 and no message.
class DisplayThatNeverAnswers : public ::testing::TestWithParam<SilentDisplay::Kind> {};

TEST_P(DisplayThatNeverAnswers, CountsAsOneThatCannotBeOpenedWithin12Seconds) {
    const SilentDisplay display(GetParam());
    ASSERT_TRUE(display.listening());
    RunOptions options;
    options.setEnv = display.clientEnvironment();
    const auto start = std::chrono::steady_clock::now();
    const ProgramRun run = runProgram(EXAMPLE + "nnj", options);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 1);
    // Sooner, and the display was refused rather than silent: the fault was not the one meant.
    EXPECT_GE(seconds, 9.0);
    EXPECT_LT(seconds, 12.0);
    EXPECT_TRUE(endsWith(run.out, "Wilt u de grafische voorstelling zien ? j/n\r\n")) << run.out;
    EXPECT_EQ(run.err, "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Displays, DisplayThatNeverAnswers, ::testing::Values(SilentDisplay::X11, SilentDisplay::WAYLAND),
                         [](const auto& info) { return info.param == SilentDisplay::X11 ? "X11" : "Wayland"; });
// clang-format on
