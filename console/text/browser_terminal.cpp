#include "console/text/browser_terminal.h"

#include <emscripten.h>
#include <fcntl.h>

namespace {

// A byte of the page's queue, or -1 when it is empty; no wait.
EM_JS(int, pageTakeByte, (), { return Module["sectorplanPage"].takeByte(); });

// The next byte of the queue, or -1 after `timeoutMs` (never, for a negative wait): the page runs
// meanwhile, and says that the program waits for a key.
EM_ASYNC_JS(int, pageAwaitByte, (int timeoutMs), { return await Module["sectorplanPage"].awaitByte(timeoutMs); });

EM_JS(int, pageHasByte, (), { return Module["sectorplanPage"].hasByte() ? 1 : 0; });

// A character device whose writes go to the page's terminal, copied: the terminal takes its
// input later, when the program's memory may hold something else.
// clang-format off
EM_JS(void, makePageTerminalDevice, (const char* path), {
    var device = FS.makedev(64, 0);
    FS.registerDevice(device, {
        open: function(stream) {},
        close: function(stream) {},
        write: function(stream, buffer, offset, length) {
            Module["sectorplanPage"].terminalWrite(new Uint8Array(buffer.buffer, buffer.byteOffset + offset, length).slice());
            return length;
        }
    });
    FS.mkdev(UTF8ToString(path), device);
});
// clang-format on

}  // namespace

int PageByteSource::next(int timeoutMs) {
    if (pushedBack_ >= 0) {
        const int byte = pushedBack_;
        pushedBack_ = -1;
        return byte;
    }
    const int byte = pageTakeByte();
    if (byte >= 0) return byte;
    const int awaited = pageAwaitByte(timeoutMs);
    return awaited >= 0 ? awaited : BYTE_TIMEOUT;
}

bool PageByteSource::buffered() const { return pushedBack_ >= 0 || pageHasByte(); }

int openPageTerminal() {
    constexpr const char* PATH = "/dev/page-terminal";
    makePageTerminalDevice(PATH);
    return ::open(PATH, O_WRONLY);
}
