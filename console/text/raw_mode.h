#pragma once
// Raw mode lets single keys through unechoed; the saved settings come back on every way out of
// the run, and while the run is stopped by job control. The terminal still turns Ctrl-C and
// Ctrl-Z into their signals, so that no wait, however deep in a library, is beyond their reach.
#include <csignal>
#include <termios.h>

class RawMode {
public:
    // Saves the settings of the terminal on `fd` and switches it to raw input through `ownFd`,
    // a descriptor of that terminal's own. False when `fd` is no terminal.
    bool enter(int fd, int ownFd);

    // The saved settings back for a stop (job control); resume takes raw mode up again once the
    // terminal is the run's, and until then raw mode stays wanted. Both are safe in a signal
    // handler and harmless when raw mode was never entered.
    void suspend();
    void resume();
    // Raw mode is to come back: the run was stopped, and has not found the terminal its own
    // since. Safe in a signal handler.
    bool wanted() const { return state_ == WANTED; }
    // The saved settings back for good; safe in a signal handler.
    void leave();

private:
    enum State : sig_atomic_t { NOT_RAW, RAW, WANTED, LEFT };

    void giveBack() const;

    termios saved_{};
    termios raw_{};
    volatile sig_atomic_t state_ = NOT_RAW;
    int ownFd_ = -1;  // for TCSANOW from a handler
};
