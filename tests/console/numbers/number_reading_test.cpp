/*
 * Checks the reading of number tokens, each paired with the error code or the value it must give.
 * One parameterised body serves both outcomes: a refusal arrives as a RunError whose code is
 * compared, and error stays 0 when nothing is thrown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/numbers/number_reading.h"
#include "console/run/failure.h"
#include "tests/support/x87.h"

namespace {

struct Case {
    const char* token;
    int error;
    long double value;
};

void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.token << '"'; }

class ReadNumber : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(ReadNumber, TakesOrRefusesTheToken) {
    int error = 0;
    double value = -12345;
    try {
        value = readNumberToken(GetParam().token).value();
    } catch (const RunError& e) {
        error = e.code;
    }
    ASSERT_EQ(error, GetParam().error) << GetParam().token;
    if (error == 0) {
        // The expected value goes through the same rounding, since a decimal such as 0.001 has no
        // exact binary form and would differ from the stored one.
        EXPECT_EQ(value, storeReal(fromX87(GetParam().value))) << GetParam().token;
        if (value == 0) {
            // -0 compares equal to 0, so only the sign bit shows that the token "-0" gave +0.
            EXPECT_FALSE(std::signbit(value)) << "one zero";
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Tokens, ReadNumber,
    ::testing::Values(Case{"5", 0, 5}, Case{"-5", 0, -5}, Case{"+5", 0, 5}, Case{".5", 0, 0.5L}, Case{"5.", 0, 5},
                      Case{".", 0, 0}, Case{"1e3", 0, 1000}, Case{"1E-3", 0, 0.001L}, Case{"1.5e+2", 0, 150},
                      Case{"1,5", 106, 0}, Case{"1e", 106, 0}, Case{"e3", 106, 0}, Case{"1..2", 106, 0},
                      Case{"--1", 106, 0}, Case{"1e3.5", 106, 0}, Case{"2E38", 205, 0}, Case{"1E-40", 0, 0},
                      Case{"-0", 0, 0}, Case{"", 106, 0}, Case{"+", 106, 0}, Case{"1e+", 106, 0},
                      Case{"0x10", 106, 0}, Case{"inf", 106, 0}, Case{"1e99999", 205, 0}, Case{"52", 0, 52},
                      Case{"1.7E38", 0, 1.7e38L}),
    [](const auto& info) { return "Token" + std::to_string(info.index); });
// clang-format on
