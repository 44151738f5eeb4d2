#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <unistd.h>

#include "console/text/console.h"
#include "tests/console/text/console_run.h"

namespace {

// A special key, a line that comes before its second code, then two more keys.
void keyLineKeys() {
    const int first = static_cast<unsigned char>(READKEY());
    const std::string line = READLINE();
    const int second = static_cast<unsigned char>(READKEY());
    const int third = static_cast<unsigned char>(READKEY());
    WRITELN(std::to_string(first) + " <" + line + "> " + std::to_string(second) + " " + std::to_string(third));
}

void promptAndLine() {
    WRITE("? ");
    const std::string line = READLINE();
    WRITELN("[" + line + "]");
}

void lineOnly() { WRITELN("[" + READLINE() + "]"); }

void writeThenWait() {
    WRITELN("wacht");
    READKEY();
}

// Every foreground on black, then every background under white.
void allColours() {
    for (int c = 0; c < 16; ++c) {
        TEXTCOLOR(c);
        WRITE("f");
    }
    TEXTCOLOR(WHITE);
    for (int c = 0; c < 8; ++c) {
        TEXTBACKGROUND(c);
        WRITE("b");
    }
}

}  // namespace

TEST(TerminalInput, SpecialKeysGiveZeroThenTheirScanCodeAndALineDropsALeftoverCode) {
    ConsoleSetup setup;
    setup.terminalInput = true;
    // Down (its 80 discarded by the line), a line edited with Left (ignored) and Delete, F5.
    const ConsoleRun run = runConsole(keyLineKeys,
                                      "\x1b[Bab\x1b[D\x7f"
                                      "c\r\x1b[15~",
                                      setup);
    EXPECT_EQ(run.out, "ac\r\n0 <ac> 0 63\r\n");
    EXPECT_EQ(run.exitCode, 0);
}

TEST(TerminalInput, ControlCIsTheInterruptKeyInALine) {
    ConsoleSetup setup;
    setup.terminalInput = true;
    setup.typingDelayMs = 100;
    const ConsoleRun run = runConsole(lineOnly, "12\x03", setup);
    EXPECT_EQ(run.out, "12^C\r\n");
    EXPECT_EQ(run.exitCode, 255);
}

TEST(TerminalOutput, TypedControlCharactersTakeACellEachAndNoByteOrSequenceReachesTheTerminal) {
    ConsoleSetup setup;
    setup.terminalOutput = true;
    setup.cookedTerminal = true;
    const ConsoleRun run = runConsole(promptAndLine, "ab\x07\x01\x1b[2J\x1b]0;x\x07\x1b[31m\tc\r", setup);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("ab???c"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('\x07'), std::string::npos);
    EXPECT_EQ(run.out.find('\x01'), std::string::npos);
    EXPECT_EQ(run.out.find('\t'), std::string::npos);
    EXPECT_EQ(run.out.find("\x1b[2J"), std::string::npos);
    EXPECT_EQ(run.out.find("\x1b]"), std::string::npos);
    EXPECT_EQ(run.out.find("\x1b[31m"), std::string::npos);
    EXPECT_TRUE(run.terminalRestored);
}

TEST(TerminalOutput, ColourIndicesMapToSgrAsThePaletteMeansThem) {
    ConsoleSetup setup;
    setup.terminalOutput = true;
    setup.cookedTerminal = true;
    const ConsoleRun run = runConsole(allColours, "", setup);
    const char* const expected[] = {"\x1b[0;30;40mf", "\x1b[34;40mf", "\x1b[32;40mf", "\x1b[36;40mf", "\x1b[31;40mf",
                                    "\x1b[35;40mf",   "\x1b[33;40mf", "\x1b[37;40mf", "\x1b[90;40mf", "\x1b[94;40mf",
                                    "\x1b[92;40mf",   "\x1b[96;40mf", "\x1b[91;40mf", "\x1b[95;40mf", "\x1b[93;40mf",
                                    "\x1b[97;40mfb",  "\x1b[97;44mb", "\x1b[97;42mb", "\x1b[97;46mb", "\x1b[97;41mb",
                                    "\x1b[97;45mb",   "\x1b[97;43mb", "\x1b[97;47mb"};
    std::size_t at = 0;
    for (const char* sequence : expected) {
        at = run.out.find(sequence, at);
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: ESC" << sequence + 1;
    }
}

namespace {

struct EndCase {
    const char* name;
    int signal;  // 0: the key "x" ends the wait and the run ends normally
    std::string tail;
    int exitCode;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class TerminalEnd : public ::testing::TestWithParam<EndCase> {};

}  // namespace

TEST_P(TerminalEnd, RestoresTheTerminalAndLeavesTheCursorBelowTheText) {
    ConsoleSetup setup;
    setup.terminalOutput = true;
    setup.cookedTerminal = true;
    setup.signalAfterOutput = GetParam().signal;
    const ConsoleRun run = runConsole(writeThenWait, GetParam().signal ? "" : "x", setup);
    EXPECT_TRUE(run.out.ends_with(GetParam().tail)) << run.out;
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_TRUE(run.terminalRestored);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Ends, TerminalEnd,
    ::testing::Values(EndCase{"Normal", 0, "\x1b[2;1H\x1b[0m\x1b[2;1H\x1b[?25h", 0},
                      EndCase{"Sigint", SIGINT, "^C\r\n\x1b[0m\x1b[3;1H\x1b[?25h", 255},
                      EndCase{"Sigterm", SIGTERM, "\x18\x1b[0m\x1b[2;1H\x1b[?25h", 128 + SIGTERM},
                      EndCase{"Sighup", SIGHUP, "\x18\x1b[0m\x1b[2;1H\x1b[?25h", 128 + SIGHUP},
                      EndCase{"Sigquit", SIGQUIT, "\x18\x1b[0m\x1b[2;1H\x1b[?25h", 128 + SIGQUIT},
                      EndCase{"Sigusr1", SIGUSR1, "\x18\x1b[0m\x1b[2;1H\x1b[?25h", 128 + SIGUSR1},
                      EndCase{"Sigsegv", SIGSEGV, "\x18\x1b[0m\x1b[2;1H\x1b[?25h", 128 + SIGSEGV}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

namespace {

void typedInterrupt() {
    WRITE("? ");
    READLINE();
}

[[noreturn]] void unexpectedException() {
    WRITELN("wacht");
    throw 42;
}

}  // namespace

TEST(TerminalEnd, TypedInterruptKeyShowsItAtTheCursor) {
    ConsoleSetup setup;
    setup.terminalOutput = true;
    setup.cookedTerminal = true;
    setup.typingDelayMs = 100;
    const ConsoleRun run = runConsole(typedInterrupt, "ab\x03", setup);
    EXPECT_NE(run.out.find("ab^C"), std::string::npos) << run.out;
    EXPECT_TRUE(run.out.ends_with("\x1b[0m\x1b[2;1H\x1b[?25h")) << run.out;
    EXPECT_EQ(run.exitCode, 255);
    EXPECT_TRUE(run.terminalRestored);
}

TEST(TerminalEnd, AnUnexpectedExceptionRestoresTheTerminalToo) {
    ConsoleSetup setup;
    setup.terminalOutput = true;
    setup.cookedTerminal = true;
    const ConsoleRun run = runConsole(unexpectedException, "", setup);
    EXPECT_TRUE(run.out.ends_with("\x1b[0m\x1b[2;1H\x1b[?25h")) << run.out;
    EXPECT_EQ(run.exitCode, 128 + SIGABRT);
    EXPECT_TRUE(run.terminalRestored);
}

namespace {

void nothing() {}

// Row 1 and row 20, each reaching column 75.
void rowsOneAndTwenty() {
    WRITE(std::string(70, '.') + "links");
    WINDOW(1, 20, 80, 20);
    WRITE(std::string(70, ':') + "onder");
}

}  // namespace

TEST(TerminalOutput, ARunThatShowsNothingLeavesTheTerminalAsItIs) {
    ConsoleSetup setup;
    setup.terminalOutput = true;
    setup.cookedTerminal = true;
    const ConsoleRun run = runConsole(nothing, "", setup);
    EXPECT_EQ(run.out, "\x1b[0m\x1b[?25h");
    EXPECT_EQ(run.exitCode, 0);
}

TEST(TerminalOutput, ATerminalTooSmallForWhatIsWrittenShowsANoticeInsteadOfACutScreen) {
    ConsoleSetup setup;
    setup.terminalOutput = true;
    setup.cookedTerminal = true;
    setup.columns = 40;
    setup.rows = 10;
    const ConsoleRun run = runConsole(rowsOneAndTwenty, "", setup);
    EXPECT_EQ(run.out.find('.'), std::string::npos);
    EXPECT_EQ(run.out.find(':'), std::string::npos);
    EXPECT_NE(run.out.find("\x1b[2J\x1b[1;1HMinstens 80x20\x1b"), std::string::npos) << run.out;
    // Below the last row written, which is off this terminal: its last row, then one line more.
    EXPECT_TRUE(run.out.ends_with("\x1b[0m\x1b[10;1H\r\n\x1b[?25h")) << run.out;
}

namespace {

// The dialogue's text window, columns 5 to 75 of rows 3 to 23, with a character in it.
void dialogueWindow() {
    WINDOW(5, 3, 75, 23);
    WRITE("#");
}

struct NoticeCase {
    int columns, rows;
    const char* notice;  // nullptr: the screen fits and no notice shows
};

void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.columns << "x" << c.rows; }

class SmallTerminal : public ::testing::TestWithParam<NoticeCase> {};

}  // namespace

// The notice shows in the longest form that fits on the terminal's first row, never a word cut
// off; both numbers show as long as the size alone fits.
TEST_P(SmallTerminal, ShowsTheNoticeInTheLongestFormThatFits) {
    ConsoleSetup setup;
    setup.terminalOutput = true;
    setup.cookedTerminal = true;
    setup.columns = GetParam().columns;
    setup.rows = GetParam().rows;
    const ConsoleRun run = runConsole(dialogueWindow, "", setup);
    const std::string wipe = "\x1b[0m\x1b[2J\x1b[1;1H";
    const std::size_t at = run.out.rfind(wipe);
    if (GetParam().notice == nullptr) {
        EXPECT_EQ(at, std::string::npos) << run.out;
        EXPECT_NE(run.out.find('#'), std::string::npos) << run.out;
        return;
    }
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::size_t start = at + wipe.size();
    EXPECT_EQ(run.out.substr(start, run.out.find('\x1b', start) - start), GetParam().notice) << run.out;
    EXPECT_EQ(run.out.find('#'), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallTerminal,
                         ::testing::Values(NoticeCase{1, 1, ""}, NoticeCase{10, 3, "75x23"},
                                           NoticeCase{45, 5, "Minstens 75x23"},
                                           NoticeCase{60, 20, "Maak dit venster minstens 75 x 23 tekens groot"},
                                           NoticeCase{74, 23, "Maak dit venster minstens 75 x 23 tekens groot"},
                                           NoticeCase{75, 23, nullptr}),
                         [](const auto& info) {
                             return std::to_string(info.param.columns) + "x" + std::to_string(info.param.rows);
                         });

namespace {

// Three seconds of output without a single read.
void busyWriting() {
    for (int i = 0; i < 300; ++i) {
        WRITE(".");
        usleep(10000);
    }
}

}  // namespace

TEST(TerminalInput, ControlCEndsTheRunAlsoWhileItOnlyWrites) {
    ConsoleSetup setup;
    setup.terminalOutput = true;
    setup.cookedTerminal = true;  // the key goes in once the first dot is out
    const ConsoleRun run = runConsole(busyWriting, "\x03", setup);
    EXPECT_EQ(run.exitCode, 255);
    EXPECT_NE(run.out.find("^C"), std::string::npos);
    EXPECT_LT(std::count(run.out.begin(), run.out.end(), '.'), 50);
    EXPECT_TRUE(run.terminalRestored);
}

namespace {

// Lines of output for as long as the terminal takes them.
void writeForever() {
    for (;;) WRITELN("uitvoer die niemand leest, uitvoer die niemand leest, uitvoer die niemand leest");
}

}  // namespace

// A terminal that no longer reads holds every write back; the restore must not wait for it.
TEST(TerminalEnd, SigtermEndsARunBlockedOnATerminalThatNeverReads) {
    ConsoleSetup setup;
    setup.terminalOutput = true;
    setup.cookedTerminal = true;
    setup.neverRead = true;
    setup.signalAfterOutput = SIGTERM;
    setup.signalAfterMs = 1000;
    const ConsoleRun run = runConsole(writeForever, "", setup);
    EXPECT_EQ(run.exitCode, 128 + SIGTERM);
    EXPECT_FALSE(run.timedOut);
    EXPECT_GE(run.msFromSignalToEnd, 0);
    EXPECT_LT(run.msFromSignalToEnd, 1000);
    EXPECT_TRUE(run.terminalRestored);
}

namespace {

struct PlainTerminalCase {
    const char* name;
    const char* term;
};

void PrintTo(const PlainTerminalCase& c, std::ostream* os) { *os << c.name; }

class PlainTerminal : public ::testing::TestWithParam<PlainTerminalCase> {};

void colouredPromptAndLine() {
    TEXTBACKGROUND(BLACK);
    CLRSCR();
    WINDOW(5, 3, 75, 23);
    TEXTCOLOR(RED);
    promptAndLine();
}

}  // namespace

// A terminal that says it can do no more than plain lines gets the stream's text, with what is
// typed echoed key by key: Backspace as BS, blank, BS; the line end as CR LF.
TEST_P(PlainTerminal, GetsPlainLinesWithTheTypingEchoedAsItComes) {
    ConsoleSetup setup;
    setup.terminalOutput = true;
    setup.cookedTerminal = true;
    setup.term = GetParam().term;
    const ConsoleRun run = runConsole(colouredPromptAndLine,
                                      "ab\x7f"
                                      "c\t1\r",
                                      setup);
    EXPECT_EQ(run.out, "? ab\b \bc 1\r\n[ac\t1]\r\n");
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.terminalRestored);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Terms, PlainTerminal,
                         ::testing::Values(PlainTerminalCase{"Dumb", "dumb"}, PlainTerminalCase{"Emacs", "emacs"},
                                           PlainTerminalCase{"Empty", ""}, PlainTerminalCase{"Unset", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// On the terminal, too, a control character ends a number where it stands.
TEST(TerminalInput, AControlCharacterEndsTheNumberToken) {
    ConsoleSetup setup;
    setup.terminalInput = true;
    const ConsoleRun run =
        runConsole([] { WRITELN(std::to_string(static_cast<int>(READNUMBER().value()))); }, "7\t8\r", setup);
    EXPECT_EQ(run.out, "7 8\r\n7\r\n");
    EXPECT_EQ(run.exitCode, 0);
}
