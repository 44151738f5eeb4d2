/*
 * Records lines and texts in drawing order and writes them out as JSON. The setters only change
 * the current pen; each line or text takes a copy of what it needs from it, so a later change
 * leaves earlier entries alone. open() must come first, as it empties both lists and sets the
 * default pen.
 */
#include "console/window/vector_drawing.h"

#include <cstdio>

#include "console/graphics/graph.h"
#include "console/graphics/palette.h"
#include "console/run/json_text.h"

int VectorDrawingDevice::open() {
    lines_.clear();
    texts_.clear();
    colour_ = WHITE;
    style_ = SOLIDLN;
    thickness_ = NORMWIDTH;
    return GROK;
}

void VectorDrawingDevice::setLineStyle(int style, unsigned /*pattern*/, int thickness) {
    style_ = style;
    thickness_ = thickness;
}

void VectorDrawingDevice::line(int x1, int y1, int x2, int y2) {
    lines_.push_back({x1, y1, x2, y2, colour_, style_, thickness_});
}

void VectorDrawingDevice::text(int x, int y, std::string_view text) {
    // The text is copied into a string of its own, so the entry does not depend on the caller's
    // buffer.
    texts_.push_back({x, y, colour_, std::string(text)});
}

namespace {

std::string hexColour(const Rgb& rgb) {
    // A hash, six digits and the closing zero fill the 8 bytes: 255, 128, 0 gives #ff8000.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.r, rgb.g, rgb.b);
    return text;
}

}  // namespace

std::string vectorDrawingJson(const VectorDrawingDevice& drawing, int failure) {
    JsonText json;
    json.beginObject().key("failure").number(failure).key("palette").beginArray();
    // Written in index order, so a colour number below is a position in this array.
    for (int i = 0; i < PALETTE_SIZE; ++i) json.string(hexColour(paletteColour(i)));
    json.endArray().key("lines").beginArray();
    for (const VectorLine& line : drawing.lines()) {
        // A style other than DASHEDLN is written as solid.
        json.beginObject()
            .key("x1")
            .number(line.x1)
            .key("y1")
            .number(line.y1)
            .key("x2")
            .number(line.x2)
            .key("y2")
            .number(line.y2)
            .key("colour")
            .number(line.colour)
            .key("style")
            .string(line.style == DASHEDLN ? "dashed" : "solid")
            .key("thickness")
            .number(line.thickness)
            .endObject();
    }
    json.endArray().key("texts").beginArray();
    for (const VectorText& text : drawing.texts()) {
        json.beginObject()
            .key("x")
            .number(text.x)
            .key("y")
            .number(text.y)
            .key("colour")
            .number(text.colour)
            .key("text")
            .string(text.text)
            .endObject();
    }
    json.endArray().endObject();
    return json.text();
}
