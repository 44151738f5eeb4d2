#include "console/text_file.h"

#include <cerrno>
#include <string>
#include <fcntl.h>
#include <unistd.h>

#include "console/failure.h"

namespace {

// A full disk is 101 in every form the system reports it; other failures carry their errno.
[[noreturn]] void fileError(int error) { runtimeError(error == ENOSPC ? ERROR_DISK_FULL : error); }

}  // namespace

void TextFile::rewrite(const char* name) {
    fd_ = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) fileError(errno);
}

void TextFile::writeLine(std::string_view text) {
    std::string line(text);
    line += "\r\n";
    // A line is one write, so a disk that takes only part of it is seen as full.
    ssize_t written;
    do {
        written = ::write(fd_, line.data(), line.size());
    } while (written < 0 && errno == EINTR);
    if (written < 0) fileError(errno);
    if (static_cast<std::size_t>(written) != line.size()) runtimeError(ERROR_DISK_FULL);
}

void TextFile::close() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) fileError(errno);
}
