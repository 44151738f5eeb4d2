#pragma once
// A back end's keys and its one wait for them: a terminal's bytes through the key decoder, or a
// stream's bytes as they come, each key with its meaning in a typed line worked out here once.
#include "console/text/byte_source.h"
#include "console/text/console_back_end.h"
#include "console/text/key_decoder.h"

class KeySource {
public:
    // `decoded`: the bytes are a terminal's, its keys' escape sequences decoded; else each byte
    // is a key.
    void attach(ByteSource& bytes, bool decoded);

    // The next key for `screen`'s console, as ConsoleBackEnd::waitForKey promises. A stream's
    // line input is never held: its bytes are no typed keys.
    Key next(int timeoutMs, KeyUse use, ConsoleBackEnd& screen);
    // A key, a byte, or the rest of a key's sequence is at hand: no wait for the window's turn.
    bool atHand() const { return keys_.hasKey() || keys_.waitMs() >= 0 || bytes_->buffered(); }

private:
    int nextByte(int timeoutMs, bool holdable, int& failure, ConsoleBackEnd& screen);

    ByteSource* bytes_ = nullptr;
    bool decoded_ = false;
    KeyDecoder keys_;
};
