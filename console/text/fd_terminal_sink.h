#pragma once
#include "console/text/terminal_sink.h"

// A terminal on a file descriptor; from a signal handler it writes through a descriptor of its
// own that never blocks.
class FdTerminalSink : public TerminalSink {
public:
    // Writes to `fd`; from a signal handler through `signalFd`, the terminal's own descriptor.
    void attach(int fd, int signalFd);

    bool size(int& columns, int& rows) const override;
    int send(std::string_view bytes) override;
    void sendFromSignal(const char* bytes, std::size_t length) override;
    bool inForeground() const override;

private:
    int fd_ = 1;
    int signalFd_ = -1;
};
