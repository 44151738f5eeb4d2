/*
 * The tighter of the two window-to-canvas ratios sets the scale, and the leftover space is halved
 * into margins.
 */
#include "console/graphics/canvas_placement.h"

#include <algorithm>

#include "console/graphics/canvas.h"

Placement placeCanvas(int windowWidth, int windowHeight) {
    // 1920 by 1080 gives min(3, 2) = 2, so left is 320 and top 60.
    const int scale = std::max(1, std::min(windowWidth / SCREEN_WIDTH, windowHeight / SCREEN_HEIGHT));
    return {scale, std::max(0, (windowWidth - SCREEN_WIDTH * scale) / 2),
            std::max(0, (windowHeight - SCREEN_HEIGHT * scale) / 2)};
}
