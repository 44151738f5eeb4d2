#include "console/text/console.h"

#include <cstdio>
#include <cstdlib>

#include "console/numbers/number_reading.h"
#include "console/run/exit_handling.h"
#include "console/text/back_ends.h"
#include "console/text/console_back_end.h"
#include "console/text/console_testing.h"
#include "console/text/keymap.h"
#include "console/text/line_editor.h"

namespace {

// The console's whole state, for the run.
struct ConsoleState {
    ConsoleBackEnd* backEnd = nullptr;   // chosen at start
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
    if (runPhase() == RUN_RESTORED || console.backEnd == nullptr) return;
    advanceRunPhase(RUN_RESTORED);
    console.backEnd->restore();
}

void restoreFromSignal(bool interrupted) {
    if (console.backEnd != nullptr) console.backEnd->restoreFromSignal(interrupted);
}

void beforeStop() {
    if (console.backEnd != nullptr) console.backEnd->beforeStop();
}

void afterStop() {
    if (console.backEnd != nullptr) console.backEnd->afterContinue();
}

// The interrupt key at any console operation: "^C" and a line end at the cursor, exit code 255.
[[noreturn]] void interrupt() {
    advanceRunPhase(RUN_ENDING);
    if (console.failedWrite == 0) console.backEnd->write("^C", true);
    endRun(255);
}

// One turn of READKEY's wait on the console's input while a graphics screen offers its keys too.
constexpr int WINDOW_TURN_MS = 10;

// The back end's key, a write that failed during its wait ending the run.
Key checked(const Key& key) {
    check(key.failure);
    return key;
}

// The next key. While a graphics screen is open and no key of the console's input is at hand,
// READKEY's wait takes turns: the screen's for its keys, then the input's.
Key nextKey(KeyUse use) {
    for (;;) {
        if (use == KeyUse::Single && console.windowWait && !console.backEnd->keyAtHand()) {
            check(console.backEnd->sendGathered());
            const int code = console.windowWait(WINDOW_TURN_MS);
            if (code == BYTE_TIMEOUT) {
                // The screen's turn passed without a key: the input's turn.
                const Key key = checked(console.backEnd->waitForKey(WINDOW_TURN_MS, use));
                if (key.code == BYTE_TIMEOUT) continue;
                return key;
            }
            // A screen without keys of its own leaves the wait to the input alone.
            if (code != KEY_INPUT_READY) return Key{code};
        }
        return checked(console.backEnd->waitForKey(-1, use));
    }
}

void startOn(ConsoleBackEnd& backEnd) {
    console.backEnd = &backEnd;
    installExitHandlers(Restorer{restoreNormally, restoreFromSignal, beforeStop, afterStop});
    // A return from main or an exit() elsewhere is a way out too.
    std::atexit(restoreNormally);
}

}  // namespace

void startConsoleOn(int inputFd, int outputFd) { startOn(chooseBackEndOn(inputFd, outputFd)); }

void startConsole() { startOn(chooseBackEnd()); }

void TEXTCOLOR(int colour) { console.backEnd->setColours(colour, -1); }

void TEXTBACKGROUND(int colour) { console.backEnd->setColours(-1, colour); }

void WINDOW(int x1, int y1, int x2, int y2) { check(console.backEnd->window(x1, y1, x2, y2)); }

void CLRSCR() { check(console.backEnd->clear()); }

void WRITE(std::string_view text) { check(console.backEnd->write(text, false)); }

void WRITELN(std::string_view text) { check(console.backEnd->write(text, true)); }

char READKEY() {
    if (console.pendingScan >= 0) {
        const int scan = console.pendingScan;
        console.pendingScan = -1;
        return static_cast<char>(scan);
    }
    const int key = nextKey(KeyUse::Single).code;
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
        const Key key = nextKey(KeyUse::Line);
        if (key.meaning == KeyMeaning::LineEnd) break;
        if (key.meaning == KeyMeaning::InputEnd) {
            // A last line without its line end is still a line.
            if (!typed) runtimeError(ERROR_END_OF_INPUT);
            break;
        }
        typed = true;
        std::size_t removed = 0;
        switch (line.apply(key.code, key.meaning, removed)) {
        case LineEdit::Kept: check(console.backEnd->echo(line.text().back())); break;
        case LineEdit::Removed: check(console.backEnd->unecho(removed)); break;
        case LineEdit::Ignored: break;
        case LineEdit::Interrupt: check(console.backEnd->abandonLine(line.text())); interrupt();
        }
    }
    check(console.backEnd->endLine(line.text()));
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
    check(console.backEnd->sendGathered());
    advanceRunPhase(RUN_ENDING);
    endRun(exitCode);
}

void reportRuntimeError(const RunError& error) {
    advanceRunPhase(RUN_ENDING);
    if (console.failedWrite == 0) {
        char code[16];
        std::snprintf(code, sizeof code, "%03d", error.code);
        console.backEnd->write(std::string("Runtime error ") + code + " at " + error.location + ".", true);
    }
    endRun(error.code);
}

void setWindowKeyWait(WindowKeyWait wait) { console.windowWait = wait; }
