/*
 * Carries the console's output to a terminal, with ordinary output through one descriptor and a
 * signal handler's through another, both set by attach.
 */
#include "console/text/fd_terminal_sink.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include "console/run/checked_write.h"
#include "console/text/terminal_descriptor.h"

void FdTerminalSink::attach(int fd, int signalFd) {
    fd_ = fd;
    signalFd_ = signalFd;
}

bool FdTerminalSink::size(int& columns, int& rows) const {
    winsize size{};
    if (ioctl(fd_, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return false;
    columns = size.ws_col;
    rows = size.ws_row;
    return true;
}

int FdTerminalSink::send(std::string_view bytes) { return writeAll(fd_, bytes); }

void FdTerminalSink::sendFromSignal(const char* bytes, std::size_t length) {
    // Until attach gives a descriptor, signalFd_ is -1 and the bytes are dropped, as they are in
    // the background.
    if (signalFd_ < 0 || !::inForeground(signalFd_)) return;
    [[maybe_unused]] const ssize_t ignored = ::write(signalFd_, bytes, length);
}

bool FdTerminalSink::inForeground() const { return ::inForeground(signalFd_); }
