#include "console/graphics/palette.h"

namespace {

constexpr Rgb PALETTE[PALETTE_SIZE] = {
    {0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},    // black, blue, green, cyan
    {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},  // red, magenta, brown, light gray
    {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},   // dark gray and the bright forms
    {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255},  // ... yellow, white
};

}  // namespace

Rgb paletteColour(int index) { return PALETTE[index & (PALETTE_SIZE - 1)]; }
