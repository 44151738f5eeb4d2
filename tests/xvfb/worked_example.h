#pragma once
// The worked example's side view as a screenshot must show it, whatever display the window is
// on: the same colours at the same points of the canvas.
#include <gtest/gtest.h>

#include "console/graphics/palette.h"
#include "tests/xvfb/screenshot.h"

inline const Rgb BLACK_RGB{0, 0, 0};
inline const Rgb BLUE_RGB = paletteColour(1), GREEN_RGB = paletteColour(2), RED_RGB = paletteColour(4),
                 BROWN_RGB = paletteColour(6), WHITE_RGB = paletteColour(15);

// Whether the drawing is shown: the ground line's first dash, at (40, 400), is blue.
inline bool showsTheDrawing(const Screenshot& shot) { return !shot.empty() && shot.at(40, 400) == BLUE_RGB; }

inline void expectTheWorkedExample(const Screenshot& shot) {
    EXPECT_TRUE(shot.near(300, 400, BLUE_RGB) || shot.near(56, 400, BLUE_RGB)) << "ground line";
    EXPECT_TRUE(shot.near(412, 256, WHITE_RGB)) << "polar axis, " << toText(shot.at(412, 256));
    EXPECT_TRUE(shot.near(380, 360, BROWN_RGB)) << "platform, " << toText(shot.at(380, 360));
    EXPECT_TRUE(shot.near(222, 262, RED_RGB)) << "the drive-arm sector's radius, " << toText(shot.at(222, 262));
    EXPECT_EQ(shot.at(11, 20), GREEN_RGB) << "the B of \"Betekenis van de kleuren:\"";
    EXPECT_EQ(shot.at(300, 450), BLACK_RGB) << "below the question the screen is black";
}
