#pragma once
// The graphics screen of the side view: 640 by 480 pixels in the 16 colours, lines solid or
// dashed, 1 or 3 pixels wide, and text in the 8 by 8 font. Shown in a window of its own.
#include <cstdint>
#include <string_view>

#include "console/codes/colours.h"

// Driver and mode: DETECT asks for the best the display offers; the window is VGA, VGAHI.
constexpr std::int16_t DETECT = 0;
constexpr std::int16_t VGA = 9;
constexpr std::int16_t VGAHI = 2;

// GRAPHRESULT codes.
constexpr int GROK = 0;
constexpr int GRNOINITGRAPH = -1;   // drawing without an open screen
constexpr int GRNOTDETECTED = -2;   // no display, or no window could be opened on it
constexpr int GRFILENOTFOUND = -3;  // the graphics library (SDL2) is not installed

// Line styles and thicknesses.
constexpr int SOLIDLN = 0;
constexpr int DASHEDLN = 3;
constexpr int NORMWIDTH = 1;
constexpr int THICKWIDTH = 3;

// Opens the graphics screen, black, drawing colour WHITE, solid thin lines. The path would name
// where driver files are looked for; the window's library is found by the system's loader only,
// never in a directory given here or in the current one. On success driver and mode come back
// as VGA and VGAHI; on failure driver holds the GRAPHRESULT code.
void INITGRAPH(std::int16_t& driver, std::int16_t& mode, std::string_view path);

// The status of the last graphics operation, 0 for success; reading it resets it to 0.
int GRAPHRESULT();

void SETCOLOR(int colour);
// style SOLIDLN or DASHEDLN; the pattern counts only for a user-defined style, which there is not.
void SETLINESTYLE(int style, unsigned pattern, int thickness);
void LINE(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void OUTTEXTXY(std::int16_t x, std::int16_t y, std::string_view text);

// Closes the window and lets go of the display; the next INITGRAPH opens it anew.
void CLOSEGRAPH();
