#include "console/exit_handling.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <unistd.h>

namespace {

Restorer restorer{nullptr, nullptr};
volatile sig_atomic_t outputFd = 1;
volatile sig_atomic_t outputBusy = 0;
volatile sig_atomic_t pendingSignal = 0;

constexpr int HANDLED_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

void restoreNormally() {
    if (restorer.normally) restorer.normally();
}

void onSignal(int signal) {
    if (outputBusy) {
        pendingSignal = signal;
        return;
    }
    if (signal == SIGINT) {
        // The interrupt key from outside, as if typed: "^C" at the cursor and exit code 255.
        static const char interrupt[] = "^C\r\n";
        [[maybe_unused]] const ssize_t ignored = ::write(outputFd, interrupt, sizeof interrupt - 1);
        if (restorer.fromSignal) restorer.fromSignal(true);
        _exit(255);
    }
    if (restorer.fromSignal) restorer.fromSignal(false);
    // Dying of the signal itself tells the parent why the run ended (status 128 + n).
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(128 + signal);
}

[[noreturn]] void onTerminate() {
    restoreNormally();
    std::abort();
}

}  // namespace

void installExitHandlers(int fd, Restorer r) {
    outputFd = fd;
    restorer = r;
    std::signal(SIGPIPE, SIG_IGN);
    // A file size limit met at the start of a write would kill the run without its report;
    // ignored, the write fails with EFBIG and ends the run as a failed write does.
    std::signal(SIGXFSZ, SIG_IGN);
    struct sigaction action{};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int s : HANDLED_SIGNALS) sigaddset(&action.sa_mask, s);
    for (int s : HANDLED_SIGNALS) sigaction(s, &action, nullptr);
    std::set_terminate(onTerminate);
}

void endRun(int code) {
    restoreNormally();
    std::fflush(nullptr);
    _exit(code);
}

void beginTerminalOutput() { outputBusy = 1; }

void endTerminalOutput() {
    outputBusy = 0;
    const int signal = pendingSignal;
    if (signal != 0) {
        pendingSignal = 0;
        raise(signal);
    }
}
