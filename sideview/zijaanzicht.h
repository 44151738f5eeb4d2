#pragma once
// The side view: the design drawn to scale on the graphics screen, with its legend and the
// question whether to start again.
#include "console/graphics/graphics_device.h"

void ZIJAANZICHT();

// The same picture drawn on `device` off the screen (drawOffScreen), without the wait for a key:
// 0, or the run-time error code that stopped it; a drawing that fails there changes nothing in
// the run.
int drawSideViewOn(GraphicsDevice& device);
