// The console's operations in a web page: the terminal output on the page's terminal, keys from
// the page's queue through the key decoder. Built in place of console.cpp by em++.
#include <cstdio>
#include <cstdlib>

#include "console/numbers/number_reading.h"
#include "console/run/exit_handling.h"
#include "console/text/browser_terminal.h"
#include "console/text/console.h"
#include "console/text/console_output.h"
#include "console/text/key_decoder.h"
#include "console/text/line_editor.h"
#include "console/text/terminal.h"

namespace {

struct ConsoleState {
    PageByteSource input;
    KeyDecoder keys;
    TerminalOutput output;
    // The scan code READKEY still owes its caller, or -1 for none; 0 counts as a code.
    int pendingScan = -1;
    WindowKeyWait windowWait = nullptr;
    // Set before the closing writes, so that a failure in one of them is recorded but starts no
    // second runtime error.
    bool ending = false;
    int failedWrite = 0;
    bool restored = false;
};

ConsoleState console;

// Reached from the exit handlers and from atexit alike; the flag is set before the restore, so a
// second or nested call does nothing more.
void restoreNormally() {
    console.ending = true;
    if (console.restored) return;
    console.restored = true;
    console.output.restore();
}

void noRestoreFromSignal(bool) {}
void nothingBeforeOrAfterStop() {}

[[noreturn]] void interrupt() {
    console.ending = true;
    if (console.failedWrite == 0) console.output.write("^C", true);
    endRun(255);
}

// Graphics keys are not asked for here: a typed line reads the page's queue alone. CR and LF both
// end it.
int nextLineKey() {
    for (;;) {
        const int key = console.keys.next(console.input);
        if (key == KEY_NONE) continue;
        return key == KEY_CR || key == KEY_LF ? KEY_LINE_END : key;
    }
}

int nextKey() {
    for (;;) {
        // A byte already at hand goes before the graphics screen's keys. When the decoder yields
        // no key, the loop comes back here and asks the screen again.
        if (console.windowWait && !console.input.buffered()) {
            const int key = console.windowWait(0);
            if (key != KEY_INPUT_READY) return key;
        }
        const int key = console.keys.next(console.input);
        if (key != KEY_NONE) return key;
    }
}

}  // namespace

// The first failure's code is kept, and later ones do not replace it.
void outputFailed(int code) {
    if (console.failedWrite == 0) console.failedWrite = code;
    if (!console.ending) runtimeError(code);
}

void startConsole() {
    // The output is attached before the handlers are installed, because the restore they call
    // works on it.
    console.output.attach(openPageTerminal());
    installExitHandlers(
        Restorer{restoreNormally, noRestoreFromSignal, nothingBeforeOrAfterStop, nothingBeforeOrAfterStop});
    std::atexit(restoreNormally);
}

void TEXTCOLOR(int colour) { console.output.setColours(colour, -1); }

void TEXTBACKGROUND(int colour) { console.output.setColours(-1, colour); }

void WINDOW(int x1, int y1, int x2, int y2) { console.output.window(x1, y1, x2, y2); }

void CLRSCR() { console.output.clear(); }

void WRITE(std::string_view text) { console.output.write(text, false); }

void WRITELN(std::string_view text) { console.output.write(text, true); }

char READKEY() {
    if (console.pendingScan >= 0) {
        const int scan = console.pendingScan;
        console.pendingScan = -1;
        return static_cast<char>(scan);
    }
    const int key = nextKey();
    if (key == KEY_CTRL_C) interrupt();
    // A special key takes two calls: KEY_SPECIAL + 72 returns 0 now and leaves 72 for the next
    // call, which reads no input.
    if (key >= KEY_SPECIAL) {
        console.pendingScan = key - KEY_SPECIAL;
        return 0;
    }
    return static_cast<char>(key);
}

std::string READLINE() {
    // Without this, a READKEY after the line would return half of a key pressed before it.
    console.pendingScan = -1;
    LineEditor line;
    for (;;) {
        const int key = nextLineKey();
        if (key == KEY_LINE_END) break;
        std::size_t removed = 0;
        switch (line.apply(key, removed)) {
        case LineEdit::Kept: console.output.echo(line.text().back()); break;
        case LineEdit::Removed: console.output.unecho(removed); break;
        case LineEdit::Ignored: break;
        // No break is needed, since interrupt does not return; the line is abandoned first, while
        // its text is still there.
        case LineEdit::Interrupt: console.output.abandonLine(line.text()); interrupt();
        }
    }
    console.output.endLine(line.text());
    return line.text();
}

// From "  12 abc" start is 2 and end is 4, so "12" is read and "abc" dropped; a blank line leads
// to another READLINE. The unsigned casts keep bytes above 127 inside a token.
Real READNUMBER() {
    for (;;) {
        const std::string line = READLINE();
        std::size_t start = 0;
        while (start < line.size() && static_cast<unsigned char>(line[start]) <= ' ') ++start;
        if (start == line.size()) continue;
        std::size_t end = start;
        while (end < line.size() && static_cast<unsigned char>(line[end]) > ' ') ++end;
        return readNumberToken(std::string_view(line).substr(start, end - start));
    }
}

void HALT(int exitCode) {
    console.ending = true;
    endRun(exitCode);
}

void reportRuntimeError(const RunError& error) {
    console.ending = true;
    if (console.failedWrite == 0) {
        char code[16];
        // Pads the code to three digits, so 5 shows as 005; the exit code stays the plain number.
        std::snprintf(code, sizeof code, "%03d", error.code);
        console.output.write(std::string("Runtime error ") + code + " at " + error.location + ".", true);
    }
    endRun(error.code);
}

void setWindowKeyWait(WindowKeyWait wait) { console.windowWait = wait; }
