#pragma once
// Keys from a terminal: plain characters, or a cursor or function key as 256 + its PC scan code,
// so that callers never see escape sequences.
#include <string>

#include "console/byte_source.h"

constexpr int KEY_SPECIAL = 256;  // 256 + scan code: a cursor or function key
constexpr int KEY_NONE = -3;      // a sequence that names no key we know, swallowed whole

// PC scan codes of the keys a terminal sends as escape sequences.
constexpr int SCAN_HOME = 71, SCAN_UP = 72, SCAN_PGUP = 73, SCAN_LEFT = 75, SCAN_RIGHT = 77, SCAN_END = 79,
              SCAN_DOWN = 80, SCAN_PGDN = 81, SCAN_INS = 82, SCAN_DEL = 83, SCAN_F1 = 59, SCAN_F11 = 133,
              SCAN_F12 = 134;

// How long the rest of an escape sequence may take before a lone Esc is taken as the Esc key.
constexpr int ESCAPE_WAIT_MS = 100;
// How long after such an Esc the rest of its sequence may still come over a slow link.
constexpr int LATE_SEQUENCE_MS = 1000;

// Decodes keys in the xterm, VT220 and Linux console forms: 0..255 a character (Enter 13,
// Backspace 8, a lone Esc 27), KEY_SPECIAL + scan, KEY_NONE, or BYTE_END. It remembers an Esc
// that came alone: when the bytes after it still make up a cursor, function or editing key,
// that key is swallowed rather than typed as "[A".
class KeyDecoder {
public:
    int next(ByteSource& in);

private:
    int decode(ByteSource& in, int byte);
    int lateSequence(ByteSource& in, int introducer);

    bool afterLoneEscape_ = false;
    std::string replay_;  // bytes of a late sequence that named no key, given back as typed
};
