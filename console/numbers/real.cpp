#include "console/numbers/real.h"

#include <array>
#include <utility>

#include "console/numbers/u128.h"
#include "console/run/failure.h"

namespace {

constexpr int SIGNIFICAND_BITS = 40;
constexpr int DROPPED_BITS = 64 - SIGNIFICAND_BITS;
constexpr int SMALLEST_EXPONENT = -128;  // below 2^-128 a stored real is 0
constexpr int OVERFLOW_EXPONENT = 127;   // 2^127 and more do not fit
constexpr int DOUBLE_BIAS = 1023;
constexpr std::uint64_t TOP_BIT = std::uint64_t{1} << 63;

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
