// The native side view of a design as palette indices, for the page's canvas to be compared
// with: given the seven inputs as typed, it prints the palette ("palette" and 16 colours as
// rrggbb), one line "drawn" or "error CODE" (a drawing cut short by a run-time error keeps what
// it drew), then 480 rows of 640 hexadecimal digits.
#include <cstdint>
#include <cstdio>

#include "calc/geometry.h"
#include "calc/ontwerp.h"
#include "console/graphics/graph.h"
#include "console/graphics/graphics_device.h"
#include "console/graphics/palette.h"
#include "console/numbers/number_reading.h"
#include "console/run/failure.h"
#include "sideview/drawing.h"

namespace {

Canvas canvas;

constexpr Real Ontwerp::*INPUTS[] = {
    &Ontwerp::HOOGTE_RBOX,        &Ontwerp::DIKTE_PLATVORM,   &Ontwerp::HOOGTE_PLATVORM, &Ontwerp::ALTITUDE,
    &Ontwerp::LENGTE_AANDRIJFARM, &Ontwerp::BREEDTE_PLATVORM, &Ontwerp::UITSTEEK,
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr,
                     "usage: canvas_indices HOOGTE_RBOX DIKTE HOOGTE_PLATVORM ALTITUDE AANDRIJFARM BREEDTE UITSTEEK\n");
        return 2;
    }
    CanvasDevice device(canvas);
    useGraphicsDevice(&device);
    int error = 0;
    try {
        for (int i = 0; i < 7; ++i) ONTWERP.*INPUTS[i] = readNumberToken(argv[i + 1]);
        BEREKENSECTORS();
        std::int16_t driver = DETECT, mode = 0;
        INITGRAPH(driver, mode, "");
        drawDesignLines();
        drawLegend();
    } catch (const RunError& failure) {
        error = failure.code;
    }
    std::printf("palette");
    for (int i = 0; i < PALETTE_SIZE; ++i) {
        const Rgb rgb = paletteColour(i);
        std::printf(" %02x%02x%02x", rgb.r, rgb.g, rgb.b);
    }
    std::printf("\n");
    if (error == 0)
        std::printf("drawn\n");
    else
        std::printf("error %d\n", error);
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        char row[SCREEN_WIDTH + 1];
        for (int x = 0; x < SCREEN_WIDTH; ++x) row[x] = "0123456789abcdef"[canvas.pixel[y][x] & 15];
        row[SCREEN_WIDTH] = '\0';
        std::printf("%s\n", row);
    }
}
