/*
 * Keys come in through a buffer refilled from the page's queue and output goes straight out to the
 * page's terminal, with the inherited screen between them once both are attached.
 */
#include "console/text/browser_back_end.h"

#include <emscripten.h>

#include "console/page/bridge.h"
#include "console/text/screen_model.h"

int PageByteSource::refill(int timeoutMs) {
    int taken = pageTakeBytes(buffer_);
    if (taken == 0) {
        if (!pageAwaitBytes(timeoutMs)) return BYTE_TIMEOUT;
        taken = pageTakeBytes(buffer_);
    }
    length_ = static_cast<std::size_t>(taken);
    // The first byte is handed out here, so reading goes on at index 1: of 3 bytes taken, the next
    // two calls get indexes 1 and 2 without a refill.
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
    pageTerminalWrite(bytes);
    return 0;
}

void PageTerminalSink::sendFromSignal(const char* bytes, std::size_t length) { pageTerminalWrite({bytes, length}); }

void BrowserBackEnd::attach(const RunDescriptors&) {
    attachSink(sink_);
    gatherUntilWait();
    keys_.attach(input_, true);
}
