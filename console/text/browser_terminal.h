#pragma once
// The console in a web page, the program built with em++: the page's terminal (xterm.js) shows
// the screen model through the terminal's own sequences, and the keys come from a queue of bytes
// that the page fills. A page has no signals, no job control and no resizes: its terminal is 80
// by 25 and stays so. The page's side is web/sectorplan-page.js.
#include "console/text/byte_source.h"

// The keys the page has queued: a byte at once when one is there, else a wait that hands the page
// its turn (Asyncify) and ends at the next byte or after `timeoutMs`. The page never closes its
// input, so there is no BYTE_END.
class PageByteSource : public ByteSource {
public:
    int next(int timeoutMs) override;
    void unget(int byte) override { pushedBack_ = byte; }
    bool buffered() const override;

private:
    int pushedBack_ = -1;
};

// The page's terminal as a descriptor: what is written to it goes to the terminal as it is.
int openPageTerminal();
