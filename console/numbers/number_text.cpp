#include "console/numbers/number_text.h"

#include <cstdint>
#include <stdexcept>

#include "console/numbers/natural.h"

namespace {

constexpr int EXPONENT_FORM_DIGITS = 37;  // integer digits of 10^36
constexpr int MANTISSA_DIGITS = 18;
constexpr int EXPONENT_FORM_LENGTH = 26;
constexpr int CHUNK_DIGITS = 19;  // 10^19 is the largest power of ten in a 64-bit word
constexpr std::uint64_t CHUNK = 10'000'000'000'000'000'000u;

// The exact integers: 17 words hold the integer value of every double (below 2^1024) and every
// scaled value m * 10^decimals (m < 2^53, decimals <= MAX_DECIMALS: below 2^386).
using Exact = Natural<17>;

// Decimal digits, the most significant first: up to 17 * 19 for the 17 words and MAX_DECIMALS
// zeros after a whole value's.
struct Digits {
    char text[18 * CHUNK_DIGITS + MAX_DECIMALS];
    int count = 0;

    // The digits of a word, at least `minimum` of them (zeros in front).
    void append(std::uint64_t value, int minimum) {
        char reversed[CHUNK_DIGITS + 1];
        int n = 0;
        do {
            reversed[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0 || n < minimum);
        while (n > 0) text[count++] = reversed[--n];
    }
};

// The digits of n, which it uses up.
void appendDecimalDigits(Exact& n, Digits& digits) {
    std::uint64_t chunks[17];  // ten-to-the-19 digits, the least significant first
    int count = 0;
    while (!n.fitsWord()) chunks[count++] = n.divide(CHUNK);
    digits.append(n.word(), 1);
    while (count > 0) digits.append(chunks[--count], CHUNK_DIGITS);
}

void multiplyByPowerOfTen(Exact& n, int power) {
    for (; power >= CHUNK_DIGITS; power -= CHUNK_DIGITS) n.multiplyAdd(CHUNK);
    std::uint64_t factor = 1;
    for (int i = 0; i < power; ++i) factor *= 10;
    n.multiplyAdd(factor);
}

// The quotient by 2^bits rounded to nearest, a half going up: the cut quotient plus the bit just
// below the cut.
void shiftRightRounded(Exact& n, int bits) {
    const bool half = n.bit(bits - 1);
    n.shiftRight(bits);
    if (half) n.add(1);
}

// A text of `length` characters with blanks in front up to `width`, and where it begins.
std::string blankText(int length, int width, std::size_t& start) {
    std::string text(length < width ? width : length, ' ');
    start = text.size() - length;
    return text;
}

// The 18 leading digits of an integer of 37 digits or more, rounded half away from zero on the
// 19th (the digits are exact, so a 5 there is a half or more).
std::string exponentForm(bool negative, Digits& digits, int width) {
    int exponent = digits.count - 1;
    if (digits.text[MANTISSA_DIGITS] >= '5') {
        int i = MANTISSA_DIGITS - 1;
        for (; i >= 0 && digits.text[i] == '9'; --i) digits.text[i] = '0';
        if (i >= 0) {
            ++digits.text[i];
        } else {  // all nines: the next power of ten
            digits.text[0] = '1';
            ++exponent;
        }
    }
    std::size_t at = 0;
    std::string text = blankText(EXPONENT_FORM_LENGTH, width, at);
    text[at++] = negative ? '-' : ' ';
    text[at++] = digits.text[0];
    text[at++] = '.';
    for (int i = 1; i < MANTISSA_DIGITS; ++i) text[at++] = digits.text[i];
    text[at++] = 'E';
    text[at++] = '+';
    for (int place = 1000; place > 0; place /= 10) text[at++] = static_cast<char>('0' + exponent / place % 10);
    return text;
}

}  // namespace

std::string numberText(double value, int width, int decimals) {
    if (decimals < 0 || decimals > MAX_DECIMALS) throw std::invalid_argument("numberText: decimals out of range");
    // |value| = significand * 2^exponent, exactly, from the double's fields.
    const auto bits = __builtin_bit_cast(std::uint64_t, value);
    const bool negative = value < 0;
    const int biased = static_cast<int>(bits >> 52 & 0x7ff);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;  // a subnormal's
    if (biased != 0) {
        significand |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }

    // The value times 10^decimals, rounded once to an integer, half away from zero; a whole
    // value needs no rounding, and its own digits tell the exponent form.
    Exact scaled(significand);
    Digits digits;
    if (exponent >= 0) {
        scaled.shiftLeft(exponent);
        appendDecimalDigits(scaled, digits);
        if (digits.count >= EXPONENT_FORM_DIGITS) return exponentForm(negative, digits, width);
        for (int i = 0; i < decimals; ++i) digits.text[digits.count++] = '0';
    } else {
        multiplyByPowerOfTen(scaled, decimals);
        shiftRightRounded(scaled, -exponent);
        appendDecimalDigits(scaled, digits);
    }

    // Zeros in front up to one integer digit, the point before the last `decimals` digits.
    const int zeros = digits.count <= decimals ? decimals + 1 - digits.count : 0;
    const int integerCount = zeros + digits.count - decimals;
    std::size_t at = 0;
    std::string text = blankText(negative + zeros + digits.count + (decimals > 0), width, at);
    if (negative) text[at++] = '-';
    for (int i = 0; i < zeros + digits.count; ++i) {
        if (i == integerCount) text[at++] = '.';
        text[at++] = i < zeros ? '0' : digits.text[i - zeros];
    }
    return text;
}
