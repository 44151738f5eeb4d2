// The software extended real where it costs the most: sine and cosine of one angle (the
// reduction and two series in 128-bit fixed point), and the exact reading of a typed number.
#include <benchmark/benchmark.h>

#include <iterator>

#include "calc/geometry.h"
#include "console/numbers/number_reading.h"
#include "console/numbers/real.h"

namespace {

void BM_SineCosine(benchmark::State& state) {
    // 52 degrees, and 5e20 degrees, whose reduction takes the whole product with 2/pi; and 2^-32
    // radians, whose cosine lies 2^-132 above a half-way point: the slow path's 256 bits
    const ExtendedReal angles[] = {ExtendedReal(52.0) / DEGREE, ExtendedReal(5e20) / DEGREE,
                                   ExtendedReal::fromBits(false, -32, std::uint64_t{1} << 63)};
    const ExtendedReal angle = angles[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(SINCOS(angle));
    }
}
BENCHMARK(BM_SineCosine)->DenseRange(0, 2);

constexpr const char* TOKENS[] = {"52", "57.2957795130823", "1e-30",
                                  "123456789012345678901234567890123456789012345678901234567890e-70"};

void BM_ReadNumber(benchmark::State& state) {
    const char* token = TOKENS[state.range(0)];
    state.SetLabel(token);
    for (auto _ : state) {
        benchmark::DoNotOptimize(readNumberToken(token));
    }
}
BENCHMARK(BM_ReadNumber)->DenseRange(0, std::size(TOKENS) - 1);

}  // namespace
