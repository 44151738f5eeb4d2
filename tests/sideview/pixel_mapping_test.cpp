/*
 * Checks the two steps from a length in the drawing to a screen coordinate: rounding to a 32-bit
 * integer, then scaling and shifting into a signed 16-bit pixel. Each table row holds either a
 * result or a run-time error, and one test body serves both because the error arrives as an
 * exception. The last test gives the scaling other factors.
 */
#include <gtest/gtest.h>

#include "console/run/failure.h"
#include "sideview/pixel_mapping.h"
#include "tests/support/x87.h"

namespace {

// In a row with an error, nearest is only a filler: the exception skips its comparison.
struct Rounding {
    long double value;
    int error;  // 0, or the run-time error
    std::int32_t nearest;
};

// At the stream's default six digits 2147483647.4 and 2147483647.5 both print as 2.14748e+09; the
// outcome after it tells the rows apart.
void PrintTo(const Rounding& r, std::ostream* os) {
    *os << static_cast<double>(r.value) << " gives ";
    if (r.error)
        *os << "error " << r.error;
    else
        *os << r.nearest;
}

class Nearest : public ::testing::TestWithParam<Rounding> {};

TEST_P(Nearest, RoundsHalvesToEvenWithinThe32BitRange) {
    const Rounding& r = GetParam();
    try {
        EXPECT_EQ(nearest(fromX87(r.value)), r.nearest);
        // Fails when a value comes back where an error was due; the catch below covers the
        // opposite case, comparing the thrown code with 0.
        EXPECT_EQ(r.error, 0);
    } catch (const RunError& error) {
        EXPECT_EQ(error.code, r.error);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, Nearest,
    ::testing::Values(Rounding{2.5L, 0, 2}, Rounding{3.5L, 0, 4}, Rounding{-2.5L, 0, -2}, Rounding{30.5L, 0, 30},
                      Rounding{12.4999L, 0, 12}, Rounding{-0.5L, 0, 0}, Rounding{2147483647.4L, 0, 2147483647},
                      Rounding{2147483647.5L, ERROR_INVALID_OPERATION, 0},
                      Rounding{-2147483648.5L, 0, -2147483647 - 1},  // the half goes to the even -2^31
                      Rounding{-2147483649.0L, ERROR_INVALID_OPERATION, 0},
                      Rounding{1e30L, ERROR_INVALID_OPERATION, 0}));
// clang-format on

struct Mapping {
    bool horizontal;
    long double value;
    int error;
    std::int16_t pixel;
};

void PrintTo(const Mapping& m, std::ostream* os) {
    *os << (m.horizontal ? "PIXX(" : "PIXY(") << static_cast<double>(m.value) << ") gives ";
    if (m.error)
        *os << "error " << m.error;
    else
        *os << m.pixel;
}

class Pixel : public ::testing::TestWithParam<Mapping> {};

TEST_P(Pixel, FitsTheSigned16BitRangeOrIsError201) {
    const Mapping& m = GetParam();
    try {
        // PIXX gives 300 + 4 * the rounded value and PIXY 400 - 4 * it, so 56.2526 becomes 300 + 4
        // * 56 = 524. Rounding comes first: 8116.4 still fits as 32764, while 8117 would need
        // 32768.
        EXPECT_EQ(m.horizontal ? PIXX(fromX87(m.value)) : PIXY(fromX87(m.value)), m.pixel);
        EXPECT_EQ(m.error, 0);
    } catch (const RunError& error) {
        EXPECT_EQ(error.code, m.error);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Edges, Pixel,
    ::testing::Values(Mapping{true, 56.2526L, 0, 524}, Mapping{false, 72, 0, 112}, Mapping{true, 8116.4L, 0, 32764},
                      Mapping{true, 8117, ERROR_RANGE, 0}, Mapping{true, -8267, 0, -32768},
                      Mapping{true, -8268, ERROR_RANGE, 0}, Mapping{false, 8292, 0, -32768},
                      Mapping{false, 8293, ERROR_RANGE, 0}, Mapping{false, -8091, 0, 32764},
                      Mapping{false, -8092, ERROR_RANGE, 0},
                      // A nearest integer beyond 32 bits is 207, never a wrapped-around pixel.
                      Mapping{true, 4294967296.0L, ERROR_INVALID_OPERATION, 0}));
// clang-format on

TEST(Notch, UsesItsOwnFactorsOnTheSameRounding) {
    // 7.5 rounds to the even 8, giving 300 + 2 * 8 = 316, and -7.5 mirrors it.
    EXPECT_EQ(pixelX(2, fromX87(7.5L)), 316);
    EXPECT_EQ(pixelX(2, fromX87(-7.5L)), 284);
    // 72 / 7 is about 10.29 and rounds to 10, giving 400 - 24 * 10 = 160.
    EXPECT_EQ(pixelY(24, fromX87(72.0L / 7)), 160);
}

}  // namespace
