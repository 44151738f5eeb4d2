// The number text against the C library's exact "%.*f" digits, the way the text was made before it
// had digits of its own: the same bytes for every value, width and decimals drawn. A plain program
// (no GoogleTest), so that the arm64 build runs it under its emulator as well.
//
// The values: doubles of every binade (subnormals to the largest), stored reals (40 bits, the
// exponents a stored real has), exact halves at the decimals asked for (odd n / 2^(decimals+1))
// and their neighbours, and runs of nines that carry into a new digit. SAMPLES values in all:
// millions in the normal build, a sample where the build is slow (sanitizers, emulator).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "console/numbers/number_text.h"
#include "tests/support/splitmix.h"

#ifndef SAMPLES
#define SAMPLES 3000000
#endif

namespace {

// The text as the snprintf path wrote it, kept here as the oracle.
std::string printfNumberText(double value, int width, int decimals) {
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    int exact = std::numeric_limits<double>::digits - exponent;
    if (exact < decimals + 1) exact = decimals + 1;
    static char digits[1500];
    std::snprintf(digits, sizeof digits, "%.*f", exact, magnitude);
    auto increment = [](char* d, int count) {
        for (int i = count - 1; i >= 0; --i) {
            if (d[i] != '9') {
                ++d[i];
                return false;
            }
            d[i] = '0';
        }
        return true;
    };
    auto pad = [width](std::string text) {
        if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
        return text;
    };
    char* point = std::strchr(digits, '.');
    const int integerCount = static_cast<int>(point - digits);
    if (integerCount >= 37) {
        char mantissa[19];
        std::memcpy(mantissa, digits, 18);
        int power = integerCount - 1;
        if (digits[18] >= '5' && increment(mantissa, 18)) {
            mantissa[0] = '1';
            ++power;
        }
        mantissa[18] = '\0';
        char text[40];
        std::snprintf(text, sizeof text, "%c%c.%sE+%04d", negative ? '-' : ' ', mantissa[0], mantissa + 1, power);
        return pad(text);
    }
    std::memmove(point, point + 1, std::strlen(point + 1) + 1);
    const int kept = integerCount + decimals;
    const bool carried = digits[kept] >= '5' && increment(digits, kept);
    digits[kept] = '\0';
    std::string text;
    if (negative) text += '-';
    if (carried) text += '1';
    text.append(digits, integerCount);
    if (decimals > 0) {
        text += '.';
        text.append(digits + integerCount, decimals);
    }
    return pad(text);
}

// The same cases on every run.
struct Random : SplitMix {
    Random() : SplitMix(20261226) {}
};

double fromFields(bool negative, int biased, std::uint64_t fraction) {
    const std::uint64_t bits =
        std::uint64_t{negative} << 63 | std::uint64_t(biased) << 52 | (fraction & ((std::uint64_t{1} << 52) - 1));
    return __builtin_bit_cast(double, bits);
}

struct Drawn {
    double value;
    int decimals;
};

Drawn draw(Random& r) {
    const bool negative = r.next() & 1;
    const int decimals = r.next() % 4 == 0 ? r.between(0, 40) : r.between(0, 3);
    switch (r.between(0, 4)) {
    case 0:  // any binade of the doubles
        return {fromFields(negative, r.between(0, 2046), r.next()), decimals};
    case 1:  // a stored real: 40-bit significand
        return {fromFields(negative, 1023 + r.between(-128, 126), r.next() & ~((std::uint64_t{1} << 12) - 1)),
                decimals};
    case 2: {  // an exact half at `decimals`, or one of its neighbours
        const double n = static_cast<double>((r.next() >> r.between(11, 62)) | 1);
        const double half = std::ldexp(negative ? -n : n, -(decimals + 1));
        const int side = r.between(-1, 1);
        return {side == 0 ? half : std::nextafter(half, side * HUGE_VAL), decimals};
    }
    case 3: {  // nines that carry: 10^k - a few units of the last decimal, and just around 10^36
        const int k = r.between(-decimals, 40);
        const double edge = std::pow(10.0, k) - r.between(0, 5) * std::pow(10.0, -decimals) / 2;
        const int steps = r.between(-3, 3);
        double value = edge;
        for (int i = 0; i < std::abs(steps); ++i) value = std::nextafter(value, steps * HUGE_VAL);
        return {negative ? -value : value, decimals};
    }
    default:  // small integers and plain report values
        return {static_cast<double>(static_cast<std::int64_t>(r.next() % 2000001) - 1000000) / (r.next() & 1 ? 100 : 1),
                decimals};
    }
}

}  // namespace

int main() {
    Random r;
    int failures = 0;
    for (long i = 0; i < SAMPLES && failures < 10; ++i) {
        const Drawn d = draw(r);
        const int width = r.between(0, 30);
        const std::string want = printfNumberText(d.value, width, d.decimals);
        const std::string got = numberText(d.value, width, d.decimals);
        if (got != want) {
            std::printf("%a (%.17g) width %d decimals %d: \"%s\", before \"%s\"\n", d.value, d.value, width, d.decimals,
                        got.c_str(), want.c_str());
            ++failures;
        }
    }
    // The bound on decimals is checked where the text is asked for.
    for (int decimals : {-1, MAX_DECIMALS + 1}) {
        try {
            numberText(1.0, 0, decimals);
            std::printf("decimals %d: no error\n", decimals);
            ++failures;
        } catch (const std::invalid_argument&) {
        }
    }
    if (numberText(0.5, 0, MAX_DECIMALS) != printfNumberText(0.5, 0, MAX_DECIMALS)) {
        std::printf("the most decimals: \"%s\"\n", numberText(0.5, 0, MAX_DECIMALS).c_str());
        ++failures;
    }
    std::printf("%ld values: %d differ\n", static_cast<long>(SAMPLES), failures);
    return failures == 0 ? 0 : 1;
}
