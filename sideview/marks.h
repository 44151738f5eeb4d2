#pragma once
// The side view's marks: where the seven inputs (1 to 7, in the dialogue's order) and the six
// results (A to F, in the screen report's order) stand on the drawing of the design in ONTWERP,
// as plain data in the drawing's pixels, so that any device can draw them its own way; and their
// drawing with the graphics operations, over the side view's lines.
#include <string>
#include <vector>

// A place on the side view's picture: x to the right (south), y downwards, as PIXX and PIXY give
// it. A mark beside a line at the picture's edge may lie beyond the 16-bit range of LINE.
struct PixelPoint {
    int x = 0, y = 0;
    bool operator==(const PixelPoint&) const = default;
};

enum class MarkKind {
    // A length between `from` and `to`: a dimension line (`path`, its two ends level with them)
    // with arrows out to ticks at its ends, and where asked extension lines from the two points.
    Dimension,
    // The same, too short for arrows between its ends: two arrows point at the ends from outside.
    ShortDimension,
    // The latitude: the angle at the polar axis' foot `from` between the ground and the axis up to
    // `to`, the arc `path` point by point from the ground to the axis.
    Angle,
    // A sector's radius as the drawing draws it, from its foot (or the arm's tip) `from` up to the
    // polar axis at `to`; twice it is the diameter. The mark is its label.
    Radius,
    // A sector's thick part from its foot `from` up to the platform's underside at `to`. The mark
    // is its label.
    SectorPart,
    // A width across the view, east to west, at the point `from` (`to` is the same point): the
    // leader `path` from beside it to the label.
    Width,
};

// Which way a dimension runs on the picture; the other kinds run as their points do.
enum class MarkAxis { Vertical, Horizontal };

struct Mark {
    char tag;  // '1' to '7' for an input, 'A' to 'F' for a result (two marks 'D', north and south)
    MarkKind kind;
    PixelPoint from, to;           // the points of the drawing's own lines that the mark is about
    std::vector<PixelPoint> path;  // the mark's own line, as its kind says; none for a radius or a part
    MarkAxis axis = MarkAxis::Vertical;
    bool extensionLines = false;
    PixelPoint label;  // the top-left corner of the label's 8 by 8 glyph
};

// The marks of the design in ONTWERP after BEREKENSECTORS, in the order 1 to 7, A, B, C, D north,
// D south, E, F. Every place comes from the record's stored reals through PIXX and PIXY, as the
// drawing's lines do, and the latitude's arc from SINCOS. A design that the side view cannot draw
// ends here with the drawing's own error, 201 or 207.
std::vector<Mark> sideViewMarks();

// Colours the side view's own drawing does not use, so that the marks stand apart from it: the
// inputs' light cyan, the results' light magenta.
constexpr int INPUT_MARK_COLOUR = 11;
constexpr int RESULT_MARK_COLOUR = 13;

// Draws the marks on the open graphics screen, each in its colour: solid thin lines and the label
// in the 8 by 8 font. The pen is left in the last mark's colour.
void drawMarks(const std::vector<Mark>& marks);

// The marks as one JSON array, in their order: each {"tag", "kind" ("dimension",
// "shortDimension", "angle", "radius", "sectorPart" or "width"), "from", "to", "path", "axis"
// ("vertical" or "horizontal"), "extensionLines", "label"}, every point an array [x, y] in the
// drawing's pixels.
std::string marksJson(const std::vector<Mark>& marks);
