#pragma once
// The graphics screen in a web page: the canvas shown in the page's 640 by 480 <canvas>, which
// the page enlarges by whole numbers with sharp pixels. While it waits for a key, a key typed on
// the canvas or in the terminal answers, whichever comes first: both reach the console's input.
// It reaches the page through the bridge (console/page/bridge.h).
#include "console/graphics/graphics_device.h"

// The page's canvas as the device the graphics operations draw on.
GraphicsDevice& pageCanvasDevice();
