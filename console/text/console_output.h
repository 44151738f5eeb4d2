#pragma once
// A back end of the console's output: a terminal, a plain stream, or another that implements
// this whole interface. The console chooses one at start (in back_ends.cpp) and from then on
// speaks only through this interface. Only the console's own files include this.
//
// Every operation that writes returns 0 or the code of a write that failed (the system's error
// number, 101 for a full disk); what the run then does is the console's matter.
#include <cstddef>
#include <string_view>

class ConsoleOutput {
public:
    virtual ~ConsoleOutput() = default;

    // Takes the run's output on `fd` when this back end serves it; false leaves it to the next.
    // `terminalInput`: the console's keys come from a terminal in raw mode.
    virtual bool attach(int fd, bool terminalInput) = 0;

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
    // The end of the run: what the screen shows stays, a terminal gets its colours and cursor back.
    virtual int restore() = 0;

    // The same on a way out from a signal handler or another thread, with `interrupted` "^C"
    // and a line end at the cursor first. Safe in a signal handler.
    virtual void restoreFromSignal(bool interrupted) = 0;
    // Before the run stops (job control), and after it goes on. Safe in a signal handler.
    virtual void beforeStop() {}
    virtual void afterContinue() {}
    // Between keys, after one of the console's signals woke its wait (a resize, a continue):
    // the back end brings its screen up to date.
    virtual int onWake() { return 0; }
    // True while keys must wait: the screen cannot be shown whole (a terminal too small for it).
    virtual bool holdsKeys() const { return false; }
};
