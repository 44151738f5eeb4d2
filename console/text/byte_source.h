#pragma once
// The console's input: bytes one at a time, with a wait that can end early, as the console's one
// key loop asks for them. What the bytes mean is the key decoder's matter.
#include <cstddef>

#include "console/codes/keys.h"

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // The next byte 0..255; BYTE_TIMEOUT after `timeoutMs` (a negative wait never times out);
    // BYTE_WAKE when one of the console's signals came during the wait (a resize, a continue);
    // or BYTE_END.
    virtual int next(int timeoutMs) = 0;
    // True when a byte is at hand without waiting.
    virtual bool buffered() const = 0;
    // Waits, reading nothing, until one of the console's signals arrives or `timeoutMs` has
    // passed (a negative wait has no limit).
    virtual void waitForWake(int timeoutMs) = 0;
};

// Reads a file descriptor through a buffer.
class FdByteSource : public ByteSource {
public:
    void attach(int fd) { fd_ = fd; }

    int next(int timeoutMs) override;
    bool buffered() const override { return position_ < length_; }
    void waitForWake(int timeoutMs) override;

private:
    int fd_ = 0;
    bool ended_ = false;
    unsigned char buffer_[4096];
    std::size_t position_ = 0;
    std::size_t length_ = 0;
};
