#pragma once
// The console on a pipe or a file: plain text with CR LF line ends, no escape sequences, no
// wrapping; clearing and colours write nothing, so that a transcript reads like the screen.
// The same plain text serves a terminal that says it cannot do more (TERM=dumb), where what is
// typed is echoed as it is typed.
//
// What it writes is gathered and sent in one write when the console is about to wait for input,
// at the end of the run and before an error report: a script sees every prompt before the
// program waits for its answer, and a long scripted run costs a write now and then.
#include "console/text/console_output.h"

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
    void sendGathered() override;
    void restore() override { sendGathered(); }

private:
    int fd_ = 1;
    bool echoAsTyped_ = false;
};

// What a signal handler still sends on a way out: the text gathered so far, and with
// `interrupted` the part of a line typed so far (shown only at the line's end) and "^C" with a
// line end. One try each: a reader that has stopped reading must not hold the end back.
void sendStreamOutputFromSignal(int fd, bool interrupted);
