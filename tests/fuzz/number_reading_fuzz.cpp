// Any bytes as a typed token give a stored real, or error 106 or 205, never anything else. A
// token of the number grammar (sign, digits with at most one point, an optional exponent with at
// least one digit) is never 106, and is 205 only when its value does not fit a stored real; any
// other token is 106. A value read is a stored real (40-bit significand, no -0, in range) within
// one rounding of the token's value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/numbers/number_reading.h"
#include "console/run/failure.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

const long double SMALLEST = std::ldexp(1.0L, -128);
const long double LARGEST = std::ldexp(1.0L, 127);

bool digit(char c) { return c >= '0' && c <= '9'; }

// The grammar, spelt out once more: [sign] (digits [. digits] | . digits | .) [(E|e) [sign] digits]
bool numberGrammar(const std::string& t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t mantissa = i;
    while (i < t.size() && digit(t[i])) ++i;
    if (i < t.size() && t[i] == '.') ++i;
    while (i < t.size() && digit(t[i])) ++i;
    if (i == mantissa) return false;
    if (i == t.size()) return true;
    if (t[i] != 'E' && t[i] != 'e') return false;
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t exponent = i;
    while (i < t.size() && digit(t[i])) ++i;
    return i > exponent && i == t.size();
}

bool hasMantissaDigit(const std::string& t) {
    for (char c : t) {
        if (c == 'E' || c == 'e') return false;
        if (digit(c)) return true;
    }
    return false;
}

// A stored real: finite, one zero, 2^-128 <= |v| < 2^127, and a significand of at most 40 bits.
bool storedReal(double v) {
    if (v == 0) return !std::signbit(v);
    if (!std::isfinite(v) || std::fabs(v) < SMALLEST || std::fabs(v) >= LARGEST) return false;
    int exponent = 0;
    const double fraction = std::frexp(v, &exponent);
    const double significand = std::ldexp(fraction, 40);
    return significand == std::trunc(significand);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string token(reinterpret_cast<const char*>(data), size);
    const bool wellFormed = numberGrammar(token);
    // The token's value as the C library reads it, for the range and the rounding.
    const long double exact = wellFormed && hasMantissaDigit(token) ? std::strtold(token.c_str(), nullptr) : 0.0L;
    try {
        const double value = readNumberToken(token).value();
        FUZZ_CHECK(wellFormed, "\"%s\" is no number but read as %a", token.c_str(), value);
        FUZZ_CHECK(storedReal(value), "\"%s\" read as %a", token.c_str(), value);
        FUZZ_CHECK(std::fabs(exact) < LARGEST, "\"%s\" is too large but read as %a", token.c_str(), value);
        const long double error = std::fabs(exact - value);
        FUZZ_CHECK(error <= std::fabs(exact) * 0x1p-40L || (value == 0 && std::fabs(exact) < SMALLEST),
                   "\"%s\" read as %a", token.c_str(), value);
    } catch (const RunError& error) {
        if (error.code == ERROR_BAD_NUMBER) {
            FUZZ_CHECK(!wellFormed, "\"%s\" is a number but gave 106", token.c_str());
        } else {
            FUZZ_CHECK(error.code == ERROR_OVERFLOW, "\"%s\" gave error %d", token.c_str(), error.code);
            FUZZ_CHECK(wellFormed && std::fabs(exact) >= LARGEST * (1 - 0x1p-40L), "\"%s\" gave 205", token.c_str());
        }
    }
    return 0;
}
