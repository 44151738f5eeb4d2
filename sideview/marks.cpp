#include "sideview/marks.h"

#include "calc/geometry.h"
#include "calc/ontwerp.h"
#include "console/numbers/real.h"
#include "sideview/pixel_mapping.h"

namespace {

constexpr int GLYPH = 8;        // the font's glyphs are 8 by 8 pixels
constexpr int ARC_RADIUS = 40;  // the latitude's arc about the polar axis' foot, and its label beyond
constexpr int ARC_LABEL_RADIUS = 50;
constexpr int ARC_STEPS = 12;

// The coordinates of the drawing's lines, formed from the record as drawDesignLines forms them
// and in its order: a design the drawing cannot draw fails here first where the drawing would,
// with its code. The rocker box's notch is formed for that alone; no mark stands on it.
struct DrawingPoints {
    int ground = 400, middle = 300;  // the ground line's height and the platform's middle
    int centreOfGravity;             // y: the top of the polar axis above the middle
    int axisFoot;                    // x: where the polar axis meets the ground
    int southFoot;                   // x: the south sector's foot on the ground
    PixelPoint southTop;             // the south sector's radius at the polar axis
    int northFoot;                   // x: the north sector's foot on the ground
    PixelPoint northTop;             // the north sector's radius at the polar axis
    int north, south;                // x: the platform's ends
    int underside, deck;             // y: the platform's underside and top
    int armTip, arm;                 // the drive arm's northern end and its height
    PixelPoint armTop;               // the drive-arm sector's radius at the polar axis
    int northPartTop, southPartTop;  // x: where each sector's part meets the platform's underside
    int boxTop;                      // y: the rocker box's top
};

DrawingPoints drawingPoints() {
    const Ontwerp& O = ONTWERP;
    DrawingPoints p;
    p.centreOfGravity = PIXY(O.HOOGTE_ZWPUNT);
    p.axisFoot = PIXX(O.BASIS_BODEMR);
    p.southFoot = PIXX(O.HALFPLV - O.UITSTEEK - O.PROJECTIE_SECDEEL);
    p.southTop.x = PIXX(O.HALFPLV + O.R - (O.UITSTEEK + O.PROJECTIE_SECDEEL));
    p.southTop.y = PIXY(O.S);
    p.northFoot = PIXX(-(O.HALFPLV - O.UITSTEEK));
    p.northTop.x = PIXX(O.U - O.HALFPLV + O.UITSTEEK);
    p.northTop.y = PIXY(O.V);
    p.north = PIXX(-O.HALFPLV);
    p.underside = PIXY(O.HOOGTE_PLATVORM);
    p.south = PIXX(O.HALFPLV);
    p.deck = PIXY(O.HOOGTE_PLATVORM + O.DIKTE_PLATVORM);
    p.armTip = PIXX(-(O.HALFPLV + O.LENGTE_AANDRIJFARM));
    p.arm = PIXY(O.HOOGTE_PLATVORM + O.Z);
    p.armTop.x = PIXX(O.HULPZ);
    p.armTop.y = PIXY(O.HULPY + O.Z + O.HOOGTE_PLATVORM);
    p.northPartTop = PIXX(-(O.HALFPLV - O.UITSTEEK - O.PROJECTIE_SECDEEL));
    p.southPartTop = PIXX(O.HALFPLV - O.UITSTEEK);
    const ExtendedReal boxTopHeight = O.HOOGTE_PLATVORM + O.DIKTE_PLATVORM + O.HOOGTE_RBOX;
    p.boxTop = PIXY(boxTopHeight);
    PIXX(O.HALFPLV / 3);
    pixelX(2, O.HALFPLV / 3);
    pixelY(24, boxTopHeight / 7);
    pixelX(2, -(O.HALFPLV / 3));
    PIXX(-O.HALFPLV / 3);
    return p;
}

// The point `num`/`den` of the way from a to b, to the nearest pixel.
PixelPoint along(PixelPoint a, PixelPoint b, int num, int den) {
    return {a.x + nearest(ExtendedReal((b.x - a.x) * num) / den), a.y + nearest(ExtendedReal((b.y - a.y) * num) / den)};
}

PixelPoint offset(PixelPoint p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

// A label centred over x, its top at y.
PixelPoint centredLabel(int x, int y) { return {x - GLYPH / 2, y}; }

Mark dimension(char tag, MarkKind kind, MarkAxis axis, PixelPoint from, PixelPoint to, PixelPoint lineFrom,
               PixelPoint lineTo, bool extensionLines, PixelPoint label) {
    return {tag, kind, from, to, {lineFrom, lineTo}, axis, extensionLines, label};
}

// A mark on a line that the drawing draws itself: only its label.
Mark onDrawnLine(char tag, MarkKind kind, PixelPoint from, PixelPoint to, PixelPoint label) {
    return {tag, kind, from, to, {}, MarkAxis::Vertical, false, label};
}

// A width across the view at a point: the leader from beside the point to near the label.
Mark width(char tag, PixelPoint at, PixelPoint leaderEnd, PixelPoint label) {
    return {tag, MarkKind::Width, at, at, {offset(at, 2, 2), leaderEnd}, MarkAxis::Vertical, false, label};
}

// The latitude's arc about the polar axis' foot, from the ground towards the centre of gravity:
// on the platform's side of the foot when the axis rises from the ground, as in any design with
// positive heights and latitude, and mirrored below the ground when it falls to it.
Mark latitudeAngle(const DrawingPoints& p) {
    const Ontwerp& O = ONTWERP;
    const PixelPoint foot{p.axisFoot, p.ground};
    const int side = O.SCH_ZIJDE.value() < 0 ? -1 : 1;
    const ExtendedReal latitude = O.ALTITUDE / DEGREE;
    auto onCircle = [&](ExtendedReal angle, int radius) {
        const SineCosine turn = SINCOS(angle);
        return PixelPoint{foot.x - nearest(turn.cosine * (side * radius)),
                          foot.y - nearest(turn.sine * (side * radius))};
    };
    Mark mark{'4', MarkKind::Angle, foot, {p.middle, p.centreOfGravity}, {}, MarkAxis::Vertical, false, {}};
    for (int i = 0; i <= ARC_STEPS; ++i) mark.path.push_back(onCircle(latitude * i / ARC_STEPS, ARC_RADIUS));
    mark.label = offset(onCircle(latitude / 2, ARC_LABEL_RADIUS), -GLYPH / 2, -GLYPH / 2);
    return mark;
}

}  // namespace

std::vector<Mark> sideViewMarks() {
    const DrawingPoints p = drawingPoints();
    const PixelPoint northFoot{p.northFoot, p.ground}, southFoot{p.southFoot, p.ground};
    const PixelPoint armTip{p.armTip, p.arm};
    const PixelPoint northPartTop{p.northPartTop, p.underside}, southPartTop{p.southPartTop, p.underside};
    std::vector<Mark> marks;
    // 1: the centre of gravity above the platform's top, beside the rocker box's north side
    marks.push_back(dimension('1', MarkKind::Dimension, MarkAxis::Vertical, {p.north, p.boxTop}, {p.north, p.deck},
                              {p.north - 12, p.boxTop}, {p.north - 12, p.deck}, false,
                              {p.north - 12 - 3 * GLYPH / 2 - 4, (p.boxTop + p.deck) / 2 - GLYPH / 2}));
    // 2: the platform's thickness, inside its north end
    marks.push_back(dimension('2', MarkKind::ShortDimension, MarkAxis::Vertical, {p.north + 32, p.deck},
                              {p.north + 32, p.underside}, {p.north + 32, p.deck}, {p.north + 32, p.underside}, false,
                              {p.north + 32 + 6, p.deck - 14}));
    // 3: the platform's underside above the ground, past its south end
    marks.push_back(dimension('3', MarkKind::Dimension, MarkAxis::Vertical, {p.south, p.underside}, {p.south, p.ground},
                              {p.south + 12, p.underside}, {p.south + 12, p.ground}, false,
                              {p.south + 12 + GLYPH, (p.underside + p.ground) / 2 - GLYPH / 2}));
    // 4: the latitude, the angle between the ground and the polar axis at its foot
    marks.push_back(latitudeAngle(p));
    // 5: the drive arm's length beyond the platform's north end, under the arm
    marks.push_back(dimension('5', MarkKind::Dimension, MarkAxis::Horizontal, armTip, {p.north, p.arm},
                              {p.armTip, p.arm + 12}, {p.north, p.arm + 12}, false,
                              centredLabel((p.armTip + p.north) / 2, p.arm + 18)));
    // 6: the platform's north-south size, above the rocker box
    marks.push_back(dimension('6', MarkKind::Dimension, MarkAxis::Horizontal, {p.north, p.boxTop}, {p.south, p.boxTop},
                              {p.north, p.boxTop - 14}, {p.south, p.boxTop - 14}, true,
                              centredLabel((p.north + p.south) / 2, p.boxTop - 28)));
    // 7: how far the platform reaches past the north sector's foot, under the ground
    marks.push_back(dimension('7', MarkKind::ShortDimension, MarkAxis::Horizontal, {p.north, p.underside}, northFoot,
                              {p.north, p.ground + 12}, {p.northFoot, p.ground + 12}, true,
                              centredLabel((p.north + p.northFoot) / 2, p.ground + 18)));
    // A, B, C: each diameter is twice the red radius; the letter stands beside the radius.
    marks.push_back(
        onDrawnLine('A', MarkKind::Radius, southFoot, p.southTop, offset(along(southFoot, p.southTop, 3, 4), 6, 4)));
    marks.push_back(
        onDrawnLine('B', MarkKind::Radius, northFoot, p.northTop, offset(along(northFoot, p.northTop, 11, 20), 6, 4)));
    marks.push_back(
        onDrawnLine('C', MarkKind::Radius, armTip, p.armTop, offset(along(armTip, p.armTop, 1, 5), -14, -12)));
    // D: the two thick sector parts, the letter under each
    marks.push_back(onDrawnLine('D', MarkKind::SectorPart, northFoot, northPartTop,
                                offset(along(northFoot, northPartTop, 3, 5), 4, 8)));
    marks.push_back(onDrawnLine('D', MarkKind::SectorPart, southFoot, southPartTop,
                                offset(along(southFoot, southPartTop, 3, 5), 4, 8)));
    // E, F: the widths lie across the view, where each part meets the platform; a leader points there.
    marks.push_back(width('E', northPartTop, offset(northPartTop, 12, 10), offset(northPartTop, 14, 8)));
    marks.push_back(width('F', southPartTop, offset(southPartTop, 8, 8), offset(southPartTop, 8, 10)));
    return marks;
}
