#include "console/text/console.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "console/numbers/number_reading.h"
#include "console/run/exit_handling.h"
#include "console/text/back_ends.h"
#include "console/text/byte_source.h"
#include "console/text/console_output.h"
#include "console/text/console_testing.h"
#include "console/text/key_decoder.h"
#include "console/text/keymap.h"
#include "console/text/line_editor.h"
#include "console/text/raw_mode.h"

namespace {

// The console's whole state, for the run.
struct ConsoleState {
    FdByteSource fdInput;
    ByteSource* input = &fdInput;        // the keys: the terminal's bytes or the stream's
    bool terminalInput = false;          // the input is a terminal in raw mode, its keys decoded
    KeyDecoder keys;                     // the escape sequences of a terminal's keys
    ConsoleOutput* output = nullptr;     // the back end chosen at start
    int pendingScan = -1;                // the second half of a cursor or function key, for READKEY
    WindowKeyWait windowWait = nullptr;  // an open graphics window's key wait
    int failedWrite = 0;                 // the code of a write that failed; nothing more is written
};

ConsoleState console;

// A write that failed ends the run with its code, unless the run is ending already.
void check(int failure) {
    if (failure == 0) return;
    if (console.failedWrite == 0) console.failedWrite = failure;
    if (runPhase() == RUN_GOING) runtimeError(failure);
}

void restoreNormally() {
    advanceRunPhase(RUN_ENDING);
    if (runPhase() == RUN_RESTORED || console.output == nullptr) return;
    advanceRunPhase(RUN_RESTORED);
    console.output->restore();
    leaveRawMode();
}

void restoreFromSignal(bool interrupted) {
    if (console.output != nullptr && runPhase() != RUN_RESTORED) console.output->restoreFromSignal(interrupted);
    // Settings last: until then the terminal takes the sequences as they are, unchanged.
    leaveRawMode();
}

void beforeStop() {
    if (console.output != nullptr) console.output->beforeStop();
    suspendRawMode();
}

void afterStop() {
    resumeRawMode();
    if (console.output != nullptr) console.output->afterContinue();
}

// The interrupt key at any console operation: "^C" and a line end at the cursor, exit code 255.
[[noreturn]] void interrupt() {
    advanceRunPhase(RUN_ENDING);
    if (console.failedWrite == 0) console.output->write("^C", true);
    endRun(255);
}

// One turn of READKEY's wait on the console's input while a graphics screen offers its keys too.
constexpr int WINDOW_TURN_MS = 10;

// The one wait for input. What was gathered goes out before the input can keep the console
// waiting; while the back end holds the keys (a terminal too small for the screen), a key
// waits and nothing is read; a wake by one of the console's signals lets the back end bring its
// screen up to date. A stream's line input is never held: its bytes are no typed keys.
int nextByte(int timeoutMs, bool holdable) {
    for (;;) {
        if (!console.input->buffered()) check(console.output->sendGathered());
        if (holdable && console.output->holdsKeys()) {
            console.input->waitForWake(timeoutMs);
            check(console.output->onWake());
            if (timeoutMs >= 0) return BYTE_TIMEOUT;
            continue;
        }
        const int byte = console.input->next(timeoutMs);
        if (byte != BYTE_WAKE) return byte;
        check(console.output->onWake());
    }
}

// A byte of a terminal's input into the key decoder, or the end of the wait it asked for.
void decode(int byte) {
    if (byte == BYTE_TIMEOUT) {
        console.keys.timeout();
    } else if (byte == BYTE_END) {
        console.keys.end();
    } else {
        console.keys.push(byte);
    }
}

// Between keys a terminal's key waits while the screen cannot be shown; within a sequence not.
void decodeNextByte() {
    const int waitMs = console.keys.waitMs();
    decode(nextByte(waitMs, waitMs < 0));
}

// A key of a line input: a stream's bytes are its keys; a terminal's are decoded.
int nextLineKey() {
    if (!console.terminalInput) return nextByte(-1, false);
    while (!console.keys.hasKey()) decodeNextByte();
    return console.keys.take();
}

// A key as READKEY takes it. While a graphics screen is open and no key or byte of the input is
// pending, the wait takes turns: the screen's for its keys, then the input's.
int nextKey() {
    for (;;) {
        if (console.keys.hasKey()) return console.keys.take();
        if (console.windowWait && console.keys.waitMs() < 0 && !console.input->buffered()) {
            check(console.output->sendGathered());
            const int key = console.windowWait(WINDOW_TURN_MS);
            if (key == BYTE_TIMEOUT) {
                // The screen's turn passed without a key: the input's turn.
                const int byte = nextByte(WINDOW_TURN_MS, true);
                if (byte == BYTE_TIMEOUT) continue;
                if (!console.terminalInput) return byte;
                decode(byte);
                continue;
            }
            // A screen without keys of its own leaves the wait to the input alone.
            if (key != KEY_INPUT_READY) return key;
        }
        if (!console.terminalInput) return nextByte(-1, true);
        decodeNextByte();
    }
}

// A missing standard descriptor would be taken by the next file opened, and the console's
// output would land in the report file: a closed one stays closed in effect (/dev/null, read
// only for output, so that writing fails as before).
void keepStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1) continue;
        const int opened = ::open("/dev/null", fd == 2 ? O_WRONLY : O_RDONLY);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            ::close(opened);
        }
    }
}

}  // namespace

void startConsoleOn(int inputFd, int fd) {
    console.fdInput.attach(inputFd);
    console.terminalInput = enterRawMode(inputFd);
    console.output = &chooseOutput(fd, console.terminalInput);
    if (ByteSource* own = console.output->ownInput()) {
        console.input = own;
        console.terminalInput = true;
    }
    installExitHandlers(Restorer{restoreNormally, restoreFromSignal, beforeStop, afterStop});
    // A return from main or an exit() elsewhere is a way out too.
    std::atexit(restoreNormally);
}

void startConsole() {
    keepStandardDescriptors();
    // The console's own texts go out through a descriptor of its own, so that whatever silences
    // a library's output on standard output silences nothing of ours.
    const int saved = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    startConsoleOn(STDIN_FILENO, saved >= 0 ? saved : STDOUT_FILENO);
}

void TEXTCOLOR(int colour) { console.output->setColours(colour, -1); }

void TEXTBACKGROUND(int colour) { console.output->setColours(-1, colour); }

void WINDOW(int x1, int y1, int x2, int y2) { check(console.output->window(x1, y1, x2, y2)); }

void CLRSCR() { check(console.output->clear()); }

void WRITE(std::string_view text) { check(console.output->write(text, false)); }

void WRITELN(std::string_view text) { check(console.output->write(text, true)); }

char READKEY() {
    if (console.pendingScan >= 0) {
        const int scan = console.pendingScan;
        console.pendingScan = -1;
        return static_cast<char>(scan);
    }
    const int key = nextKey();
    if (key == BYTE_END) runtimeError(ERROR_END_OF_INPUT);
    if (interrupts(key)) interrupt();
    if (key >= KEY_SPECIAL) {
        console.pendingScan = key - KEY_SPECIAL;
        return 0;
    }
    return static_cast<char>(key);
}

std::string READLINE() {
    console.pendingScan = -1;  // a key left behind by READKEY belongs to no line
    LineEditor line;
    bool typed = false;
    for (;;) {
        const int key = nextLineKey();
        const KeyMeaning meaning = meaningInLine(key, console.terminalInput);
        if (meaning == KeyMeaning::LineEnd) break;
        if (meaning == KeyMeaning::InputEnd) {
            // A last line without its line end is still a line.
            if (!typed) runtimeError(ERROR_END_OF_INPUT);
            break;
        }
        typed = true;
        std::size_t removed = 0;
        switch (line.apply(key, removed)) {
        case LineEdit::Kept: check(console.output->echo(line.text().back())); break;
        case LineEdit::Removed: check(console.output->unecho(removed)); break;
        case LineEdit::Ignored: break;
        case LineEdit::Interrupt: check(console.output->abandonLine(line.text())); interrupt();
        }
    }
    check(console.output->endLine(line.text()));
    return line.text();
}

Real READNUMBER() {
    for (;;) {
        const std::string line = READLINE();
        // Blanks and control characters part tokens; the rest of the line after one is dropped.
        std::size_t start = 0;
        while (start < line.size() && static_cast<unsigned char>(line[start]) <= ' ') ++start;
        if (start == line.size()) continue;
        std::size_t end = start;
        while (end < line.size() && static_cast<unsigned char>(line[end]) > ' ') ++end;
        return readNumberToken(std::string_view(line).substr(start, end - start));
    }
}

void HALT(int exitCode) {
    // The last of the output is still an operation of the run: its failure is the run's code.
    check(console.output->sendGathered());
    advanceRunPhase(RUN_ENDING);
    endRun(exitCode);
}

void reportRuntimeError(const RunError& error) {
    advanceRunPhase(RUN_ENDING);
    if (console.failedWrite == 0) {
        char code[16];
        std::snprintf(code, sizeof code, "%03d", error.code);
        console.output->write(std::string("Runtime error ") + code + " at " + error.location + ".", true);
    }
    endRun(error.code);
}

void setWindowKeyWait(WindowKeyWait wait) { console.windowWait = wait; }
