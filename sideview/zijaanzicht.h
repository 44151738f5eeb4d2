#pragma once
// The side view: the design drawn to scale on the graphics screen, with its legend and the
// question whether to start again.

void ZIJAANZICHT();

// The same picture drawn off screen for a web page's printed sheet, whether or not the side view
// is asked for; a drawing that fails there changes nothing in the run. Natively nothing happens.
void handDrawingToPage();
