#pragma once
// Keys from a terminal: plain characters, or a cursor or function key as 256 + its PC scan code,
// so that callers never see escape sequences.
#include <string>

#include "console/codes/keys.h"
#include "console/text/byte_source.h"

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
