#pragma once
// The program's one bridge to the page around it, the program built with em++ for a browser:
// every call from the program to the page goes through here, and nothing else of the program
// reaches the page's scripts. Each function calls the function of the same name (without
// "page") of the object that the page hands createSectorplan() as Module["sectorplanPage"]
// (web/sectorplan-page.js makes one for each run); the bytes are copied where the page keeps them
// (slice), or lent for the call (subarray). The program calls nothing else of the page and
// exports nothing to it: besides this object the page gives createSectorplan() only its onExit,
// print and printErr (cmake/emscripten.cmake lists what it may give), and main() starts by itself.
//
//   C++ here           the page's function           its arguments                        called by
//   pageTakeBytes      takeBytes(view) -> count      room for queued key bytes, lent:     back end
//                                                    the page fills it
//   pageAwaitBytes     awaitBytes(ms) -> a promise   the wait's limit in ms (negative:    back end
//                      of whether a byte came        none); suspends the program
//                                                    (Asyncify) until it is kept
//   pageTerminalWrite  terminalWrite(bytes)          the terminal's bytes, copied         back end
//   pageOpenCanvas     openCanvas(palette)           the 16 colours, r g b each, copied   canvas
//   pagePaintCanvas    paintCanvas(pixels, now)      640 x 480 palette indices, lent;     canvas
//                                                    now: at once, else at the next frame
//   pageCanvasWaits    canvasWaits(waiting)          whether the side view waits for a    canvas
//                                                    key
//   pageCloseCanvas    closeCanvas()                 -                                    canvas
//   pagePassReport     passReport(bytes)             the pass's 32 report lines, CR LF    hook
//                                                    each, copied
//   pagePassDesign     passDesign(text), only where  the pass's design as JSON text       hook
//                      the page defines it (else     (decoded from UTF-8): number texts,
//                      the text is not made)         the drawing's vectors (with the
//                                                    code that ended it), its marks
//   pageOfferDownload  offerDownload(name, bytes)    the report file's name (decoded      download
//                                                    from UTF-8) and its bytes, copied
//
//   back end: console/text/browser_back_end.cpp     canvas: console/window/page_canvas.cpp
//   hook: the pass-finished hook, dialogue/main.cpp  download: console/page/text_file_download.cpp
//
// Only the page build has this room. It stands between console/text, whose back end for the page
// calls it, and console/numbers, above console/run, whose text file it gives the page build (as
// a download).
#include <cstdint>
#include <span>
#include <string>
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

void pagePassReport(std::string_view bytes);
// Hands the page the pass's design as the JSON text that `makeDesign` makes
// (dialogue/pass_design.h), if the page takes it: for a page without passDesign it is not made,
// and the page is left as it is.
void pagePassDesign(std::string (*makeDesign)());

// `name` is the download's name as typed (bytes of UTF-8; a character cut short shows as one
// replacement character, and what follows it stays).
void pageOfferDownload(std::string_view name, std::string_view bytes);
