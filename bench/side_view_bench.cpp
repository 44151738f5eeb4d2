// The whole side view of the worked example drawn into a bare canvas: the screen opened (and so
// cleared), the twenty lines and the legend, as ZIJAANZICHT draws them before it waits for a key.
#include <benchmark/benchmark.h>

#include "calc/geometry.h"
#include "calc/ontwerp.h"
#include "console/graph.h"
#include "console/graphics_device.h"
#include "sideview/drawing.h"

namespace {

void BM_SideViewIntoCanvas(benchmark::State& state) {
    ONTWERP = Ontwerp();
    ONTWERP.HOOGTE_RBOX = 60;
    ONTWERP.DIKTE_PLATVORM = 2;
    ONTWERP.HOOGTE_PLATVORM = 10;
    ONTWERP.ALTITUDE = 52;
    ONTWERP.LENGTE_AANDRIJFARM = 20;
    ONTWERP.BREEDTE_PLATVORM = 60;
    ONTWERP.UITSTEEK = 5;
    BEREKENSECTORS();

    CanvasDevice device;
    useGraphicsDevice(&device);
    for (auto _ : state) {
        INITGRAPH(ONTWERP.GD, ONTWERP.GM, "");
        TEKENLIJNEN();
        TEKENLEGENDA();
        benchmark::DoNotOptimize(device.canvas());
        benchmark::ClobberMemory();
    }
    CLOSEGRAPH();
    useGraphicsDevice(nullptr);
}
BENCHMARK(BM_SideViewIntoCanvas);

}  // namespace
