// The software extended real against the x87 bit for bit: each operation on random and on
// constructed operands over the range that stored operands and a step's intermediates reach,
// the reading of numbers against strtold, and sine and cosine against MPFR at 64 bits.
#include <gtest/gtest.h>

#include <mpfr.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "calc/drive.h"
#include "calc/geometry.h"
#include "console/numbers/number_reading.h"
#include "console/numbers/real.h"
#include "console/numbers/sine_cosine.h"
#include "console/run/failure.h"
#include "tests/console/numbers/half_pi_multiples.h"
#include "tests/support/splitmix.h"
#include "tests/support/x87.h"

static_assert(LDBL_MANT_DIG == 64, "the oracle is the x87's extended precision");

namespace {

// The same cases on every run.
struct Random : SplitMix {
    Random() : SplitMix(20261223) {}
};

long double extended(bool negative, std::uint64_t significand, int exponent) {
    const long double magnitude =
        std::ldexp(static_cast<long double>(significand | std::uint64_t{1} << 63), exponent - 63);
    return negative ? -magnitude : magnitude;
}

// A stored real: 40-bit significand, exponent -128..126.
long double storedOperand(Random& r) {
    return extended(r.next() & 1, r.next() & ~((std::uint64_t{1} << 24) - 1), r.between(-128, 126));
}

// A step's intermediate: any 64-bit significand, the exponents a product or quotient of stored
// operands can have.
long double intermediateOperand(Random& r) { return extended(r.next() & 1, r.next(), r.between(-260, 256)); }

// A second operand near the first: the same or a neighbouring exponent with the top bits shared,
// for cancellation, or a few places below, for ties and carries at bit 64.
long double nearbyOperand(Random& r, long double a) {
    ExtendedReal x = fromX87(a);
    switch (r.between(0, 3)) {
    case 0: x.significand ^= r.next() >> r.between(1, 63); break;
    case 1: x.exponent -= r.between(0, 2); break;
    case 2: x.exponent -= r.between(60, 66); break;
    default:
        x.significand = std::uint64_t{1} << 63 | (r.next() & 1);
        x.exponent -= r.between(62, 65);
        break;
    }
    x.significand |= std::uint64_t{1} << 63;
    if (r.next() & 1) x.negative = !x.negative;
    return toX87(x);
}

bool sameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

std::string show(long double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", x);
    return text;
}

struct BinaryCase {
    const char* name;
    std::function<ExtendedReal(ExtendedReal, ExtendedReal)> ours;
    std::function<long double(long double, long double)> x87;
};

class Binary : public ::testing::TestWithParam<BinaryCase> {};

void PrintTo(const BinaryCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

TEST_P(Binary, GivesTheX87sBitsOnRandomAndConstructedOperands) {
    Random r;
    int failures = 0;
    for (int i = 0; i < 300000 && failures < 5; ++i) {
        const int kind = i % 4;
        const long double a = kind == 0 ? storedOperand(r) : intermediateOperand(r);
        const long double b = kind == 0 ? storedOperand(r) : kind == 1 ? intermediateOperand(r) : nearbyOperand(r, a);
        if (b == 0 && std::string(GetParam().name) == "Divide") continue;
        const long double want = GetParam().x87(a, b);
        const long double got = toX87(GetParam().ours(fromX87(a), fromX87(b)));
        if (!sameBits(want, got)) {
            ADD_FAILURE() << show(a) << " " << GetParam().name << " " << show(b) << ": x87 " << show(want) << ", ours "
                          << show(got);
            ++failures;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, Binary,
                         ::testing::Values(BinaryCase{"Add", [](ExtendedReal a, ExtendedReal b) { return a + b; },
                                                      [](long double a, long double b) { return a + b; }},
                                           BinaryCase{"Subtract", [](ExtendedReal a, ExtendedReal b) { return a - b; },
                                                      [](long double a, long double b) { return a - b; }},
                                           BinaryCase{"Multiply", [](ExtendedReal a, ExtendedReal b) { return a * b; },
                                                      [](long double a, long double b) { return a * b; }},
                                           BinaryCase{"Divide", [](ExtendedReal a, ExtendedReal b) { return a / b; },
                                                      [](long double a, long double b) { return a / b; }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExtendedReal, SignedZerosComeOutAsOnTheX87) {
    const long double zero = 0.0L, one = 1.0L;
    const std::vector<std::pair<long double, long double>> pairs = {{zero, -zero}, {-zero, -zero}, {one, -one},
                                                                    {-one, one},   {-zero, one},   {zero, -one}};
    for (auto [a, b] : pairs) {
        EXPECT_TRUE(sameBits(toX87(fromX87(a) + fromX87(b)), a + b)) << show(a) << " + " << show(b);
        EXPECT_TRUE(sameBits(toX87(fromX87(a) * fromX87(b)), a * b)) << show(a) << " * " << show(b);
        if (b != 0) {
            EXPECT_TRUE(sameBits(toX87(fromX87(a) / fromX87(b)), a / b)) << show(a) << " / " << show(b);
        }
    }
    EXPECT_TRUE(sameBits(toX87(SQRT(fromX87(-zero))), std::sqrt(-zero)));
}

TEST(ExtendedReal, SquareRootGivesTheX87sBits) {
    Random r;
    int failures = 0;
    for (int i = 0; i < 300000 && failures < 5; ++i) {
        long double a = std::fabs(i % 2 ? storedOperand(r) : intermediateOperand(r));
        if (i % 5 == 0) {  // a square and its neighbours: exact roots and roots next to a half
            const long double root = extended(false, r.next() & ~std::uint64_t{0xffffffff}, r.between(-100, 100));
            a = std::nextafter(root * root, (i / 5) % 3 == 0 ? 0.0L : i % 3 == 1 ? root * root : INFINITY);
        }
        const long double want = std::sqrt(a);
        const long double got = toX87(SQRT(fromX87(a)));
        if (!sameBits(want, got)) {
            ADD_FAILURE() << "sqrt " << show(a) << ": x87 " << show(want) << ", ours " << show(got);
            ++failures;
        }
    }
}

TEST(ExtendedReal, ComparesAsTheX87) {
    Random r;
    for (int i = 0; i < 100000; ++i) {
        const long double a = intermediateOperand(r), b = i % 3 ? nearbyOperand(r, a) : i % 2 ? a : -a;
        ASSERT_EQ(fromX87(a) < fromX87(b), a < b) << show(a) << " < " << show(b);
        ASSERT_EQ(fromX87(a) == fromX87(b), a == b) << show(a) << " == " << show(b);
    }
    EXPECT_TRUE(fromX87(0.0L) == fromX87(-0.0L));
    EXPECT_FALSE(fromX87(-0.0L) < fromX87(0.0L));
}

// The pixels' rounding, from all 64 bits: halves to even, as nearbyintl in the default mode.
TEST(ExtendedReal, NearestIntegerRoundsHalvesToEvenFromAll64Bits) {
    Random r;
    for (int i = 0; i < 200000; ++i) {
        long double x = extended(r.next() & 1, r.next(), r.between(-3, 62));
        if (i % 4 == 0) x = std::floor(x) + 0.5L;                                                // a half
        if (i % 4 == 1) x = std::nextafter(std::floor(x) + 0.5L, i % 8 == 1 ? 0.0L : INFINITY);  // next to it
        std::int64_t got = 0;
        ASSERT_TRUE(nearestInteger(fromX87(x), got)) << show(x);
        ASSERT_EQ(got, static_cast<std::int64_t>(std::nearbyint(x))) << show(x);
    }
    std::int64_t result = 0;
    EXPECT_FALSE(nearestInteger(fromX87(std::ldexp(1.0L, 63)), result));
    EXPECT_TRUE(nearestInteger(fromX87(-std::ldexp(1.0L, 63)), result));
    EXPECT_EQ(result, INT64_MIN);
}

namespace {

// The store by its definition: scaled so that 40 bits are whole, plus a half, cut.
double storeByDefinition(long double x, int& code) {
    code = 0;
    if (x == 0 || std::fabs(x) < std::ldexp(1.0L, -128)) return 0.0;
    const int exponent = std::ilogb(x);
    const long double whole = std::floor(std::ldexp(std::fabs(x), 39 - exponent) + 0.5L);
    const long double rounded = std::ldexp(whole, exponent - 39);
    if (rounded >= std::ldexp(1.0L, 127)) {
        code = ERROR_OVERFLOW;
        return 0.0;
    }
    return static_cast<double>(x < 0 ? -rounded : rounded);
}

}  // namespace

TEST(ExtendedReal, StoreRoundsHalvesAwayAt40BitsOverTheWholeRange) {
    Random r;
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t significand = r.next();
        if (i % 3 == 0) significand = (significand & ~std::uint64_t{0xffffff}) | 0x800000;  // a tie at bit 40
        if (i % 3 == 1) significand |= 0xffffffffff000000;                                  // a carry out of the top
        const long double x = extended(r.next() & 1, significand, r.between(-131, 129));
        int want = 0, got = 0;
        const double expected = storeByDefinition(x, want);
        double stored = -1;
        try {
            stored = storeReal(fromX87(x));
        } catch (const RunError& e) {
            got = e.code;
        }
        ASSERT_EQ(got, want) << show(x);
        if (want == 0) {
            ASSERT_EQ(std::memcmp(&stored, &expected, sizeof stored), 0) << show(x);
        }
    }
}

TEST(ExtendedReal, ConstantsAreTheX87sRoundingOfTheirDecimals) {
    EXPECT_TRUE(sameBits(toX87(DEGREE), 57.295779513082320880L));
    EXPECT_TRUE(sameBits(toX87(PI_DRIVE), 3.1415927L));
    EXPECT_TRUE(sameBits(toX87(CM_TO_MM), 10.0L));
    EXPECT_TRUE(sameBits(toX87(SKY_TURN_MINUTES), 1436.0L));
}

namespace {

// A number token in the forms the dialogue takes, with up to 40 digits and exponents over the
// range of the reals and past it.
std::string randomToken(Random& r) {
    std::string digits;
    const int count = r.between(1, r.next() % 4 ? 21 : 40);
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + r.between(0, 9));
    const int point = r.between(0, count);
    std::string token = (r.next() % 3 == 0 ? "-" : "") + digits.substr(0, point) + "." + digits.substr(point);
    if (token.back() == '.' && r.next() % 2) token.pop_back();
    if (r.next() % 2) token += (r.next() % 2 ? "e" : "E") + std::to_string(r.between(-60, 50));
    return token;
}

// The exact decimal text of a long double: every binary fraction ends in decimals.
std::string exactDecimal(long double x) {
    char text[20000];
    std::snprintf(text, sizeof text, "%.16500Lf", x);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    return s;
}

struct Reading {
    int code = 0;
    double value = 0;
};

Reading readToken(const std::string& token) {
    Reading result;
    try {
        result.value = readNumberToken(token).value();
    } catch (const RunError& e) {
        result.code = e.code;
    }
    return result;
}

Reading readByStrtold(const std::string& token) {
    Reading result;
    try {
        result.value = storeReal(fromX87(std::strtold(token.c_str(), nullptr)));
    } catch (const RunError& e) {
        result.code = e.code;
    }
    return result;
}

}  // namespace

// Two roundings: the decimal to 64 bits (strtold), then to 40 as it is stored.
TEST(NumberReadingExactly, GivesWhatStrtoldAndTheStoreGave) {
    Random r;
    std::vector<std::string> tokens;
    for (int i = 0; i < 100000; ++i) tokens.push_back(randomToken(r));
    for (int i = 0; i < 3000; ++i) {
        // exact decimals of 64-bit values with a tie at bit 40, and of values just beside a 64-bit
        // tie, where a single rounding to 40 bits would differ
        const std::uint64_t tie = (r.next() & ~std::uint64_t{0xffffff}) | 0x800000 | std::uint64_t{1} << 63;
        const int exponent = r.between(-130, 126);
        const long double atTie = extended(false, tie, exponent);
        tokens.push_back(exactDecimal(atTie));
        const long double below = std::nextafter(atTie, 0.0L);
        const std::string belowText = exactDecimal(below), tieText = exactDecimal(atTie);
        tokens.push_back(belowText + "1");  // between the 64-bit neighbours: a tie at bit 64 nowhere near
        tokens.push_back(tieText.substr(0, tieText.size() - 1) + (tieText.back() == '5' ? "49" : "1"));
    }
    for (const char* t :
         {"1e39", "1.7014118346046923e38", "1.7014118346046922e38", "2.938735877055718769e-39",
          "2.938735877055718770e-39", "1e-40", "0.0000000000000000000000000000000000000000001e3",
          "123456789012345678901234567890123456789012345678901234567890e-40", "1e00000000000000000000000005"})
        tokens.push_back(t);
    std::string longDigits(200, '7');
    tokens.push_back(longDigits + "e-190");
    tokens.push_back("0." + longDigits);
    int failures = 0;
    for (const std::string& token : tokens) {
        const Reading want = readByStrtold(token), got = readToken(token);
        if (want.code != got.code || std::memcmp(&want.value, &got.value, sizeof want.value) != 0) {
            ADD_FAILURE() << token << ": strtold and store " << want.code << " " << want.value << ", ours " << got.code
                          << " " << got.value;
            if (++failures == 5) break;
        }
    }
}

namespace {

long double mpfrTrig(long double x, bool sine) {
    mpfr_t value;
    mpfr_init2(value, 64);
    mpfr_set_ld(value, x, MPFR_RNDN);
    if (sine)
        mpfr_sin(value, value, MPFR_RNDN);
    else
        mpfr_cos(value, value, MPFR_RNDN);
    const long double result = mpfr_get_ld(value, MPFR_RNDN);
    mpfr_clear(value);
    return result;
}

// The 64-bit value nearest to k * pi/2: the arguments whose reduction cancels the most.
long double nearMultipleOfHalfPi(std::uint64_t k) {
    mpfr_t value;
    mpfr_init2(value, 256);
    mpfr_const_pi(value, MPFR_RNDN);
    mpfr_mul_ui(value, value, static_cast<unsigned long>(k), MPFR_RNDN);
    mpfr_div_ui(value, value, 2, MPFR_RNDN);
    const long double result = mpfr_get_ld(value, MPFR_RNDN);
    mpfr_clear(value);
    return result;
}

// An argument near where t(x) = x - sin x or 1 - cos x is (k + 1/2) units of the result's last
// place: the polynomial's root, one Newton step on t itself, the nearest 64-bit value.
long double nearHalfway(bool sine, int k, int exponent) {
    mpfr_t target, x, t, slope;
    mpfr_inits2(256, target, x, t, slope, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_si_2exp(target, 2 * k + 1, (sine ? exponent - 63 : -64) - 1, MPFR_RNDN);  // (k + 1/2) units
    // x^3 / 6 = target, or x^2 / 2 = target
    mpfr_mul_ui(x, target, sine ? 6 : 2, MPFR_RNDN);
    sine ? mpfr_cbrt(x, x, MPFR_RNDN) : mpfr_sqrt(x, x, MPFR_RNDN);
    if (sine) {
        mpfr_sin(t, x, MPFR_RNDN);
        mpfr_sub(t, x, t, MPFR_RNDN);
        mpfr_cos(slope, x, MPFR_RNDN);
        mpfr_ui_sub(slope, 1, slope, MPFR_RNDN);
    } else {
        mpfr_cos(t, x, MPFR_RNDN);
        mpfr_ui_sub(t, 1, t, MPFR_RNDN);
        mpfr_sin(slope, x, MPFR_RNDN);
    }
    mpfr_sub(t, t, target, MPFR_RNDN);
    mpfr_div(t, t, slope, MPFR_RNDN);
    mpfr_sub(x, x, t, MPFR_RNDN);
    const long double result = mpfr_get_ld(x, MPFR_RNDN);
    mpfr_clears(target, x, t, slope, static_cast<mpfr_ptr>(nullptr));
    return result;
}

struct ArgumentSet {
    const char* name;
    std::function<std::vector<long double>()> arguments;
};

void PrintTo(const ArgumentSet& s, std::ostream* os) { *os << s.name; }

class SineCosineArguments : public ::testing::TestWithParam<ArgumentSet> {};

const ArgumentSet ARGUMENT_SETS[] = {
    {"RandomOfEveryBinade",
     [] {
         Random r;
         std::vector<long double> arguments;
         for (int e = -16382; e <= 62; ++e)
             for (int i = 0, n = e >= -140 ? 200 : 2; i < n; ++i)
                 arguments.push_back(extended(r.next() & 1, r.next(), e));
         return arguments;
     }},
    {"NearMultiplesOfHalfPi",
     [] {
         Random r;
         std::vector<long double> arguments;
         for (int i = 0; i < 10000; ++i) {
             const long double near = nearMultipleOfHalfPi(r.next() >> r.between(2, 63));
             arguments.push_back(near);
             arguments.push_back(std::nextafter(near, 0.0L));
         }
         for (const auto& nearest : NEAREST_TO_HALF_PI_MULTIPLES)
             for (std::uint64_t m : nearest.m)
                 for (long double sign : {1.0L, -1.0L}) arguments.push_back(extended(sign < 0, m, nearest.e));
         return arguments;
     }},
    // A bounded search: for |x| in [2^-33, 2^-27), sin x falls short of x and cos x of 1 by up to
    // a few hundred units of their last place, changing by 2^-53 of a unit or less from one
    // argument to the next; for every half unit k + 1/2 crossed there, the argument nearest the
    // crossing (k < 600) and its neighbours, three on each side (those above with the sign
    // turned). About a tenth lie within 2^-58 of a unit of the half-way point, where the fast path
    // hands them on, and a few the fast path alone would round the wrong way.
    {"NearHalfwayPoints",
     [] {
         std::vector<long double> arguments;
         for (bool sine : {true, false})
             for (int e = -33; e < -27; ++e)
                 for (int k = 0; k < 600; ++k) {
                     const long double x = nearHalfway(sine, k, e);
                     if (!(x >= std::ldexp(1.0L, e) && x < std::ldexp(1.0L, e + 1))) continue;
                     long double below = x, above = x;
                     arguments.push_back(x);
                     for (int i = 0; i < 3; ++i) {
                         below = std::nextafter(below, 0.0L);
                         above = std::nextafter(above, 1.0L);
                         arguments.push_back(below);
                         arguments.push_back(-above);
                     }
                 }
         return arguments;
     }},
    {"TheProgramsOwn",
     [] {
         // a latitude in degrees over the degree constant
         const long double degree = toX87(DEGREE);
         std::vector<long double> arguments;
         for (long double latitude :
              {0.0L, 90.0L, 180.0L, -180.0L, 270.0L, 360.0L, 3600.0L, 1e18L, 5e20L, 89.9999L, 52.0L})
             arguments.push_back(latitude / degree);
         for (int k = -400; k <= 400; ++k) arguments.push_back(90.0L * k / degree);
         return arguments;
     }},
};

}  // namespace

// SINCOS, and each width alone where it settles the rounding: each the rounding of the true
// value, as MPFR rounds it. 256 bits settle every argument.
TEST_P(SineCosineArguments, CorrectlyRoundedAt64BitsAsMpfr) {
    int failures = 0;
    for (long double x : GetParam().arguments()) {
        const long double wantSine = mpfrTrig(x, true), wantCosine = mpfrTrig(x, false);
        const SineCosine both = SINCOS(fromX87(x));
        std::string wrong;
        if (!sameBits(toX87(both.sine), wantSine) || !sameBits(toX87(both.cosine), wantCosine))
            wrong += " SINCOS " + show(toX87(both.sine)) + " " + show(toX87(both.cosine));
        for (int words : {2, 4, 8}) {
            if (x == 0) break;  // SINCOS's own case: no width is asked
            SineCosine alone;
            const bool settled = sineCosineInWords(words, fromX87(x), alone);
            if (settled && (!sameBits(toX87(alone.sine), wantSine) || !sameBits(toX87(alone.cosine), wantCosine)))
                wrong += " in " + std::to_string(words) + " words " + show(toX87(alone.sine)) + " " +
                         show(toX87(alone.cosine));
            if (!settled && words > 2) wrong += " not settled in " + std::to_string(words) + " words";
        }
        if (!wrong.empty()) {
            ADD_FAILURE() << "x = " << show(x) << ": MPFR " << show(wantSine) << " " << show(wantCosine) << ","
                          << wrong;
            if (++failures == 5) break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, SineCosineArguments, ::testing::ValuesIn(ARGUMENT_SETS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SineCosine, FactsTheGeometryRestsOn) {
    const SineCosine zero = SINCOS(ExtendedReal(0)), right = SINCOS(ExtendedReal(90) / DEGREE);
    EXPECT_TRUE(zero.sine == ExtendedReal(0));
    EXPECT_TRUE(zero.cosine == ExtendedReal(1));
    EXPECT_TRUE(right.sine == ExtendedReal(1));
    EXPECT_GT(toX87(right.cosine), 0.0L);
    EXPECT_LT(toX87(right.cosine), 2e-19L);
}
