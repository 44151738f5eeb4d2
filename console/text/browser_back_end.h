#pragma once
// The console in a web page, the program built with em++: the terminal back end's screen model
// and renderer, their bytes sent to the page's terminal (xterm.js), and the keys from a queue of
// bytes that the page fills, decoded as a terminal's. A page has no signals, no job control and
// no resizes: its terminal is 80 by 25 and stays so. It reaches the page through the bridge
// (console/page/bridge.h).
#include "console/text/byte_source.h"
#include "console/text/key_source.h"
#include "console/text/run_descriptors.h"
#include "console/text/terminal.h"
#include "console/text/terminal_sink.h"

// The keys the page has queued: all of them at once when there are some, else a wait that hands
// the page its turn (Asyncify) and ends at the next key or after `timeoutMs`. The page never
// closes its input and sends no signals: there is neither BYTE_END nor BYTE_WAKE.
class PageByteSource : public ByteSource {
public:
    void waitForWake(int timeoutMs) override;

private:
    int refill(int timeoutMs) override;
};

// The page's terminal, always 80 by 25 and always the run's own.
class PageTerminalSink : public TerminalSink {
public:
    bool size(int& columns, int& rows) const override;
    int send(std::string_view bytes) override;
    void sendFromSignal(const char* bytes, std::size_t length) override;
    bool inForeground() const override { return true; }
};

// The terminal's screen on the page's terminal, with the page's keys as its input. It serves
// every run in a page.
class BrowserBackEnd : public TerminalScreen {
public:
    void attach(const RunDescriptors&);

    Key waitForKey(int timeoutMs, KeyUse use) override { return keys_.next(timeoutMs, use, *this); }
    bool keyAtHand() const override { return keys_.atHand(); }

private:
    PageTerminalSink sink_;
    PageByteSource input_;
    KeySource keys_;
};
