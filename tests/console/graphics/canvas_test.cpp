/*
 * Tests the canvas drawing calls, the glyph table and the placement of the canvas in a window.
 * Drawing tests start from a cleared canvas, make one drawing call, then read the whole screen
 * back as a set of lit coordinates and compare it with an expected set, so a stray pixel fails as
 * surely as a missing one. Expected sets are written out by hand or, for lines cut by the screen
 * edges, come from a plain pixel-by-pixel walk. The placement tests compare numbers only and need
 * no canvas.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "console/graphics/canvas.h"
#include "console/graphics/canvas_placement.h"
#include "console/graphics/font8x8.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;  // (x, y) of every pixel that is not black

// Anything drawn in colour 0 is invisible here, so cases need a non-zero colour. The array is
// indexed row first, while the pairs hold x first.
Pixels litPixels(const Canvas& canvas) {
    Pixels lit;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            if (canvas.pixel[y][x] != 0) lit.insert({x, y});
    return lit;
}

// Both ends are included: row(3, 2, 6) holds five pixels.
Pixels row(int y, int fromX, int toX) {
    Pixels p;
    for (int x = fromX; x <= toX; ++x) p.insert({x, y});
    return p;
}

Pixels unite(std::initializer_list<Pixels> parts) {
    Pixels all;
    for (const Pixels& p : parts) all.insert(p.begin(), p.end());
    return all;
}

class CanvasTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no pixels carry over from one case to the
    // next.
    void SetUp() override { clearCanvas(*canvas); }
    std::unique_ptr<Canvas> canvas = std::make_unique<Canvas>();
};

struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
    Pen pen;
    Pixels lit;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type; without it a failure would show the struct as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class Lines : public CanvasTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(Lines, LightExactlyTheirPixels) {
    const LineCase& c = GetParam();
    drawLine(*canvas, c.x1, c.y1, c.x2, c.y2, c.pen);
    EXPECT_EQ(litPixels(*canvas), c.lit);
    // The set is ordered by x, then y, so this samples the leftmost pixel, the topmost among
    // equals. It needs a non-empty expected set; a line wholly off the screen belongs in the
    // Clipping cases.
    EXPECT_EQ(canvas->pixel[c.lit.begin()->second][c.lit.begin()->first], c.pen.colour);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Shapes, Lines,
    ::testing::Values(
        LineCase{"Horizontal", 2, 3, 6, 3, {4, false, 1}, row(3, 2, 6)},
        LineCase{"VerticalUpwards", 5, 7, 5, 3, {4, false, 1}, {{5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}}},
        // A half step rounds towards the far end.
        LineCase{"Shallow", 0, 0, 4, 2, {4, false, 1}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        LineCase{"Steep", 1, 1, 3, 6, {4, false, 1}, {{1, 1}, {1, 2}, {2, 3}, {2, 4}, {3, 5}, {3, 6}}},
        LineCase{"Point", 7, 7, 7, 7, {4, false, 1}, {{7, 7}}},
        // 10 lit, 6 dark, counted from the first pixel.
        LineCase{"Dashed", 0, 10, 39, 10, {1, true, 1}, unite({row(10, 0, 9), row(10, 16, 25), row(10, 32, 39)})},
        LineCase{"DashedBackwards", 39, 10, 0, 10, {1, true, 1}, unite({row(10, 30, 39), row(10, 14, 23), row(10, 0, 7)})},
        // Three pixels wide, across the longer axis.
        LineCase{"ThickHorizontal", 10, 20, 14, 20, {6, false, 3}, unite({row(19, 10, 14), row(20, 10, 14), row(21, 10, 14)})},
        LineCase{"ThickVertical", 30, 5, 30, 7, {6, false, 3}, unite({row(5, 29, 31), row(6, 29, 31), row(7, 29, 31)})},
        LineCase{"ThickAtTheTopEdge", 0, 0, 3, 0, {6, false, 3}, unite({row(0, 0, 3), row(1, 0, 3)})},
        // Both ends far off the screen: only the part on it, nothing wraps around.
        LineCase{"AcrossFromFarOff", -32768, 240, 32767, 240, {2, false, 1}, row(240, 0, 639)},
        LineCase{"CornerToCornerFarOff", -32768, -32768, 32767, 32767, {2, false, 1},
                 [] {
                     Pixels p;
                     // The slope is exactly 1, so the line passes through (k, k) and leaves at the
                     // bottom edge, the screen being wider than it is high.
                     for (int k = 0; k < SCREEN_HEIGHT; ++k) p.insert({k, k});
                     return p;
                 }()}));
// clang-format on

// The pixels of the whole line, walked step by step with no clipping at all.
Pixels unclipped(int x1, int y1, int x2, int y2, const Pen& pen) {
    // 64 bits are needed further down: with ends at -32768 and 32767, 2 * i * rise reaches about
    // 8.6 thousand million.
    const long long dx = x2 - x1, dy = y2 - y1;
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    // An exact diagonal counts as x-major, which decides that a thick one is widened vertically.
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    Pixels p;
    for (long long i = 0; i <= steps; ++i) {
        // Steps off the screen count too, so the dash pattern reaches the edge in the phase it has
        // on the whole line.
        if (pen.dashed && i % DASH_PERIOD >= DASH_LENGTH) continue;
        const long long rise = xMajor ? std::llabs(dy) : std::llabs(dx);
        // Rounds i * rise / steps to the nearest integer, halves up. For (0,0) to (4,2), steps is
        // 4 and rise 2: i = 1 gives (4 + 4) / 8 = 1 and i = 2 gives (8 + 4) / 8 = 1. Working on
        // magnitudes and adding the sign afterwards sends halves towards the far end in either
        // direction. A single point has steps 0 and must not divide.
        const long long offset = steps == 0 ? 0 : (2 * i * rise + steps) / (2 * steps);
        long long x = xMajor ? x1 + (dx < 0 ? -i : i) : x1 + (dx < 0 ? -offset : offset);
        long long y = xMajor ? y1 + (dy < 0 ? -offset : offset) : y1 + (dy < 0 ? -i : i);
        for (int a = -(pen.width / 2); a <= pen.width / 2; ++a) {
            const long long px = xMajor ? x : x + a, py = xMajor ? y + a : y;
            // Tested for each pixel, not for the centre, so a thick line running just outside an
            // edge still shows the side that reaches in.
            if (px >= 0 && px < SCREEN_WIDTH && py >= 0 && py < SCREEN_HEIGHT) p.insert({int(px), int(py)});
        }
    }
    return p;
}

struct ClipCase {
    int x1, y1, x2, y2;
    Pen pen;
};

void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << "(" << c.x1 << "," << c.y1 << ") to (" << c.x2 << "," << c.y2 << ")" << (c.pen.dashed ? " dashed" : "")
        << " width " << c.pen.width;
}

class Clipping : public CanvasTest, public ::testing::WithParamInterface<ClipCase> {};

// An empty result is valid here, so the colour is not sampled.
TEST_P(Clipping, CutsAtTheEdgesTheSamePixelsAsTheWholeLine) {
    const ClipCase& c = GetParam();
    drawLine(*canvas, c.x1, c.y1, c.x2, c.y2, c.pen);
    EXPECT_EQ(litPixels(*canvas), unclipped(c.x1, c.y1, c.x2, c.y2, c.pen));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    OffScreenEnds, Clipping,
    ::testing::Values(ClipCase{-1000, -300, 1700, 900, {4, false, 1}}, ClipCase{1700, 900, -1000, -300, {4, true, 1}},
                      ClipCase{-32768, 32767, 32767, -32768, {4, false, 3}}, ClipCase{700, 100, -100, 300, {4, true, 3}},
                      ClipCase{300, 112, 16800, 400, {15, false, 1}}, ClipCase{320, -32768, 310, 32767, {4, false, 3}},
                      ClipCase{-3, -7, 9, 500, {4, true, 1}}, ClipCase{-1, 481, 641, -2, {4, false, 3}},
                      ClipCase{-100, -100, -10, 500, {4, false, 3}},  // wholly off: nothing
                      ClipCase{639, 0, 0, 479, {4, false, 1}}));
// clang-format on

TEST_F(CanvasTest, TextIsDrawnFromItsTopLeftCorner) {
    // The bar of the T fills columns 1 to 5 of its cell, hence x 11 to 15; the stem is column 3,
    // hence x 13.
    drawText(*canvas, 10, 20, "T", 2);
    EXPECT_EQ(litPixels(*canvas),
              unite({row(20, 11, 15), {{13, 21}, {13, 22}, {13, 23}, {13, 24}, {13, 25}, {13, 26}}}));
    EXPECT_EQ(canvas->pixel[20][11], 2);
}

TEST_F(CanvasTest, TextIsCutAtTheRightEdgeWithoutWrapping) {
    drawText(*canvas, 636, 0, "AB", 7);  // the left half of the A, then nothing
    EXPECT_EQ(litPixels(*canvas),
              unite({{{638, 0}, {639, 0}}, {{637, 1}, {637, 2}}, row(3, 637, 639), {{637, 4}, {637, 5}, {637, 6}}}));
}

TEST_F(CanvasTest, TextStartingLeftOfTheScreenShowsWhatFallsOnIt) {
    // Cells are 8 pixels wide, so the second T starts at x = 0 and its bar covers x 1 to 5.
    drawText(*canvas, -8, 470, "TT", 7);  // the first T wholly off, the second whole; rows past 479 cut
    EXPECT_EQ(litPixels(*canvas),
              unite({row(470, 1, 5), {{3, 471}, {3, 472}, {3, 473}, {3, 474}, {3, 475}, {3, 476}}}));
}

TEST(Font, EveryPrintableCharacterHasItsOwnVisibleGlyph) {
    std::set<Glyph> seen;
    for (int c = '!'; c <= '~'; ++c) {
        const Glyph& glyph = glyphOf(static_cast<unsigned char>(c));
        EXPECT_NE(glyph, Glyph{}) << char(c);
        // insert reports false when an equal glyph is already in the set.
        EXPECT_TRUE(seen.insert(glyph).second) << char(c) << " looks like another character";
    }
    EXPECT_EQ(glyphOf(' '), Glyph{});
    EXPECT_EQ(glyphOf('\t'), Glyph{});
    EXPECT_EQ(glyphOf(0xE9), Glyph{});
}

}  // namespace

namespace {

struct WindowSize {
    int width, height;
    Placement placement;
};

void PrintTo(const WindowSize& w, std::ostream* os) { *os << w.width << "x" << w.height; }

class WindowPlacement : public ::testing::TestWithParam<WindowSize> {};

// The expected scale is the smaller of width / 640 and height / 480 in whole numbers, but at least
// 1; the margins are half of what remains, cut to an integer and not below 0. For 1279x960 the
// width allows only 1, leaving 639 / 2 = 319 and 480 / 2 = 240.
TEST_P(WindowPlacement, EnlargesByWholeNumbersInTheMiddle) {
    const WindowSize& w = GetParam();
    const Placement p = placeCanvas(w.width, w.height);
    EXPECT_EQ(p.scale, w.placement.scale);
    EXPECT_EQ(p.left, w.placement.left);
    EXPECT_EQ(p.top, w.placement.top);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, WindowPlacement,
                         ::testing::Values(WindowSize{640, 480, {1, 0, 0}}, WindowSize{1280, 960, {2, 0, 0}},
                                           WindowSize{1279, 960, {1, 319, 240}}, WindowSize{1920, 1080, {2, 320, 60}},
                                           WindowSize{3000, 1500, {3, 540, 30}}, WindowSize{600, 400, {1, 0, 0}},
                                           WindowSize{2000, 470, {1, 680, 0}}));
// clang-format on

}  // namespace
