#pragma once
// The slow path of sine and cosine: the same reduction and series as the fast path of real.cpp,
// in 256-bit fixed point (512 should 256 not settle the rounding), for the arguments whose fast
// result lies too near a rounding boundary at 64 bits to be trusted.
#include "console/numbers/real.h"

// x non-zero, |x| below 2^63.
SineCosine exactSineCosine(ExtendedReal x);

// sin and cos of x from those of its reduction r, where x = r + quadrant * pi/2 in magnitude.
inline SineCosine inQuadrant(SineCosine reduced, unsigned quadrant, bool negativeArgument) {
    SineCosine result;
    switch (quadrant) {
    case 0: result = {reduced.sine, reduced.cosine}; break;
    case 1: result = {reduced.cosine, -reduced.sine}; break;
    case 2: result = {-reduced.sine, -reduced.cosine}; break;
    default: result = {-reduced.cosine, reduced.sine}; break;
    }
    if (negativeArgument) result.sine = -result.sine;
    return result;
}
