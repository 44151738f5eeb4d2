#include "sideview/drawing.h"

#include <cstdint>

#include "calc/ontwerp.h"
#include "console/graphics/graph.h"
#include "sideview/pixel_mapping.h"

namespace {

struct Segment {
    std::int16_t x1, y1, x2, y2;
};

// Callers pass a braced list, which is evaluated left to right: the coordinates are formed, and
// checked, in the order x1, y1, x2, y2, and the line is drawn only when all four are good.
void line(const Segment& s) { LINE(s.x1, s.y1, s.x2, s.y2); }

}  // namespace

void drawDesignLines() {
    const Ontwerp& O = ONTWERP;
    // Formed here in extended precision and rounded straight from it, never stored first.
    const ExtendedReal deckHeight = O.HOOGTE_PLATVORM + O.DIKTE_PLATVORM;
    const ExtendedReal armHeight = O.HOOGTE_PLATVORM + O.Z;
    const ExtendedReal boxTopHeight = O.HOOGTE_PLATVORM + O.DIKTE_PLATVORM + O.HOOGTE_RBOX;

    // 1: the ground line, the boundary between the platform and its base
    SETCOLOR(BLUE);
    SETLINESTYLE(DASHEDLN, 0, NORMWIDTH);
    line({40, 400, 600, 400});
    // 2: the height of the centre of gravity above the middle of the platform
    SETLINESTYLE(SOLIDLN, 0, NORMWIDTH);
    SETCOLOR(GREEN);
    line({300, 400, 300, PIXY(O.HOOGTE_ZWPUNT)});
    // 3: the virtual polar axis, from the centre of gravity down to the ground
    SETCOLOR(WHITE);
    line({300, PIXY(O.HOOGTE_ZWPUNT), PIXX(O.BASIS_BODEMR), 400});
    // 4, 5: the radii of the south and the north sector, from the foot up to the axis
    SETCOLOR(RED);
    line({PIXX(O.HALFPLV - O.UITSTEEK - O.PROJECTIE_SECDEEL), 400,
          PIXX(O.HALFPLV + O.R - (O.UITSTEEK + O.PROJECTIE_SECDEEL)), PIXY(O.S)});
    line({PIXX(-(O.HALFPLV - O.UITSTEEK)), 400, PIXX(O.U - O.HALFPLV + O.UITSTEEK), PIXY(O.V)});
    // 6 to 9: the platform's underside, top, north end and south end
    SETCOLOR(BROWN);
    line({PIXX(-O.HALFPLV), PIXY(O.HOOGTE_PLATVORM), PIXX(O.HALFPLV), PIXY(O.HOOGTE_PLATVORM)});
    line({PIXX(-O.HALFPLV), PIXY(deckHeight), PIXX(O.HALFPLV), PIXY(deckHeight)});
    line({PIXX(-O.HALFPLV), PIXY(O.HOOGTE_PLATVORM), PIXX(-O.HALFPLV), PIXY(deckHeight)});
    line({PIXX(O.HALFPLV), PIXY(O.HOOGTE_PLATVORM), PIXX(O.HALFPLV), PIXY(deckHeight)});
    // 10: the drive arm, continuing the platform northwards at half its thickness
    SETCOLOR(YELLOW);
    line({PIXX(-(O.HALFPLV + O.LENGTE_AANDRIJFARM)), PIXY(armHeight), PIXX(-O.HALFPLV), PIXY(armHeight)});
    // 11: the radius of the drive-arm sector, from the arm's end up to the axis
    SETCOLOR(RED);
    line({PIXX(-(O.HALFPLV + O.LENGTE_AANDRIJFARM)), PIXY(armHeight), PIXX(O.HULPZ),
          PIXY(O.HULPY + O.Z + O.HOOGTE_PLATVORM)});
    // 12, 13: the north and the south sector's part under the platform
    SETLINESTYLE(SOLIDLN, 0, THICKWIDTH);
    line({PIXX(-(O.HALFPLV - O.UITSTEEK)), 400, PIXX(-(O.HALFPLV - O.UITSTEEK - O.PROJECTIE_SECDEEL)),
          PIXY(O.HOOGTE_PLATVORM)});
    line({PIXX(O.HALFPLV - O.UITSTEEK - O.PROJECTIE_SECDEEL), 400, PIXX(O.HALFPLV - O.UITSTEEK),
          PIXY(O.HOOGTE_PLATVORM)});
    // 14 to 20: the rocker box, its sides and its top with the notch, half as wide at the bottom
    SETLINESTYLE(DASHEDLN, 0, NORMWIDTH);
    SETCOLOR(BROWN);
    line({PIXX(-O.HALFPLV), PIXY(deckHeight), PIXX(-O.HALFPLV), PIXY(boxTopHeight)});
    line({PIXX(O.HALFPLV), PIXY(deckHeight), PIXX(O.HALFPLV), PIXY(boxTopHeight)});
    line({PIXX(O.HALFPLV), PIXY(boxTopHeight), PIXX(O.HALFPLV / 3), PIXY(boxTopHeight)});
    line({PIXX(O.HALFPLV / 3), PIXY(boxTopHeight), pixelX(2, O.HALFPLV / 3), pixelY(24, boxTopHeight / 7)});
    line({pixelX(2, O.HALFPLV / 3), pixelY(24, boxTopHeight / 7), pixelX(2, -(O.HALFPLV / 3)),
          pixelY(24, boxTopHeight / 7)});
    line({pixelX(2, -(O.HALFPLV / 3)), pixelY(24, boxTopHeight / 7), PIXX(-O.HALFPLV / 3), PIXY(boxTopHeight)});
    line({PIXX(-O.HALFPLV / 3), PIXY(boxTopHeight), PIXX(-O.HALFPLV), PIXY(boxTopHeight)});
}
