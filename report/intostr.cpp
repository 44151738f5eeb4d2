/*
 * Shortens number texts by cutting, not rounding: 1823.86 gives "1823.8", and " (1823.8)" with
 * brackets.
 */
#include "report/intostr.h"

#include "console/numbers/number_text.h"

namespace {
constexpr std::size_t SHORT_TEXT_LENGTH = 6;
}

std::string INTOSTR2(Real value) { return numberText(value.value(), 3, 2).substr(0, SHORT_TEXT_LENGTH); }

std::string INTOSTR(Real value) { return " (" + INTOSTR2(value) + ")"; }
