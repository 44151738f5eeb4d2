#include "console/numbers/real.h"

#include <array>
#include <utility>

#include "console/numbers/sine_cosine_exact.h"
#include "console/run/failure.h"

namespace {

using u128 = unsigned __int128;

constexpr int SIGNIFICAND_BITS = 40;
constexpr int DROPPED_BITS = 64 - SIGNIFICAND_BITS;
constexpr int SMALLEST_EXPONENT = -128;  // below 2^-128 a stored real is 0
constexpr int OVERFLOW_EXPONENT = 127;   // 2^127 and more do not fit
constexpr int DOUBLE_BIAS = 1023;
constexpr int TRIG_LIMIT_EXPONENT = 63;  // 2^63 radians and more have no sine or cosine
constexpr std::uint64_t TOP_BIT = std::uint64_t{1} << 63;

// std::countl_zero takes no unsigned __int128 in standard C++20: count on the two halves.
int leadingZeros(u128 x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high ? __builtin_clzll(high) : 64 + __builtin_clzll(static_cast<std::uint64_t>(x));
}

std::uint64_t high(u128 x) { return static_cast<std::uint64_t>(x >> 64); }
std::uint64_t low(u128 x) { return static_cast<std::uint64_t>(x); }

// The upper 128 bits of the 256-bit product a * b.
u128 multiplyHigh(u128 a, u128 b) {
    const u128 lowLow = u128{low(a)} * low(b);
    const u128 highLow = u128{high(a)} * low(b);
    const u128 lowHigh = u128{low(a)} * high(b);
    const u128 middle = (lowLow >> 64) + low(highLow) + low(lowHigh);
    return u128{high(a)} * high(b) + high(highLow) + high(lowHigh) + (middle >> 64);
}

bool magnitudeLess(ExtendedReal a, ExtendedReal b) {
    if (a.isZero() || b.isZero()) return !b.isZero() && a.isZero();
    return a.exponent != b.exponent ? a.exponent < b.exponent : a.significand < b.significand;
}

// a + b for operands of any sign. The larger magnitude's significand goes to bits 63..126 and
// the smaller one is shifted under it; bits shifted out are jammed into bit 0, which leaves the
// sum odd, so it lands on no rounding boundary and rounds as the exact sum would.
ExtendedReal addSigned(ExtendedReal a, ExtendedReal b) {
    if (a.isZero() && b.isZero()) {
        ExtendedReal zero;
        zero.negative = a.negative && b.negative;
        return zero;
    }
    if (b.isZero()) return a;
    if (a.isZero()) return b;
    if (magnitudeLess(a, b)) std::swap(a, b);
    const int shift = a.exponent - b.exponent;
    const u128 larger = u128{a.significand} << 63;
    u128 smaller = u128{b.significand} << 63;
    if (shift >= 127) {
        smaller = 1;
    } else if (shift > 0) {
        const bool lost = (smaller & ((u128{1} << shift) - 1)) != 0;
        smaller = smaller >> shift | u128{lost};
    }
    const u128 sum = a.negative == b.negative ? larger + smaller : larger - smaller;
    if (sum == 0) return ExtendedReal();  // x - x is +0
    return roundToExtended(a.negative, sum, a.exponent - 126, false);
}

// Coefficients of the sine's and the cosine's series in 0.127 fixed point (2^127 is 1):
// 1/(2n+1)! and 1/(2n)!, each rounded to nearest. For |r| <= pi/4 the terms left out are below
// 2^-128.
constexpr int SINE_TERMS = 17;
constexpr int COSINE_TERMS = 18;
constexpr u128 ONE_Q127 = u128{1} << 127;

constexpr u128 reciprocalFactorial(int n) {
    u128 factorial = 1;
    for (int i = 2; i <= n; ++i) factorial *= static_cast<unsigned>(i);
    return (ONE_Q127 + factorial / 2) / factorial;
}

template <int TERMS>
constexpr std::array<u128, TERMS> seriesCoefficients(int first) {
    std::array<u128, TERMS> c{};
    for (int n = 0; n < TERMS; ++n) c[n] = n == 0 && first == 0 ? ONE_Q127 : reciprocalFactorial(2 * n + first);
    return c;
}

constexpr std::array<u128, SINE_TERMS> SINE_SERIES = seriesCoefficients<SINE_TERMS>(1);
constexpr std::array<u128, COSINE_TERMS> COSINE_SERIES = seriesCoefficients<COSINE_TERMS>(0);

// sum of (-1)^n c[n] z^n by Horner's rule, z in 0.127 fixed point; every partial sum stays
// between 0 and c[n], since each term is smaller than the one before.
template <std::size_t TERMS>
u128 alternatingSeries(const std::array<u128, TERMS>& c, u128 z) {
    u128 sum = c[TERMS - 1];
    for (std::size_t n = TERMS - 1; n-- > 0;) sum = c[n] - (multiplyHigh(z, sum) << 1);
    return sum;
}

// 2/pi in 384 bits after the point, most significant word first: 0.63661977236758134308.
constexpr std::uint64_t TWO_OVER_PI[6] = {0xa2f9836e4e441529, 0xfc2757d1f534ddc0, 0xdb6295993c439041,
                                          0xfe5163abdebbc561, 0xb7246e3a424dd2e0, 0x06492eea09d1921c};
// pi/2 in 1.127 fixed point: 1.57079632679489661923.
constexpr u128 HALF_PI = u128{0xc90fdaa22168c234} << 64 | 0xc4c6628b80dc1cd1;

// A reduced angle r = (-1)^negative * magnitude * 2^(exponent - 127), |r| <= pi/4, with the
// magnitude's top bit set (or 0), and the quadrant: the angle was r + quadrant * pi/2 (mod 2 pi).
struct ReducedAngle {
    u128 magnitude = 0;
    int exponent = 0;
    bool negative = false;
    unsigned quadrant = 0;
};

// |x| = m * 2^(e - 63) with e in -1..62: |x| * 2/pi in fixed point from the 64 x 384-bit product
// (448 bits, the point 447 - e bits up), moved up e + 1 bits so that the point sits on top of its
// seven words. Its integer part rounded to nearest is the quadrant count k; the rest f, between
// -1/2 and 1/2, times pi/2, is r. The product is exact but for 2/pi's bits left out: below
// 2^63 * 2^-384 = 2^-321 in f. No 64-bit argument comes nearer a multiple of pi/2 than
// |f| = 2^-69.2 (for each e, the continued fraction of 2^(e-63) * 2/pi: no m below 2^64 comes
// nearer an integer than its last convergent below 2^64 does; the nearest is m =
// 17388788550125007235 at e = 34), so f keeps more than 250 good bits, of which 128 are taken.
ReducedAngle reduceLarge(std::uint64_t m, int e) {
    std::uint64_t product[7] = {};  // most significant word first
    for (int i = 5; i >= 0; --i) {
        const u128 part = u128{m} * TWO_OVER_PI[i] + product[i + 1];
        product[i + 1] = low(part);
        product[i] = high(part);
    }
    const int shift = e + 1;
    const std::uint64_t whole = shift == 0 ? 0 : product[0] >> (64 - shift);
    std::uint64_t fraction[7];
    for (int i = 0; i < 7; ++i)
        fraction[i] = shift == 0 ? product[i] : product[i] << shift | (i < 6 ? product[i + 1] >> (64 - shift) : 0);
    ReducedAngle r;
    r.quadrant = static_cast<unsigned>(whole & 3);
    if (fraction[0] & TOP_BIT) {  // half or more: the next multiple of pi/2 is nearer
        r.quadrant = (r.quadrant + 1) & 3;
        r.negative = true;
        std::uint64_t carry = 1;  // 1 - fraction: its two's complement
        for (int i = 6; i >= 0; --i) {
            fraction[i] = ~fraction[i] + carry;
            carry = carry && fraction[i] == 0;
        }
    }
    int first = 0;
    while (first < 7 && fraction[first] == 0) ++first;
    if (first == 7) return r;  // no 64-bit argument but 0 is a multiple of pi/2
    const int zeros = __builtin_clzll(fraction[first]);
    auto word = [&](int i) { return i < 7 ? fraction[i] : std::uint64_t{0}; };
    const u128 top = u128{word(first)} << 64 | word(first + 1);
    const u128 leading = zeros == 0 ? top : top << zeros | word(first + 2) >> (64 - zeros);
    const int lead = 447 - 64 * first - zeros;  // the leading one's place in the 448-bit fraction
    // |r| = leading * 2^(lead - 127 - 448) * pi/2
    u128 angle = multiplyHigh(leading, HALF_PI);  // leading * pi/2 * 2^-128
    int exponent = lead - 447;
    if (!(angle >> 127)) {
        angle <<= 1;
        exponent -= 1;
    }
    r.magnitude = angle;
    r.exponent = exponent;
    return r;
}

ReducedAngle reduce(ExtendedReal x) {
    if (x.exponent >= TRIG_LIMIT_EXPONENT) runtimeError(ERROR_INVALID_OPERATION);
    if (x.exponent < -1) {  // below 1/2 the angle is its own reduction
        ReducedAngle r;
        r.magnitude = u128{x.significand} << 64;
        r.exponent = x.exponent;
        return r;
    }
    return reduceLarge(x.significand, x.exponent);
}

// The fast path's error bound, in units u = 2^-127 (the 0.127 and 1.127 fixed points):
// - r: relative error below 2^-125.4 = 3u: f cut to 128 bits from its leading one (2^-127),
//   pi/2 cut (2^-127.6), the product cut (one unit of at least 2^126.6: 2^-126.6), 2/pi's own
//   cut (2^-321 against |f| >= 2^-69.2); none for |x| below 1/2, which is r itself.
// - z = r^2: within 5.7u: 2u from its two cuts, and twice r's relative error times z <= 0.62.
// - each series: a coefficient within u/2 and each cut product doubled within 2u, carried on
//   through the terms times z <= (pi/4)^2 < 0.62: 2.5u / 0.38 < 6.6u; z's error moves the sine's
//   series by at most 5.7u/6 and the cosine's by 5.7u/2: 7.6u and 9.5u in all. The terms left
//   out are below 2^-145.
// - sine = r times its series (at least 0.9), cut once (one unit of at least 0.9 * 2^126): a
//   relative 3u + 7.6u/0.9 + 2.2u < 13.7u, so normalized to 128 bits it is within 28 units of
//   its last bit; the cosine's series, at least 0.7, doubled to 128 bits, within 19 units.
// So each is trusted to round as the true value does unless the 64 bits below its significand
// lie within FAST_ERROR (the 28 units, with room) of the half-way point 2^63.
constexpr std::uint64_t FAST_ERROR = 64;

bool nearHalfway(u128 bits) {
    const std::uint64_t rest = low(bits << leadingZeros(bits));
    const std::uint64_t distance = rest > TOP_BIT ? rest - TOP_BIT : TOP_BIT - rest;
    return distance <= FAST_ERROR;
}

// sin r and cos r, each rounded to 64 bits; false when either lies too near a half-way point.
bool sineCosineOfReduced(const ReducedAngle& r, SineCosine& result) {
    // z = r^2 in 0.127 fixed point
    const int square = 2 * r.exponent + 1;  // r^2 = (m*m >> 128) * 2^(square - 127)
    const u128 z = square <= -128 ? 0 : multiplyHigh(r.magnitude, r.magnitude) >> -square;
    const u128 sineBits = multiplyHigh(r.magnitude, alternatingSeries(SINE_SERIES, z));
    const u128 cosineBits = alternatingSeries(COSINE_SERIES, z);
    result.sine = roundToExtended(r.negative, sineBits, r.exponent - 126, false);
    result.cosine = roundToExtended(false, cosineBits, -127, false);
    return !nearHalfway(sineBits) && !nearHalfway(cosineBits);
}

// Correctly rounded to 64 bits: the fast path where its result is sure to round as the true
// value does, the exact slow path where it is not.
SineCosine sineCosine(ExtendedReal x) {
    if (x.isZero()) return {x, ExtendedReal(1)};
    const ReducedAngle r = reduce(x);
    SineCosine reduced{ExtendedReal(), ExtendedReal(1)};
    if (r.magnitude != 0 && !sineCosineOfReduced(r, reduced)) return exactSineCosine(x);
    return inQuadrant(reduced, r.quadrant, x.negative);
}

}  // namespace

ExtendedReal roundToExtended(bool negative, u128 bits, int scale, bool sticky) {
    ExtendedReal x;
    x.negative = negative;
    if (bits == 0) return x;
    const int zeros = leadingZeros(bits);
    bits <<= zeros;
    scale -= zeros;
    std::uint64_t significand = high(bits);
    const std::uint64_t rest = low(bits);
    const bool up = rest > TOP_BIT || (rest == TOP_BIT && (sticky || (significand & 1)));
    if (up && ++significand == 0) {
        significand = TOP_BIT;
        ++scale;
    }
    x.significand = significand;
    x.exponent = scale + 127;
    return x;
}

// Works on the bits of the extended value: its 64-bit significand is cut to 40 bits in one
// addition, which a store does for every step of the calculation.
double storeReal(ExtendedReal x) {
    if (x.isZero() || x.exponent < SMALLEST_EXPONENT) return 0.0;
    std::uint64_t significand = x.significand;
    int exponent = x.exponent;
    // Half of the last kept bit, added to the magnitude, rounds halves away from zero.
    const std::uint64_t rounded = significand + (std::uint64_t{1} << (DROPPED_BITS - 1));
    if (rounded < significand) {  // carried out of the top bit: the next power of two
        significand = TOP_BIT;
        ++exponent;
    } else {
        significand = rounded & ~((std::uint64_t{1} << DROPPED_BITS) - 1);
    }
    if (exponent >= OVERFLOW_EXPONENT) runtimeError(ERROR_OVERFLOW);
    const std::uint64_t sign = x.negative ? TOP_BIT : 0;
    const std::uint64_t bits =
        sign | std::uint64_t(exponent + DOUBLE_BIAS) << 52 | (significand >> 11 & ((std::uint64_t{1} << 52) - 1));
    return __builtin_bit_cast(double, bits);
}

Real::Real(ExtendedReal e) : v_(storeReal(e)) {}

Real& Real::operator=(ExtendedReal e) {
    v_ = storeReal(e);
    return *this;
}

ExtendedReal operator+(ExtendedReal a, ExtendedReal b) { return addSigned(a, b); }

ExtendedReal operator-(ExtendedReal a, ExtendedReal b) { return addSigned(a, -b); }

ExtendedReal operator*(ExtendedReal a, ExtendedReal b) {
    const bool negative = a.negative != b.negative;
    return roundToExtended(negative, u128{a.significand} * b.significand, a.exponent + b.exponent - 126, false);
}

// The quotient of the significands with the dividend moved up 64 bits has 64 or 65 bits; one
// more from the remainder when it has 64, and whether anything is left, round it.
ExtendedReal operator/(ExtendedReal a, ExtendedReal b) {
    if (b.isZero()) runtimeError(a.isZero() ? ERROR_INVALID_OPERATION : ERROR_DIVISION_BY_ZERO);
    const bool negative = a.negative != b.negative;
    if (a.isZero()) {
        ExtendedReal zero;
        zero.negative = negative;
        return zero;
    }
    const u128 dividend = u128{a.significand} << 64;
    u128 quotient = dividend / b.significand;
    u128 remainder = dividend % b.significand;
    int scale = a.exponent - b.exponent - 64;
    if (!(quotient >> 64)) {
        remainder <<= 1;
        const bool bit = remainder >= b.significand;
        if (bit) remainder -= b.significand;
        quotient = quotient << 1 | u128{bit};
        --scale;
    }
    return roundToExtended(negative, quotient, scale, remainder != 0);
}

bool operator==(ExtendedReal a, ExtendedReal b) {
    if (a.isZero() || b.isZero()) return a.isZero() && b.isZero();
    return a.negative == b.negative && a.exponent == b.exponent && a.significand == b.significand;
}

bool operator<(ExtendedReal a, ExtendedReal b) {
    if (a == b) return false;
    const bool aBelowZero = a.negative && !a.isZero(), bBelowZero = b.negative && !b.isZero();
    if (aBelowZero != bBelowZero) return aBelowZero;
    return aBelowZero ? magnitudeLess(b, a) : magnitudeLess(a, b);
}

bool nearestInteger(ExtendedReal x, std::int64_t& result) {
    result = 0;
    if (x.isZero() || x.exponent < -1) return true;  // below 1/2
    if (x.exponent >= 63) {                          // only -2^63 fits
        if (!(x.negative && x.exponent == 63 && x.significand == TOP_BIT)) return false;
        result = INT64_MIN;
        return true;
    }
    const int fractionBits = 63 - x.exponent;  // 1..64
    const std::uint64_t half = std::uint64_t{1} << (fractionBits - 1);
    std::uint64_t whole = fractionBits == 64 ? 0 : x.significand >> fractionBits;
    const std::uint64_t rest = fractionBits == 64 ? x.significand : x.significand & ((half << 1) - 1);
    if (rest > half || (rest == half && (whole & 1))) ++whole;
    if (whole > TOP_BIT || (whole == TOP_BIT && !x.negative)) return false;
    result = x.negative ? static_cast<std::int64_t>(std::uint64_t{0} - whole) : static_cast<std::int64_t>(whole);
    return true;
}

// A first guess at the root of an n of 127 or 128 bits, good to about 30 bits: n is about
// word * 2^64 with its top word in [2^62, 2^64), whose root comes from an 8-bit table (within
// 2^-8) and two Newton steps in 64 bits (2^-17, then 2^-31 with the truncations).
std::uint64_t squareRootGuess(u128 n) {
    // sqrt((i + 1/2) * 2^56) for the leading byte i of the word, below 2^32
    static constexpr auto TABLE = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint64_t i = 64; i < 256; ++i) {
            const std::uint64_t square = (2 * i + 1) << 55;
            std::uint64_t root = 0;
            for (int bit = 31; bit >= 0; --bit) {
                const std::uint64_t next = root | std::uint64_t{1} << bit;
                if (next * next <= square) root = next;
            }
            t[i] = static_cast<std::uint32_t>(root);
        }
        return t;
    }();
    const std::uint64_t word = high(n);
    std::uint64_t root = TABLE[word >> 56];
    root = (root + word / root) >> 1;
    root = (root + word / root) >> 1;
    return root << 32;
}

// The exact integer square root of the significand moved up 63 or 64 bits (so the exponent
// halves), from a first guess that one Newton step and a check make exact; the true root is
// above the half-way point exactly when the remainder exceeds the root.
ExtendedReal SQRT(ExtendedReal x) {
    if (x.negative && !x.isZero()) runtimeError(ERROR_INVALID_OPERATION);
    if (x.isZero()) return x;
    const int power = x.exponent - 63;  // x = significand * 2^power
    const int shift = (power - 64) % 2 == 0 ? 64 : 63;
    const u128 n = u128{x.significand} << shift;
    std::uint64_t root = squareRootGuess(n);
    root = static_cast<std::uint64_t>((u128{root} + n / root) >> 1);
    while (u128{root} * root > n) --root;
    while (root != ~std::uint64_t{0} && u128{root + 1} * (root + 1) <= n) ++root;
    const u128 remainder = n - u128{root} * root;
    return roundToExtended(false, u128{root} << 1 | u128{remainder > root}, (power - shift) / 2 - 1, remainder != 0);
}

ExtendedReal SIN(ExtendedReal radians) { return sineCosine(radians).sine; }

ExtendedReal COS(ExtendedReal radians) { return sineCosine(radians).cosine; }

SineCosine SINCOS(ExtendedReal radians) { return sineCosine(radians); }
