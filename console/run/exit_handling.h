#pragma once
// Every way out of the run leaves the terminal as it was, and so does a stop by job control.
//
//   way out                          who restores                      how the run ends
//   normal end, run-time error       endRun: Restorer::normally        exit code
//   Ctrl-C, SIGINT                   onInterrupt: fromSignal(true)     "^C", exit code 255
//   a deadly signal, sent or a fault onDeadlySignal: fromSignal(false) dies of that signal
//   std::terminate                   onTerminate: normally             dies of SIGABRT
//   a window that cannot go on       endRunNow: fromSignal(false)      exit code given
//   Ctrl-Z, SIGTSTP                  onStop: beforeStop                stops; afterStop goes on
//   SIGCONT after any stop           onContinue: afterStop             goes on
//
// All but `normally` use only calls that are safe in a signal handler and in any thread. The
// deadly signals' handler runs on a stack of its own, so that a stack overflow restores too: the
// main thread's is set here, each other thread of ours has its own (program_thread.h).

struct Restorer {
    void (*normally)();
    // Settings, colours and cursor back; `interrupted` asks for "^C" and a line end at the cursor.
    void (*fromSignal)(bool interrupted);
    // The terminal the shell's again while the run is stopped; then raw mode again and the
    // screen to be repainted at the next wait.
    void (*beforeStop)();
    void (*afterStop)();
};

// How far the run is towards its end, one state for the whole process, safe to read in a
// handler and in any thread; it only goes forward.
enum RunPhase : int {
    RUN_GOING,
    RUN_ENDING,    // a way out has begun: a failed write now ends nothing more
    RUN_RESTORED,  // the normal restore has begun: a handler has no output left to restore
};
RunPhase runPhase();
void advanceRunPhase(RunPhase phase);

// SIGPIPE and SIGXFSZ are ignored (a failed write is seen where it happens); the handlers of the
// table above are installed, and SIGCONT is held for the console's waits.
void installExitHandlers(Restorer restorer);

// Ends the run with `code` after the normal restore.
[[noreturn]] void endRun(int code);

// Ends the run at once with `code`, the terminal restored from its own descriptor: for a thread
// that cannot wait for the console (a display that never answers, a display gone).
[[noreturn]] void endRunNow(int code);
