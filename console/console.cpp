#include "console/console.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "console/byte_source.h"
#include "console/console_output.h"
#include "console/console_testing.h"
#include "console/exit_handling.h"
#include "console/key_decoder.h"
#include "console/line_editor.h"
#include "console/number_reading.h"
#include "console/raw_mode.h"
#include "console/stream.h"
#include "console/terminal.h"

namespace {

FdByteSource input;
bool terminalInput = false;
int outputFd = 1;  // the console's own descriptor of its output
StreamOutput streamOutput;
TerminalOutput terminalOutput;
ConsoleOutput* output = &streamOutput;

KeyDecoder keys;
int pendingScan = -1;              // the second half of a cursor or function key
WindowKeyWait windowWait = nullptr;
bool ending = false;               // the run is ending: a failed write no longer throws
int failedWrite = 0;               // the code of a write that failed; nothing more is written

bool restored = false;

void restoreNormally() {
    ending = true;
    if (restored) return;
    restored = true;
    output->restore();
    leaveRawMode();
}

void restoreFromSignal(bool interrupted) {
    if (output == &terminalOutput) {
        restoreTerminalOutputFromSignal(interrupted);
    } else {
        sendStreamOutputFromSignal(outputFd, interrupted);
    }
    // Settings last: until then the terminal takes the sequences as they are, unchanged.
    leaveRawMode();
}

void beforeStop() {
    if (output == &terminalOutput) restoreTerminalOutputFromSignal(false);
    suspendRawMode();
}

void afterStop() {
    resumeRawMode();
    repaintTerminalOutputLater();
}

void repaintIfNeeded() { terminalOutput.repaintIfNeeded(); }

// The interrupt key at any console operation: "^C" and a line end at the cursor, exit code 255.
[[noreturn]] void interrupt() {
    ending = true;
    if (failedWrite == 0) output->write("^C", true);
    endRun(255);
}

// A terminal too small for the screen shows a notice instead; keys wait until it is whole.
void waitForWholeScreen() {
    while (output == &terminalOutput && terminalOutput.showsNotice()) input.waitForWake();
}

// What was gathered goes out before the input can keep the console waiting.
void beforeWaiting() {
    if (!input.buffered()) output->sendGathered();
}

// One key of a line input: Enter, a character, a special key, or BYTE_END. A terminal sends CR
// for Enter; a stream ends its lines with LF.
int nextLineKey() {
    for (;;) {
        beforeWaiting();
        if (!terminalInput) {
            const int byte = input.next(-1);
            return byte == KEY_LF ? KEY_LINE_END : byte;
        }
        waitForWholeScreen();
        const int key = keys.next(input);
        if (key == KEY_NONE) continue;
        return key == KEY_CR || key == KEY_LF ? KEY_LINE_END : key;
    }
}

// A key as READKEY takes it, from the graphics window while one is open, else from the input.
int nextKey() {
    for (;;) {
        beforeWaiting();
        if (windowWait && !input.buffered()) {
            const int key = windowWait(input.fd());
            if (key >= 0) return key;
        }
        waitForWholeScreen();
        const int key = terminalInput ? keys.next(input) : input.next(-1);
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
    if (failedWrite == 0) failedWrite = code;
    if (!ending) runtimeError(code);
}

// A terminal that says it cannot do more than plain lines, by a name of a fixed list: no
// terminal database is read.
bool plainTerminal() {
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') return true;
    return std::strcmp(term, "dumb") == 0 || std::strcmp(term, "emacs") == 0;
}

void startConsoleOn(int inputFd, int fd) {
    outputFd = fd;
    input.attach(inputFd);
    terminalInput = enterRawMode(inputFd);
    const bool terminal = isatty(outputFd);
    if (terminal && !plainTerminal()) {
        terminalOutput.attach(outputFd);
        output = &terminalOutput;
        input.setWakeHandler(repaintIfNeeded);
    } else {
        streamOutput.attach(outputFd, terminal && terminalInput);
        output = &streamOutput;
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

void TEXTCOLOR(int colour) { output->setColours(colour, -1); }

void TEXTBACKGROUND(int colour) { output->setColours(-1, colour); }

void WINDOW(int x1, int y1, int x2, int y2) {
    output->window(x1, y1, x2, y2);
}

void CLRSCR() {
    output->clear();
}

void WRITE(std::string_view text) {
    output->write(text, false);
}

void WRITELN(std::string_view text) {
    output->write(text, true);
}

char READKEY() {
    if (pendingScan >= 0) {
        const int scan = pendingScan;
        pendingScan = -1;
        return static_cast<char>(scan);
    }
    const int key = nextKey();
    if (key == BYTE_END) runtimeError(ERROR_END_OF_INPUT);
    if (key == KEY_CTRL_C) interrupt();
    if (key >= KEY_SPECIAL) {
        pendingScan = key - KEY_SPECIAL;
        return 0;
    }
    return static_cast<char>(key);
}

std::string READLINE() {
    pendingScan = -1;  // a key left behind by READKEY belongs to no line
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
        case LineEdit::Kept: output->echo(line.text().back()); break;
        case LineEdit::Removed: output->unecho(removed); break;
        case LineEdit::Ignored: break;
        case LineEdit::Interrupt:
            output->abandonLine(line.text());
            interrupt();
        }
    }
    output->endLine(line.text());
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
    output->sendGathered();
    ending = true;
    endRun(exitCode);
}

void reportRuntimeError(const RunError& error) {
    ending = true;
    if (failedWrite == 0) {
        char code[16];
        std::snprintf(code, sizeof code, "%03d", error.code);
        output->write(std::string("Runtime error ") + code + " at " + error.location + ".", true);
    }
    endRun(error.code);
}

void setWindowKeyWait(WindowKeyWait wait) { windowWait = wait; }
