#include "console/window/page_canvas.h"

#include <cstdint>
#include <span>

#include "console/codes/keys.h"
#include "console/graphics/graph.h"
#include "console/graphics/palette.h"
#include "console/page/bridge.h"

namespace {

struct PaletteBytes {
    std::uint8_t rgb[PALETTE_SIZE * 3];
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

// The picture's palette indices, row by row.
std::span<const std::uint8_t> pixels(const Canvas& canvas) { return {&canvas.pixel[0][0], sizeof canvas.pixel}; }

Canvas pageCanvas;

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
        pageCanvasWaits(true);
        return KEY_INPUT_READY;
    }

private:
    void paint(bool now) { pagePaintCanvas(pixels(canvas_), now); }
};

PageCanvasDevice device;

}  // namespace

GraphicsDevice& pageCanvasDevice() { return device; }
