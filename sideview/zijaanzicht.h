#pragma once
// The side view: the design drawn to scale on the graphics screen, with its legend and the
// question whether to start again.

void ZIJAANZICHT();
