#pragma once
// From centimetres to pixels: 4 pixels a centimetre, the ground under the middle of the platform
// at pixel (300, 400), x to the right (south), y downwards.
#include <cstdint>

#include "console/numbers/real.h"

// The integer nearest to v, a half going to the even neighbour (2.5 gives 2, -2.5 gives -2),
// rounded once from extended precision. Outside the signed 32-bit range: error 207.
std::int32_t nearest(ExtendedReal v);

// 300 + factor * nearest(x) and 400 - factor * nearest(y), formed exactly; a coordinate outside
// -32768..32767 is error 201. The drawing uses factor 4; the rocker box's notch also 2 and 24.
std::int16_t pixelX(int factor, ExtendedReal x);
std::int16_t pixelY(int factor, ExtendedReal y);

inline std::int16_t PIXX(ExtendedReal x) { return pixelX(4, x); }
inline std::int16_t PIXY(ExtendedReal y) { return pixelY(4, y); }
