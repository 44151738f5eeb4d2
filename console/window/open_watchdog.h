#pragma once
// A display that takes the connection and then never answers holds SDL's open for good, and no
// call into SDL can be interrupted. While a watchdog lives, a thread of its own waits out the
// time given; if the open has not come back by then, it ends the run with exit code 1, as for a
// screen that cannot be opened, the terminal restored.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class OpenWatchdog {
public:
    explicit OpenWatchdog(std::chrono::milliseconds limit);
    ~OpenWatchdog();
    OpenWatchdog(const OpenWatchdog&) = delete;
    OpenWatchdog& operator=(const OpenWatchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread thread_;
};
