#include "console/byte_source.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <poll.h>
#include <unistd.h>

#include <algorithm>

int FdByteSource::next(int timeoutMs) {
    if (pushedBack_ >= 0) {
        const int byte = pushedBack_;
        pushedBack_ = -1;
        return byte;
    }
    if (position_ < length_) return buffer_[position_++];
    if (ended_) return BYTE_END;
    for (;;) {
        // The signals the console blocks (a resized terminal) are let through only while it
        // waits here, so none is lost between the check and the wait.
        sigset_t waitMask;
        pthread_sigmask(SIG_SETMASK, nullptr, &waitMask);
        sigdelset(&waitMask, SIGWINCH);
        pollfd fds{fd_, POLLIN, 0};
        timespec wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000000L};
        const int ready = ppoll(&fds, 1, timeoutMs < 0 ? nullptr : &wait, &waitMask);
        if (ready < 0) {
            if (errno != EINTR) break;
            if (onWake_) onWake_();
            continue;
        }
        if (ready == 0) return BYTE_TIMEOUT;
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

bool FdByteSource::holds(int byte) {
    if (pushedBack_ == byte) return true;
    if (position_ == length_ && !ended_) {
        pollfd fds{fd_, POLLIN, 0};
        if (::poll(&fds, 1, 0) == 1) {
            const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
            position_ = 0;
            length_ = n > 0 ? static_cast<std::size_t>(n) : 0;
            if (n == 0) ended_ = true;
        }
    }
    return std::find(buffer_ + position_, buffer_ + length_, byte) != buffer_ + length_;
}
