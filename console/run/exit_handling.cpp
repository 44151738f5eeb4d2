#include "console/run/exit_handling.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <unistd.h>

namespace {

Restorer restorer{nullptr, nullptr, nullptr, nullptr};

// The first way out taken from a handler or another thread decides how the run ends.
std::atomic<int> wayOut{0};

std::atomic<int> phase{RUN_GOING};
static_assert(std::atomic<int>::is_always_lock_free, "read in signal handlers");

// Signals whose default action ends the process. Each restores the terminal, then the process
// dies of it, so that its status and any core dump stay true.
constexpr int DEADLY_SIGNALS[] = {SIGHUP,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
                                  SIGUSR1,   SIGSEGV, SIGUSR2, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
                                  SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};

// Claims the way out; a later one waits for the first to end the process.
void claim(int reason) {
    advanceRunPhase(RUN_ENDING);
    int none = 0;
    if (wayOut.compare_exchange_strong(none, reason)) return;
    for (;;) pause();
}

#ifndef __EMSCRIPTEN__
// A stack overflow leaves no stack to run a handler on: the deadly signals' handlers run on a
// stack of their own. 64 KiB is more than the restore needs and than any MINSIGSTKSZ. The C library
// of em++ has no signal stacks, and no signal reaches a program in a browser.
alignas(16) char signalStack[65536];
#endif

void handle(int signal, void (*handler)(int), int flags = 0) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | flags;
    // Nothing else of ours runs inside a handler. SIGTTOU stays open: a restore from the
    // background must stop as the terminal requires, not change another job's settings.
    sigfillset(&action.sa_mask);
    sigdelset(&action.sa_mask, SIGTTOU);
    sigdelset(&action.sa_mask, SIGTTIN);
    sigaction(signal, &action, nullptr);
}

void onInterrupt(int) {
    claim(SIGINT);
    if (restorer.fromSignal) restorer.fromSignal(true);
    _exit(255);
}

// The signal's own default action, at once: inside its handler it is blocked until let through.
void raiseWithDefaultAction(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
}

[[noreturn]] void dieOf(int signal) {
    raiseWithDefaultAction(signal);
    _exit(128 + signal);  // not reached: the signal's default action ends the process
}

void onDeadlySignal(int signal) {
    claim(signal);
    if (restorer.fromSignal) restorer.fromSignal(false);
    dieOf(signal);
}

void onStop(int) {
    if (restorer.beforeStop) restorer.beforeStop();
    // Stopped by the default action; when the shell continues the run, the handler goes on.
    raiseWithDefaultAction(SIGTSTP);
    handle(SIGTSTP, onStop);
    if (restorer.afterStop) restorer.afterStop();
}

void onContinue(int) {
    if (restorer.afterStop) restorer.afterStop();
}

[[noreturn]] void onTerminate() {
    if (restorer.normally) restorer.normally();
    std::signal(SIGABRT, SIG_DFL);  // restored already
    std::abort();
}

}  // namespace

RunPhase runPhase() { return static_cast<RunPhase>(phase.load()); }

void advanceRunPhase(RunPhase next) {
    int now = phase.load();
    while (now < next && !phase.compare_exchange_weak(now, next)) {
    }
}

void installExitHandlers(Restorer r) {
    restorer = r;
    std::signal(SIGPIPE, SIG_IGN);
    // A file size limit met by a write would kill the run without its report; ignored, the
    // write fails with EFBIG and ends the run as a failed write does.
    std::signal(SIGXFSZ, SIG_IGN);
#ifndef __EMSCRIPTEN__
    stack_t stack{};
    stack.ss_sp = signalStack;
    stack.ss_size = sizeof signalStack;
    sigaltstack(&stack, nullptr);
#endif
    for (int s : DEADLY_SIGNALS) handle(s, onDeadlySignal, SA_ONSTACK);
    handle(SIGINT, onInterrupt);
    handle(SIGTSTP, onStop);
    handle(SIGCONT, onContinue);
    // SIGCONT's handler runs only while the console waits, so a repaint never cuts into output.
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGCONT);
    pthread_sigmask(SIG_BLOCK, &held, nullptr);
    std::set_terminate(onTerminate);
}

void endRun(int code) {
    if (restorer.normally) restorer.normally();
    std::fflush(nullptr);
    _exit(code);
}

void endRunNow(int code) {
    claim(-1);
    if (restorer.fromSignal) restorer.fromSignal(false);
    _exit(code);
}
