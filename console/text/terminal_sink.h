#pragma once
// Where the terminal back end's bytes go: a terminal on a file descriptor here; a terminal in a
// browser page, say, is another sink behind the same screen model and renderer.
#include <cstddef>
#include <string_view>

class TerminalSink {
public:
    virtual ~TerminalSink() = default;
    // The terminal's size in cells; false when it cannot tell.
    virtual bool size(int& columns, int& rows) const = 0;
    // All of `bytes`; 0, or the system's error number of a write that failed (101: full).
    virtual int send(std::string_view bytes) = 0;
    // One try, on a way out from a signal handler or another thread: a terminal that does not
    // read loses the bytes rather than hold the end back. Safe in a signal handler.
    virtual void sendFromSignal(const char* bytes, std::size_t length) = 0;
    // False while the terminal belongs to another job (the run is in the background): the run
    // then paints nothing. Safe in a signal handler.
    virtual bool inForeground() const = 0;
};
