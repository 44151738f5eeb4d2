#include "sideview/zijaanzicht.h"

#include "calc/ontwerp.h"
#include "console/graphics/graph.h"
#include "console/text/console.h"
#include "sideview/drawing.h"

namespace {

void drawPicture() {
    drawDesignLines();
    drawLegend();
}

}  // namespace

void ZIJAANZICHT() {
    const Operation here("ZIJAANZICHT");
    ONTWERP.GD = DETECT;
    INITGRAPH(ONTWERP.GD, ONTWERP.GM, "");
    if (GRAPHRESULT() != GROK) HALT(1);

    drawPicture();

    // Only the small "n" ends the run, leaving the drawing on the screen; any other key, a
    // function key or the window's close button included, closes it and starts a new pass.
    ONTWERP.CH = READKEY();
    if (ONTWERP.CH == 'n') HALT(0);
    CLOSEGRAPH();
}

int drawSideViewOn(GraphicsDevice& device) { return drawOffScreen(device, drawPicture); }
