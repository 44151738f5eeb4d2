#pragma once
// The console on a pipe or a file: plain text with CR LF line ends, no escape sequences, no
// wrapping; clearing and colours write nothing, so that a transcript reads like the screen.
#include "console/console_output.h"

class StreamOutput : public ConsoleOutput {
public:
    void attach(int fd) { fd_ = fd; }

    void setColours(int, int) override {}
    void window(int, int, int, int) override {}
    void clear() override {}
    void write(std::string_view text, bool lineEnd) override;
    // A typed line shows what it keeps once it ends; single keys never show.
    void echo(char) override {}
    void unecho(std::size_t) override {}
    void endLine(std::string_view kept) override { write(kept, true); }
    void abandonLine(std::string_view kept) override { write(kept, false); }
    void restore() override {}

private:
    int fd_ = 1;
};
