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

// A run in the background that needs the terminal stops as a job that reads there does (the
// terminal's stop signal, SIGTTIN, with its default action), so that `fg` continues it after a
// `bg` as after a plain stop. The continue is held until the next wait lets it in, which puts
// raw mode back and wakes the wait to repaint. A run the shell has left (an orphaned process
// group) is not stopped: it waits for a signal instead.
void stopInBackground(int fd, const sigset_t& waitMask) {
    struct sigaction stop {
    }, old{};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTTIN, &stop, &old);
    raise(SIGTTIN);
    sigaction(SIGTTIN, &old, nullptr);
    if (!inForeground(fd)) ppoll(nullptr, 0, nullptr, &waitMask);
}

}  // namespace

int FdByteSource::refill(int timeoutMs) {
    if (ended_) return BYTE_END;
    for (;;) {
        const sigset_t waitMask = maskWhileWaiting();
        pollfd fds{fd_, POLLIN, 0};
        timespec wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000000L};
        const int ready = ppoll(&fds, 1, timeoutMs < 0 ? nullptr : &wait, &waitMask);
        if (ready < 0) {
            if (errno != EINTR) break;
            return BYTE_WAKE;
        }
        if (ready == 0) return BYTE_TIMEOUT;
        // A run in the background leaves the terminal's bytes to the shell: a read would stop
        // it in the read and, once the shell had taken them, hold it there after `fg`, before
        // any repaint. It stops before it reads instead.
        if (!inForeground(fd_)) {
            stopInBackground(fd_, waitMask);
            continue;
        }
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
    if (!inForeground(fd_)) return stopInBackground(fd_, waitMask);
    const timespec wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000000L};
    ppoll(nullptr, 0, timeoutMs < 0 ? nullptr : &wait, &waitMask);
}
