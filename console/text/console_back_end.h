#pragma once
// A back end of the console: the whole platform it runs on, a terminal, a plain stream, a page,
// or another that implements this whole interface. It owns the run's input and output (its
// descriptors, a terminal's raw mode and its restore), its key source and its one wait for a
// key, and its output. The console chooses one at start (back_ends.cpp) and from then on speaks
// only through this interface. Only the console's own files include this.
//
// Every operation that writes returns 0 or the code of a write that failed (the system's error
// number, 101 for a full disk); what the run then does is the console's matter.
#include <cstddef>
#include <string_view>

#include "console/text/keymap.h"

// What the console waits for: a single key (READKEY), or a key of a typed line.
enum class KeyUse { Single, Line };

// A key out of the back end's wait: `code` 0..255, KEY_SPECIAL + scan, BYTE_TIMEOUT or BYTE_END;
// `meaning` what it does in a typed line; `failure` the code of a write during the wait.
struct Key {
    int code = BYTE_TIMEOUT;
    KeyMeaning meaning = KeyMeaning::Ignored;
    int failure = 0;
};

class ConsoleBackEnd {
public:
    virtual ~ConsoleBackEnd() = default;

    // The next key, waiting for up to `timeoutMs` (negative: no limit). What was gathered goes
    // out first; while the screen cannot be shown, keys wait; a resize or a continue that comes
    // meanwhile brings the screen up to date.
    virtual Key waitForKey(int timeoutMs, KeyUse use) = 0;
    // True when a key, or a byte of one, is at hand without waiting.
    virtual bool keyAtHand() const = 0;

    virtual void setColours(int foreground, int background) = 0;
    virtual int window(int x1, int y1, int x2, int y2) = 0;
    virtual int clear() = 0;
    // Text at the cursor, then CR LF when `lineEnd`.
    virtual int write(std::string_view text, bool lineEnd) = 0;
    // A line input as it is typed: a character kept, characters removed, and its end, where
    // `kept` is the whole line. `abandon` is a line cut off by the interrupt key.
    virtual int echo(char c) = 0;
    virtual int unecho(std::size_t count) = 0;
    virtual int endLine(std::string_view kept) = 0;
    virtual int abandonLine(std::string_view kept) = 0;
    // Sends what was gathered: the console is about to wait for input or to report an error.
    virtual int sendGathered() { return 0; }
    // The end of the run: what the screen shows stays, a terminal gets its settings, colours and
    // cursor back.
    virtual int restore() = 0;

    // The same on a way out from a signal handler or another thread, with `interrupted` "^C"
    // and a line end at the cursor first. Safe in a signal handler.
    virtual void restoreFromSignal(bool interrupted) = 0;
    // Before the run stops (job control), and after it goes on. Safe in a signal handler.
    virtual void beforeStop() {}
    virtual void afterContinue() {}

    // For the key wait (key_source.h): after one of the console's signals woke it (a resize, a
    // continue), the back end brings its screen up to date; and true while keys must wait, the
    // screen not to be shown whole (a terminal too small for it).
    virtual int onWake() { return 0; }
    virtual bool holdsKeys() const { return false; }
    // True while the back end waits for its terminal to be the run's again (after a stop, in
    // the background) to take it up: raw mode and the screen. The wait then looks at least every
    // BACKGROUND_LOOK_MS, and onWake takes the terminal up as soon as it is there.
    virtual bool awaitsTerminal() const { return false; }
};
