#include "console/run/checked_write.h"

#include <cerrno>
#include <poll.h>
#include <string>
#include <unistd.h>

#include "console/run/failure.h"

namespace {

// The system's error numbers as Linux numbers them, for a system that numbers them otherwise
// (WebAssembly's C library: its ENOENT is 44). On Linux each is itself.
struct LinuxNumber {
    int error, onLinux;
};
constexpr LinuxNumber LINUX_NUMBERS[] = {
    {EPERM, 1},   {ENOENT, 2},        {EIO, 5},      {ENXIO, 6},    {EBADF, 9},    {EAGAIN, 11}, {ENOMEM, 12},
    {EACCES, 13}, {EBUSY, 16},        {EEXIST, 17},  {ENODEV, 19},  {ENOTDIR, 20}, {EISDIR, 21}, {EINVAL, 22},
    {ENFILE, 23}, {EMFILE, 24},       {ETXTBSY, 26}, {EFBIG, 27},   {ESPIPE, 29},  {EROFS, 30},  {EMLINK, 31},
    {EPIPE, 32},  {ENAMETOOLONG, 36}, {ELOOP, 40},   {EDQUOT, 122},
};

}  // namespace

int failureCode(int error) {
    if (error == ENOSPC) return ERROR_DISK_FULL;
    for (const LinuxNumber& number : LINUX_NUMBERS)
        if (number.error == error) return number.onLinux;
    return error;
}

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
