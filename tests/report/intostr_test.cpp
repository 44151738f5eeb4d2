/*
 * Checks the report file's number texts: INTOSTR2 gives the two-decimal text cut to six
 * characters, and INTOSTR puts that same text between " (" and ")". Each case runs through both,
 * so the two cannot drift apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/numbers/real.h"
#include "report/intostr.h"
#include "tests/support/x87.h"

namespace {

struct ShortCase {
    double value;  // stored as a Real first
    const char* text;
};

void PrintTo(const ShortCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ShortText : public ::testing::TestWithParam<ShortCase> {};

}  // namespace

// The cut comes after the rounding to two decimals and does not round again: 1823.86 becomes
// "1823.8", not "1823.9", while 999.995 first becomes "1000.00" and then "1000.0". A minus sign
// takes one of the six places, so -123.45 keeps one decimal.
TEST_P(ShortText, CutsTheTwoDecimalTextToSixCharacters) {
    const Real value = fromX87(GetParam().value);
    EXPECT_EQ(INTOSTR2(value), GetParam().text);
    EXPECT_EQ(INTOSTR(value), std::string(" (") + GetParam().text + ")");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, ShortText,
    ::testing::Values(ShortCase{12.5, "12.50"}, ShortCase{1823.8, "1823.8"}, ShortCase{1823.86, "1823.8"},
                      ShortCase{12345.678, "12345."}, ShortCase{123456.78, "123456"}, ShortCase{1234567, "123456"},
                      ShortCase{-123.45, "-123.4"}, ShortCase{-0.004, "-0.00"}, ShortCase{153.9117752, "153.91"},
                      ShortCase{1234.567, "1234.5"}, ShortCase{0, "0.00"}, ShortCase{999.995, "1000.0"},
                      ShortCase{std::ldexp(1.0, 126), " 8.507"}, ShortCase{-std::ldexp(1.0, 126), "-8.507"}));
// clang-format on
