/*
 * Switches a terminal to unbuffered, unechoed input and back; both functions share one saved copy
 * of the settings and one descriptor.
 */
#include "console/raw_mode.h"

#include <csignal>
#include <termios.h>

namespace {
termios saved;
volatile sig_atomic_t rawFd = -1;
}  // namespace

bool enterRawMode(int fd) {
    if (tcgetattr(fd, &saved) != 0) return false;
    termios raw = saved;
    raw.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw.c_oflag &= ~OPOST;
    raw.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag &= ~(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    // A read waits for one byte, with no timeout.
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(fd, TCSADRAIN, &raw) != 0) return false;
    rawFd = fd;
    return true;
}

void leaveRawMode() {
    const int fd = rawFd;
    // A repeated call finds -1 here and does nothing.
    if (fd < 0) return;
    rawFd = -1;
    tcsetattr(fd, TCSADRAIN, &saved);
}
