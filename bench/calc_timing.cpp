// The whole calculation of one pass, the geometry and the drive of the worked example, timed in
// a plain loop: for the builds that have no Google Benchmark, arm64 under qemu-user and
// WebAssembly in node, and natively beside them. Prints the median and the fastest of the rounds
// in nanoseconds a design. bench/ports builds and runs it in all three.
// Usage: calc_timing [DESIGNS-A-ROUND]   (200,000 by default; 9 rounds)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "calc/drive.h"
#include "calc/geometry.h"
#include "calc/ontwerp.h"
#include "tests/support/design_inputs.h"

int main(int argc, char** argv) {
    const long designs = argc > 1 ? std::atol(argv[1]) : 200000;
    if (designs <= 0) {
        std::fprintf(stderr, "usage: calc_timing [DESIGNS-A-ROUND]\n");
        return 2;
    }
    setDesignInputs({});
    ONTWERP.SPOED = 1.25;
    ONTWERP.MOTOR_MINUUT = 60;
    ONTWERP.PRIM_AS = 10;

    // The calculation writes only derived fields, so the inputs stay as set for every design.
    std::vector<double> rounds;
    for (int round = 0; round < 9; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (long i = 0; i < designs; ++i) {
            BEREKENSECTORS();
            computeDrive();
        }
        const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
        rounds.push_back(spent.count() / static_cast<double>(designs));
    }
    std::sort(rounds.begin(), rounds.end());
    std::printf("geometry and drive: median %.0f ns a design, fastest %.0f ns (%ld designs a round, 9 rounds)\n",
                rounds[rounds.size() / 2], rounds.front(), designs);
    return 0;
}
