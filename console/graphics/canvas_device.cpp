/*
 * Keeps one pen between calls and passes it to the canvas routines; text uses only its colour.
 */
#include "console/graphics/graph.h"
#include "console/graphics/graphics_device.h"

int CanvasDevice::open() {
    clearCanvas(canvas_);
    pen_ = Pen{};
    return GROK;
}

void CanvasDevice::setColour(int colour) { pen_.colour = colour; }

void CanvasDevice::setLineStyle(int style, unsigned /*pattern*/, int thickness) {
    // Any style but DASHEDLN draws solid, any thickness but THICKWIDTH 1 pixel wide.
    pen_.dashed = style == DASHEDLN;
    pen_.width = thickness == THICKWIDTH ? 3 : 1;
}

void CanvasDevice::line(int x1, int y1, int x2, int y2) { drawLine(canvas_, x1, y1, x2, y2, pen_); }

void CanvasDevice::text(int x, int y, std::string_view text) { drawText(canvas_, x, y, text, pen_.colour); }
