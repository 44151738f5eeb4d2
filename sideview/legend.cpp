/*
 * Writes the side view's legend from a table of places, colours and texts. A colour stays in force
 * until a later row sets another, so the order of the rows matters. The diameters come from
 * ONTWERP at the time of drawing, after the calculation.
 */
#include <cstdint>
#include <string>

#include "calc/ontwerp.h"
#include "console/graphics/graph.h"
#include "report/intostr.h"
#include "sideview/drawing.h"

namespace {

constexpr int SAME_COLOUR = -1;

struct LegendText {
    int colour;  // set before the text, or SAME_COLOUR
    std::int16_t x, y;
    const char* text;
    Real Ontwerp::*diameter;  // written after the text, or nullptr
};

// The RED set at height 40 also colours the three sector rows at 60 to 100; a row moved elsewhere
// takes the colour of its new predecessor.
constexpr LegendText LEGEND[] = {
    {GREEN, 10, 20, "Betekenis van de kleuren:", nullptr},
    {RED, 10, 40, "rood: doorsnee van de drie sectoren", nullptr},
    {SAME_COLOUR, 30, 60, "linker: sector aandrijfarm", &Ontwerp::SECTOR_AANDRIJFARM},
    {SAME_COLOUR, 30, 80, "middelste: sector Noord", &Ontwerp::SECTOR_NOORD},
    {SAME_COLOUR, 30, 100, "rechter: sector Zuid", &Ontwerp::SECTOR_ZUID},
    {LIGHTGRAY, 10, 120, "wit: virtuele poolas", nullptr},
    {SAME_COLOUR, 10, 140, "bruin doorgetrokken lijn: platvorm", nullptr},
    {SAME_COLOUR, 10, 160, "bruin gebroken lijn: rockerbox", nullptr},
    {SAME_COLOUR, 10, 180, "geel: aandrijfarm", nullptr},
    {SAME_COLOUR, 10, 200, "groen: hoogte tot zwaartepunt", nullptr},
    {SAME_COLOUR, 10, 220, "blauw: grens tussen platvorm ", nullptr},
    {SAME_COLOUR, 70, 240, "en onderstel", nullptr},
    {WHITE, 70, 430, "wilt u nieuwe waarden invoeren? j/n", nullptr},
};

}  // namespace

void drawLegend() {
    for (const LegendText& t : LEGEND) {
        if (t.colour != SAME_COLOUR) SETCOLOR(t.colour);
        if (t.diameter == nullptr) {
            OUTTEXTXY(t.x, t.y, t.text);
        } else {
            // A SECTOR_NOORD of 120 gives "middelste: sector Noord (120.00)"; the space before the
            // bracket comes from INTOSTR.
            OUTTEXTXY(t.x, t.y, t.text + INTOSTR(ONTWERP.*t.diameter));
        }
    }
}
