#pragma once
// The console on a pipe or a file: plain text with CR LF line ends, no escape sequences, no
// wrapping; clearing and colours write nothing, so that a transcript reads like the screen.
// The same plain text serves a terminal that says it cannot do more (TERM=dumb), where what is
// typed is echoed as it is typed.
#include "console/console_output.h"

class StreamOutput : public ConsoleOutput {
public:
    void attach(int fd, bool echoAsTyped) {
        fd_ = fd;
        echoAsTyped_ = echoAsTyped;
    }

    void setColours(int, int) override {}
    void window(int, int, int, int) override {}
    void clear() override {}
    void write(std::string_view text, bool lineEnd) override;
    // A typed line shows what it keeps once it ends, or key by key on a terminal; single keys
    // never show. A control character shows as a blank: the byte itself could steer a terminal.
    void echo(char c) override;
    void unecho(std::size_t count) override;
    void endLine(std::string_view kept) override;
    void abandonLine(std::string_view kept) override;
    void restore() override {}

private:
    int fd_ = 1;
    bool echoAsTyped_ = false;
};

// "^C" and a line end from a signal handler, after the part of a line typed so far that a
// stream shows only at the line's end. Safe in a signal handler.
void interruptStreamOutputFromSignal(int fd);
