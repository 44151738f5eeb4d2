#include "console/text/back_ends.h"

#include "console/text/stream.h"
#include "console/text/terminal.h"

namespace {

// One of each, made when first asked for and kept for the process's life, so that a signal
// handler can reach the one chosen.
template <typename BackEnd>
ConsoleOutput* backEnd() {
    static BackEnd instance;
    return &instance;
}

}  // namespace

ConsoleOutput& chooseOutput(int fd, bool terminalInput) {
    // Asked in this order; the stream, last, serves any output. A new back end is one more entry.
    ConsoleOutput* const backEnds[] = {backEnd<TerminalOutput>(), backEnd<StreamOutput>()};
    for (ConsoleOutput* candidate : backEnds)
        if (candidate->attach(fd, terminalInput)) return *candidate;
    return *backEnd<StreamOutput>();
}
