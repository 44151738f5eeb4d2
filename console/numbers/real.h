#pragma once
// Room console/numbers, the stored reals, the number text and the reading of numbers. Outside it, include only:
// real.h number_text.h number_reading.h.
// The design's real numbers. A Real holds a value with a 40-bit significand and an 8-bit exponent
// range (2^-128 up to just below 2^127, and zero). A calculation step is worked out in an
// ExtendedReal, the x87 extended precision, from the stored operands, and rounded once when it is
// stored in a Real.
// Division, square root, sine and cosine check their operands here, so a step reads as its formula.

struct ExtendedReal {
    long double v;
    constexpr ExtendedReal(long double value) : v(value) {}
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
double storeReal(long double x);

inline ExtendedReal operator+(ExtendedReal a, ExtendedReal b) { return a.v + b.v; }
inline ExtendedReal operator-(ExtendedReal a, ExtendedReal b) { return a.v - b.v; }
inline ExtendedReal operator-(ExtendedReal a) { return -a.v; }
inline ExtendedReal operator*(ExtendedReal a, ExtendedReal b) { return a.v * b.v; }
// A non-zero number divided by zero is error 200; zero divided by zero is error 207.
ExtendedReal operator/(ExtendedReal a, ExtendedReal b);

// The square root of a negative number is error 207.
ExtendedReal SQRT(ExtendedReal x);
// An argument of 2^63 radians or more in magnitude has no sine or cosine: error 207.
ExtendedReal SIN(ExtendedReal radians);
ExtendedReal COS(ExtendedReal radians);
