#pragma once
// A key source's bytes, one at a time, with a wait that can end early. What the bytes mean is
// the key decoder's matter.
#include <cstddef>

#include "console/codes/keys.h"

// How long a wait goes on at most while the terminal is not the run's (a stop, the background):
// the terminal can come back without a signal, and the run looks for it this often.
constexpr int BACKGROUND_LOOK_MS = 50;

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // The next byte 0..255; BYTE_TIMEOUT after `timeoutMs` (a negative wait never times out);
    // BYTE_WAKE when one of the console's signals came during the wait (a resize, a continue);
    // or BYTE_END. A byte at hand comes without a call into the source.
    int next(int timeoutMs) { return position_ < length_ ? buffer_[position_++] : refill(timeoutMs); }
    // True when a byte is at hand without waiting.
    bool buffered() const { return position_ < length_; }
    // Waits, reading nothing, until one of the console's signals arrives or `timeoutMs` has
    // passed (a negative wait has no limit).
    virtual void waitForWake(int timeoutMs) = 0;

protected:
    // Waits for bytes as `next` does and puts them into the buffer, the first of them taken.
    virtual int refill(int timeoutMs) = 0;

    unsigned char buffer_[4096];
    std::size_t position_ = 0;
    std::size_t length_ = 0;
};
