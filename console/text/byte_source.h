#pragma once
// Bytes of the console's input, one at a time, with a wait that can end early: the key decoder
// needs to know whether more of an escape sequence follows within a moment.
#include <cstddef>

#include "console/codes/keys.h"

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // The next byte 0..255, BYTE_TIMEOUT after `timeoutMs` (a negative wait never times out),
    // or BYTE_END.
    virtual int next(int timeoutMs) = 0;
    // Gives one byte back; the next call of `next` returns it.
    virtual void unget(int byte) = 0;
    // True when a byte is at hand without asking the system.
    virtual bool buffered() const = 0;
};

// Reads a file descriptor through a buffer. While it waits, the console's own signals may arrive
// (a resized terminal); `onWake` is then called, so that the screen is repainted between keys.
class FdByteSource : public ByteSource {
public:
    void attach(int fd) { fd_ = fd; }
    int fd() const { return fd_; }
    void setWakeHandler(void (*onWake)()) { onWake_ = onWake; }

    int next(int timeoutMs) override;
    void unget(int byte) override { pushedBack_ = byte; }
    bool buffered() const override { return pushedBack_ >= 0 || position_ < length_; }
    // Waits, reading nothing, until one of the console's signals arrives, then calls `onWake`.
    void waitForWake();

private:
    int fd_ = 0;
    void (*onWake_)() = nullptr;
    int pushedBack_ = -1;
    bool ended_ = false;
    unsigned char buffer_[4096];
    std::size_t position_ = 0;
    std::size_t length_ = 0;
};
