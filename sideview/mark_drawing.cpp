#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "console/graphics/graph.h"
#include "sideview/marks.h"

namespace {

constexpr int ARROW = 4;           // the length of an arrowhead's sides
constexpr int TICK = 5;            // half a tick across a dimension line's end
constexpr int OUTSIDE_ARROW = 12;  // the length of a short dimension's arrows, outside its ends
constexpr int EXTENSION_GAP = 2;   // between a marked point and its extension line
constexpr int EXTENSION_PAST = 6;  // how far an extension line reaches past the dimension line

// LINE and OUTTEXTXY take 16-bit places. A mark beside a line at the edge of that range may lie
// beyond it; it is drawn at the edge instead, tens of thousands of pixels off the picture either
// way, so nothing on the picture changes: the long lines of a mark run level or upright, and its
// slanting ones are a few pixels long.
std::int16_t place(int coordinate) {
    return static_cast<std::int16_t>(std::clamp<int>(coordinate, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

void line(PixelPoint a, PixelPoint b) { LINE(place(a.x), place(a.y), place(b.x), place(b.y)); }

PixelPoint offset(PixelPoint p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

// An arrowhead whose point is at p, pointing along (dx, dy), one of the four axes.
void arrowhead(PixelPoint p, int dx, int dy) {
    line(p, offset(p, -dx * ARROW - dy * ARROW, -dy * ARROW - dx * ARROW));
    line(p, offset(p, -dx * ARROW + dy * ARROW, -dy * ARROW + dx * ARROW));
}

void drawDimension(const Mark& mark) {
    const PixelPoint start = mark.path.front(), end = mark.path.back();
    const bool vertical = mark.axis == MarkAxis::Vertical;
    // The way from the first end to the second along the axis, down or to the right when they meet.
    const int way = (vertical ? end.y < start.y : end.x < start.x) ? -1 : 1;
    const int dx = vertical ? 0 : way, dy = vertical ? way : 0;
    if (mark.kind == MarkKind::Dimension) {
        line(start, end);
        arrowhead(start, -dx, -dy);
        arrowhead(end, dx, dy);
        line(offset(start, -dy * TICK, -dx * TICK), offset(start, dy * TICK, dx * TICK));
        line(offset(end, -dy * TICK, -dx * TICK), offset(end, dy * TICK, dx * TICK));
    } else {
        line(offset(start, -dx * OUTSIDE_ARROW, -dy * OUTSIDE_ARROW), offset(start, -dx, -dy));
        arrowhead(offset(start, -dx, -dy), dx, dy);
        line(offset(end, dx, dy), offset(end, dx * OUTSIDE_ARROW, dy * OUTSIDE_ARROW));
        arrowhead(offset(end, dx, dy), -dx, -dy);
    }
    if (!mark.extensionLines) return;
    // From beside each marked point, across the dimension line's height (or column) and past it.
    for (const auto& [point, lineEnd] : {std::pair{mark.from, start}, std::pair{mark.to, end}}) {
        const int towards = (vertical ? lineEnd.x < point.x : lineEnd.y < point.y) ? -1 : 1;
        if (vertical) {
            line(offset(point, towards * EXTENSION_GAP, 0), {lineEnd.x + towards * EXTENSION_PAST, point.y});
        } else {
            line(offset(point, 0, towards * EXTENSION_GAP), {point.x, lineEnd.y + towards * EXTENSION_PAST});
        }
    }
}

}  // namespace

void drawMarks(const std::vector<Mark>& marks) {
    SETLINESTYLE(SOLIDLN, 0, NORMWIDTH);
    for (const Mark& mark : marks) {
        SETCOLOR(mark.tag >= '1' && mark.tag <= '7' ? INPUT_MARK_COLOUR : RESULT_MARK_COLOUR);
        switch (mark.kind) {
        case MarkKind::Dimension:
        case MarkKind::ShortDimension: drawDimension(mark); break;
        case MarkKind::Angle:
        case MarkKind::Width:
            for (std::size_t i = 1; i < mark.path.size(); ++i) line(mark.path[i - 1], mark.path[i]);
            break;
        case MarkKind::Radius:
        case MarkKind::SectorPart: break;  // the drawing's own line is the mark
        }
        OUTTEXTXY(place(mark.label.x), place(mark.label.y), std::string(1, mark.tag));
    }
}
