#pragma once
// Number text: a real in fixed notation with `decimals` decimals, the exact binary value rounded
// half away from zero, "-" for every negative value (also "-0.00"), blanks in front up to `width`
// and never cut. A magnitude of 10^36 or more is written in the 26-character exponent form:
// blank or "-", one digit, ".", 17 digits, "E", sign, four digits.
// The digits come from integer arithmetic on the double's bits, for every finite double.
#include <string>

// The most decimals a text is asked for (the report uses 2); more is std::invalid_argument, as
// is a negative count. The bound keeps the scaled value within the digits' fixed store.
constexpr int MAX_DECIMALS = 100;

std::string numberText(double value, int width, int decimals);
