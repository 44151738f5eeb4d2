#pragma once
// The console's output side, a terminal or a plain stream, as console.cpp drives it. Only the
// console's own files include this.
#include <cstddef>
#include <string_view>

class ConsoleOutput {
public:
    virtual ~ConsoleOutput() = default;
    virtual void setColours(int foreground, int background) = 0;
    virtual void window(int x1, int y1, int x2, int y2) = 0;
    virtual void clear() = 0;
    // Text at the cursor, then CR LF when `lineEnd`.
    virtual void write(std::string_view text, bool lineEnd) = 0;
    // A line input as it is typed: a character kept, characters removed, and its end, where
    // `kept` is the whole line. `abandon` is a line cut off by the interrupt key.
    virtual void echo(char c) = 0;
    virtual void unecho(std::size_t count) = 0;
    virtual void endLine(std::string_view kept) = 0;
    virtual void abandonLine(std::string_view kept) = 0;
    // Sends what was gathered: the console is about to wait for input or to report an error.
    virtual void sendGathered() {}
    // The end of the run: what the screen shows stays, the terminal gets its settings back.
    virtual void restore() = 0;
};

// Called by an output that could not write: the run ends with `code` (the system's error
// number, 101 for a full disk) unless it is ending already.
void outputFailed(int code);
