#include "console/text/key_source.h"

void KeySource::attach(ByteSource& bytes, bool decoded) {
    bytes_ = &bytes;
    decoded_ = decoded;
}

Key KeySource::next(int timeoutMs, KeyUse use, ConsoleBackEnd& screen) {
    Key key;
    for (;;) {
        if (!decoded_) {
            key.code = nextByte(timeoutMs, use == KeyUse::Single, key.failure, screen);
            break;
        }
        if (keys_.hasKey()) {
            key.code = keys_.take();
            break;
        }
        // Between keys the wait is the caller's and keys wait while the screen cannot be
        // shown; within a sequence the wait is the decoder's and nothing holds it.
        const int sequenceMs = keys_.waitMs();
        const bool betweenKeys = sequenceMs < 0;
        const int byte = nextByte(betweenKeys ? timeoutMs : sequenceMs, betweenKeys, key.failure, screen);
        if (key.failure != 0) return key;
        if (byte == BYTE_TIMEOUT && betweenKeys) {
            key.code = BYTE_TIMEOUT;
            break;
        }
        if (byte == BYTE_TIMEOUT) {
            keys_.timeout();
        } else if (byte == BYTE_END) {
            keys_.end();
        } else {
            keys_.push(byte);
        }
    }
    key.meaning = meaningInLine(key.code, decoded_);
    return key;
}

// What was gathered goes out before the input can keep the console waiting; while the screen
// holds the keys nothing is read; a wake by one of the console's signals lets the screen come up
// to date. A terminal that was taken from the run is taken up again whenever the run finds it
// its own: looked for before every wait, and at least every BACKGROUND_LOOK_MS during one, since
// a shell can give it back without a signal, before or after the run has looked. A write that
// fails ends the wait at once.
int KeySource::nextByte(int timeoutMs, bool holdable, int& failure, ConsoleBackEnd& screen) {
    for (;;) {
        if (screen.awaitsTerminal() && (failure = screen.onWake()) != 0) return BYTE_TIMEOUT;
        if (!bytes_->buffered() && (failure = screen.sendGathered()) != 0) return BYTE_TIMEOUT;
        const bool looking = screen.awaitsTerminal() && (timeoutMs < 0 || timeoutMs > BACKGROUND_LOOK_MS);
        const int waitMs = looking ? BACKGROUND_LOOK_MS : timeoutMs;
        if (holdable && screen.holdsKeys()) {
            bytes_->waitForWake(waitMs);
            if ((failure = screen.onWake()) != 0 || (timeoutMs >= 0 && !looking)) return BYTE_TIMEOUT;
            continue;
        }
        const int byte = bytes_->next(waitMs);
        if (byte == BYTE_TIMEOUT && looking) continue;
        if (byte != BYTE_WAKE) return byte;
        if ((failure = screen.onWake()) != 0) return BYTE_TIMEOUT;
    }
}
