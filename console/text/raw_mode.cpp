#include "console/text/raw_mode.h"

#include "console/text/keymap.h"
#include "console/text/terminal_descriptor.h"

// The terminal's settings go back to the shell: what was typed and never read is dropped first,
// or the shell would take it as a command line of its own.
void RawMode::giveBack() const {
    if (!inForeground(ownFd_)) return;
    tcflush(ownFd_, TCIFLUSH);
    tcsetattr(ownFd_, TCSANOW, &saved_);
}

bool RawMode::enter(int fd, int ownFd) {
    if (tcgetattr(fd, &saved_) != 0) return false;
    raw_ = saved_;
    raw_.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw_.c_oflag &= ~OPOST;
    raw_.c_lflag &= ~(ECHO | ECHONL | ICANON | IEXTEN);
    // The terminal itself turns Ctrl-C into SIGINT and Ctrl-Z into SIGTSTP, wherever the run
    // waits; every other signal key is off, and input typed ahead survives a signal until the
    // terminal goes back to the shell (a stop or the end), where it is dropped.
    raw_.c_lflag |= ISIG | NOFLSH;
    for (cc_t& key : raw_.c_cc) key = _POSIX_VDISABLE;
    raw_.c_cc[VINTR] = INTERRUPT_KEY;
    raw_.c_cc[VSUSP] = SUSPEND_KEY;
    raw_.c_cflag &= ~(CSIZE | PARENB);
    raw_.c_cflag |= CS8;
    raw_.c_cc[VMIN] = 1;
    raw_.c_cc[VTIME] = 0;
    ownFd_ = ownFd;
    if (tcsetattr(ownFd_, TCSANOW, &raw_) != 0) return false;
    state_ = RAW;
    return true;
}

void RawMode::suspend() {
    if (state_ != RAW) return;
    state_ = WANTED;
    giveBack();
}

void RawMode::resume() {
    if (state_ != WANTED && state_ != RAW) return;
    // Also after a stop that was not ours (SIGSTOP), when the shell has put its settings back.
    // In the background the terminal is the shell's: raw mode waits, wanted, for the foreground,
    // which a shell may give back without a continue (bash's `fg` of a job it holds running).
    // TCSANOW: a terminal that does not drain its output must not hold the settings back.
    if (!inForeground(ownFd_)) {
        state_ = WANTED;
        return;
    }
    state_ = RAW;
    tcsetattr(ownFd_, TCSANOW, &raw_);
}

void RawMode::leave() {
    if (state_ != RAW && state_ != WANTED) return;
    const bool wasRaw = state_ == RAW;
    state_ = LEFT;
    if (wasRaw) giveBack();
}
