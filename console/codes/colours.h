#pragma once
// Indices of the 16-colour palette, shared by the text console and the graphics screen.
constexpr int BLACK = 0;
constexpr int BLUE = 1;
constexpr int GREEN = 2;
constexpr int CYAN = 3;
constexpr int RED = 4;
constexpr int MAGENTA = 5;
constexpr int BROWN = 6;
constexpr int LIGHTGRAY = 7;
constexpr int DARKGRAY = 8;
constexpr int YELLOW = 14;
constexpr int WHITE = 15;
