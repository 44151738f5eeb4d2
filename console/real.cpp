/*
 * Rounds extended-precision values to a 40-bit significand as they enter a Real, and turns invalid
 * operands into run-time errors. Division and the functions return their results as Ext without
 * that rounding.
 */
#include "console/real.h"

#include <cmath>

#include "console/failure.h"

namespace {

constexpr int SIGNIFICAND_BITS = 40;
const long double SMALLEST = std::ldexp(1.0L, -128);
const long double TOO_LARGE = std::ldexp(1.0L, 127);
const long double TRIG_LIMIT = std::ldexp(1.0L, 63);

}  // namespace

double storeReal(long double x) {
    if (std::isnan(x)) runtimeError(ERROR_INVALID_OPERATION);
    if (std::isinf(x)) runtimeError(ERROR_OVERFLOW);
    if (std::fabs(x) < SMALLEST) return 0.0;
    int exponent = 0;
    const long double fraction = std::frexp(x, &exponent);  // 0.5 <= |fraction| < 1
    // Scaling by 2^40 puts the kept bits before the point. For 5, frexp gives 0.625 and 3; 0.625 *
    // 2^40 is whole, and scaling by 2^(3-40) gives 5 again.
    const long double significand = std::round(std::ldexp(fraction, SIGNIFICAND_BITS));
    const long double rounded = std::ldexp(significand, exponent - SIGNIFICAND_BITS);
    // Tested after rounding, which can carry a value just below 2^127 up to it.
    if (std::fabs(rounded) >= TOO_LARGE) runtimeError(ERROR_OVERFLOW);
    return static_cast<double>(rounded);
}

Real::Real(Ext e) : v_(storeReal(e.v)) {}

Real& Real::operator=(Ext e) {
    v_ = storeReal(e.v);
    return *this;
}

Ext operator/(Ext a, Ext b) {
    if (b.v == 0) runtimeError(a.v == 0 ? ERROR_INVALID_OPERATION : ERROR_DIVISION_BY_ZERO);
    return a.v / b.v;
}

Ext SQRT(Ext x) {
    if (x.v < 0) runtimeError(ERROR_INVALID_OPERATION);
    return std::sqrt(x.v);
}

Ext SIN(Ext radians) {
    // Written as a negated "less than" so that NaN is refused too.
    if (!(std::fabs(radians.v) < TRIG_LIMIT)) runtimeError(ERROR_INVALID_OPERATION);
    return std::sin(radians.v);
}

Ext COS(Ext radians) {
    if (!(std::fabs(radians.v) < TRIG_LIMIT)) runtimeError(ERROR_INVALID_OPERATION);
    return std::cos(radians.v);
}
