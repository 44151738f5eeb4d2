/*
 * Bounds the time its owner's scope may take: the destructor sets done_ under the mutex, wakes the
 * waiting thread and joins it.
 */
#include "console/window/open_watchdog.h"

#include "console/run/exit_handling.h"
#include "console/run/program_thread.h"

OpenWatchdog::OpenWatchdog(std::chrono::milliseconds limit) {
    thread_ = startProgramThread([this, limit] {
        std::unique_lock lock(mutex_);
        // The predicate also catches a done_ set before this wait began.
        if (!finished_.wait_for(lock, limit, [this] { return done_; })) endRunNow(1);
    });
}

OpenWatchdog::~OpenWatchdog() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    finished_.notify_one();
    thread_.join();
}
