#include "console/window/open_watchdog.h"

#include <csignal>
#include <pthread.h>

#include "console/run/exit_handling.h"

OpenWatchdog::OpenWatchdog(std::chrono::milliseconds limit) {
    // The thread takes no signals: Ctrl-C, job control and the deadly signals are handled where
    // the program runs, never beside it.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    thread_ = std::thread([this, limit] {
        std::unique_lock lock(mutex_);
        if (!finished_.wait_for(lock, limit, [this] { return done_; })) endRunNow(1);
    });
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

OpenWatchdog::~OpenWatchdog() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    finished_.notify_one();
    thread_.join();
}
