#include "console/text/key_decoder.h"

#include <string>

namespace {

int special(int scan) { return KEY_SPECIAL + scan; }

// A byte that cannot continue a sequence and could be a key of its own (another Esc, Ctrl-C) is
// given back, so that cutting a sequence short never loses a key.
int abandon(ByteSource& in, int byte) {
    if (byte >= 0 && byte < 0x20) in.unget(byte);
    return KEY_NONE;
}

// clang-format off
int fromLetter(char final) {
    switch (final) {
    case 'A': return special(SCAN_UP);
    case 'B': return special(SCAN_DOWN);
    case 'C': return special(SCAN_RIGHT);
    case 'D': return special(SCAN_LEFT);
    case 'H': return special(SCAN_HOME);
    case 'F': return special(SCAN_END);
    case 'P': case 'Q': case 'R': case 'S': return special(SCAN_F1 + (final - 'P'));
    default: return KEY_NONE;
    }
}

// The VT220 numbered keys, ESC [ n ~ (rxvt ends modified ones with ^, $ or @).
int fromNumber(int n) {
    switch (n) {
    case 1: case 7: return special(SCAN_HOME);
    case 2: return special(SCAN_INS);
    case 3: return special(SCAN_DEL);
    case 4: case 8: return special(SCAN_END);
    case 5: return special(SCAN_PGUP);
    case 6: return special(SCAN_PGDN);
    case 11: case 12: case 13: case 14: case 15: return special(SCAN_F1 + (n - 11));
    case 17: case 18: case 19: case 20: case 21: return special(SCAN_F1 + 5 + (n - 17));
    case 23: return special(SCAN_F11);
    case 24: return special(SCAN_F12);
    default: return KEY_NONE;
    }
}
// clang-format on

// ESC [ parameters intermediates final, as ECMA-48 frames it; the Linux console's F1 to F5 are
// ESC [ [ A to E.
int controlSequence(ByteSource& in) {
    int byte = in.next(ESCAPE_WAIT_MS);
    if (byte == '[') {
        byte = in.next(ESCAPE_WAIT_MS);
        if (byte >= 'A' && byte <= 'E') return special(SCAN_F1 + (byte - 'A'));
        return abandon(in, byte);
    }
    std::string parameters;
    bool intermediates = false;
    for (;; byte = in.next(ESCAPE_WAIT_MS)) {
        if (byte >= 0x30 && byte <= 0x3F && !intermediates) {
            if (parameters.size() < 16) parameters += static_cast<char>(byte);
        } else if (byte >= 0x20 && byte <= 0x2F) {
            intermediates = true;
        } else if (byte >= 0x40 && byte <= 0x7E) {
            break;
        } else {
            return abandon(in, byte);
        }
    }
    // Private forms (<, =, >, ?) and intermediates belong to no key.
    if (intermediates || (!parameters.empty() && parameters[0] >= 0x3C)) return KEY_NONE;
    int first = 0;
    for (std::size_t i = 0; i < parameters.size() && parameters[i] != ';'; ++i) {
        if (parameters[i] < '0' || parameters[i] > '9') return KEY_NONE;
        if (first < 1000) first = first * 10 + (parameters[i] - '0');
    }
    if (byte == '~' || byte == '^' || byte == '$' || byte == '@') return fromNumber(first);
    // A modified cursor key (ESC [ 1 ; 5 A) is still that key.
    if (parameters.empty() || first == 1) return fromLetter(static_cast<char>(byte));
    return KEY_NONE;
}

// ESC O final: cursor keys in application mode, F1 to F4, and the keypad's application keys.
int singleShift(ByteSource& in) {
    int byte = in.next(ESCAPE_WAIT_MS);
    while (byte >= '0' && byte <= ';') byte = in.next(ESCAPE_WAIT_MS);  // a modifier, as 5 in KEY_ESC O 5 P
    if (byte < 0x40 || byte > 0x7E) return abandon(in, byte);
    if (byte == 'M') return KEY_CR;
    if (byte == 'X') return '=';
    if (byte >= 'j' && byte <= 'y') return "*+,-./0123456789"[byte - 'j'];
    return fromLetter(static_cast<char>(byte));
}

// A string the terminal sends about itself (OSC, DCS, APC, PM, SOS) runs to BEL or ESC \.
int controlString(ByteSource& in) {
    for (int byte = in.next(ESCAPE_WAIT_MS);; byte = in.next(ESCAPE_WAIT_MS)) {
        if (byte < 0 || byte == 7) return KEY_NONE;
        if (byte == KEY_ESC) {
            const int next = in.next(ESCAPE_WAIT_MS);
            if (next != '\\') abandon(in, next);
            return KEY_NONE;
        }
    }
}

// A source that waits as long as a late sequence may take and keeps what it gave.
class LateBytes : public ByteSource {
public:
    explicit LateBytes(ByteSource& in) : in_(in) {}
    int next(int) override {
        const int byte = in_.next(LATE_SEQUENCE_MS);
        if (byte >= 0) taken += static_cast<char>(byte);
        return byte;
    }
    void unget(int byte) override {
        in_.unget(byte);
        taken.pop_back();
    }
    bool buffered() const override { return in_.buffered(); }

    std::string taken;

private:
    ByteSource& in_;
};

int plainKey(int byte) { return byte == KEY_DELETE ? KEY_BACKSPACE : byte; }

}  // namespace

int KeyDecoder::next(ByteSource& in) {
    if (!replay_.empty()) {
        const int byte = static_cast<unsigned char>(replay_.front());
        replay_.erase(0, 1);
        return plainKey(byte);
    }
    if (afterLoneEscape_) {
        afterLoneEscape_ = false;
        const int byte = in.next(LATE_SEQUENCE_MS - ESCAPE_WAIT_MS);
        if (byte == '[' || byte == 'O') return lateSequence(in, byte);
        if (byte != BYTE_TIMEOUT) return decode(in, byte);
    }
    return decode(in, in.next(-1));
}

// The rest of a sequence whose Esc was already taken alone: a key it names is dropped, since
// its Esc has done its work; anything else is given back byte by byte, as it was typed.
int KeyDecoder::lateSequence(ByteSource& in, int introducer) {
    LateBytes late(in);
    const int key = introducer == '[' ? controlSequence(late) : singleShift(late);
    if (key >= KEY_SPECIAL) return KEY_NONE;
    replay_ = late.taken;
    return plainKey(introducer);
}

int KeyDecoder::decode(ByteSource& in, int byte) {
    if (byte == BYTE_END) return BYTE_END;
    if (byte == KEY_DELETE || byte == KEY_BACKSPACE) return KEY_BACKSPACE;
    if (byte != KEY_ESC) return byte;
    const int next = in.next(ESCAPE_WAIT_MS);
    if (next == BYTE_TIMEOUT || next == BYTE_END) {
        afterLoneEscape_ = next == BYTE_TIMEOUT;
        return KEY_ESC;
    }
    // clang-format off
    switch (next) {
    case '[': return controlSequence(in);
    case 'O': return singleShift(in);
    case 'P': case ']': case 'X': case '^': case '_': return controlString(in);
    case KEY_ESC:
        in.unget(KEY_ESC);
        return KEY_ESC;
    // clang-format on
    default:
        // Alt with a key, or a control byte just after Esc: the first is no key of ours; the
        // second is given back so that Esc and, say, Ctrl-C both count.
        if (next < 0x20) {
            in.unget(next);
            return KEY_ESC;
        }
        return KEY_NONE;
    }
}
