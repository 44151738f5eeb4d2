/*
 * Checks how a real is stored, which error codes its operations raise, and which operation a
 * failure names. The first two parts run one body over a table of cases, with 0 standing for no
 * error; storeCode turns a thrown RunError into such a code. The last part nests Operation objects
 * and looks at the location an error carries while both are alive and after the inner one is gone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "console/numbers/real.h"
#include "console/run/failure.h"
#include "tests/support/x87.h"

namespace {

// Leaves stored untouched when storing fails, since the throw comes before the assignment, so the
// caller compares it only after a 0.
int storeCode(long double x, double& stored) {
    try {
        stored = storeReal(fromX87(x));
    } catch (const RunError& e) {
        return e.code;
    }
    return 0;
}

struct StoreCase {
    const char* name;
    // A long double because the case just below halfway, 1 + 2^-40 - 2^-62, needs 63 significant
    // bits, more than the 53 of a double.
    long double in;
    // Rounding alone can overflow: 2^127 - 2^86 lies halfway between the largest finite value,
    // 2^127 - 2^87, and 2^127, goes away from zero and so expects 205.
    int code;
    double out;
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class Store : public ::testing::TestWithParam<StoreCase> {};

const long double ULP_OF_ONE = std::ldexp(1.0L, -39);  // 40-bit significand: 1 + 2^-39 is next

}  // namespace

TEST_P(Store, RoundsLikeTheStoredReal) {
    double stored = -1;
    const int code = storeCode(GetParam().in, stored);
    ASSERT_EQ(code, GetParam().code);
    if (code == 0) {
        EXPECT_EQ(stored, GetParam().out);
        // The comparison above takes -0 and +0 as equal, so the sign needs its own check.
        EXPECT_FALSE(std::signbit(stored) && stored == 0) << "-0 must store as +0";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Store,
    ::testing::Values(
        StoreCase{"Exact", 1.5L, 0, 1.5},
        StoreCase{"HalfwayGoesAwayFromZero", 1 + ULP_OF_ONE / 2, 0, static_cast<double>(1 + ULP_OF_ONE)},
        StoreCase{"NegativeHalfwayGoesAwayFromZero", -(1 + ULP_OF_ONE / 2), 0, static_cast<double>(-(1 + ULP_OF_ONE))},
        StoreCase{"BelowHalfGoesDown", 1 + ULP_OF_ONE / 2 - std::ldexp(1.0L, -62), 0, 1.0},
        StoreCase{"HalfwayAboveOddNeighbour", 1 + 3 * ULP_OF_ONE / 2, 0, static_cast<double>(1 + 2 * ULP_OF_ONE)},
        StoreCase{"NegativeZero", -0.0L, 0, 0.0},
        StoreCase{"Underflow", std::ldexp(1.0L, -129), 0, 0.0},
        StoreCase{"NegativeUnderflow", -std::ldexp(1.0L, -129), 0, 0.0},
        StoreCase{"SmallestKept", std::ldexp(1.0L, -128), 0, std::ldexp(1.0, -128)},
        StoreCase{"LargestFinite", std::ldexp(1.0L, 127) - std::ldexp(1.0L, 87), 0, std::ldexp(1.0, 127) - std::ldexp(1.0, 87)},
        StoreCase{"RoundsUpToOverflow", std::ldexp(1.0L, 127) - std::ldexp(1.0L, 86), 205, 0},
        StoreCase{"Overflow", std::ldexp(1.0L, 127), 205, 0},
        StoreCase{"NegativeOverflow", -std::ldexp(1.0L, 128), 205, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct OpCase {
    const char* name;
    // A function and not a result, so that the operation runs inside the test's try block and its
    // throw is caught there.
    ExtendedReal (*op)();
    int code;
};

void PrintTo(const OpCase& c, std::ostream* os) { *os << c.name; }

class CheckedOperation : public ::testing::TestWithParam<OpCase> {};

TEST_P(CheckedOperation, FailsWithItsCode) {
    int code = 0;
    try {
        GetParam().op();
    } catch (const RunError& e) {
        code = e.code;
    }
    EXPECT_EQ(code, GetParam().code);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckedOperation,
    ::testing::Values(OpCase{"DivideByZero", [] { return ExtendedReal(1) / ExtendedReal(0); }, 200},
                      OpCase{"ZeroByZero", [] { return ExtendedReal(0) / ExtendedReal(0); }, 207},
                      OpCase{"SqrtNegative", [] { return SQRT(fromX87(-1e-30L)); }, 207},
                      OpCase{"SqrtZero", [] { return SQRT(0); }, 0},
                      OpCase{"SineCosineAtLimit", [] { return SINCOS(fromX87(std::ldexp(1.0L, 63))).sine; }, 207},
                      OpCase{"SineCosineAtNegativeLimit", [] { return SINCOS(fromX87(-std::ldexp(1.0L, 63))).cosine; }, 207},
                      OpCase{"SineCosineBelowLimit", [] { return SINCOS(fromX87(std::ldexp(1.0L, 62))).sine; }, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The location is the innermost operation; an operation that a failure left is left for good.
TEST(Failure, CarriesTheInnermostOperation) {
    const Operation outer("OUTER");
    const auto locationOf = [](auto fail) -> const char* {
        try {
            fail();
        } catch (const RunError& e) {
            return e.location;
        }
        // Reached only if fail did not throw; the empty text then matches neither expected name.
        return "";
    };
    // Unwinding destroys inner before the handler reads the location, so the name has to outlast
    // the operation it came from.
    EXPECT_STREQ(locationOf([] {
                     const Operation inner("INNER");
                     runtimeError(207);
                 }),
                 "INNER");
    // With inner gone, the same failure must name the enclosing operation again.
    EXPECT_STREQ(locationOf([] { runtimeError(207); }), "OUTER");
}
