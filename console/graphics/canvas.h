#pragma once
// The graphics screen's picture: 640 by 480 pixels, each a palette index, drawn by our own lines
// and text. Whatever falls outside the picture is cut off.
#include <cstdint>
#include <string_view>

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;

struct Canvas {
    std::uint8_t pixel[SCREEN_HEIGHT][SCREEN_WIDTH];  // [y][x], 0 to 15
};

// The look of a line: its colour, solid or dashed, and 1 or 3 pixels wide.
struct Pen {
    int colour = 15;
    bool dashed = false;
    int width = 1;
};

// One dash period of a dashed line, counted from its first pixel: 10 pixels lit, 6 dark.
constexpr int DASH_PERIOD = 16;
constexpr int DASH_LENGTH = 10;

void clearCanvas(Canvas& canvas);

// A straight line from (x1, y1) to (x2, y2), both ends included, for coordinates in
// -32768..32767. Step i along the longer axis lights the pixel nearest the true line (a half
// rounds towards the far end); a wide line adds the pixels beside it across the longer axis.
// Only the steps that can reach the picture are walked, so a long line far off it costs nothing.
void drawLine(Canvas& canvas, int x1, int y1, int x2, int y2, const Pen& pen);

// Text in the 8 by 8 font, left to right, the top left corner of its first character at (x, y).
void drawText(Canvas& canvas, int x, int y, std::string_view text, int colour);
