#pragma once
// The platform geometry: from the seven inputs of ONTWERP to its three sector diameters, the
// sector parts, their chords and the lengths the side view draws.

// Degrees to radians: divide by 180/pi.
constexpr long double DEGREE = 57.295779513082320880L;

void BEREKENSECTORS();
