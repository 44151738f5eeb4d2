#include "console/window/quiet_output.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

QuietOutput::QuietOutput() {
    // What the program has written so far must still go out, so it is flushed first.
    std::fflush(nullptr);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    savedOut_ = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    savedErr_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (savedOut_ >= 0) dup2(nowhere, STDOUT_FILENO);
    if (savedErr_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietOutput::~QuietOutput() {
    // What the libraries left in stdio's buffers goes to /dev/null too, not later to the console.
    std::fflush(nullptr);
    if (savedOut_ >= 0) {
        dup2(savedOut_, STDOUT_FILENO);
        close(savedOut_);
    }
    if (savedErr_ >= 0) {
        dup2(savedErr_, STDERR_FILENO);
        close(savedErr_);
    }
}
