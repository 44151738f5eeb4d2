// Number text of any stored real, widths 0 to 30, decimals 0 to 10. The text, read as an exact
// decimal, lies within half a unit of its last digit of the exact binary value, a half going away
// from zero; its sign, digits, point and padding follow the rules of the fixed and exponent forms.
//
// Input: a width byte, a decimals byte, a sign byte, an exponent byte, then up to five bytes of a
// 40-bit significand; so short significands (exact halves, small integers) come up as often as
// long ones.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "console/numbers/number_text.h"
#include "console/numbers/real.h"
#include "console/run/failure.h"
#include "tests/fuzz/big_natural.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/x87.h"

namespace {

constexpr std::size_t EXPONENT_FORM_LENGTH = 26;

bool allDigits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// |value| = significand * 2^exponent exactly, with a whole significand.
void exactBinary(double magnitude, std::uint64_t& significand, int& exponent) {
    int e = 0;
    const double fraction = std::frexp(magnitude, &e);
    significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent = e - 53;
}

// True when text * 10^textExponent is |value| = significand * 2^binaryExponent rounded to a unit
// of 10^unitExponent: within half a unit, a half going away from zero. All three are scaled to
// whole numbers first, by 2^(k+1) * 10^m.
bool roundsCorrectly(const BigNatural& text, int textExponent, std::uint64_t significand, int binaryExponent,
                     int unitExponent) {
    const int k = std::max(0, -binaryExponent);
    const int m = std::max(0, -std::min(textExponent, unitExponent));
    const BigNatural scaledText = text.timesTen(textExponent + m).shiftedLeft(k + 1);
    const BigNatural scaledValue = BigNatural(significand).shiftedLeft(binaryExponent + k + 1).timesTen(m);
    const BigNatural half = BigNatural(1).shiftedLeft(k).timesTen(unitExponent + m);
    const int order = BigNatural::compare(BigNatural::distance(scaledText, scaledValue), half);
    return order < 0 || (order == 0 && BigNatural::compare(scaledText, scaledValue) > 0);
}

void checkFixed(const std::string& body, double value, int decimals, std::uint64_t significand, int exponent) {
    const bool negative = value < 0;
    FUZZ_CHECK(negative == (body[0] == '-'), "value %a, text \"%s\"", value, body.c_str());
    const std::string digits = body.substr(negative ? 1 : 0);
    const std::size_t point = digits.find('.');
    const std::string whole = digits.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
    FUZZ_CHECK(!whole.empty() && allDigits(whole) && (whole.size() == 1 || whole[0] != '0'),
               "integer digits of %a: \"%s\"", value, body.c_str());
    FUZZ_CHECK((decimals == 0) == (point == std::string::npos) && allDigits(fraction) &&
                   static_cast<int>(fraction.size()) == decimals,
               "decimals of %a with %d: \"%s\"", value, decimals, body.c_str());
    const BigNatural text = BigNatural::fromDigits(whole + fraction);
    FUZZ_CHECK(roundsCorrectly(text, -decimals, significand, exponent, -decimals), "value %a, %d decimals: \"%s\"",
               value, decimals, body.c_str());
}

// " d.dddddddddddddddddE+dddd" or with "-": 18 significant digits, rounded as the fixed form.
void checkExponentForm(const std::string& body, double value, std::uint64_t significand, int exponent) {
    FUZZ_CHECK(body.size() == EXPONENT_FORM_LENGTH && body[0] == (value < 0 ? '-' : ' ') && body[2] == '.' &&
                   body[20] == 'E' && (body[21] == '+' || body[21] == '-') && allDigits(body.substr(1, 1)) &&
                   allDigits(body.substr(3, 17)) && allDigits(body.substr(22)) && body[1] != '0',
               "exponent form of %a: \"%s\"", value, body.c_str());
    const int power = std::stoi(body.substr(22)) * (body[21] == '-' ? -1 : 1);
    const BigNatural mantissa = BigNatural::fromDigits(body.substr(1, 1) + body.substr(3, 17));
    FUZZ_CHECK(roundsCorrectly(mantissa, power - 17, significand, exponent, power - 17), "value %a: \"%s\"", value,
               body.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const int width = data[0] % 31;
    const int decimals = data[1] % 11;
    const bool negative = data[2] & 1;
    const int binaryExponent = data[3] - 168;  // the significand's 40 bits then span 2^-168 to 2^127
    std::uint64_t bits = 0;
    for (std::size_t i = 4; i < size && i < 9; ++i) bits = bits << 8 | data[i];
    double value;
    try {
        value = storeReal(fromX87(std::ldexp(static_cast<long double>(bits), binaryExponent) * (negative ? -1 : 1)));
    } catch (const RunError&) {
        return 0;  // beyond the range of a stored real: no such value to write
    }

    const std::string text = numberText(value, width, decimals);
    const std::size_t start = text.find_first_not_of(' ');
    FUZZ_CHECK(start != std::string::npos, "value %a gave only blanks", value);
    std::uint64_t significand = 0;
    int exponent = 0;
    exactBinary(std::fabs(value), significand, exponent);
    const bool large =
        value != 0 && exponent >= 0 &&
        BigNatural::compare(BigNatural(significand).shiftedLeft(exponent), BigNatural::powerOfTen(36)) >= 0;
    // The exponent form begins with its own blank for a positive value.
    FUZZ_CHECK(!(large && value > 0) || start > 0, "value %a of 10^36 or more: \"%s\"", value, text.c_str());
    const std::string body = text.substr(large && value > 0 ? start - 1 : start);
    const std::size_t padding = text.size() - body.size();
    FUZZ_CHECK(
        text.size() == std::max<std::size_t>(width, body.size()) && (padding == 0 || text.size() == std::size_t(width)),
        "width %d for %a: \"%s\"", width, value, text.c_str());
    if (large) {
        checkExponentForm(body, value, significand, exponent);
    } else {
        checkFixed(body, value, decimals, significand, exponent);
    }
    return 0;
}
