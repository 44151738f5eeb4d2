#include "console/text/back_ends.h"

#include "console/text/stream.h"
#include "console/text/terminal.h"

namespace {

// Static, so that a signal handler can reach them for as long as the process lives.
TerminalOutput terminal;
StreamOutput stream;

}  // namespace

ConsoleOutput& chooseOutput(int fd, bool terminalInput) {
    // Asked in this order; the stream, last, serves any output. A new back end is one more entry.
    ConsoleOutput* const backEnds[] = {&terminal, &stream};
    for (ConsoleOutput* backEnd : backEnds)
        if (backEnd->attach(fd, terminalInput)) return *backEnd;
    return stream;
}
