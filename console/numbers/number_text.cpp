#include "console/numbers/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

constexpr int EXPONENT_FORM_DIGITS = 37;  // integer digits of 10^36
constexpr int MANTISSA_DIGITS = 18;

// Adds one unit in the last place of a string of decimal digits; true when it carried out of
// the first digit (all nines became zeros).
bool incrementDigits(char* digits, int count) {
    for (int i = count - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

std::string padded(std::string text, int width) {
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string exponentForm(bool negative, const char* integerDigits, int count) {
    char mantissa[MANTISSA_DIGITS + 1];
    std::memcpy(mantissa, integerDigits, MANTISSA_DIGITS);
    int exponent = count - 1;
    if (integerDigits[MANTISSA_DIGITS] >= '5' && incrementDigits(mantissa, MANTISSA_DIGITS)) {
        mantissa[0] = '1';
        ++exponent;
    }
    mantissa[MANTISSA_DIGITS] = '\0';
    char text[40];
    std::snprintf(text, sizeof text, "%c%c.%sE+%04d", negative ? '-' : ' ', mantissa[0], mantissa + 1, exponent);
    return text;
}

}  // namespace

std::string numberText(double value, int width, int decimals) {
    if (decimals < 0) decimals = 0;
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);

    // Enough decimals that the printed digits are the exact binary value: nothing is rounded
    // by the library, so the rounding below is ours, half away from zero.
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    int exact = std::numeric_limits<double>::digits - exponent;
    if (exact < decimals + 1) exact = decimals + 1;
    char digits[1500];
    std::snprintf(digits, sizeof digits, "%.*f", exact, magnitude);

    char* point = std::strchr(digits, '.');
    const int integerCount = static_cast<int>(point - digits);
    if (integerCount >= EXPONENT_FORM_DIGITS) return padded(exponentForm(negative, digits, integerCount), width);

    // Drop the point so integer and kept decimals are one digit string, rounded as a whole.
    std::memmove(point, point + 1, std::strlen(point + 1) + 1);
    const int kept = integerCount + decimals;
    const bool carried = digits[kept] >= '5' && incrementDigits(digits, kept);
    digits[kept] = '\0';

    std::string text;
    if (negative) text += '-';
    if (carried) text += '1';
    text.append(digits, integerCount);
    if (decimals > 0) {
        text += '.';
        text.append(digits + integerCount, decimals);
    }
    return padded(std::move(text), width);
}
