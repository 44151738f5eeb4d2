#include "console/window/page_canvas.h"

#include <emscripten.h>

#include "console/codes/keys.h"
#include "console/graphics/graph.h"
#include "console/graphics/palette.h"

namespace {

// The page's <canvas> shown, with the palette's colours by index (red, green, blue in turn).
EM_JS(void, pageOpenCanvas, (const unsigned char* palette),
      { Module["sectorplanPage"].openCanvas(HEAPU8.slice(palette, palette + 48)); });

// The picture's 640 by 480 palette indices, row by row: painted now, or at the page's next frame
// (a drawing that ends in a run-time error still shows what was drawn).
EM_JS(void, pagePaintCanvas, (const unsigned char* pixels, int now),
      { Module["sectorplanPage"].paintCanvas(HEAPU8.subarray(pixels, pixels + 640 * 480), now != 0); });

// The side view waits for a key (the page says so beside it), or is closed.
EM_JS(void, pageCanvasWaits, (int waiting), { Module["sectorplanPage"].canvasWaits(waiting != 0); });
EM_JS(void, pageCloseCanvas, (), { Module["sectorplanPage"].closeCanvas(); });

// The sheet's picture, copied (the page keeps it for printing), with the palette and how its
// drawing ended: 0, or the run-time error code.
EM_JS(void, pagePassDrawing, (const unsigned char* pixels, const unsigned char* palette, int failure), {
    Module["sectorplanPage"].passDrawing(HEAPU8.slice(pixels, pixels + 640 * 480), HEAPU8.slice(palette, palette + 48),
                                         failure);
});

struct PaletteBytes {
    unsigned char rgb[PALETTE_SIZE * 3];
};

// The palette's colours by index, red, green and blue in turn, as the page paints them.
PaletteBytes paletteBytes() {
    PaletteBytes bytes{};
    for (int i = 0; i < PALETTE_SIZE; ++i) {
        const Rgb rgb = paletteColour(i);
        bytes.rgb[3 * i] = rgb.r;
        bytes.rgb[3 * i + 1] = rgb.g;
        bytes.rgb[3 * i + 2] = rgb.b;
    }
    return bytes;
}

Canvas pageCanvas;
Canvas sheetCanvas;

class PageCanvasDevice : public CanvasDevice {
public:
    PageCanvasDevice() : CanvasDevice(pageCanvas) {}

    int open() override {
        CanvasDevice::open();
        pageOpenCanvas(paletteBytes().rgb);
        paint(false);
        return GROK;
    }
    void line(int x1, int y1, int x2, int y2) override {
        CanvasDevice::line(x1, y1, x2, y2);
        paint(false);
    }
    void text(int x, int y, std::string_view text) override {
        CanvasDevice::text(x, y, text);
        paint(false);
    }
    void close() override { pageCloseCanvas(); }

    // What was drawn is on the page before the wait. The canvas has no keys of its own: the page
    // puts a key typed on it into the console's input, beside the terminal's.
    int waitForKey(int) override {
        paint(true);
        pageCanvasWaits(1);
        return KEY_INPUT_READY;
    }

private:
    void paint(bool now) { pagePaintCanvas(&canvas_.pixel[0][0], now ? 1 : 0); }
};

// Drawn in memory only; the page gets the whole picture once, when it is done.
class PageSheetDevice : public SheetDevice {
public:
    PageSheetDevice() : SheetDevice(sheetCanvas) {}
    void drawn(int failure) override { pagePassDrawing(&canvas_.pixel[0][0], paletteBytes().rgb, failure); }
};

PageCanvasDevice device;
PageSheetDevice sheet;

}  // namespace

GraphicsDevice& pageCanvasDevice() { return device; }

SheetDevice& pageSheetDevice() { return sheet; }
