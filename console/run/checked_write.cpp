#include "console/run/checked_write.h"

#include <cerrno>
#include <poll.h>
#include <string>
#include <unistd.h>

#include "console/run/failure.h"

int failureCode(int error) { return error == ENOSPC ? ERROR_DISK_FULL : error; }

int writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n > 0) {
            text.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n == 0) return ERROR_DISK_FULL;
        if (errno == EINTR) continue;
        if (errno == EAGAIN) {
            // A descriptor shared with a program that made it non-blocking: wait until it drains.
            pollfd fds{fd, POLLOUT, 0};
            ::poll(&fds, 1, -1);
            continue;
        }
        return failureCode(errno);
    }
    return 0;
}

int writeLine(int fd, std::string_view text) {
    std::string line(text);
    line += LINE_END;
    return writeAll(fd, line);
}
