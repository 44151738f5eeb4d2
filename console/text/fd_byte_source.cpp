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
        // it (SIGTTIN) and, once the shell had taken them, hold it in a read after `fg`, before
        // any repaint. It waits for the continue that comes with the foreground instead.
        if (!inForeground(fd_)) {
            ppoll(nullptr, 0, nullptr, &waitMask);
            return BYTE_WAKE;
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
    const timespec wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000000L};
    ppoll(nullptr, 0, timeoutMs < 0 ? nullptr : &wait, &waitMask);
}
