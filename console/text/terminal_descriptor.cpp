#include "console/text/terminal_descriptor.h"

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

int openOwnTerminalDescriptor(int fd) {
    char name[256];
    const int flags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    int own = ttyname_r(fd, name, sizeof name) == 0 ? ::open(name, flags) : -1;
    // A terminal whose name is not to be had (a pty of another namespace) still opens through
    // the process's own view of its descriptors.
    if (own < 0) own = ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), flags);
    if (own < 0) return fd;
    if (own < 3) {
        // Never in the place of a standard descriptor that is closed.
        const int moved = fcntl(own, F_DUPFD_CLOEXEC, 3);
        ::close(own);
        return moved < 0 ? fd : moved;
    }
    return own;
}

bool inForeground(int fd) {
    const pid_t owner = tcgetpgrp(fd);
    return owner < 0 || owner == getpgrp();
}

bool sameTerminal(int a, int b) {
    struct stat first {
    }, second{};
    return fstat(a, &first) == 0 && fstat(b, &second) == 0 && S_ISCHR(first.st_mode) && first.st_rdev == second.st_rdev;
}
