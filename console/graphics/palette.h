#pragma once
// The 16 colours of the graphics screen as red, green and blue: the usual palette of a 16-colour
// display, dark forms at 170, the bright ones lifted by 85, brown with its green halved.
#include <cstdint>

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr int PALETTE_SIZE = 16;

// The colour shown for a palette index; only the low four bits of the index count.
Rgb paletteColour(int index);
