#pragma once
// Reading a number: a token of typed characters becomes a stored real. The token is an optional
// sign, digits with at most one "." before, among or after them (a lone "." is 0), then optionally
// "E" or "e", an optional sign and at least one digit. Anything else is error 106; a magnitude
// that does not fit a real is error 205, one too small reads as 0.
#include <string_view>

#include "console/numbers/real.h"

Real readNumberToken(std::string_view token);
