#include "console/text/stream.h"

#include <csignal>
#include <cstring>
#include <string>
#include <unistd.h>

#include "console/run/checked_write.h"
#include "console/text/line_editor.h"

namespace {

// Kept where a signal handler can read them, so that a way out by a signal loses nothing.
char gathered[16384];
volatile sig_atomic_t gatheredLength = 0;
char typed[LINE_LENGTH + 4];  // the line being typed, with room for "^C" and CR LF
volatile sig_atomic_t typedLength = 0;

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

void StreamOutput::write(std::string_view text, bool lineEnd) {
    const std::size_t needed = text.size() + (lineEnd ? LINE_END.size() : 0);
    if (static_cast<std::size_t>(gatheredLength) + needed > sizeof gathered) sendGathered();
    if (needed > sizeof gathered) {
        // More than the gathering holds: straight out, with its line end.
        const int failure = lineEnd ? writeLine(fd_, text) : writeAll(fd_, text);
        if (failure != 0) outputFailed(failure);
        return;
    }
    // An empty text may have no data at all, and memcpy takes no null pointer even for 0 bytes.
    if (!text.empty()) std::memcpy(gathered + gatheredLength, text.data(), text.size());
    if (lineEnd) std::memcpy(gathered + gatheredLength + text.size(), LINE_END.data(), LINE_END.size());
    gatheredLength = gatheredLength + static_cast<sig_atomic_t>(needed);
}

void StreamOutput::sendGathered() {
    const std::size_t length = static_cast<std::size_t>(gatheredLength);
    if (length == 0) return;
    gatheredLength = 0;
    const int failure = writeAll(fd_, std::string_view(gathered, length));
    if (failure != 0) outputFailed(failure);
}

void StreamOutput::echo(char c) {
    const char cell = shown(c);
    if (echoAsTyped_) {
        write(std::string_view(&cell, 1), false);
        sendGathered();
    } else if (typedLength < static_cast<sig_atomic_t>(LINE_LENGTH)) {
        typed[typedLength] = cell;
        typedLength = typedLength + 1;
    }
}

void StreamOutput::unecho(std::size_t count) {
    if (echoAsTyped_) {
        for (std::size_t i = 0; i < count; ++i) write("\b \b", false);
        sendGathered();
    } else {
        typedLength =
            count < static_cast<std::size_t>(typedLength) ? typedLength - static_cast<sig_atomic_t>(count) : 0;
    }
}

void StreamOutput::endLine(std::string_view kept) {
    typedLength = 0;
    if (echoAsTyped_) {
        write({}, true);
        return;
    }
    write(shownLine(kept), true);
}

void StreamOutput::abandonLine(std::string_view kept) {
    typedLength = 0;
    if (!echoAsTyped_) write(shownLine(kept), false);
}

void sendStreamOutputFromSignal(int fd, bool interrupted) {
    const sig_atomic_t length = gatheredLength;
    gatheredLength = 0;
    if (length > 0) writeOnce(fd, gathered, static_cast<std::size_t>(length));
    if (!interrupted) return;
    const sig_atomic_t line = typedLength;
    typedLength = 0;
    std::memcpy(typed + line, "^C\r\n", 4);
    writeOnce(fd, typed, static_cast<std::size_t>(line + 4));
}
