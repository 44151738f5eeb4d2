#pragma once
// The bytes of an input descriptor: a terminal's, a pipe's or a file's.
#include "console/text/byte_source.h"

class FdByteSource : public ByteSource {
public:
    void attach(int fd) { fd_ = fd; }
    void waitForWake(int timeoutMs) override;

private:
    int refill(int timeoutMs) override;

    int fd_ = 0;
    bool ended_ = false;
};
