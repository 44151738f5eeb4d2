#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/numbers/number_text.h"
#include "console/numbers/real.h"
#include "tests/support/x87.h"

namespace {

struct TextCase {
    double value;  // stored as a Real before it is written
    int width, decimals;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class NumberText : public ::testing::TestWithParam<TextCase> {};

}  // namespace

TEST_P(NumberText, WritesTheStoredValue) {
    const Real stored = fromX87(GetParam().value);
    EXPECT_EQ(numberText(stored.value(), GetParam().width, GetParam().decimals), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberText,
    ::testing::Values(TextCase{0.125, 2, 2, "0.13"}, TextCase{-0.125, 2, 2, "-0.13"}, TextCase{99.999, 2, 2, "100.00"},
                      TextCase{0.996, 2, 2, "1.00"}, TextCase{-0.004, 2, 2, "-0.00"},
                      TextCase{1234567, 2, 2, "1234567.00"}, TextCase{1823.8, 3, 2, "1823.80"},
                      TextCase{1823.86, 3, 2, "1823.86"}, TextCase{-123.45, 2, 2, "-123.45"}, TextCase{0, 2, 2, "0.00"},
                      TextCase{12.5, 8, 2, "   12.50"}, TextCase{2.5, 0, 0, "3"}, TextCase{-2.5, 4, 0, "  -3"},
                      TextCase{0.5, 0, 0, "1"}, TextCase{0.75, 0, 1, "0.8"}, TextCase{1.005, 0, 2, "1.00"},
                      TextCase{-1.5, 0, 3, "-1.500"}, TextCase{1e36, 0, 2, "999999999999966543133399517472227328.00"},
                      TextCase{-1e36, 2, 2, "-999999999999966543133399517472227328.00"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });
// clang-format on

TEST(NumberText, ExponentFormFromTenToTheThirtySix) {
    // The stored real nearest to 10^36 lies below it and prints fixed (above); its upper
    // neighbour, 2^80 further, is the first in exponent form: 18 digits of its exact value.
    const Real below = fromX87(1e36L);
    ASSERT_LT(static_cast<long double>(below.value()), 1e36L);
    const double above = below.value() + std::ldexp(1.0, 80);
    EXPECT_EQ(numberText(above, 2, 2), " 1.00000000000117547E+0036");
    EXPECT_EQ(numberText(-above, 2, 2), "-1.00000000000117547E+0036");
    EXPECT_EQ(numberText(above, 30, 2), "     1.00000000000117547E+0036");
    // 2^126 = 85070591730234615865...: the 19th digit rounds the 18th up.
    EXPECT_EQ(numberText(std::ldexp(1.0, 126), 0, 0), " 8.50705917302346159E+0037");
}
