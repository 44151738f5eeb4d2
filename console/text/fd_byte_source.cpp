#include "console/text/fd_byte_source.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <poll.h>
#include <unistd.h>

#include "console/text/terminal_descriptor.h"

namespace {

// The signals the console holds (a resized terminal, a run that goes on after a stop) are let
// through only while it waits, so none is lost between the check and the wait.
sigset_t maskWhileWaiting() {
    sigset_t mask;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    sigdelset(&mask, SIGWINCH);
    sigdelset(&mask, SIGCONT);
    return mask;
}

timespec span(int ms) { return timespec{ms / 1000, (ms % 1000) * 1000000L}; }

// A run in the background leaves the terminal to the shell: it reads nothing there (a read would
// stop it, and once the shell had taken the bytes, hold it stopped after `fg`), and the bytes
// the shell is yet to read do not wake it. It only waits, at most BACKGROUND_LOOK_MS at a time,
// so that the key wait looks again soon whether the terminal is the run's once more.
int waitInBackground(int timeoutMs, const sigset_t& waitMask) {
    const bool whole = timeoutMs >= 0 && timeoutMs <= BACKGROUND_LOOK_MS;
    const timespec wait = span(whole ? timeoutMs : BACKGROUND_LOOK_MS);
    if (ppoll(nullptr, 0, &wait, &waitMask) < 0) return BYTE_WAKE;
    return whole ? BYTE_TIMEOUT : BYTE_WAKE;
}

}  // namespace

int FdByteSource::refill(int timeoutMs) {
    if (ended_) return BYTE_END;
    for (;;) {
        const sigset_t waitMask = maskWhileWaiting();
        if (!inForeground(fd_)) return waitInBackground(timeoutMs, waitMask);
        pollfd fds{fd_, POLLIN, 0};
        const timespec wait = span(timeoutMs);
        const int ready = ppoll(&fds, 1, timeoutMs < 0 ? nullptr : &wait, &waitMask);
        if (ready < 0) {
            if (errno != EINTR) break;
            return BYTE_WAKE;
        }
        if (ready == 0) return BYTE_TIMEOUT;
        // The terminal went to another job during the wait: its bytes are the shell's.
        if (!inForeground(fd_)) return waitInBackground(timeoutMs, waitMask);
        const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
        if (n > 0) {
            length_ = static_cast<std::size_t>(n);
            position_ = 1;
            return buffer_[0];
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        break;
    }
    // A closed input and one that fails to read end alike: there is nothing more to type.
    ended_ = true;
    return BYTE_END;
}

void FdByteSource::waitForWake(int timeoutMs) {
    const sigset_t waitMask = maskWhileWaiting();
    if (!inForeground(fd_)) {
        waitInBackground(timeoutMs, waitMask);
        return;
    }
    const timespec wait = span(timeoutMs);
    ppoll(nullptr, 0, timeoutMs < 0 ? nullptr : &wait, &waitMask);
}
