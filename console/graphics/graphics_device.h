#pragma once
// What the graphics operations draw on: the window by default, or a device a test or benchmark
// puts in its place (a recorder of the calls, a bare canvas), or for one drawing a device off
// the screen.
#include <string_view>

#include "console/codes/keys.h"
#include "console/graphics/canvas.h"

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    // Opens the screen, black, with the default pen; returns 0 or the reason it cannot be opened
    // (a GRAPHRESULT code).
    virtual int open() = 0;
    virtual void setColour(int colour) = 0;
    virtual void setLineStyle(int style, unsigned pattern, int thickness) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    virtual void text(int x, int y, std::string_view text) = 0;
    virtual void close() = 0;

    // The key wait while the screen is open, one turn of READKEY's wait: what was drawn is on
    // screen while it waits, and it waits at most `timeoutMs` for a key of the device's own:
    // 0..255 a character, KEY_SPECIAL + scan code a cursor or function key, or BYTE_TIMEOUT when
    // none came. The console takes turns between it and its own input, so that READKEY ends on
    // a key of either and the terminal is still repainted meanwhile. INITGRAPH installs it in the
    // console, CLOSEGRAPH removes it. A device with no keys of its own returns KEY_INPUT_READY:
    // the console then waits on its input alone.
    virtual int waitForKey(int /*timeoutMs*/) { return KEY_INPUT_READY; }
};

// A device that draws into the canvas it is given and shows it nowhere. The canvas lives apart
// from the device, so that a canvas of static storage starts zeroed at no cost (in .bss).
class CanvasDevice : public GraphicsDevice {
public:
    explicit CanvasDevice(Canvas& canvas) : canvas_(canvas) {}
    int open() override;
    void setColour(int colour) override;
    void setLineStyle(int style, unsigned pattern, int thickness) override;
    void line(int x1, int y1, int x2, int y2) override;
    void text(int x, int y, std::string_view text) override;
    void close() override {}

    const Canvas& canvas() const { return canvas_; }

protected:
    Canvas& canvas_;
    Pen pen_{};
};

// The device the graphics operations go to from now on: the program gives its window at start,
// a test or a benchmark a device of its own. With none (nullptr), the screen cannot be opened.
void useGraphicsDevice(GraphicsDevice* device);

// Draws `draw` on `device`, as on a screen just opened there, and leaves its picture on it; the
// screen keeps its state meanwhile: its device, open or closed, its pen, GRAPHRESULT and the key
// wait. A run-time error in `draw` ends only this drawing: the result is its code (what was drawn
// before it stays), or 0 when the drawing is whole, and the run goes on.
int drawOffScreen(GraphicsDevice& device, void (*draw)());
