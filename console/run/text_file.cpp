#include "console/run/text_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "console/run/checked_write.h"
#include "console/run/failure.h"

void TextFile::rewrite(const char* name) {
    // Non-blocking, so that a FIFO without a reader fails at once (ENXIO) rather than waiting
    // in open() for good; blocking again afterwards, so that a slow reader still gets it all.
    fd_ = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd_ < 0) runtimeError(failureCode(errno));
    const int flags = fcntl(fd_, F_GETFL);
    if (flags < 0 || fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) < 0) runtimeError(failureCode(errno));
}

void TextFile::close() {
    // The lines go out in one write: a disk that takes only part of them leaves that part in
    // the file, as line by line would, and the write that fails decides the code.
    const int failure = writeAll(fd_, lines_);
    lines_.clear();
    if (failure != 0) runtimeError(failure);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) runtimeError(failureCode(errno));
}
