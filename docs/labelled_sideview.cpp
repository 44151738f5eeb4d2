// The README's labelled side view: the worked example drawn by the side view's own twenty lines,
// its seven inputs (1 to 7) and six results (A to F) marked on it with the same graphics
// operations, and a key beneath them. Written to standard output as a binary PPM picture.
// Every mark is placed from the design's own numbers, as the lines are, so it follows the drawing.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>

#include "calc/geometry.h"
#include "calc/ontwerp.h"
#include "console/graphics/graph.h"
#include "console/graphics/graphics_device.h"
#include "console/graphics/palette.h"
#include "console/numbers/number_text.h"
#include "console/run/failure.h"
#include "sideview/drawing.h"
#include "sideview/pixel_mapping.h"
#include "tests/support/design_inputs.h"

namespace {

// Colours the drawing does not use: the inputs light cyan, the results light magenta.
constexpr int INPUT_COLOUR = 11;
constexpr int RESULT_COLOUR = 13;
constexpr int NOTE_COLOUR = LIGHTGRAY;

constexpr int GLYPH = 8;
constexpr int ARROW = 4;  // length of an arrowhead's sides

// The rows of the drawing's canvas that the picture keeps: the title above, the marks under the
// ground, nothing of the empty bottom.
constexpr int VIEW_TOP = 56;
constexpr int VIEW_BOTTOM = 440;
constexpr int KEY_HEIGHT = 262;

void text(int x, int y, const std::string& s) {
    OUTTEXTXY(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), s);
}

void line(int x1, int y1, int x2, int y2) {
    LINE(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1), static_cast<std::int16_t>(x2),
         static_cast<std::int16_t>(y2));
}

// An arrowhead whose point is at (x, y), pointing in the direction (dx, dy), one of the four axes.
void arrowhead(int x, int y, int dx, int dy) {
    line(x, y, x - dx * ARROW - dy * ARROW, y - dy * ARROW - dx * ARROW);
    line(x, y, x - dx * ARROW + dy * ARROW, y - dy * ARROW + dx * ARROW);
}

// A dimension between two heights at x, arrows out to short ticks at both ends.
void verticalDimension(int x, int top, int bottom) {
    line(x, top, x, bottom);
    arrowhead(x, top, 0, -1);
    arrowhead(x, bottom, 0, 1);
    line(x - 5, top, x + 5, top);
    line(x - 5, bottom, x + 5, bottom);
}

// A dimension between two places at height y, arrows out to short ticks at both ends.
void horizontalDimension(int y, int left, int right) {
    line(left, y, right, y);
    arrowhead(left, y, -1, 0);
    arrowhead(right, y, 1, 0);
    line(left, y - 5, left, y + 5);
    line(right, y - 5, right, y + 5);
}

// A dimension too short for arrows inside it: two arrows pointing at it from outside.
void smallVerticalDimension(int x, int top, int bottom) {
    line(x, top - 12, x, top - 1);
    arrowhead(x, top - 1, 0, 1);
    line(x, bottom + 1, x, bottom + 12);
    arrowhead(x, bottom + 1, 0, -1);
}

void smallHorizontalDimension(int y, int left, int right) {
    line(left - 12, y, left - 1, y);
    arrowhead(left - 1, y, 1, 0);
    line(right + 1, y, right + 12, y);
    arrowhead(right + 1, y, -1, 0);
}

// A point on the line from (x1, y1) to (x2, y2), the fraction t of the way along.
struct Point {
    int x, y;
};
Point along(int x1, int y1, int x2, int y2, double t) {
    return {static_cast<int>(std::lround(x1 + (x2 - x1) * t)), static_cast<int>(std::lround(y1 + (y2 - y1) * t))};
}

// The marks of the seven inputs, in the order the dialogue asks them.
void markInputs() {
    const Ontwerp& O = ONTWERP;
    const int north = PIXX(-O.HALFPLV), south = PIXX(O.HALFPLV);
    const int underside = PIXY(O.HOOGTE_PLATVORM), deck = PIXY(O.HOOGTE_PLATVORM + O.DIKTE_PLATVORM);
    const int boxTop = PIXY(O.HOOGTE_PLATVORM + O.DIKTE_PLATVORM + O.HOOGTE_RBOX);
    const int ground = PIXY(ExtendedReal(0));
    const int armTip = PIXX(-(O.HALFPLV + O.LENGTE_AANDRIJFARM)), arm = PIXY(O.HOOGTE_PLATVORM + O.Z);
    const int northFoot = PIXX(-(O.HALFPLV - O.UITSTEEK));
    const int axisFoot = PIXX(O.BASIS_BODEMR);

    SETCOLOR(INPUT_COLOUR);
    SETLINESTYLE(SOLIDLN, 0, NORMWIDTH);
    // 1: the centre of gravity above the platform's top, beside the rocker box's north side
    verticalDimension(north - 12, boxTop, deck);
    text(north - 12 - 3 * GLYPH / 2 - 4, (boxTop + deck) / 2 - GLYPH / 2, "1");
    // 2: the platform's thickness, inside its north end
    smallVerticalDimension(north + 32, deck, underside);
    text(north + 32 + 6, deck - 14, "2");
    // 3: the platform's underside above the ground, past its south end
    verticalDimension(south + 12, underside, ground);
    text(south + 12 + 8, (underside + ground) / 2 - GLYPH / 2, "3");
    // 4: the latitude, the angle between the ground and the polar axis at its foot
    const double latitude = O.ALTITUDE.value() * std::numbers::pi / 180;
    constexpr int RADIUS = 40;
    constexpr int ARC_STEPS = 12;
    for (int i = 0; i < ARC_STEPS; ++i) {
        const double a = std::numbers::pi - latitude * i / ARC_STEPS;
        const double b = std::numbers::pi - latitude * (i + 1) / ARC_STEPS;
        line(axisFoot + static_cast<int>(std::lround(RADIUS * std::cos(a))),
             ground - static_cast<int>(std::lround(RADIUS * std::sin(a))),
             axisFoot + static_cast<int>(std::lround(RADIUS * std::cos(b))),
             ground - static_cast<int>(std::lround(RADIUS * std::sin(b))));
    }
    const double middle = std::numbers::pi - latitude / 2;
    text(axisFoot + static_cast<int>(std::lround((RADIUS + 10) * std::cos(middle))) - GLYPH / 2,
         ground - static_cast<int>(std::lround((RADIUS + 10) * std::sin(middle))) - GLYPH / 2, "4");
    // 5: the drive arm's length beyond the platform's north end, under the arm
    horizontalDimension(arm + 12, armTip, north);
    text((armTip + north) / 2 - GLYPH / 2, arm + 18, "5");
    // 6: the platform's north-south size, above the rocker box
    horizontalDimension(boxTop - 14, north, south);
    line(north, boxTop - 2, north, boxTop - 20);
    line(south, boxTop - 2, south, boxTop - 20);
    text((north + south) / 2 - GLYPH / 2, boxTop - 28, "6");
    // 7: how far the platform reaches past the north sector's foot, under the ground
    line(north, underside + 2, north, ground + 18);
    line(northFoot, ground + 2, northFoot, ground + 18);
    smallHorizontalDimension(ground + 12, north, northFoot);
    text((north + northFoot) / 2 - GLYPH / 2, ground + 18, "7");
}

// The marks of the six results, in the order the screen report gives them.
void markResults() {
    const Ontwerp& O = ONTWERP;
    const int ground = PIXY(ExtendedReal(0)), underside = PIXY(O.HOOGTE_PLATVORM);
    const int arm = PIXY(O.HOOGTE_PLATVORM + O.Z);
    // The three radii as TEKENLIJNEN draws them: foot (or the arm's tip) to the polar axis.
    const int southFoot = PIXX(O.HALFPLV - O.UITSTEEK - O.PROJECTIE_SECDEEL);
    const int southTopX = PIXX(O.HALFPLV + O.R - (O.UITSTEEK + O.PROJECTIE_SECDEEL)), southTopY = PIXY(O.S);
    const int northFoot = PIXX(-(O.HALFPLV - O.UITSTEEK));
    const int northTopX = PIXX(O.U - O.HALFPLV + O.UITSTEEK), northTopY = PIXY(O.V);
    const int armTip = PIXX(-(O.HALFPLV + O.LENGTE_AANDRIJFARM));
    const int armTopX = PIXX(O.HULPZ), armTopY = PIXY(O.HULPY + O.Z + O.HOOGTE_PLATVORM);
    // Where each sector's part under the platform meets the platform's underside.
    const int northPartTop = PIXX(-(O.HALFPLV - O.UITSTEEK - O.PROJECTIE_SECDEEL));
    const int southPartTop = PIXX(O.HALFPLV - O.UITSTEEK);

    SETCOLOR(RESULT_COLOUR);
    SETLINESTYLE(SOLIDLN, 0, NORMWIDTH);
    // A, B, C: each diameter is twice the red radius; the letter sits beside the radius.
    const Point a = along(southFoot, ground, southTopX, southTopY, 0.75);
    text(a.x + 6, a.y + 4, "A");
    const Point b = along(northFoot, ground, northTopX, northTopY, 0.55);
    text(b.x + 6, b.y + 4, "B");
    const Point c = along(armTip, arm, armTopX, armTopY, 0.2);
    text(c.x - 14, c.y - 12, "C");
    // D: the two thick sector parts, the letter under each
    const Point dNorth = along(northFoot, ground, northPartTop, underside, 0.6);
    text(dNorth.x + 4, dNorth.y + 8, "D");
    const Point dSouth = along(southFoot, ground, southPartTop, underside, 0.6);
    text(dSouth.x + 4, dSouth.y + 8, "D");
    // E, F: the widths lie across the view, where each part meets the platform; a leader points there.
    line(northPartTop + 2, underside + 2, northPartTop + 12, underside + 10);
    text(northPartTop + 14, underside + 8, "E");
    line(southPartTop + 2, underside + 2, southPartTop + 8, underside + 8);
    text(southPartTop + 8, underside + 10, "F");
}

// Shortest text of a typed input: no decimals for a whole number.
std::string inputText(const Real& value) {
    const double v = value.value();
    return numberText(v, 0, v == std::floor(v) ? 0 : 2);
}

struct KeyLine {
    char mark;
    const char* words;
    Real Ontwerp::*field;
    bool result;
};

constexpr KeyLine KEY[] = {
    {'1', "hoogte van het zwaartepunt vanaf het platvorm", &Ontwerp::HOOGTE_RBOX, false},
    {'2', "dikte van het platvorm", &Ontwerp::DIKTE_PLATVORM, false},
    {'3', "hoogte van de onderkant van het platvorm tot de bodem", &Ontwerp::HOOGTE_PLATVORM, false},
    {'4', "geografische breedte, in graden", &Ontwerp::ALTITUDE, false},
    {'5', "lengte van de aandrijfarm", &Ontwerp::LENGTE_AANDRIJFARM, false},
    {'6', "Noord_Zuid afmeting van het platvorm", &Ontwerp::BREEDTE_PLATVORM, false},
    {'7', "cm dat het platvorm buiten de sectors uitsteekt", &Ontwerp::UITSTEEK, false},
    {'A', "doorsnee van de zuidelijke sector", &Ontwerp::SECTOR_ZUID, true},
    {'B', "doorsnee van de noordelijke sector", &Ontwerp::SECTOR_NOORD, true},
    {'C', "doorsnee van de aandrijfarm sector", &Ontwerp::SECTOR_AANDRIJFARM, true},
    {'D', "lengte van de sectordelen onder het platvorm", &Ontwerp::SECT_DEEL, true},
    {'E', "breedte van de noordelijke sector bij het platvorm", &Ontwerp::KOORDE_NOORD, true},
    {'F', "breedte van de zuidelijke sector bij het platvorm", &Ontwerp::KOORDE_ZUID, true},
};

// The key: one line a mark, its words and the worked example's value, then what to read where.
void drawKey() {
    constexpr int LEFT = 16, WORDS = 48, VALUE_END = 624, LINE_HEIGHT = 14;
    int y = 8;
    SETCOLOR(INPUT_COLOUR);
    text(LEFT, y, "invoer (cm; 4 in graden)");
    y += LINE_HEIGHT + 4;
    bool resultsBegun = false;
    for (const KeyLine& k : KEY) {
        if (k.result && !resultsBegun) {
            resultsBegun = true;
            y += 6;
            SETCOLOR(RESULT_COLOUR);
            text(LEFT, y, "uitkomsten (cm)");
            y += LINE_HEIGHT + 4;
        }
        const std::string value = k.result ? numberText((ONTWERP.*k.field).value(), 0, 2) : inputText(ONTWERP.*k.field);
        text(LEFT, y, std::string(1, k.mark));
        text(WORDS, y, k.words);
        text(VALUE_END - static_cast<int>(value.size()) * GLYPH, y, value);
        y += LINE_HEIGHT;
    }
    y += 8;
    SETCOLOR(NOTE_COLOUR);
    text(LEFT, y, "A, B, C: tweemaal de rode straal van voet (of arm) tot de poolas.");
    y += LINE_HEIGHT;
    text(LEFT, y, "E, F: dwars op dit beeld, waar het sectordeel het platvorm raakt.");
}

void title() {
    SETCOLOR(NOTE_COLOUR);
    text(16, VIEW_TOP + 8, "zijaanzicht van het rekenvoorbeeld, 4 pixels per cm");
    text(16, PIXY(ExtendedReal(0)) + 24, "noord");
    text(SCREEN_WIDTH - 16 - 4 * GLYPH, PIXY(ExtendedReal(0)) + 24, "zuid");
}

void writePicture(const Canvas& view, const Canvas& key) {
    std::printf("P6\n%d %d\n255\n", SCREEN_WIDTH, (VIEW_BOTTOM - VIEW_TOP) + KEY_HEIGHT);
    auto rows = [](const Canvas& canvas, int from, int to) {
        for (int y = from; y < to; ++y) {
            for (int x = 0; x < SCREEN_WIDTH; ++x) {
                const Rgb c = paletteColour(canvas.pixel[y][x]);
                std::fputc(c.r, stdout);
                std::fputc(c.g, stdout);
                std::fputc(c.b, stdout);
            }
        }
    };
    rows(view, VIEW_TOP, VIEW_BOTTOM);
    rows(key, 0, KEY_HEIGHT);
}

}  // namespace

int main() {
    setDesignInputs({});
    static Canvas viewCanvas, keyCanvas;
    CanvasDevice view(viewCanvas), key(keyCanvas);
    try {
        BEREKENSECTORS();
        useGraphicsDevice(&view);
        INITGRAPH(ONTWERP.GD, ONTWERP.GM, "");
        drawDesignLines();
        markInputs();
        markResults();
        title();
        useGraphicsDevice(&key);
        INITGRAPH(ONTWERP.GD, ONTWERP.GM, "");
        drawKey();
        CLOSEGRAPH();
        useGraphicsDevice(nullptr);
    } catch (const RunError& error) {
        std::fprintf(stderr, "labelled_sideview: error %03d at %s\n", error.code, error.location);
        return 1;
    }
    writePicture(view.canvas(), key.canvas());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
