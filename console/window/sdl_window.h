#pragma once
// The graphics screen shown in an SDL2 window: the canvas at 640 by 480, resizable, enlarged by
// whole numbers with sharp pixels, repainted whenever the system asks.
#include "console/graphics/graphics_device.h"

// The window as the device the graphics operations draw on. Its key wait (GraphicsDevice's
// waitForKey) gives 0..255 a character, 256 + scan code a cursor or function key, 3 Ctrl-C, and
// WINDOW_CLOSED_KEY when the window is closed; it sleeps on the window's events, never spinning.
GraphicsDevice& windowDevice();
