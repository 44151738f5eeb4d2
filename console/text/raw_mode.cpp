#include "console/text/raw_mode.h"

#include <csignal>
#include <termios.h>

#include "console/text/keymap.h"
#include "console/text/terminal_descriptor.h"

namespace {

enum State : sig_atomic_t { NOT_RAW, RAW, SUSPENDED, LEFT };

termios saved;
termios raw;
volatile sig_atomic_t state = NOT_RAW;
volatile sig_atomic_t ownFd = -1;  // the terminal's own descriptor, for TCSANOW from a handler

// TCSANOW: a terminal that does not drain its output must not hold the settings back.
void apply(const termios& settings) {
    if (inForeground(ownFd)) tcsetattr(ownFd, TCSANOW, &settings);
}

// The terminal's settings go back to the shell: what was typed and never read is dropped first,
// or the shell would take it as a command line of its own.
void giveBack() {
    if (!inForeground(ownFd)) return;
    tcflush(ownFd, TCIFLUSH);
    tcsetattr(ownFd, TCSANOW, &saved);
}

}  // namespace

bool enterRawMode(int fd) {
    if (tcgetattr(fd, &saved) != 0) return false;
    raw = saved;
    raw.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw.c_oflag &= ~OPOST;
    raw.c_lflag &= ~(ECHO | ECHONL | ICANON | IEXTEN);
    // The terminal itself turns Ctrl-C into SIGINT and Ctrl-Z into SIGTSTP, wherever the run
    // waits; every other signal key is off, and input typed ahead survives a signal until the
    // terminal goes back to the shell (a stop or the end), where it is dropped.
    raw.c_lflag |= ISIG | NOFLSH;
    for (cc_t& key : raw.c_cc) key = _POSIX_VDISABLE;
    raw.c_cc[VINTR] = INTERRUPT_KEY;
    raw.c_cc[VSUSP] = SUSPEND_KEY;
    raw.c_cflag &= ~(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    ownFd = openOwnTerminalDescriptor(fd);
    if (tcsetattr(ownFd, TCSANOW, &raw) != 0) return false;
    state = RAW;
    return true;
}

void suspendRawMode() {
    if (state != RAW) return;
    state = SUSPENDED;
    giveBack();
}

void resumeRawMode() {
    if (state != SUSPENDED && state != RAW) return;
    // Also after a stop that was not ours (SIGSTOP), when the shell has put its settings back.
    state = RAW;
    apply(raw);
}

void leaveRawMode() {
    if (state != RAW && state != SUSPENDED) return;
    const bool wasRaw = state == RAW;
    state = LEFT;
    if (wasRaw) giveBack();
}
