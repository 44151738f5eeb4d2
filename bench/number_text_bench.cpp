// The number text as the screen report and the report file use it: two decimals, small widths;
// and the exponent form of the largest magnitudes, which prints the most digits.
#include <benchmark/benchmark.h>

#include "console/numbers/number_text.h"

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

}  // namespace
