/*
 * Turns the console's operations into plain bytes on one descriptor, gathering them in a fixed
 * buffer until it fills or is sent. A line being typed takes one of two paths: echoed straight to
 * a terminal, or held apart in a second buffer until the line ends. Normal calls return 0 or the
 * failure of a write, while the signal path works on the same two buffers and ignores failures.
 */
#include "console/text/stream_back_end.h"

#include <csignal>
#include <cstring>
#include <string>
#include <unistd.h>

#include "console/run/checked_write.h"
#include "console/run/exit_handling.h"

namespace {

// A control character is echoed as a blank, never as the byte.
char shown(char c) { return static_cast<unsigned char>(c) < 0x20 ? ' ' : c; }

std::string shownLine(std::string_view typed) {
    std::string line(typed);
    for (char& c : line) c = shown(c);
    return line;
}

void writeOnce(int fd, const char* text, std::size_t length) {
    [[maybe_unused]] const ssize_t ignored = ::write(fd, text, length);
}

}  // namespace

void StreamBackEnd::attach(const RunDescriptors& run) {
    input_.attach(run.input, -1);
    fd_ = run.output;
    echoAsTyped_ = input_.typed() && isatty(fd_);
}

int StreamBackEnd::write(std::string_view text, bool lineEnd) {
    const std::size_t needed = text.size() + (lineEnd ? LINE_END.size() : 0);
    if (static_cast<std::size_t>(gatheredLength_) + needed > sizeof gathered_) {
        // Earlier text goes first, to keep the order: with 16380 bytes gathered, "hello" and its
        // line end need 7, so the 16380 are sent and the 7 start an empty buffer.
        if (const int failure = sendGathered(); failure != 0) return failure;
    }
    if (needed > sizeof gathered_) {
        // More than the gathering holds: straight out, with its line end.
        return lineEnd ? writeLine(fd_, text) : writeAll(fd_, text);
    }
    // An empty text may have no data at all, and memcpy takes no null pointer even for 0 bytes.
    if (!text.empty()) std::memcpy(gathered_ + gatheredLength_, text.data(), text.size());
    if (lineEnd) std::memcpy(gathered_ + gatheredLength_ + text.size(), LINE_END.data(), LINE_END.size());
    // Raised only after the copy, since the signal path sends as many bytes as this counts.
    gatheredLength_ = gatheredLength_ + static_cast<sig_atomic_t>(needed);
    return 0;
}

int StreamBackEnd::sendGathered() {
    const std::size_t length = static_cast<std::size_t>(gatheredLength_);
    if (length == 0) return 0;
    // Zeroed before the write, so that a signal during it does not send the same bytes again. Text
    // whose write fails is not kept either.
    gatheredLength_ = 0;
    return writeAll(fd_, std::string_view(gathered_, length));
}

int StreamBackEnd::echo(char c) {
    const char cell = shown(c);
    if (echoAsTyped_) {
        if (const int failure = write(std::string_view(&cell, 1), false); failure != 0) return failure;
        return sendGathered();
    }
    // Cells past LINE_LENGTH are dropped, which keeps the last four bytes free for sendFromSignal.
    if (typedLength_ < static_cast<sig_atomic_t>(LINE_LENGTH)) {
        typed_[typedLength_] = cell;
        typedLength_ = typedLength_ + 1;
    }
    return 0;
}

int StreamBackEnd::unecho(std::size_t count) {
    if (echoAsTyped_) {
        for (std::size_t i = 0; i < count; ++i)
            if (const int failure = write("\b \b", false); failure != 0) return failure;
        return sendGathered();
    }
    // Never below zero: of 5 held cells, a count of 2 leaves 3, and 5 or more leaves none.
    typedLength_ = count < static_cast<std::size_t>(typedLength_) ? typedLength_ - static_cast<sig_atomic_t>(count) : 0;
    return 0;
}

int StreamBackEnd::endLine(std::string_view kept) {
    typedLength_ = 0;
    if (echoAsTyped_) return write({}, true);
    return write(shownLine(kept), true);
}

int StreamBackEnd::abandonLine(std::string_view kept) {
    typedLength_ = 0;
    return echoAsTyped_ ? 0 : write(shownLine(kept), false);
}

int StreamBackEnd::restore() {
    // The failure is held back until raw mode has been left, so a failed write does not skip that
    // step.
    const int failure = sendGathered();
    input_.rawMode().leave();
    return failure;
}

void StreamBackEnd::restoreFromSignal(bool interrupted) {
    // A normal restore that has begun leaves no output to restore, only the settings.
    if (runPhase() != RUN_RESTORED) sendFromSignal(interrupted);
    input_.rawMode().leave();
}

void StreamBackEnd::sendFromSignal(bool interrupted) {
    const sig_atomic_t length = gatheredLength_;
    gatheredLength_ = 0;
    if (length > 0) writeOnce(fd_, gathered_, static_cast<std::size_t>(length));
    if (!interrupted) return;
    const sig_atomic_t line = typedLength_;
    typedLength_ = 0;
    std::memcpy(typed_ + line, "^C\r\n", 4);
    writeOnce(fd_, typed_, static_cast<std::size_t>(line + 4));
}
