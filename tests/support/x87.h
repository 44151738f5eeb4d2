#pragma once
// The x86-64 build's long double, the x87's extended precision, and the program's ExtendedReal
// hold the same values: 64-bit significands. Tests on that build give their cases as long double
// literals and check the software arithmetic against the x87's own, bit for bit. Where long double
// is wider (binary128), fromX87 keeps the top 64 bits of the significand, which is exact for the
// whole numbers that a benchmark's inputs are.
#include <cmath>
#include <cstdint>

#include "console/numbers/real.h"

inline ExtendedReal fromX87(long double x) {
    ExtendedReal e;
    e.negative = std::signbit(x);
    if (x == 0) return e;
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(x), &exponent);  // in [1/2, 1)
    e.significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    e.exponent = exponent - 1;
    return e;
}

inline long double toX87(ExtendedReal e) {
    const long double magnitude = std::ldexp(static_cast<long double>(e.significand), e.exponent - 63);
    return e.negative ? -magnitude : magnitude;
}
