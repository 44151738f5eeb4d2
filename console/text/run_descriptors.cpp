#include "console/text/run_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// A missing standard descriptor would be taken by the next file opened, and the console's
// output would land in the report file: a closed one stays closed in effect (/dev/null, read
// only for output, so that writing fails as before).
void keepStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1) continue;
        const int opened = ::open("/dev/null", fd == 2 ? O_WRONLY : O_RDONLY);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            ::close(opened);
        }
    }
}

}  // namespace

RunDescriptors standardDescriptors() {
    keepStandardDescriptors();
    const int saved = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    return {STDIN_FILENO, saved >= 0 ? saved : STDOUT_FILENO};
}
