#pragma once
// The short number texts of the report file and the side view's legend.
#include <string>

#include "console/numbers/real.h"

// The first six characters of the two-decimal number text (width 3); the rest is dropped
// without rounding.
std::string INTOSTR2(Real value);

// " (" + INTOSTR2 + ")", as the legend writes a diameter.
std::string INTOSTR(Real value);
