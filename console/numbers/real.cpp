#include "console/numbers/real.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "console/run/failure.h"

namespace {

constexpr int SIGNIFICAND_BITS = 40;
constexpr int DROPPED_BITS = 64 - SIGNIFICAND_BITS;
constexpr int SMALLEST_EXPONENT = -128;  // below 2^-128 a stored real is 0
constexpr int OVERFLOW_EXPONENT = 127;   // 2^127 and more do not fit
constexpr int EXTENDED_BIAS = 16383;
constexpr int DOUBLE_BIAS = 1023;
const long double TRIG_LIMIT = std::ldexp(1.0L, 63);

}  // namespace

// Works on the bits of the extended value: its 64-bit significand, with the integer bit shown,
// is cut to 40 bits in one addition, which a store does for every step of the calculation.
double storeReal(long double x) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    int exponent = 0;  // |x| = significand * 2^(exponent - 63)
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        std::memcpy(&significand, &x, sizeof significand);
        std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + sizeof significand,
                    sizeof signAndExponent);
        const int biased = signAndExponent & 0x7fff;
        if (biased == 0x7fff) runtimeError(significand << 1 ? ERROR_INVALID_OPERATION : ERROR_OVERFLOW);
        exponent = biased - EXTENDED_BIAS;
        if (biased == 0 || exponent < SMALLEST_EXPONENT) return 0.0;
    } else {
        // TEMPORARY until the software extended real: a wider long double rounded to 64 bits.
        if (std::isnan(x)) runtimeError(ERROR_INVALID_OPERATION);
        if (std::isinf(x)) runtimeError(ERROR_OVERFLOW);
        if (x == 0) return 0.0;
        int e = 0;
        const long double m = std::frexp(std::fabs(x), &e);
        long double scaled = std::nearbyint(std::ldexp(m, 64));
        if (scaled >= std::ldexp(1.0L, 64)) {
            scaled = std::ldexp(1.0L, 63);
            ++e;
        }
        significand = static_cast<std::uint64_t>(scaled);
        exponent = e - 1;
        signAndExponent = x < 0 ? 0x8000 : 0;
        if (exponent < SMALLEST_EXPONENT) return 0.0;
    }

    // Half of the last kept bit, added to the magnitude, rounds halves away from zero.
    const std::uint64_t rounded = significand + (std::uint64_t{1} << (DROPPED_BITS - 1));
    if (rounded < significand) {  // carried out of the top bit: the next power of two
        significand = std::uint64_t{1} << 63;
        ++exponent;
    } else {
        significand = rounded & ~((std::uint64_t{1} << DROPPED_BITS) - 1);
    }
    if (exponent >= OVERFLOW_EXPONENT) runtimeError(ERROR_OVERFLOW);

    const std::uint64_t sign = signAndExponent & 0x8000 ? std::uint64_t{1} << 63 : 0;
    const std::uint64_t bits =
        sign | std::uint64_t(exponent + DOUBLE_BIAS) << 52 | (significand >> 11 & ((std::uint64_t{1} << 52) - 1));
    double stored = 0;
    std::memcpy(&stored, &bits, sizeof stored);
    return stored;
}

Real::Real(ExtendedReal e) : v_(storeReal(e.v)) {}

Real& Real::operator=(ExtendedReal e) {
    v_ = storeReal(e.v);
    return *this;
}

ExtendedReal operator/(ExtendedReal a, ExtendedReal b) {
    if (b.v == 0) runtimeError(a.v == 0 ? ERROR_INVALID_OPERATION : ERROR_DIVISION_BY_ZERO);
    return a.v / b.v;
}

ExtendedReal SQRT(ExtendedReal x) {
    if (x.v < 0) runtimeError(ERROR_INVALID_OPERATION);
    return std::sqrt(x.v);
}

ExtendedReal SIN(ExtendedReal radians) {
    if (!(std::fabs(radians.v) < TRIG_LIMIT)) runtimeError(ERROR_INVALID_OPERATION);
    return std::sin(radians.v);
}

ExtendedReal COS(ExtendedReal radians) {
    if (!(std::fabs(radians.v) < TRIG_LIMIT)) runtimeError(ERROR_INVALID_OPERATION);
    return std::cos(radians.v);
}
