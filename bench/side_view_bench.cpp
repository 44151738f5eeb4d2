// The whole side view of the worked example drawn into a bare canvas: the screen opened (and so
// cleared), the twenty lines and the legend, as ZIJAANZICHT draws them before it waits for a key.
#include <benchmark/benchmark.h>

#include "calc/geometry.h"
#include "calc/ontwerp.h"
#include "console/graphics/graph.h"
#include "console/graphics/graphics_device.h"
#include "sideview/drawing.h"
#include "tests/support/design_inputs.h"

namespace {

void BM_SideViewIntoCanvas(benchmark::State& state) {
    setDesignInputs({});
    BEREKENSECTORS();

    static Canvas canvas;
    CanvasDevice device(canvas);
    useGraphicsDevice(&device);
    for (auto _ : state) {
        INITGRAPH(ONTWERP.GD, ONTWERP.GM, "");
        drawDesignLines();
        drawLegend();
        benchmark::DoNotOptimize(device.canvas());
        benchmark::ClobberMemory();
    }
    CLOSEGRAPH();
    useGraphicsDevice(nullptr);
}
BENCHMARK(BM_SideViewIntoCanvas);

}  // namespace
