#pragma once
// Keys from a terminal: plain characters, or a cursor or function key as 256 + its PC scan code,
// so that callers never see escape sequences.
//
// A push parser: the console gives it each byte as it comes and tells it when a wait it asked
// for ran out; keys come out as soon as they are whole. It never reads or waits itself.
#include <cstddef>
#include <string>
#include <vector>

#include "console/codes/keys.h"

// How long the rest of an escape sequence may take before a lone Esc is taken as the Esc key.
constexpr int ESCAPE_WAIT_MS = 100;
// How long after such an Esc the rest of its sequence may still come over a slow link.
constexpr int LATE_SEQUENCE_MS = 1000;

// Decodes keys in the xterm, VT220 and Linux console forms: 0..255 a character (Enter 13,
// Backspace 8, a lone Esc 27), KEY_SPECIAL + scan, and BYTE_END after the input's end. A
// sequence that names no key we know is swallowed whole. It remembers an Esc that came alone:
// when the bytes after it still make up a cursor, function or editing key, that key is swallowed
// rather than typed as "[A".
class KeyDecoder {
public:
    // A byte 0..255 from the terminal.
    void push(int byte);
    // The wait that waitMs() asked for ran out with no byte.
    void timeout();
    // The input has ended: what is pending is settled, then BYTE_END comes out.
    void end();
    // How long the next byte may be waited for before timeout(); negative: for as long as it takes.
    int waitMs() const;

    bool hasKey() const { return head_ < keys_.size(); }
    // The oldest key that came out; only when hasKey().
    int take();

private:
    enum class State {
        Ground,
        Escape,
        AfterLoneEscape,
        CsiStart,
        LinuxFunction,
        Csi,
        SingleShift,
        String,
        StringEscape
    };

    void ground(int byte);
    void afterEscape(int byte);
    void csi(int byte);
    void singleShift(int byte);
    void finish(int key);
    void abandon(int byte);
    void emit(int key);

    State state_ = State::Ground;
    bool late_ = false;   // the sequence's Esc was taken alone already
    int introducer_ = 0;  // of a late sequence: '[' or 'O'
    std::string taken_;   // the bytes of a late sequence after its introducer, to give back as typed
    std::string parameters_;
    bool intermediates_ = false;
    std::vector<int> keys_;  // keys out, from keys_[head_] on
    std::size_t head_ = 0;
};
