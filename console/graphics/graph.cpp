#include "console/graphics/graph.h"

#include "console/graphics/graphics_device.h"
#include "console/run/failure.h"
#include "console/text/console.h"

namespace {

GraphicsDevice* device = nullptr;  // the program's window, or a test's device; none: no screen
bool screenOpen = false;
int lastResult = GROK;

int waitOnDevice(int timeoutMs) { return device->waitForKey(timeoutMs); }

// Drawing needs an open screen; without one the call is a no-op that GRAPHRESULT reports.
bool drawable() {
    if (!screenOpen) lastResult = GRNOINITGRAPH;
    return screenOpen;
}

}  // namespace

void useGraphicsDevice(GraphicsDevice* replacement) {
    if (screenOpen) CLOSEGRAPH();
    device = replacement;
}

int drawOffScreen(GraphicsDevice& offScreen, void (*draw)()) {
    // The operations draw on whatever `device` is: the other device stands in for the screen
    // while it is drawn. The key wait is not touched, since only INITGRAPH and CLOSEGRAPH change it.
    GraphicsDevice* const screen = device;
    const bool wasOpen = screenOpen;
    const int result = lastResult;
    device = &offScreen;
    screenOpen = offScreen.open() == GROK;
    int failure = 0;
    try {
        draw();
    } catch (const RunError& error) {
        failure = error.code;
    }
    device = screen;
    screenOpen = wasOpen;
    lastResult = result;
    return failure;
}

void INITGRAPH(std::int16_t& driver, std::int16_t& mode, std::string_view /*path*/) {
    if (screenOpen) device->close();
    lastResult = device ? device->open() : GRNOTDETECTED;
    screenOpen = lastResult == GROK;
    driver = screenOpen ? VGA : static_cast<std::int16_t>(lastResult);
    if (screenOpen) mode = VGAHI;
    // While the screen is open, READKEY waits on its keys too.
    setWindowKeyWait(screenOpen ? waitOnDevice : nullptr);
}

int GRAPHRESULT() {
    const int result = lastResult;
    lastResult = GROK;
    return result;
}

void SETCOLOR(int colour) {
    if (drawable()) device->setColour(colour);
}

void SETLINESTYLE(int style, unsigned pattern, int thickness) {
    if (drawable()) device->setLineStyle(style, pattern, thickness);
}

void LINE(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    if (drawable()) device->line(x1, y1, x2, y2);
}

void OUTTEXTXY(std::int16_t x, std::int16_t y, std::string_view text) {
    if (drawable()) device->text(x, y, text);
}

void CLOSEGRAPH() {
    if (!screenOpen) return;
    setWindowKeyWait(nullptr);
    device->close();
    screenOpen = false;
}
