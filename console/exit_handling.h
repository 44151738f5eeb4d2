#pragma once
// Every way out of the run leaves the terminal as it was: a normal end, a run-time error, the
// interrupt key, SIGINT, SIGTERM, SIGHUP and an unexpected C++ exception.

// How the back ends put things back. `fromSignal` must be safe in a signal handler; it is told
// whether "^C" and a line end were just written at the cursor.
struct Restorer {
    void (*normally)();
    void (*fromSignal)(bool interrupted);
};

// SIGPIPE is ignored (a failed write is seen where it happens); SIGINT shows "^C" and ends with
// 255; SIGTERM and SIGHUP restore and then end by their signal; std::terminate restores first.
void installExitHandlers(int outputFd, Restorer restorer);

// Ends the run with `code` after the normal restore.
[[noreturn]] void endRun(int code);

// Between these calls the terminal is in the middle of a sequence: a signal waits until the end.
void beginTerminalOutput();
void endTerminalOutput();
