#pragma once
// The platform geometry: from the seven inputs of ONTWERP to its three sector diameters, the
// sector parts, their chords and the lengths the side view draws.

#include "console/numbers/real.h"

// Degrees to radians: divide by 180/pi, 57.295779513082320880 rounded to 64 bits:
// 57.2957795130823208801.
constexpr ExtendedReal DEGREE = ExtendedReal::fromBits(false, 5, 0xe52ee0d31e0fbdc4);

void BEREKENSECTORS();
