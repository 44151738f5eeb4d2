#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "console/codes/keys.h"
#include "console/numbers/number_text.h"
#include "console/text/console.h"
#include "tests/console/text/console_run.h"

namespace {

// Two typed lines, then what was kept of them.
void twoLines() {
    WRITE("a? ");
    const std::string first = READLINE();
    WRITE("b? ");
    const std::string second = READLINE();
    WRITELN("<" + first + "|" + second + ">");
}

// Three single keys, each written as its code.
void threeKeys() {
    for (int i = 0; i < 3; ++i) WRITELN(std::to_string(static_cast<unsigned char>(READKEY())));
}

// Two numbers at two prompts, each written back with two decimals.
void twoNumbers() {
    WRITE("x? ");
    const Real x = READNUMBER();
    WRITELN(numberText(x.value(), 0, 2));
    WRITE("y? ");
    const Real y = READNUMBER();
    WRITELN(numberText(y.value(), 0, 2));
}

struct Case {
    const char* name;
    void (*operations)();
    std::string input;
    std::string out;
    int exitCode;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Stream : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(Stream, TranscriptIsExact) {
    const ConsoleRun run = runConsole(GetParam().operations, GetParam().input);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, Stream,
    ::testing::Values(
        Case{"EditingBytes", twoLines, "ab\bc\x7f" "d\n\x1bxyz\x1bq\n", "a? ad\r\nb? q\r\n<ad|q>\r\n", 0},
        // Control characters stay in the line; each is echoed as a blank, never as the byte.
        // The CR of a CR LF line end is dropped.
        Case{"ControlCharactersAreKeptAndEchoedAsBlanks", twoLines, std::string("a\x01\x07\tb\r\n\x00\x1f" "c\x0c\n", 12),
             std::string("a? a   b\r\nb?   c \r\n<a\x01\x07\tb|\x00\x1f" "c\x0c>\r\n", 33), 0},
        Case{"BlanksAndHighBytesAreKept", twoLines, "  x \n\xc3\xa9\n", "a?   x \r\nb? \xc3\xa9\r\n<  x |\xc3\xa9>\r\n", 0},
        Case{"AtMost126Characters", twoLines, std::string(130, 'x') + "\n\n",
             "a? " + std::string(126, 'x') + "\r\nb? \r\n<" + std::string(126, 'x') + "|>\r\n", 0},
        Case{"LastLineWithoutLineEnd", twoLines, "een\ntwee", "a? een\r\nb? twee\r\n<een|twee>\r\n", 0},
        Case{"EndOfInputAtALine", twoLines, "een\n", "a? een\r\nb? Runtime error 100 at SECTORPLAN.\r\n", 100},
        Case{"InterruptKeyInALine", twoLines, "een\nab\x03z\n", "a? een\r\nb? ab^C\r\n", 255}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Keys, Stream,
    ::testing::Values(Case{"KeysAreBytesAndNotShown", threeKeys, "j\x1b[", "106\r\n27\r\n91\r\n", 0},
                      Case{"LineEndsAreKeysToo", threeKeys, "\r\n\x7f", "13\r\n10\r\n127\r\n", 0},
                      Case{"EndOfInputAtAKey", threeKeys, "n", "110\r\nRuntime error 100 at SECTORPLAN.\r\n", 100},
                      Case{"InterruptKeyAtAKey", threeKeys, "n\x03n", "110\r\n^C\r\n", 255}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Numbers, Stream,
    ::testing::Values(
        Case{"EmptyAndBlankLinesWaitWithoutANewPrompt", twoNumbers, "\n   \n\t5\n7\n",
             "x? \r\n   \r\n 5\r\n5.00\r\ny? 7\r\n7.00\r\n", 0},
        Case{"TheFirstOfTwoNumbersIsTakenAndTheRestDropped", twoNumbers, "5 7 x\n-1.5e1\n",
             "x? 5 7 x\r\n5.00\r\ny? -1.5e1\r\n-15.00\r\n", 0},
        Case{"DecimalCommaIs106", twoNumbers, "1,5\n", "x? 1,5\r\nRuntime error 106 at SECTORPLAN.\r\n", 106},
        Case{"TooLargeIs205", twoNumbers, "1e39\n", "x? 1e39\r\nRuntime error 205 at SECTORPLAN.\r\n", 205},
        Case{"EndOfInputAfterBlankLines", twoNumbers, "5\n  \n", "x? 5\r\n5.00\r\ny?   \r\nRuntime error 100 at SECTORPLAN.\r\n",
             100},
        Case{"ALastLineWithoutLineEndIsANumber", twoNumbers, "5\n6", "x? 5\r\n5.00\r\ny? 6\r\n6.00\r\n", 0},
        // A control character ends the token as a blank does; the echo shows a blank for it.
        Case{"ATabEndsTheToken", twoNumbers, "7\t8\n\t7\n", "x? 7 8\r\n7.00\r\ny?  7\r\n7.00\r\n", 0},
        Case{"ControlAEndsTheToken", twoNumbers, "7\x01" "8\n\x01" "7\x0b\n", "x? 7 8\r\n7.00\r\ny?  7 \r\n7.00\r\n", 0},
        Case{"CrLfLineEndsAsBefore", twoNumbers, "5\r\n-7\r\n", "x? 5\r\n5.00\r\ny? -7\r\n-7.00\r\n", 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

namespace {

void writeALine() { WRITELN("Dit programma"); }

void writeThenWait() {
    WRITELN("wacht");
    READKEY();
}

}  // namespace

TEST(Stream, AFullDiskEndsTheRunWith101) {
    ConsoleSetup setup;
    setup.outputPath = "/dev/full";
    const ConsoleRun run = runConsole(writeALine, "", setup);
    EXPECT_EQ(run.exitCode, 101);
}

TEST(Stream, AClosedPipeEndsTheRunWithEpipe) {
    ConsoleSetup setup;
    setup.closeOutputEarly = true;
    const ConsoleRun run = runConsole(writeALine, "", setup);
    EXPECT_EQ(run.exitCode, 32);  // SIGPIPE is ignored: the write fails and says so
}

namespace {

struct SignalCase {
    int signal;
    const char* tail;
    int exitCode;
};

class StreamSignal : public ::testing::TestWithParam<SignalCase> {};

}  // namespace

TEST_P(StreamSignal, EndsTheRunAsTheSignalAsks) {
    ConsoleSetup setup;
    setup.signalAfterOutput = GetParam().signal;
    setup.holdInput = true;
    const ConsoleRun run = runConsole(writeThenWait, "", setup);
    EXPECT_EQ(run.out, std::string("wacht\r\n") + GetParam().tail);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Signals, StreamSignal,
                         ::testing::Values(SignalCase{SIGINT, "^C\r\n", 255}, SignalCase{SIGTERM, "", 128 + SIGTERM},
                                           SignalCase{SIGHUP, "", 128 + SIGHUP}));
// clang-format on

namespace {

// A graphics window that offers an "x", then F1, then lets the input speak; a second run offers
// the interrupt key.
int windowCalls = 0;
int windowKeys(int) {
    constexpr int offered[] = {'x', KEY_SPECIAL + SCAN_F1, KEY_INPUT_READY};
    return offered[windowCalls < 2 ? windowCalls++ : 2];
}
int windowInterrupt(int) { return 3; }

void keysWithWindow() {
    setWindowKeyWait(windowKeys);
    threeKeys();
    threeKeys();
}

void keysWithInterruptingWindow() {
    setWindowKeyWait(windowInterrupt);
    threeKeys();
}

}  // namespace

TEST(Stream, ReadkeyTakesTheWindowsKeysUntilTheInputIsReadable) {
    const ConsoleRun run = runConsole(keysWithWindow, "ab", {});
    // x, then F1 as 0 and its scan code without asking the window, then the input's bytes.
    EXPECT_EQ(run.out, "120\r\n0\r\n59\r\n97\r\n98\r\nRuntime error 100 at SECTORPLAN.\r\n");
    EXPECT_EQ(run.exitCode, 100);
}

TEST(Stream, ControlCInTheWindowIsTheInterruptKey) {
    const ConsoleRun run = runConsole(keysWithInterruptingWindow, "ab", {});
    EXPECT_EQ(run.out, "^C\r\n");
    EXPECT_EQ(run.exitCode, 255);
}
