/*
 * Runs the whole program on scripted keys and compares its complete output, exit code and report
 * file with text put together from the transcript helpers. An input is the geometry numbers of the
 * worked example followed by the answers in the order the program asks: drive, report file, side
 * view, restart. Numbers and file names end with a line end, whereas a question takes a single
 * key, which is why answers stand directly against each other or against the text that follows.
 * Tests that write a report work in a temporary directory of their own. The last part cuts or
 * spoils the input at successive points and checks how the run ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/e2e/transcript.h"
#include "tests/support/run_program.h"

namespace {

// Seven lines, one number each; the next key after them answers the drive question.
const std::string EXAMPLE = WORKED_EXAMPLE;
// The j accepts the drive question and the three lines are the drive's numbers, the first directly
// behind the key.
const std::string DRIVE = "j1.25\n60\n10\n";

// The whole screen of a pass up to the side-view question, as a pipe sees it.
std::string passTranscript(bool withDrive, const std::string& fileAnswerEcho) {
    // An empty fileAnswerEcho means the file question was declined, so no name prompt is expected;
    // otherwise the prompt and the typed name follow the question.
    std::string t = workedExampleInputs() + driveQuestion();
    if (withDrive) t += driveDialogue();
    t += screenReport(withDrive) + fileQuestion();
    if (!fileAnswerEcho.empty()) t += lines({"Geef naam bestand", fileAnswerEcho == "-" ? "" : fileAnswerEcho});
    return t + sideViewQuestion();
}

}  // namespace

// Any key but j will do as a no: the three x keys decline drive, report file and side view, and
// the n ends the run at the restart question.
TEST(Transcript, WorkedExampleDecliningEverything) {
    const ProgramRun run = runProgram(EXAMPLE + "xxxn");
    EXPECT_EQ(run.out, passTranscript(false, "") + restartQuestion());
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
}

// After DRIVE the keys read: j for a report, its name up to the line end, n for the side view, n
// for the restart. The name is relative, so the file lands in the working directory given in
// options.
TEST(Transcript, WorkedExampleWithDriveAndReportFile) {
    TempDir dir;
    RunOptions options;
    options.workingDirectory = dir.path();
    const ProgramRun run = runProgram(EXAMPLE + DRIVE + "jrapport.txt\nnn", options);
    EXPECT_EQ(run.out, passTranscript(true, "rapport.txt") + restartQuestion());
    EXPECT_EQ(run.exitCode, 0);
    const std::string report = readFile(dir.file("rapport.txt"));
    EXPECT_EQ(report, reportFile(true));
}

// The j before the second EXAMPLE answers the restart question. That pass declines the drive, so
// neither its screen nor twee.txt may show the drive numbers typed in the first pass.
TEST(Transcript, DriveDataDoNotSurviveIntoTheNextPass) {
    TempDir dir;
    RunOptions options;
    options.workingDirectory = dir.path();
    const ProgramRun run = runProgram(EXAMPLE + DRIVE + "jeen.txt\nnj" + EXAMPLE + "njtwee.txt\nnn", options);
    EXPECT_EQ(run.out, passTranscript(true, "een.txt") + restartQuestion() + passTranscript(false, "twee.txt") +
                           restartQuestion());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(readFile(dir.file("een.txt")), reportFile(true));
    EXPECT_EQ(readFile(dir.file("twee.txt")), reportFile(false));
}

// J, J and J decline the three questions of the first pass, yet N at the restart begins another:
// the second EXAMPLE is read as its numbers and the same screen appears again.
TEST(Transcript, CapitalLettersAreNoAtQuestionsAndANewPassAtTheRestart) {
    const ProgramRun run = runProgram(EXAMPLE + "JJJN" + EXAMPLE + "nnnn");
    const std::string pass = passTranscript(false, "") + restartQuestion();
    EXPECT_EQ(run.out, pass + pass);
    EXPECT_EQ(run.exitCode, 0);
}

TEST(Transcript, EmptyLinesWaitAndASecondNumberOnALineIsDropped) {
    const ProgramRun run = runProgram("\n   \n60 70\n2\n10\n52\n20\n60\n5\nnnnn");
    std::string expected = workedExampleInputs();
    const std::string firstPrompt = "geef de hoogte van het zwaartepunt vanaf het platvorm ";
    // The first answer's echo, 60 with CR LF, is four characters, hence the + 4. In its place come
    // the empty line, the line of three blanks and the full 60 70, all echoed although just the 60
    // is used.
    expected.replace(expected.find(firstPrompt + "60\r\n"), firstPrompt.size() + 4,
                     firstPrompt + "\r\n   \r\n60 70\r\n");
    EXPECT_EQ(run.out, expected + driveQuestion() + screenReport(false) + fileQuestion() + sideViewQuestion() +
                           restartQuestion());
    EXPECT_EQ(run.exitCode, 0);
}

// Checks the expected report text itself, without running the program: 32 lines with two bytes of
// line end each make the 64 on top of the text.
TEST(ReportFile, SizeIsTheLinesPlusTheirLineEnds) {
    const std::string report = reportFile(true);
    std::size_t textLength = 0, count = 0;
    for (std::size_t start = 0; start < report.size(); ++count) {
        const std::size_t end = report.find("\r\n", start);
        textLength += end - start;
        start = end + 2;
    }
    EXPECT_EQ(count, 32u);
    EXPECT_EQ(report.size(), textLength + 64);
}

// Of the 100 letters typed the first 79 name the file, and the count of one directory entry shows
// that no other file was made beside it.
TEST(ReportFile, LongNameUsesItsFirst79Characters) {
    TempDir dir;
    RunOptions options;
    options.workingDirectory = dir.path();
    const std::string name(100, 'a');
    const ProgramRun run = runProgram(EXAMPLE + "nj" + name + "\nnn", options);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(readFile(dir.file(name.substr(0, 79))), reportFile(false));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// The same inode before and after shows that the existing file was written over, not swapped for a
// new one; comparing the whole content shows that none of the 5000 old bytes is left.
TEST(ReportFile, ExistingFileIsReplacedInPlace) {
    TempDir dir;
    const std::string path = dir.file("rapport.txt");
    std::ofstream(path) << std::string(5000, 'x');
    struct stat before {};
    ::stat(path.c_str(), &before);
    const ProgramRun run = runProgram(EXAMPLE + "nj" + path + "\nnn");
    EXPECT_EQ(run.exitCode, 0);
    struct stat after {};
    ::stat(path.c_str(), &after);
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(readFile(path), reportFile(false));
}

// With an empty name the report's lines come between the name prompt and the side-view question,
// and the directory stays empty.
TEST(ReportFile, EmptyNameWritesTheLinesToStandardOutput) {
    TempDir dir;
    RunOptions options;
    options.workingDirectory = dir.path();
    const ProgramRun run = runProgram(EXAMPLE + "nj\nnn", options);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, workedExampleInputs() + driveQuestion() + screenReport(false) + fileQuestion() +
                           lines({"Geef naam bestand", ""}) + reportFile(false) + sideViewQuestion() +
                           restartQuestion());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

namespace {

struct EndCase {
    const char* name;
    std::string input;
    int exitCode;
    const char* ending;  // the run-time error report, or the last question
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EndOfRun : public ::testing::TestWithParam<EndCase> {};

// The report stands at the cursor, so after a prompt it shares the prompt's line.

const std::string FULL = EXAMPLE + DRIVE + "jr.txt\nnn";

// The full pass cut off just before one of its reads.
std::string cutBefore(std::size_t position) { return FULL.substr(0, position); }

std::size_t nthLineStart(int n) {
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) at = FULL.find('\n', at) + 1;
    return at;
}

}  // namespace

// The empty err shows that the run-time error report goes to standard output along with the
// dialogue.
TEST_P(EndOfRun, EndsWithItsCodeAndReport) {
    TempDir dir;
    RunOptions options;
    options.workingDirectory = dir.path();
    const ProgramRun run = runProgram(GetParam().input, options);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_TRUE(run.out.ends_with(std::string(GetParam().ending) + "\r\n")) << run.out;
    EXPECT_EQ(run.err, "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Ends, EndOfRun,
    ::testing::Values(
        EndCase{"RestartDeclined", EXAMPLE + "nnnn", 0, "wilt u nieuwe waarden invoeren? j/n"},
        EndCase{"DecimalComma", "60\n2\n1,5\n", 106, "Runtime error 106 at SECTORPLAN."},
        EndCase{"DecimalCommaInDrive", EXAMPLE + "j1,25\n", 106, "Runtime error 106 at STAPPENMOTOR."},
        EndCase{"LatitudeZero", "60\n2\n10\n0\n20\n60\n5\n", 200, "Runtime error 200 at BEREKENSECTORS."},
        EndCase{"OverhangHundred", "60\n2\n10\n52\n20\n60\n100\n", 207, "Runtime error 207 at BEREKENSECTORS."},
        EndCase{"MissingDirectory", EXAMPLE + "njgeen/map/r.txt\n", 2, "Runtime error 002 at NAARFILE."},
        EndCase{"FullDisk", EXAMPLE + "nj/dev/full\n", 101, "Runtime error 101 at NAARFILE."},
        EndCase{"NameIsADirectory", EXAMPLE + "nj.\n", 21, "Runtime error 021 at NAARFILE."},
        EndCase{"NoInputAtAll", "", 100, "Runtime error 100 at SECTORPLAN."},
        EndCase{"EndAtGeometryLine2", cutBefore(nthLineStart(1)), 100, "Runtime error 100 at SECTORPLAN."},
        EndCase{"EndAtGeometryLine3", cutBefore(nthLineStart(2)), 100, "Runtime error 100 at SECTORPLAN."},
        EndCase{"EndAtGeometryLine4", cutBefore(nthLineStart(3)), 100, "Runtime error 100 at SECTORPLAN."},
        EndCase{"EndAtGeometryLine5", cutBefore(nthLineStart(4)), 100, "Runtime error 100 at SECTORPLAN."},
        EndCase{"EndAtGeometryLine6", cutBefore(nthLineStart(5)), 100, "Runtime error 100 at SECTORPLAN."},
        EndCase{"EndAtGeometryLine7", cutBefore(nthLineStart(6)), 100, "Runtime error 100 at SECTORPLAN."},
        EndCase{"EndAtDriveQuestion", cutBefore(nthLineStart(7)), 100, "Runtime error 100 at SECTORPLAN."},
        EndCase{"EndAtDriveLine1", cutBefore(nthLineStart(7) + 1), 100, "Runtime error 100 at STAPPENMOTOR."},
        EndCase{"EndAtDriveLine2", cutBefore(nthLineStart(8)), 100, "Runtime error 100 at STAPPENMOTOR."},
        EndCase{"EndAtDriveLine3", cutBefore(nthLineStart(9)), 100, "Runtime error 100 at STAPPENMOTOR."},
        EndCase{"EndAtFileQuestion", cutBefore(nthLineStart(10)), 100, "Runtime error 100 at SECTORPLAN."},
        EndCase{"EndAtFileName", cutBefore(nthLineStart(10) + 1), 100, "Runtime error 100 at NAARFILE."},
        EndCase{"EndAtSideViewQuestion", cutBefore(nthLineStart(11)), 100, "Runtime error 100 at SECTORPLAN."},
        EndCase{"EndAtRestartQuestion", cutBefore(nthLineStart(11) + 1), 100, "Runtime error 100 at SECTORPLAN."},
        EndCase{"SideViewWithoutDisplay", EXAMPLE + "nnj", 1, "Wilt u de grafische voorstelling zien ? j/n"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The permission error comes from the file's mode and nothing else: the same run against the
// same file, writable, ends with 0. Root may write any file, so as root the program runs as the
// unprivileged user nobody, from a copy of its own in a folder that user owns, enters and writes.
TEST(EndOfRun, ReadOnlyReportFileGivesPermissionDenied) {
    namespace fs = std::filesystem;
    TempDir dir;
    RunOptions options;
    options.workingDirectory = dir.path();
    uid_t owner = geteuid();
    gid_t group = getegid();
    if (owner == 0) {
        const passwd* nobody = getpwnam("nobody");
        // Without this user the test cannot leave root behind, and root would write the read-only
        // file anyway, so it is skipped rather than failed.
        if (nobody == nullptr) GTEST_SKIP() << "running as root, and there is no user nobody to run the program as";
        owner = nobody->pw_uid;
        group = nobody->pw_gid;
        const std::string copy = dir.file("sectorplan");
        fs::copy_file(programPath(), copy);
        fs::permissions(copy, fs::perms(0755));
        fs::permissions(dir.path(), fs::perms(0755));
        ASSERT_EQ(chown(dir.path().c_str(), owner, group), 0);
        options.command = programCommand();
        // The program's path is the last element of the command; anything before it stays, and
        // setpriv goes in front to switch user before the program starts. Clearing the
        // supplementary groups keeps root's groups from granting access.
        options.command.back() = copy;
        options.command.insert(options.command.begin(), {"setpriv", "--reuid=" + std::to_string(owner),
                                                         "--regid=" + std::to_string(group), "--clear-groups"});
    }
    const std::string path = dir.file("rapport.txt");
    std::ofstream(path) << "x";
    // Makes the account that runs the program the file's owner, so the owner bits of the modes
    // below decide. When not running as root, these are the test's own ids.
    ASSERT_EQ(chown(path.c_str(), owner, group), 0);
    const std::string input = EXAMPLE + "nj" + path + "\nnn";

    fs::permissions(path, fs::perms(0644));
    const ProgramRun writable = runProgram(input, options);
    // The control run: if it fails, the cause lies in the surroundings and the read-only result
    // would prove nothing, so the test stops here.
    ASSERT_EQ(writable.exitCode, 0) << "against a writable file, as uid " << owner
                                    << " (its folder's parents must be open to it): " << writable.out << writable.err;
    EXPECT_EQ(readFile(path), reportFile(false));

    // Taking away the write permission is the one change between the two runs. The exit code 13 is
    // EACCES, shown in the report with three digits as 013.
    fs::permissions(path, fs::perms(0444));
    const ProgramRun readOnly = runProgram(input, options);
    EXPECT_EQ(readOnly.exitCode, 13);
    EXPECT_TRUE(readOnly.out.ends_with("Runtime error 013 at NAARFILE.\r\n")) << readOnly.out;
}
