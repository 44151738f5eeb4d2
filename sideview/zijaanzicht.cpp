#include "sideview/zijaanzicht.h"

#include "console/console.h"

// Until the graphics screen exists, it cannot be opened: the run ends as that case does.
void ZIJAANZICHT() { HALT(1); }
