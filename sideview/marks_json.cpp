/*
 * Builds one JSON array by passing a single JsonText through the marks in order, then returns its
 * text. Every object carries the same keys, whatever the kind.
 */
#include "sideview/marks.h"

#include <string>

#include "console/run/json_text.h"

namespace {

const char* kindName(MarkKind kind) {
    switch (kind) {
    case MarkKind::Dimension: return "dimension";
    case MarkKind::ShortDimension: return "shortDimension";
    case MarkKind::Angle: return "angle";
    case MarkKind::Radius: return "radius";
    case MarkKind::SectorPart: return "sectorPart";
    case MarkKind::Width: return "width";
    }
    // Reached only by a value outside the enumeration, as each kind returns above.
    return "";
}

void point(JsonText& json, const PixelPoint& p) { json.beginArray().number(p.x).number(p.y).endArray(); }

}  // namespace

std::string marksJson(const std::vector<Mark>& marks) {
    JsonText json;
    json.beginArray();
    for (const Mark& mark : marks) {
        // The char becomes a one-character string, so mark '4' is written as "4" and not as its
        // character code.
        json.beginObject().key("tag").string(std::string(1, mark.tag)).key("kind").string(kindName(mark.kind));
        point(json.key("from"), mark.from);
        point(json.key("to"), mark.to);
        json.key("path").beginArray();
        // A mark without a line of its own, such as a radius, leaves this array empty but present.
        for (const PixelPoint& p : mark.path) point(json, p);
        json.endArray();
        json.key("axis").string(mark.axis == MarkAxis::Vertical ? "vertical" : "horizontal");
        json.key("extensionLines").boolean(mark.extensionLines);
        point(json.key("label"), mark.label);
        json.endObject();
    }
    json.endArray();
    return json.text();
}
