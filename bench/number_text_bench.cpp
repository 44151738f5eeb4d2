// The number text as the screen report and the report file use it: two decimals, small widths;
// the exponent form of the largest magnitudes, which prints the most digits; and the 11 numbers
// of the worked example's screen report, all at once.
#include <benchmark/benchmark.h>

#include "calc/drive.h"
#include "calc/geometry.h"
#include "calc/ontwerp.h"
#include "console/numbers/number_text.h"
#include "tests/support/design_inputs.h"

namespace {

struct Sample {
    const char* name;
    double value;
};

constexpr Sample SAMPLES[] = {
    {"sector 128.06", 128.05583203},
    {"negative -0.004", -0.004},
    {"large 1234567", 1234567.0},
    {"exponent 1.7E38", 1.7e38},
};

void BM_NumberText(benchmark::State& state) {
    const Sample& s = SAMPLES[state.range(0)];
    state.SetLabel(s.name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(numberText(s.value, 3, 2));
    }
}
BENCHMARK(BM_NumberText)->DenseRange(0, std::size(SAMPLES) - 1);

// The screen report's fields and widths, the geometry's six and the drive's five.
struct ReportNumber {
    Real Ontwerp::*field;
    int width;
};

constexpr ReportNumber REPORT_NUMBERS[] = {
    {&Ontwerp::SECTOR_ZUID, 2},  {&Ontwerp::SECTOR_NOORD, 2},     {&Ontwerp::SECTOR_AANDRIJFARM, 2},
    {&Ontwerp::SECT_DEEL, 2},    {&Ontwerp::KOORDE_NOORD, 2},     {&Ontwerp::KOORDE_ZUID, 2},
    {&Ontwerp::MOTOR_MINUUT, 3}, {&Ontwerp::DRAADEIND_MINUUT, 3}, {&Ontwerp::AANDRIJFARM_MINUUT, 3},
    {&Ontwerp::VERTRAGING, 3},   {&Ontwerp::SEC_AS, 3},
};

void BM_ReportNumbers(benchmark::State& state) {
    setDesignInputs({});
    ONTWERP.SPOED = 1.25;
    ONTWERP.MOTOR_MINUUT = 60;
    ONTWERP.PRIM_AS = 10;
    BEREKENSECTORS();
    computeDrive();
    for (auto _ : state) {
        for (const ReportNumber& n : REPORT_NUMBERS)
            benchmark::DoNotOptimize(numberText((ONTWERP.*n.field).value(), n.width, 2));
    }
}
BENCHMARK(BM_ReportNumbers);

}  // namespace
