#pragma once
// The program's one bridge to the page around it, the program built with em++ for a browser:
// every call from the program to the page goes through here, and nothing else of the program
// reaches the page's scripts. Each function calls the function of the same name (without
// "page") of the object that the page hands createSectorplan() as Module["sectorplanPage"]
// (web/sectorplan-page.js makes one for each run); the bytes are copied where the page keeps them
// (slice), or lent for the call (subarray). The program calls nothing else of the page and
// exports nothing to it: the page gives createSectorplan() its onExit, print and printErr (the
// list in cmake/emscripten.cmake), and main() starts by itself.
//
//   C++ (this header)     the page's function           arguments                       called by
//   pageTakeBytes         takeBytes(view) -> count      room for queued key bytes,      console/text/browser_back_end.cpp
//                                                       lent: the page fills it
//   pageAwaitBytes        awaitBytes(ms) -> Promise     the wait's limit in ms          console/text/browser_back_end.cpp
//                         of whether a byte came        (negative: none); suspends
//                                                       the program (Asyncify)
//   pageTerminalWrite     terminalWrite(bytes)          the terminal's bytes, copied    console/text/browser_back_end.cpp
//   pageOpenCanvas        openCanvas(palette)           the 16 colours, r g b, copied   console/window/page_canvas.cpp
//   pagePaintCanvas       paintCanvas(pixels, now)      640 x 480 palette indices,      console/window/page_canvas.cpp
//                                                       lent; now: at once, or at the
//                                                       next frame
//   pageCanvasWaits       canvasWaits(waiting)          whether the side view waits     console/window/page_canvas.cpp
//                                                       for a key
//   pageCloseCanvas       closeCanvas()                 -                               console/window/page_canvas.cpp
//   pagePassDrawing       passDrawing(pixels, palette,  the printed sheet's picture     console/window/page_canvas.cpp
//                         failure)                      and colours, copied; 0 or the   (for the pass-finished hook,
//                                                       run-time error that ended it    dialogue/main.cpp)
//   pagePassReport        passReport(bytes)             the pass's 32 report lines,     the pass-finished hook,
//                                                       CR LF each, copied              dialogue/main.cpp
//   pageOfferDownload     offerDownload(name, bytes)    the report file's name (UTF-8,  console/page/text_file_download.cpp
//                                                       decoded) and its bytes, copied
//
// Only the page build has this room. It stands between console/text, whose back end for the page
// calls it, and console/numbers, above console/run, whose text file it gives the page build (as
// a download).
#include <cstdint>
#include <span>
#include <string_view>

// Moves up to `into.size()` queued key bytes of the page into `into`; how many, 0 when none is
// queued.
int pageTakeBytes(std::span<std::uint8_t> into);

// Waits until the page has a key byte queued (true) or `timeoutMs` has passed (false; a negative
// wait has no limit). The page runs meanwhile, and tells its scripts that the program waits.
bool pageAwaitBytes(int timeoutMs);

void pageTerminalWrite(std::string_view bytes);

void pageOpenCanvas(std::span<const std::uint8_t> palette);
void pagePaintCanvas(std::span<const std::uint8_t> pixels, bool now);
void pageCanvasWaits(bool waiting);
void pageCloseCanvas();

void pagePassDrawing(std::span<const std::uint8_t> pixels, std::span<const std::uint8_t> palette, int failure);
void pagePassReport(std::string_view bytes);

// `name` is the download's name as typed (bytes of UTF-8; a character cut short shows as one
// replacement character, and what follows it stays).
void pageOfferDownload(std::string_view name, std::string_view bytes);
