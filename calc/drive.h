#pragma once
// The motor drive: what the drive must do for the drive-arm sector to follow the sky.

#include "console/numbers/real.h"

// Centimetres to millimetres, the circumference's pi, and the minutes of one turn of the sky.
constexpr ExtendedReal CM_TO_MM = 10;
// 3.1415927 rounded to 64 bits: 3.14159269999999999994
constexpr ExtendedReal PI_DRIVE = ExtendedReal::fromBits(false, 1, 0xc90fdad3f68cb9b7);
constexpr ExtendedReal SKY_TURN_MINUTES = 1436;

// The five drive results from SECTOR_AANDRIJFARM and the three drive inputs.
void computeDrive();

// The drive dialogue: asks the three drive inputs, then computes the results.
void STAPPENMOTOR();
