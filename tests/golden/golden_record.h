#pragma once
// One design's results as the golden file keeps them, in one line of text: the typed inputs, the
// run-time error (code and location) or "-", the screen report's numbers, the report file's
// numbers, the side view's line coordinates and legend values, and a hash of every stored field's
// bits. The calculation runs as the program runs it, on a recording graphics device.
#include <string>

#include "tests/golden/designs.h"

std::string goldenRecord(const GoldenDesign& design);
