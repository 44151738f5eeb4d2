#include "console/numbers/number_reading.h"

#include <cstdlib>
#include <string>

#include "console/run/failure.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSign(char c) { return c == '+' || c == '-'; }

// True when the whole token follows the grammar; `mantissaDigits` counts the digits before any
// exponent, since a mantissa of only a point reads as 0.
bool wellFormed(std::string_view token, int& mantissaDigits) {
    std::size_t i = 0;
    mantissaDigits = 0;
    if (i < token.size() && isSign(token[i])) ++i;
    bool point = false;
    for (; i < token.size() && (isDigit(token[i]) || token[i] == '.'); ++i) {
        if (token[i] == '.') {
            if (point) return false;
            point = true;
        } else {
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0 && !point) return false;
    if (i == token.size()) return true;
    if (token[i] != 'E' && token[i] != 'e') return false;
    ++i;
    if (i < token.size() && isSign(token[i])) ++i;
    if (i == token.size()) return false;
    for (; i < token.size(); ++i)
        if (!isDigit(token[i])) return false;
    return true;
}

}  // namespace

Real readNumberToken(std::string_view token) {
    int mantissaDigits = 0;
    if (!wellFormed(token, mantissaDigits)) runtimeError(ERROR_BAD_NUMBER);
    if (mantissaDigits == 0) return Real();
    const std::string text(token);
    return Real(ExtendedReal(std::strtold(text.c_str(), nullptr)));
}
