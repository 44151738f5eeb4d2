#pragma once
// The design's real numbers. A Real holds a value with a 40-bit significand and an 8-bit exponent
// range (2^-128 up to just below 2^127, and zero). A calculation step is worked out in an
// ExtendedReal from the stored operands, and rounded once when it is stored in a Real.
//
// The rule that gives the same bits on every processor and in WebAssembly: an ExtendedReal is a
// sign, a 64-bit significand and a wide exponent, the x87's extended precision without its
// exponent limits (which no step from stored operands comes near). Each of + - * / and the
// square root is worked out exactly in integers (unsigned __int128) and rounded once to 64 bits,
// to nearest with ties to even, as the x87 rounds; sine and cosine are correctly rounded to 64
// bits as well: worked out in 128-bit fixed point with a stated error bound, and in 256 or 512
// bits for a result too near a rounding boundary for that bound to settle. Nothing here uses the
// platform's long double or its maths library, so the results do not depend on either.
// Division, square root, sine and cosine check their operands here, so a step reads as its formula.
#include <bit>
#include <cstdint>

// value = (-1)^negative * significand * 2^(exponent - 63); the significand's top bit is set,
// except in a zero, whose significand is 0.
struct ExtendedReal {
    std::uint64_t significand = 0;
    std::int32_t exponent = 0;
    bool negative = false;

    constexpr ExtendedReal() = default;
    // Exact, as the x87 loads an integer or a double.
    constexpr ExtendedReal(int value) {
        if (value == 0) return;
        negative = value < 0;
        const std::uint64_t magnitude =
            negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        const int zeros = std::countl_zero(magnitude);
        significand = magnitude << zeros;
        exponent = 63 - zeros;
    }
    constexpr ExtendedReal(double value) {
        const auto bits = __builtin_bit_cast(std::uint64_t, value);
        negative = bits >> 63;
        const int biased = static_cast<int>(bits >> 52 & 0x7ff);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (biased == 0 && fraction == 0) return;
        if (biased == 0) {  // subnormal: its leading bit is somewhere in the fraction
            const int zeros = std::countl_zero(fraction);
            significand = fraction << zeros;
            exponent = -1074 + 63 - zeros;
        } else {
            significand = (fraction | std::uint64_t{1} << 52) << 11;
            exponent = biased - 1023;
        }
    }
    // A constant given by its bits.
    static constexpr ExtendedReal fromBits(bool negative, std::int32_t exponent, std::uint64_t significand) {
        ExtendedReal x;
        x.negative = negative;
        x.exponent = exponent;
        x.significand = significand;
        return x;
    }

    constexpr bool isZero() const { return significand == 0; }
};

class Real {
public:
    constexpr Real() = default;
    Real(ExtendedReal e);
    Real& operator=(ExtendedReal e);

    double value() const { return v_; }
    operator ExtendedReal() const { return ExtendedReal(v_); }

private:
    double v_ = 0.0;
};

// Rounds an extended value as a store does: 40 bits, to nearest, halves away from zero; below
// 2^-128 in magnitude it is 0 (one zero, never -0); 2^127 or more after rounding is error 205.
double storeReal(ExtendedReal x);

// The one rounding to 64 bits, to nearest with ties to even: the magnitude bits * 2^scale, plus
// something below them when `sticky` (never a tie then).
ExtendedReal roundToExtended(bool negative, unsigned __int128 bits, int scale, bool sticky);

ExtendedReal operator+(ExtendedReal a, ExtendedReal b);
ExtendedReal operator-(ExtendedReal a, ExtendedReal b);
ExtendedReal operator*(ExtendedReal a, ExtendedReal b);
inline ExtendedReal operator-(ExtendedReal a) {
    a.negative = !a.negative;
    return a;
}
// A non-zero number divided by zero is error 200; zero divided by zero is error 207.
ExtendedReal operator/(ExtendedReal a, ExtendedReal b);

// Ordered as the values are; +0 and -0 are equal.
bool operator==(ExtendedReal a, ExtendedReal b);
bool operator<(ExtendedReal a, ExtendedReal b);
inline bool operator>(ExtendedReal a, ExtendedReal b) { return b < a; }
inline bool operator<=(ExtendedReal a, ExtendedReal b) { return !(b < a); }
inline bool operator>=(ExtendedReal a, ExtendedReal b) { return !(a < b); }

// The integer nearest to x, a half going to the even neighbour, from all 64 bits; false when it
// lies outside the signed 64-bit range.
bool nearestInteger(ExtendedReal x, std::int64_t& result);

// The square root of a negative number is error 207.
ExtendedReal SQRT(ExtendedReal x);

// The sine and the cosine from one reduction of the angle (in sine_cosine.cpp). An argument of
// 2^63 radians or more in magnitude has no sine or cosine: error 207.
struct SineCosine {
    ExtendedReal sine, cosine;
};
SineCosine SINCOS(ExtendedReal radians);
