#pragma once
// The motor drive: what the drive must do for the drive-arm sector to follow the sky.

// Centimetres to millimetres, the circumference's pi, and the minutes of one turn of the sky.
constexpr long double CM_TO_MM = 10;
constexpr long double PI_DRIVE = 3.1415927L;
constexpr long double SKY_TURN_MINUTES = 1436;

// The five drive results from SECTOR_AANDRIJFARM and the three drive inputs.
void computeDrive();

// The drive dialogue: asks the three drive inputs, then computes the results.
void STAPPENMOTOR();
