#include "console/stream.h"

#include <csignal>
#include <string>
#include <unistd.h>

#include "console/checked_write.h"
#include "console/line_editor.h"

namespace {

// The line being typed, as a signal handler can read it: shown only once the line ends.
char typed[LINE_LENGTH + 4];
volatile sig_atomic_t typedLength = 0;

std::string shown(std::string_view typed) {
    std::string text(typed);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return text;
}

}  // namespace

void StreamOutput::write(std::string_view text, bool lineEnd) {
    // One write a call, so that a failure is met in the operation that wrote.
    int failure;
    if (lineEnd) {
        std::string line(text);
        line += "\r\n";
        failure = writeAll(fd_, line);
    } else {
        failure = writeAll(fd_, text);
    }
    if (failure != 0) outputFailed(failure);
}

void StreamOutput::echo(char c) {
    if (echoAsTyped_) {
        write(shown(std::string_view(&c, 1)), false);
    } else if (typedLength < static_cast<sig_atomic_t>(LINE_LENGTH)) {
        typed[typedLength] = static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        typedLength = typedLength + 1;
    }
}

void StreamOutput::unecho(std::size_t count) {
    if (echoAsTyped_) {
        std::string back;
        for (std::size_t i = 0; i < count; ++i) back += "\b \b";
        write(back, false);
    } else {
        typedLength = count < static_cast<std::size_t>(typedLength) ? typedLength - static_cast<sig_atomic_t>(count) : 0;
    }
}

void StreamOutput::endLine(std::string_view kept) {
    typedLength = 0;
    write(echoAsTyped_ ? std::string_view() : shown(kept), true);
}

void StreamOutput::abandonLine(std::string_view kept) {
    typedLength = 0;
    if (!echoAsTyped_) write(shown(kept), false);
}

void interruptStreamOutputFromSignal(int fd) {
    const sig_atomic_t length = typedLength;
    typedLength = 0;
    typed[length] = '^';
    typed[length + 1] = 'C';
    typed[length + 2] = '\r';
    typed[length + 3] = '\n';
    // One try: a reader that has stopped reading must not hold the end back.
    [[maybe_unused]] const ssize_t ignored = ::write(fd, typed, static_cast<std::size_t>(length + 4));
}
