#pragma once
// Inside the numbers: sine and cosine in fixed point of 2, 4 or 8 64-bit words, one reduction and
// one pair of series at each width. SINCOS takes 2 words (128 bits) and goes on to 4 and then 8
// only for a result too near a rounding boundary at 64 bits for the narrower width to settle; the
// tests check each width alone.
#include "console/numbers/real.h"

// sin x and cos x, each rounded to 64 bits, for x non-zero and below 2^63 in magnitude; false when
// either lies too near a half-way point for the error bound of this width to settle its rounding.
bool sineCosineInWords(int words, ExtendedReal x, SineCosine& result);
