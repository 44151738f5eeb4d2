#include "console/text/console.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "console/numbers/number_reading.h"
#include "console/run/exit_handling.h"
#include "console/text/byte_source.h"
#include "console/text/console_output.h"
#include "console/text/console_testing.h"
#include "console/text/key_decoder.h"
#include "console/text/line_editor.h"
#include "console/text/raw_mode.h"
#include "console/text/stream.h"
#include "console/text/terminal.h"

namespace {

// The console's whole state, for the run.
struct ConsoleState {
    FdByteSource input;                     // the keys: the terminal's bytes or the stream's
    bool terminalInput = false;             // the input is a terminal in raw mode, its keys decoded
    KeyDecoder keys;                        // the escape sequences of a terminal's keys
    int outputFd = 1;                       // the console's own descriptor of its output
    StreamOutput streamOutput;              // plain text, for a pipe, a file or a dumb terminal
    TerminalOutput terminalOutput;          // the screen model shown on a terminal
    ConsoleOutput* output = &streamOutput;  // which of the two the run writes to
    int pendingScan = -1;                   // the second half of a cursor or function key, for READKEY
    WindowKeyWait windowWait = nullptr;     // an open graphics window's key wait
    bool ending = false;                    // the run is ending: a failed write no longer throws
    int failedWrite = 0;                    // the code of a write that failed; nothing more is written
    bool restored = false;                  // the normal restore has been done
};

ConsoleState console;

void restoreNormally() {
    console.ending = true;
    if (console.restored) return;
    console.restored = true;
    console.output->restore();
    leaveRawMode();
}

void restoreFromSignal(bool interrupted) {
    if (console.output == &console.terminalOutput) {
        restoreTerminalOutputFromSignal(interrupted);
    } else {
        sendStreamOutputFromSignal(console.outputFd, interrupted);
    }
    // Settings last: until then the terminal takes the sequences as they are, unchanged.
    leaveRawMode();
}

void beforeStop() {
    if (console.output == &console.terminalOutput) restoreTerminalOutputFromSignal(false);
    suspendRawMode();
}

void afterStop() {
    resumeRawMode();
    repaintTerminalOutputLater();
}

void repaintIfNeeded() { console.terminalOutput.repaintIfNeeded(); }

// The interrupt key at any console operation: "^C" and a line end at the cursor, exit code 255.
[[noreturn]] void interrupt() {
    console.ending = true;
    if (console.failedWrite == 0) console.output->write("^C", true);
    endRun(255);
}

// A terminal too small for the screen shows a notice instead; keys wait until it is whole.
void waitForWholeScreen() {
    while (console.output == &console.terminalOutput && console.terminalOutput.showsNotice())
        console.input.waitForWake();
}

// What was gathered goes out before the input can keep the console waiting.
void beforeWaiting() {
    if (!console.input.buffered()) console.output->sendGathered();
}

// One key of a line input: Enter, a character, a special key, or BYTE_END. A terminal sends CR
// for Enter; a stream ends its lines with LF.
int nextLineKey() {
    for (;;) {
        beforeWaiting();
        if (!console.terminalInput) {
            const int byte = console.input.next(-1);
            return byte == KEY_LF ? KEY_LINE_END : byte;
        }
        waitForWholeScreen();
        const int key = console.keys.next(console.input);
        if (key == KEY_NONE) continue;
        return key == KEY_CR || key == KEY_LF ? KEY_LINE_END : key;
    }
}

// A key as READKEY takes it, from the graphics window while one is open, else from the input.
int nextKey() {
    for (;;) {
        beforeWaiting();
        if (console.windowWait && !console.input.buffered()) {
            const int key = console.windowWait(console.input.fd());
            if (key != KEY_INPUT_READY) return key;
        }
        waitForWholeScreen();
        const int key = console.terminalInput ? console.keys.next(console.input) : console.input.next(-1);
        if (key != KEY_NONE) return key;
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

void outputFailed(int code) {
    if (console.failedWrite == 0) console.failedWrite = code;
    if (!console.ending) runtimeError(code);
}

// A terminal that says it cannot do more than plain lines, by a name of a fixed list: no
// terminal database is read.
bool plainTerminal() {
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') return true;
    return std::strcmp(term, "dumb") == 0 || std::strcmp(term, "emacs") == 0;
}

void startConsoleOn(int inputFd, int fd) {
    console.outputFd = fd;
    console.input.attach(inputFd);
    console.terminalInput = enterRawMode(inputFd);
    const bool terminal = isatty(console.outputFd);
    if (terminal && !plainTerminal()) {
        console.terminalOutput.attach(console.outputFd);
        console.output = &console.terminalOutput;
        console.input.setWakeHandler(repaintIfNeeded);
    } else {
        console.streamOutput.attach(console.outputFd, terminal && console.terminalInput);
        console.output = &console.streamOutput;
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

void WINDOW(int x1, int y1, int x2, int y2) { console.output->window(x1, y1, x2, y2); }

void CLRSCR() { console.output->clear(); }

void WRITE(std::string_view text) { console.output->write(text, false); }

void WRITELN(std::string_view text) { console.output->write(text, true); }

char READKEY() {
    if (console.pendingScan >= 0) {
        const int scan = console.pendingScan;
        console.pendingScan = -1;
        return static_cast<char>(scan);
    }
    const int key = nextKey();
    if (key == BYTE_END) runtimeError(ERROR_END_OF_INPUT);
    if (key == KEY_CTRL_C) interrupt();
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
        if (key == KEY_LINE_END) break;
        if (key == BYTE_END) {
            // A last line without its line end is still a line.
            if (!typed) runtimeError(ERROR_END_OF_INPUT);
            break;
        }
        typed = true;
        std::size_t removed = 0;
        switch (line.apply(key, removed)) {
        case LineEdit::Kept: console.output->echo(line.text().back()); break;
        case LineEdit::Removed: console.output->unecho(removed); break;
        case LineEdit::Ignored: break;
        case LineEdit::Interrupt: console.output->abandonLine(line.text()); interrupt();
        }
    }
    console.output->endLine(line.text());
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
    console.output->sendGathered();
    console.ending = true;
    endRun(exitCode);
}

void reportRuntimeError(const RunError& error) {
    console.ending = true;
    if (console.failedWrite == 0) {
        char code[16];
        std::snprintf(code, sizeof code, "%03d", error.code);
        console.output->write(std::string("Runtime error ") + code + " at " + error.location + ".", true);
    }
    endRun(error.code);
}

void setWindowKeyWait(WindowKeyWait wait) { console.windowWait = wait; }
