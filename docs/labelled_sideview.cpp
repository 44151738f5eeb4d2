// The README's labelled side view: the worked example drawn by the side view's own twenty lines,
// its seven inputs (1 to 7) and six results (A to F) marked on it by the side view's own marks,
// and a key beneath them. Written to standard output as a binary PPM picture.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "calc/geometry.h"
#include "calc/ontwerp.h"
#include "console/graphics/graph.h"
#include "console/graphics/graphics_device.h"
#include "console/graphics/palette.h"
#include "console/numbers/number_text.h"
#include "console/run/failure.h"
#include "sideview/drawing.h"
#include "sideview/marks.h"
#include "sideview/pixel_mapping.h"
#include "tests/support/design_inputs.h"

namespace {

constexpr int NOTE_COLOUR = LIGHTGRAY;

constexpr int GLYPH = 8;

// The rows of the drawing's canvas that the picture keeps: the title above, the marks under the
// ground, nothing of the empty bottom.
constexpr int VIEW_TOP = 56;
constexpr int VIEW_BOTTOM = 440;
constexpr int KEY_HEIGHT = 262;

void text(int x, int y, const std::string& s) {
    OUTTEXTXY(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), s);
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
    SETCOLOR(INPUT_MARK_COLOUR);
    text(LEFT, y, "invoer (cm; 4 in graden)");
    y += LINE_HEIGHT + 4;
    bool resultsBegun = false;
    for (const KeyLine& k : KEY) {
        if (k.result && !resultsBegun) {
            resultsBegun = true;
            y += 6;
            SETCOLOR(RESULT_MARK_COLOUR);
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
        drawMarks(sideViewMarks());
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
