#pragma once
// The 8 by 8 pixel font of the graphics screen, drawn for this program: the printable ASCII
// characters, 5 pixels wide in the middle of their cell, capitals 7 rows high, descenders in the
// last row. Any other character is a blank cell.
#include <array>
#include <cstdint>

constexpr int GLYPH_SIZE = 8;

// One row a byte, top row first; the highest bit is the leftmost pixel.
using Glyph = std::array<std::uint8_t, GLYPH_SIZE>;

const Glyph& glyphOf(unsigned char character);
