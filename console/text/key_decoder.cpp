#include "console/text/key_decoder.h"

namespace {

int special(int scan) { return KEY_SPECIAL + scan; }

// clang-format off
int fromLetter(int final) {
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

// The key of a whole control sequence, ESC [ parameters intermediates final.
int fromControlSequence(const std::string& parameters, bool intermediates, int final) {
    // Private forms (<, =, >, ?) and intermediates belong to no key.
    if (intermediates || (!parameters.empty() && parameters[0] >= 0x3C)) return KEY_NONE;
    int first = 0;
    for (std::size_t i = 0; i < parameters.size() && parameters[i] != ';'; ++i) {
        if (parameters[i] < '0' || parameters[i] > '9') return KEY_NONE;
        if (first < 1000) first = first * 10 + (parameters[i] - '0');
    }
    if (final == '~' || final == '^' || final == '$' || final == '@') return fromNumber(first);
    // A modified cursor key (ESC [ 1 ; 5 A) is still that key.
    if (parameters.empty() || first == 1) return fromLetter(final);
    return KEY_NONE;
}

int plainKey(int byte) { return byte == KEY_DELETE ? KEY_BACKSPACE : byte; }

}  // namespace

int KeyDecoder::take() {
    const int key = keys_[head_++];
    if (head_ == keys_.size()) {
        keys_.clear();
        head_ = 0;
    }
    return key;
}

void KeyDecoder::emit(int key) { keys_.push_back(key); }

int KeyDecoder::waitMs() const {
    switch (state_) {
    case State::Ground: return -1;
    case State::AfterLoneEscape: return LATE_SEQUENCE_MS - ESCAPE_WAIT_MS;
    default: return late_ ? LATE_SEQUENCE_MS : ESCAPE_WAIT_MS;
    }
}

void KeyDecoder::push(int byte) {
    if (late_) taken_ += static_cast<char>(byte);
    switch (state_) {
    case State::Ground: ground(byte); return;
    case State::Escape: afterEscape(byte); return;
    case State::AfterLoneEscape:
        state_ = State::Ground;
        if (byte == '[' || byte == 'O') {
            // The rest of a sequence whose Esc was already taken alone.
            late_ = true;
            introducer_ = byte;
            taken_.clear();
            parameters_.clear();
            intermediates_ = false;
            state_ = byte == '[' ? State::CsiStart : State::SingleShift;
            return;
        }
        ground(byte);
        return;
    case State::CsiStart:
        // The Linux console's F1 to F5 are ESC [ [ A to E.
        if (byte == '[') {
            state_ = State::LinuxFunction;
            return;
        }
        state_ = State::Csi;
        csi(byte);
        return;
    case State::LinuxFunction:
        if (byte >= 'A' && byte <= 'E') return finish(special(SCAN_F1 + (byte - 'A')));
        return abandon(byte);
    case State::Csi: csi(byte); return;
    case State::SingleShift: singleShift(byte); return;
    // A string the terminal sends about itself (OSC, DCS, APC, PM, SOS) runs to BEL or ESC \.
    case State::String:
        if (byte == 7) return finish(KEY_NONE);
        if (byte == KEY_ESC) state_ = State::StringEscape;
        return;
    case State::StringEscape:
        if (byte == '\\') return finish(KEY_NONE);
        return abandon(byte);
    }
}

void KeyDecoder::ground(int byte) {
    if (byte == KEY_ESC) {
        state_ = State::Escape;
        return;
    }
    emit(plainKey(byte));
}

void KeyDecoder::afterEscape(int byte) {
    parameters_.clear();
    intermediates_ = false;
    // clang-format off
    switch (byte) {
    case '[': state_ = State::CsiStart; return;
    case 'O': state_ = State::SingleShift; return;
    case 'P': case ']': case 'X': case '^': case '_': state_ = State::String; return;
    // clang-format on
    default:
        // Alt with a key is no key of ours; a control byte just after Esc (another Esc, Ctrl-C)
        // is a key of its own, so that both count.
        state_ = State::Ground;
        if (byte >= 0x20) return;
        emit(KEY_ESC);
        push(byte);
    }
}

// ESC [ parameters intermediates final, as ECMA-48 frames it.
void KeyDecoder::csi(int byte) {
    if (byte >= 0x30 && byte <= 0x3F && !intermediates_) {
        if (parameters_.size() < 16) parameters_ += static_cast<char>(byte);
    } else if (byte >= 0x20 && byte <= 0x2F) {
        intermediates_ = true;
    } else if (byte >= 0x40 && byte <= 0x7E) {
        finish(fromControlSequence(parameters_, intermediates_, byte));
    } else {
        abandon(byte);
    }
}

// ESC O final: cursor keys in application mode, F1 to F4, and the keypad's application keys.
void KeyDecoder::singleShift(int byte) {
    if (byte >= '0' && byte <= ';') return;  // a modifier, as 5 in ESC O 5 P
    if (byte < 0x40 || byte > 0x7E) return abandon(byte);
    if (byte == 'M') return finish(KEY_CR);
    if (byte == 'X') return finish('=');
    if (byte >= 'j' && byte <= 'y') return finish("*+,-./0123456789"[byte - 'j']);
    finish(fromLetter(byte));
}

// A sequence is whole: its key comes out. Of a late one, a key it names is dropped, since its
// Esc has done its work; anything else is given back byte by byte, as it was typed.
void KeyDecoder::finish(int key) {
    state_ = State::Ground;
    if (late_) {
        late_ = false;
        if (key >= KEY_SPECIAL) return;
        emit(plainKey(introducer_));
        for (char c : taken_) emit(plainKey(static_cast<unsigned char>(c)));
        return;
    }
    if (key != KEY_NONE) emit(key);
}

// A byte that cannot continue the sequence ends it as no key; one that could be a key of its
// own (another Esc, Ctrl-C) is then taken as such, so that cutting a sequence short never loses
// a key.
void KeyDecoder::abandon(int byte) {
    const bool own = byte >= 0 && byte < 0x20;
    if (own && late_) taken_.pop_back();
    finish(KEY_NONE);
    if (own) push(byte);
}

void KeyDecoder::timeout() {
    switch (state_) {
    case State::Ground: return;
    case State::Escape:
        emit(KEY_ESC);
        state_ = State::AfterLoneEscape;
        return;
    case State::AfterLoneEscape: state_ = State::Ground; return;
    default: abandon(BYTE_TIMEOUT);
    }
}

void KeyDecoder::end() {
    if (state_ == State::Escape)
        emit(KEY_ESC);
    else if (state_ != State::Ground && state_ != State::AfterLoneEscape)
        abandon(BYTE_END);
    state_ = State::Ground;
    emit(BYTE_END);
}
