#include "console/graphics/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "console/graphics/font8x8.h"

namespace {

// Division rounding down and up, for a positive divisor.
long long floorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
long long ceilDiv(long long a, long long b) { return -floorDiv(-a, b); }

void plot(Canvas& canvas, long long x, long long y, int colour) {
    if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) return;
    canvas.pixel[y][x] = static_cast<std::uint8_t>(colour & 15);
}

// A line walked along its longer ("major") axis: step i, 0..steps, moves the major coordinate by
// one and the minor one by offset(i) = floor((2 i rise + steps) / (2 steps)), i.e. i * rise / steps
// rounded half up. Both are monotonic in i, so the steps that land on the picture form one range
// that follows from the bounds directly.
struct Walk {
    long long major0, majorSign, minor0, minorSign;
    long long steps, rise;  // steps >= rise >= 0

    long long offset(long long i) const { return steps == 0 ? 0 : (2 * i * rise + steps) / (2 * steps); }

    // The steps whose major coordinate lies in [lo, hi].
    void limitMajor(long long lo, long long hi, long long& first, long long& last) const {
        if (majorSign > 0) {
            first = std::max(first, lo - major0);
            last = std::min(last, hi - major0);
        } else {
            first = std::max(first, major0 - hi);
            last = std::min(last, major0 - lo);
        }
    }

    // The steps whose minor coordinate lies in [lo, hi].
    void limitMinor(long long lo, long long hi, long long& first, long long& last) const {
        // The offsets that are allowed, whichever way the minor axis runs.
        const long long low = minorSign > 0 ? lo - minor0 : minor0 - hi;
        const long long high = minorSign > 0 ? hi - minor0 : minor0 - lo;
        if (rise == 0) {
            if (low > 0 || high < 0) last = first - 1;
            return;
        }
        // offset(i) >= low  <=>  2 i rise + steps >= 2 steps low
        first = std::max(first, ceilDiv(2 * steps * low - steps, 2 * rise));
        // offset(i) <= high <=>  2 i rise + steps < 2 steps (high + 1)
        last = std::min(last, ceilDiv(2 * steps * (high + 1) - steps, 2 * rise) - 1);
    }
};

}  // namespace

void clearCanvas(Canvas& canvas) { std::memset(canvas.pixel, 0, sizeof canvas.pixel); }

void drawLine(Canvas& canvas, int x1, int y1, int x2, int y2, const Pen& pen) {
    const long long dx = static_cast<long long>(x2) - x1;
    const long long dy = static_cast<long long>(y2) - y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const Walk walk = xMajor ? Walk{x1, dx < 0 ? -1 : 1, y1, dy < 0 ? -1 : 1, std::llabs(dx), std::llabs(dy)}
                             : Walk{y1, dy < 0 ? -1 : 1, x1, dx < 0 ? -1 : 1, std::llabs(dy), std::llabs(dx)};
    const long long majorSize = xMajor ? SCREEN_WIDTH : SCREEN_HEIGHT;
    const long long minorSize = xMajor ? SCREEN_HEIGHT : SCREEN_WIDTH;
    const int side = pen.width > 1 ? pen.width / 2 : 0;  // pixels beside the line on each side

    long long first = 0, last = walk.steps;
    walk.limitMajor(0, majorSize - 1, first, last);
    walk.limitMinor(-side, minorSize - 1 + side, first, last);

    for (long long i = first; i <= last; ++i) {
        if (pen.dashed && i % DASH_PERIOD >= DASH_LENGTH) continue;
        const long long major = walk.major0 + walk.majorSign * i;
        const long long minor = walk.minor0 + walk.minorSign * walk.offset(i);
        for (long long across = -side; across <= side; ++across) {
            if (xMajor) {
                plot(canvas, major, minor + across, pen.colour);
            } else {
                plot(canvas, minor + across, major, pen.colour);
            }
        }
    }
}

void drawText(Canvas& canvas, int x, int y, std::string_view text, int colour) {
    long long left = x;
    for (const char character : text) {
        if (left >= SCREEN_WIDTH) break;
        if (left + GLYPH_SIZE > 0) {
            const Glyph& glyph = glyphOf(static_cast<unsigned char>(character));
            for (int row = 0; row < GLYPH_SIZE; ++row) {
                for (int column = 0; column < GLYPH_SIZE; ++column) {
                    if (glyph[row] & (0x80 >> column))
                        plot(canvas, left + column, static_cast<long long>(y) + row, colour);
                }
            }
        }
        left += GLYPH_SIZE;
    }
}
