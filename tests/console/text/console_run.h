#pragma once
// Runs console operations in a child process, as the program's main would (start, run, report a
// run-time error), on descriptors the test chooses; returns what reached the output and the exit
// code, so that a test compares bytes in with bytes out.
#include <string>

struct ConsoleRun {
    std::string out;
    int exitCode = -1;  // the exit code, or 128 + the signal that ended the child
    bool timedOut = false;
    bool terminalRestored = false;     // the pseudo-terminal's settings after the run are those before
    long long msFromSignalToEnd = -1;  // with signalAfterMs: how long the child took to end
};

struct ConsoleSetup {
    bool terminalInput = false;        // the input is a pseudo-terminal instead of a pipe
    bool terminalOutput = false;       // the output is that pseudo-terminal (implies terminalInput)
    const char* outputPath = nullptr;  // a file to write to (such as /dev/full) instead of a pipe
    bool closeOutputEarly = false;     // the reading end of the output pipe is closed at once
    int signalAfterOutput = 0;         // a signal sent to the child once output has come
    // The pseudo-terminal keeps its ordinary (cooked) settings, and the input is sent only once
    // output has come, when the console has taken the terminal over.
    bool cookedTerminal = false;
    int columns = 80, rows = 25;  // the pseudo-terminal's size
    bool holdInput = false;       // the input pipe stays open after the input, until the run ends
    const char* term = "xterm";   // TERM in the child; nullptr unsets it
    // Milliseconds between two bytes of the input, as a person types: a terminal turns Ctrl-C
    // into a signal the moment it arrives, before the keys ahead of it are read.
    int typingDelayMs = 0;
    // A terminal whose other end never reads (a stalled remote login): nothing of the output is
    // taken, and `signalAfterOutput` is sent this many milliseconds after the start instead.
    bool neverRead = false;
    int signalAfterMs = 0;
};

ConsoleRun runConsole(void (*operations)(), const std::string& input, const ConsoleSetup& setup = {});
