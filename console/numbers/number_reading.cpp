#include "console/numbers/number_reading.h"

#include <cstdint>

#include "console/numbers/natural.h"
#include "console/numbers/u128.h"
#include "console/run/failure.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSign(char c) { return c == '+' || c == '-'; }

// Beyond these powers of ten a typed value is surely above the largest real (about 1.7e38) or
// below the smallest (about 2.9e-39), whatever its digits.
constexpr int LARGEST_DECIMAL_EXPONENT = 40;
constexpr int SMALLEST_DECIMAL_EXPONENT = -45;
constexpr int EXPONENT_SATURATION = 100000;
constexpr std::int32_t FAR_TOO_LARGE = 1 << 20;  // an exponent that no store takes

// Up to 19 digits and a power of ten up to 10^19 either way, the usual typed number: the
// product fits 128 bits; the quotient comes from one 128-bit division, with three more bits
// from the remainder when it has fewer than 67.
constexpr int FAST_DIGITS = 19;

ExtendedReal smallDecimalValue(bool negative, std::uint64_t whole, int exponent) {
    u128 power = 1;
    for (int i = 0; i < (exponent < 0 ? -exponent : exponent); ++i) power *= 10;
    if (exponent >= 0) return roundToExtended(negative, whole * power, 0, false);
    const int zeros = __builtin_clzll(whole);
    const u128 dividend = u128{whole << zeros} << 64;
    u128 quotient = dividend / power, remainder = dividend % power;
    int scale = -64 - zeros;
    if (!(quotient >> 66)) {
        remainder <<= 3;
        quotient = quotient << 3 | remainder / power;
        remainder %= power;
        scale -= 3;
    }
    return roundToExtended(negative, quotient, scale, remainder != 0);
}

// digits * 10^exponent (digits without leading zeros, within the reals' range) rounded to 64 bits,
// to nearest with ties to even, exactly: as a quotient of integers scaled by a power of two so
// that it has 66 or 67 bits, with the remainder telling whether anything is left below them. Kept
// out of line, so that the usual short number's reading stays small.
[[gnu::noinline]] ExtendedReal exactDecimalValue(bool negative, std::string_view digits, int exponent) {
    // The numerator is below 10^40 (a whole value) or 10^(KEPT_DIGITS + 1) (below 2^834), the
    // denominator at most 10^(KEPT_DIGITS - SMALLEST_DECIMAL_EXPONENT) (below 2^980); shifted so
    // that they lie 66 bits apart and the denominator 66 bits more, neither passes 1046 bits: 17
    // words.
    Natural<17> numerator, denominator(1);
    for (char c : digits) numerator.multiplyAdd(10, static_cast<std::uint64_t>(c - '0'));
    for (int i = 0; i < exponent; ++i) numerator.multiplyAdd(10);
    for (int i = 0; i > exponent; --i) denominator.multiplyAdd(10);
    const int scale = 66 - (numerator.bitLength() - denominator.bitLength());  // quotient below 2^67
    if (scale > 0)
        numerator.shiftLeft(scale);
    else
        denominator.shiftLeft(-scale);
    constexpr int QUOTIENT_BITS = 67;
    denominator.shiftLeft(QUOTIENT_BITS - 1);
    u128 quotient = 0;
    for (int i = QUOTIENT_BITS - 1; i >= 0; --i, denominator.shiftRight(1)) {
        quotient <<= 1;
        if (numerator.atLeast(denominator)) {
            numerator.subtract(denominator);
            quotient |= 1;
        }
    }
    return roundToExtended(negative, quotient, -scale, !numerator.isZero());
}

// digits * 10^exponent rounded to 64 bits, to nearest with ties to even: the usual typed number
// in 128 bits, the rest exactly.
ExtendedReal decimalValue(bool negative, std::string_view digits, int exponent) {
    std::size_t first = 0;
    while (first < digits.size() && digits[first] == '0') ++first;
    digits.remove_prefix(first);
    ExtendedReal x;
    x.negative = negative;
    if (digits.empty()) return x;
    if (digits.size() <= FAST_DIGITS && exponent >= -FAST_DIGITS && exponent <= FAST_DIGITS) {
        std::uint64_t whole = 0;
        for (char c : digits) whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
        return smallDecimalValue(negative, whole, exponent);
    }
    const int magnitude = static_cast<int>(digits.size()) + exponent;  // 10^(magnitude-1) <= value < 10^magnitude
    if (magnitude - 1 >= LARGEST_DECIMAL_EXPONENT) return ExtendedReal::fromBits(negative, FAR_TOO_LARGE, 1ull << 63);
    if (magnitude <= SMALLEST_DECIMAL_EXPONENT) return x;
    return exactDecimalValue(negative, digits, exponent);
}

// Past this many significant digits the rest only says whether something non-zero follows: every
// rounding boundary of 64 bits in the range of the reals has fewer digits than that.
constexpr int KEPT_DIGITS = 250;

// A token as the grammar reads it: its sign, its significant digits without the point (after
// KEPT_DIGITS a 1 one place further down stands for dropped digits that are not all 0), the
// power of ten that the point makes, the exponent, and how many digits came before the exponent
// (a mantissa of only a point reads as 0).
struct NumberToken {
    bool negative = false;
    char digits[KEPT_DIGITS + 1];
    int count = 0;
    long scale = 0;  // the value is digits * 10^(scale + exponent)
    long exponent = 0;
    int mantissaDigits = 0;
};

// The grammar walked once: false when the whole token does not follow it.
bool scan(std::string_view token, NumberToken& number) {
    std::size_t i = 0;
    if (i < token.size() && isSign(token[i])) number.negative = token[i++] == '-';
    bool point = false, droppedNonZero = false;
    for (; i < token.size() && (isDigit(token[i]) || token[i] == '.'); ++i) {
        const char c = token[i];
        if (c == '.') {
            if (point) return false;
            point = true;
            continue;
        }
        ++number.mantissaDigits;
        if (number.count < KEPT_DIGITS && (number.count > 0 || c != '0')) {
            number.digits[number.count++] = c;
            if (point) --number.scale;
        } else if (number.count == 0) {
            if (point) --number.scale;  // a leading zero
        } else {
            if (!point) ++number.scale;
            droppedNonZero = droppedNonZero || c != '0';
        }
    }
    if (number.mantissaDigits == 0 && !point) return false;
    if (droppedNonZero) {
        number.digits[number.count++] = '1';
        --number.scale;
    }
    if (i == token.size()) return true;
    if (token[i] != 'E' && token[i] != 'e') return false;
    ++i;
    const bool negativeExponent = i < token.size() && token[i] == '-';
    if (i < token.size() && isSign(token[i])) ++i;
    if (i == token.size()) return false;
    for (; i < token.size(); ++i) {
        if (!isDigit(token[i])) return false;
        if (number.exponent < EXPONENT_SATURATION) number.exponent = number.exponent * 10 + (token[i] - '0');
    }
    if (negativeExponent) number.exponent = -number.exponent;
    return true;
}

}  // namespace

Real readNumberToken(std::string_view token) {
    NumberToken number;
    if (!scan(token, number)) runtimeError(ERROR_BAD_NUMBER);
    if (number.mantissaDigits == 0) return Real();
    // Rounded to 64 bits first, then to 40 as it is stored: two roundings, as the x87 build's
    // strtold and store did.
    return Real(decimalValue(number.negative, std::string_view(number.digits, static_cast<std::size_t>(number.count)),
                             static_cast<int>(number.exponent + number.scale)));
}
