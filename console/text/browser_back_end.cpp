#include "console/text/browser_back_end.h"

#include <emscripten.h>

#include "console/text/screen_model.h"

namespace {

// Moves up to `room` queued bytes of the page into `into`; how many, 0 when none is queued.
EM_JS(int, pageTakeBytes, (unsigned char* into, int room),
      { return Module["sectorplanPage"].takeBytes(HEAPU8.subarray(into, into + room)); });

// Waits until the page has a byte queued (1) or `timeoutMs` has passed (0; a negative wait has no
// limit). The page runs meanwhile, and tells its scripts that the program waits for a key.
// Resumed through a plain callback, not a promise: a run that ends after the wait throws its
// ExitStatus out of the wake-up, and that end is caught here rather than left as a rejected
// promise that some browsers report as an uncaught error. Named as EM_ASYNC_JS names its
// imports, so that Asyncify knows that this one suspends the program.
_EM_JS(int, pageAwaitBytes, __asyncjs__pageAwaitBytes, (int timeoutMs),
       "{ return Asyncify.handleSleep(function (wakeUp) {"
       "    Module['sectorplanPage'].awaitBytes(timeoutMs).then(function (got) {"
       "      try { wakeUp(got ? 1 : 0); } catch (e) { if (!(e instanceof ExitStatus)) throw e; }"
       "    });"
       "  }); }");

// The bytes for the page's terminal, copied: the terminal takes them in later, when the
// program's memory may hold something else.
EM_JS(void, pageTerminalWrite, (const char* bytes, int length),
      { Module["sectorplanPage"].terminalWrite(HEAPU8.slice(bytes, bytes + length)); });

}  // namespace

int PageByteSource::refill(int timeoutMs) {
    int taken = pageTakeBytes(buffer_, sizeof buffer_);
    if (taken == 0) {
        if (pageAwaitBytes(timeoutMs) == 0) return BYTE_TIMEOUT;
        taken = pageTakeBytes(buffer_, sizeof buffer_);
    }
    length_ = static_cast<std::size_t>(taken);
    position_ = 1;
    return buffer_[0];
}

// Nothing but time can end the wait (no signal reaches a page); a key that comes meanwhile
// waits in the queue.
void PageByteSource::waitForWake(int timeoutMs) {
    constexpr int LONGEST_WAIT_MS = 1000;
    emscripten_sleep(timeoutMs < 0 ? LONGEST_WAIT_MS : timeoutMs);
}

bool PageTerminalSink::size(int& columns, int& rows) const {
    columns = SCREEN_COLUMNS;
    rows = SCREEN_ROWS;
    return true;
}

int PageTerminalSink::send(std::string_view bytes) {
    pageTerminalWrite(bytes.data(), static_cast<int>(bytes.size()));
    return 0;
}

void PageTerminalSink::sendFromSignal(const char* bytes, std::size_t length) {
    pageTerminalWrite(bytes, static_cast<int>(length));
}

void BrowserBackEnd::attach(const RunDescriptors&) {
    attachSink(sink_);
    gatherUntilWait();
    keys_.attach(input_, true);
}
