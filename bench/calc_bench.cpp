// The whole calculation of one pass: the geometry and the drive, from the worked example.
#include <benchmark/benchmark.h>

#include "calc/drive.h"
#include "calc/geometry.h"
#include "calc/ontwerp.h"
#include "tests/support/design_inputs.h"

namespace {

void setWorkedExample() {
    setDesignInputs({});
    ONTWERP.SPOED = 1.25;
    ONTWERP.MOTOR_MINUUT = 60;
    ONTWERP.PRIM_AS = 10;
}

// The calculation writes only derived fields, so the inputs stay as set for every iteration.
void BM_GeometryAndDrive(benchmark::State& state) {
    setWorkedExample();
    for (auto _ : state) {
        BEREKENSECTORS();
        computeDrive();
        benchmark::DoNotOptimize(ONTWERP);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GeometryAndDrive);

void BM_Geometry(benchmark::State& state) {
    setWorkedExample();
    for (auto _ : state) {
        BEREKENSECTORS();
        benchmark::DoNotOptimize(ONTWERP);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Geometry);

}  // namespace
