// The page's functions as the program imports them: the one place where the program's code
// names the page's scripts (bridge.h lists them). Each import takes a start and a length in the
// program's memory, which the page reads as a view of that memory (HEAPU8.subarray), lent for the
// call, or copies (HEAPU8.slice) where it keeps the bytes past the call, when the program's memory
// may hold something else.
#include "console/page/bridge.h"

#include <emscripten.h>

#include <string>

namespace {

EM_JS(int, importTakeBytes, (unsigned char* into, int room),
      { return Module["sectorplanPage"].takeBytes(HEAPU8.subarray(into, into + room)); });

// Resumed through a plain callback, not a promise: a run that ends after the wait throws its
// ExitStatus out of the wake-up, and that end is caught here rather than left as a rejected
// promise that some browsers report as an uncaught error. Named as EM_ASYNC_JS names its
// imports, so that Asyncify knows that this one suspends the program.
_EM_JS(int, importAwaitBytes, __asyncjs__importAwaitBytes, (int timeoutMs),
       "{ return Asyncify.handleSleep(function (wakeUp) {"
       "    Module['sectorplanPage'].awaitBytes(timeoutMs).then(function (got) {"
       "      try { wakeUp(got ? 1 : 0); } catch (e) { if (!(e instanceof ExitStatus)) throw e; }"
       "    });"
       "  }); }");

EM_JS(void, importTerminalWrite, (const char* bytes, int length),
      { Module["sectorplanPage"].terminalWrite(HEAPU8.slice(bytes, bytes + length)); });

EM_JS(void, importOpenCanvas, (const unsigned char* palette, int length),
      { Module["sectorplanPage"].openCanvas(HEAPU8.slice(palette, palette + length)); });

EM_JS(void, importPaintCanvas, (const unsigned char* pixels, int length, int now),
      { Module["sectorplanPage"].paintCanvas(HEAPU8.subarray(pixels, pixels + length), now != 0); });

EM_JS(void, importCanvasWaits, (int waiting), { Module["sectorplanPage"].canvasWaits(waiting != 0); });

EM_JS(void, importCloseCanvas, (), { Module["sectorplanPage"].closeCanvas(); });

EM_JS(void, importPassReport, (const char* bytes, int length),
      { Module["sectorplanPage"].passReport(HEAPU8.slice(bytes, bytes + length)); });

// The design is made and handed only to a page that defines passDesign. (A plain "==": the body
// is C++ tokens turned into text, where a strict "===" would come apart.)
EM_JS(int, importTakesDesign, (), { return typeof Module["sectorplanPage"].passDesign == "function" ? 1 : 0; });

EM_JS(void, importPassDesign, (const char* json, int length),
      { Module["sectorplanPage"].passDesign(new TextDecoder().decode(HEAPU8.subarray(json, json + length))); });

EM_JS(void, importOfferDownload, (const char* name, int nameLength, const char* bytes, int length), {
    const text = new TextDecoder().decode(HEAPU8.subarray(name, name + nameLength));
    Module["sectorplanPage"].offerDownload(text, HEAPU8.slice(bytes, bytes + length));
});

int length(auto bytes) { return static_cast<int>(bytes.size()); }

}  // namespace

int pageTakeBytes(std::span<std::uint8_t> into) { return importTakeBytes(into.data(), length(into)); }

bool pageAwaitBytes(int timeoutMs) { return importAwaitBytes(timeoutMs) != 0; }

void pageTerminalWrite(std::string_view bytes) { importTerminalWrite(bytes.data(), length(bytes)); }

void pageOpenCanvas(std::span<const std::uint8_t> palette) { importOpenCanvas(palette.data(), length(palette)); }

void pagePaintCanvas(std::span<const std::uint8_t> pixels, bool now) {
    importPaintCanvas(pixels.data(), length(pixels), now ? 1 : 0);
}

void pageCanvasWaits(bool waiting) { importCanvasWaits(waiting ? 1 : 0); }

void pageCloseCanvas() { importCloseCanvas(); }

void pagePassReport(std::string_view bytes) { importPassReport(bytes.data(), length(bytes)); }

void pagePassDesign(std::string (*makeDesign)()) {
    if (importTakesDesign() == 0) return;
    const std::string json = makeDesign();
    importPassDesign(json.data(), length(json));
}

void pageOfferDownload(std::string_view name, std::string_view bytes) {
    importOfferDownload(name.data(), length(name), bytes.data(), length(bytes));
}
