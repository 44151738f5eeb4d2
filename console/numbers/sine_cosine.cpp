#include "console/numbers/sine_cosine.h"

#include <array>
#include <cstdint>

#include "console/numbers/u128.h"
#include "console/run/failure.h"

namespace {

constexpr int TRIG_LIMIT_EXPONENT = 63;  // 2^63 radians and more have no sine or cosine

// A fixed-point number of W 64-bit words, the most significant first, in 1.(64W-1) form: the
// value is the words' integer over 2^(64W-1), so 1 is the top bit alone. Its unit u = 2^-(64W-1)
// is the unit of every error bound below.
template <int W>
using Fixed = std::array<std::uint64_t, W>;

// Two words are the compiler's 128-bit integer, whose own + - and shifts each primitive takes at
// that width: the same operation in fewer instructions.
u128 wide(const Fixed<2>& a) { return u128{a[0]} << 64 | a[1]; }
Fixed<2> fixed(u128 a) { return {high(a), low(a)}; }

// The top W words of the 2W-word product a * b, cut: below the exact a * b / 2^(64W) by less
// than one unit of the last word.
template <int W>
[[gnu::always_inline]] inline Fixed<W> multiplyHigh(const Fixed<W>& a, const Fixed<W>& b) {
    if constexpr (W == 2) {  // the loop below, each partial product plus a word fitting 128 bits
        const u128 lowest = u128{a[1]} * b[1];
        const u128 middle = u128{a[0]} * b[1] + high(lowest);
        const u128 other = u128{a[1]} * b[0] + low(middle);
        return fixed(u128{a[0]} * b[0] + high(middle) + high(other));
    }
    std::uint64_t product[2 * W] = {};
    for (int i = W - 1; i >= 0; --i) {
        std::uint64_t carry = 0;
        for (int j = W - 1; j >= 0; --j) {
            const u128 part = u128{a[i]} * b[j] + product[i + j + 1] + carry;
            product[i + j + 1] = low(part);
            carry = high(part);
        }
        product[i] = carry;
    }
    Fixed<W> result;
    for (int i = 0; i < W; ++i) result[i] = product[i];
    return result;
}

// Shifts by 0 to 64W - 1 bits; the bits shifted out are lost.
template <int W>
Fixed<W> shiftedRight(const Fixed<W>& a, int bits) {
    if constexpr (W == 2) return fixed(wide(a) >> bits);
    Fixed<W> result{};
    const int words = bits / 64, rest = bits % 64;
    for (int i = W - 1; i >= words; --i) {
        const std::uint64_t above = i - words - 1 >= 0 ? a[i - words - 1] : 0;
        result[i] = rest ? a[i - words] >> rest | above << (64 - rest) : a[i - words];
    }
    return result;
}

template <int W>
Fixed<W> shiftedLeft(const Fixed<W>& a, int bits) {
    if constexpr (W == 2) return fixed(wide(a) << bits);
    Fixed<W> result{};
    const int words = bits / 64, rest = bits % 64;
    for (int i = 0; i + words < W; ++i) {
        const std::uint64_t below = i + words + 1 < W ? a[i + words + 1] : 0;
        result[i] = rest ? a[i + words] << rest | below >> (64 - rest) : a[i + words];
    }
    return result;
}

// a - b for b <= a.
template <int W>
Fixed<W> minus(const Fixed<W>& a, const Fixed<W>& b) {
    if constexpr (W == 2) return fixed(wide(a) - wide(b));
    Fixed<W> result;
    std::uint64_t borrow = 0;
    for (int i = W - 1; i >= 0; --i) {
        const u128 difference = u128{a[i]} - b[i] - borrow;
        result[i] = low(difference);
        borrow = high(difference) != 0;
    }
    return result;
}

template <int W>
int leadingZeros(const Fixed<W>& a) {
    if constexpr (W == 2) return wide(a) ? ::leadingZeros(wide(a)) : 128;
    for (int i = 0; i < W; ++i)
        if (a[i]) return 64 * i + __builtin_clzll(a[i]);
    return 64 * W;
}

// 2/pi, 768 bits after the point (0.63661977236758134308), most significant word first; a width
// of W words takes the first W + 4.
constexpr std::uint64_t TWO_OVER_PI[12] = {0xa2f9836e4e441529, 0xfc2757d1f534ddc0, 0xdb6295993c439041,
                                           0xfe5163abdebbc561, 0xb7246e3a424dd2e0, 0x06492eea09d1921c,
                                           0xfe1deb1cb129a73e, 0xe88235f52ebb4484, 0xe99c7026b45f7e41,
                                           0x3991d639835339f4, 0x9c845f8bbdf9283b, 0x1ff897ffde05980f};
// pi/2 in 1.511 fixed point (1.57079632679489661923), cut after 512 bits; a width of W words
// takes the first W, cut there: below pi/2 by less than u.
constexpr std::uint64_t HALF_PI[8] = {0xc90fdaa22168c234, 0xc4c6628b80dc1cd1, 0x29024e088a67cc74, 0x020bbea63b139b22,
                                      0x514a08798e3404dd, 0xef9519b3cd3a431b, 0x302b0a6df25f1437, 0x4fe1356d6d51c245};

// A reduced angle r = (-1)^negative * magnitude * 2^(exponent - (64W-1)), |r| <= pi/4, the
// magnitude's top bit set, and the quadrant: the argument was r + quadrant * pi/2 in magnitude.
template <int W>
struct Reduced {
    Fixed<W> magnitude{};
    int exponent = 0;
    bool negative = false;
    unsigned quadrant = 0;
};

// |x| = m * 2^(e - 63). Below 1/2 (e < -1) the angle is its own reduction, exact. Otherwise, e in
// -1..62: |x| * 2/pi in fixed point from the product of m and the first W + 4 words of 2/pi,
// moved up e + 1 bits so that the point sits on top of its words. Its integer part rounded to
// nearest is the quadrant count k; the rest f, between -1/2 and 1/2, times pi/2, is r. The errors:
// - 2/pi cut after 64(W + 4) bits: f below its true value by less than 2^63 * 2^-(64W + 256) =
//   2^-(64W + 193). No 64-bit argument comes nearer a multiple of pi/2 than |f| = 2^-69.2 (the
//   nearest is m = 0xfb3ab09a4ba1d149 at e = 48, x = 552458979153731.635..., at 2^-68.858 of a
//   quarter turn: 0.34 bit to spare; the exact search in the extended real's tests finds it), so
//   f is never 0, its leading one lies in the first two words, and the cut is below 2^-(64W +
//   123.8) of f: under 2^-124 u relative.
// - f cut to 64W bits from its leading one: below u relative.
// - pi/2 cut to W words: below u / 1.57 = 0.64u relative.
// - the product cut: one unit of at least 1.57 * 2^(64W - 2), 1.28u relative.
// So r lies within 2.92u relative of the true reduced angle: 3u (2^-125.4 at two words).
template <int W>
Reduced<W> reduce(ExtendedReal x) {
    Reduced<W> r;
    if (x.exponent < -1) {
        r.magnitude[0] = x.significand;
        r.exponent = x.exponent;
        return r;
    }
    constexpr int WORDS = W + 5;  // of the product, the most significant first
    std::uint64_t product[WORDS] = {};
    for (int i = WORDS - 2; i >= 0; --i) {
        const u128 part = u128{x.significand} * TWO_OVER_PI[i] + product[i + 1];
        product[i + 1] = low(part);
        product[i] = high(part);
    }
    const int shift = x.exponent + 1;  // 0..63
    const std::uint64_t whole = shift == 0 ? 0 : product[0] >> (64 - shift);
    std::uint64_t fraction[WORDS];
    for (int i = 0; i < WORDS; ++i)
        fraction[i] =
            shift == 0 ? product[i] : product[i] << shift | (i + 1 < WORDS ? product[i + 1] >> (64 - shift) : 0);
    r.quadrant = static_cast<unsigned>(whole & 3);
    if (fraction[0] >> 63) {  // half or more: the next multiple of pi/2 is nearer
        r.quadrant = (r.quadrant + 1) & 3;
        r.negative = true;
        std::uint64_t carry = 1;  // 1 - fraction: its two's complement
        for (int i = WORDS - 1; i >= 0; --i) {
            fraction[i] = ~fraction[i] + carry;
            carry = carry && fraction[i] == 0;
        }
    }
    const int first = fraction[0] ? 0 : 1;  // |f| >= 2^-69.2: see above
    const int zeros = __builtin_clzll(fraction[first]);
    Fixed<W> leading;
    for (int i = 0; i < W; ++i) {
        const std::uint64_t next = fraction[first + i + 1];
        leading[i] = zeros ? fraction[first + i] << zeros | next >> (64 - zeros) : fraction[first + i];
    }
    Fixed<W> halfPi;
    for (int i = 0; i < W; ++i) halfPi[i] = HALF_PI[i];
    // leading * pi/2 over 2^(64W) is |r| * 2^(64W-1) * 2^(64 first + zeros)
    r.magnitude = multiplyHigh<W>(leading, halfPi);
    r.exponent = -(64 * first + zeros);
    if (!(r.magnitude[0] >> 63)) {
        r.magnitude = shiftedLeft<W>(r.magnitude, 1);
        r.exponent -= 1;
    }
    return r;
}

// The terms that a series of W words takes: the first left out, (pi/4)^k / k! with k = 2 terms +
// first (first 1 for the sine, 0 for the cosine), below 2^-16 u; for W = 2, 17 and 18 terms.
constexpr int termsNeeded(int W, int first) {
    double limit = 1;
    for (int i = 0; i < 64 * W - 1 + 16; ++i) limit /= 2;
    constexpr double QUARTER_PI = 0.78539816339744830962;
    double term = first == 0 ? 1 : QUARTER_PI;
    int terms = 0;
    while (term >= limit) {
        ++terms;
        const int k = 2 * terms + first;
        term *= QUARTER_PI * QUARTER_PI / ((k - 1) * k);
    }
    return terms;
}

// The coefficients 1/(2n+1)! of the sine's series and 1/(2n)! of the cosine's, each within 0.51u:
// 1/k! in W + 1 words, cut from the one before by a division by k (below its true value by less
// than 2 units of the extra word), rounded to nearest at W words.
template <int W>
struct Series {
    std::array<Fixed<W>, termsNeeded(W, 1)> sine{};
    std::array<Fixed<W>, termsNeeded(W, 0)> cosine{};

    constexpr Series() {
        std::uint64_t reciprocal[W + 1] = {std::uint64_t{1} << 63};
        for (int k = 0; k <= 2 * static_cast<int>(cosine.size() > sine.size() ? cosine.size() : sine.size()); ++k) {
            if (k > 0) {
                std::uint64_t remainder = 0;
                for (int i = 0; i <= W; ++i) {
                    const u128 part = u128{remainder} << 64 | reciprocal[i];
                    reciprocal[i] = low(part / static_cast<unsigned>(k));
                    remainder = low(part % static_cast<unsigned>(k));
                }
            }
            Fixed<W> rounded{};
            std::uint64_t carry = reciprocal[W] >> 63;
            for (int i = W - 1; i >= 0; --i) {
                rounded[i] = reciprocal[i] + carry;
                carry = carry && rounded[i] == 0;
            }
            const std::size_t n = static_cast<std::size_t>(k / 2);
            if (k % 2 == 1 && n < sine.size()) sine[n] = rounded;
            if (k % 2 == 0 && n < cosine.size()) cosine[n] = rounded;
        }
    }
};

template <int W>
constexpr Series<W> SERIES{};

// sum of (-1)^n c[n] z^n by Horner's rule, z = r^2 <= (pi/4)^2 < 0.617. Every partial sum stays
// between 0 and c[n], since each term is smaller than the one before. Each step's error is its
// coefficient's 0.51u and its product's cut, under one unit before the doubling, 2u after, plus
// the error carried from the step before times z: at most 2.51u / 0.383 < 6.6u in all; the terms
// left out add below 2^-16 u.
template <int W, std::size_t TERMS>
Fixed<W> alternatingSeries(const std::array<Fixed<W>, TERMS>& c, const Fixed<W>& z) {
    Fixed<W> sum = c[TERMS - 1];
    for (std::size_t n = TERMS - 1; n-- > 0;) sum = minus<W>(c[n], shiftedLeft<W>(multiplyHigh<W>(z, sum), 1));
    return sum;
}

// A normalized result is trusted to round as the true value does unless the bits below its 64
// lie within this many units of its last bit of the half-way point (28 are the most it is off:
// see sineCosineIn).
constexpr std::uint64_t ROUNDING_MARGIN = 64;

// value = bits * 2^scale rounded to 64 bits; false when the bits below the 64 kept lie within
// ROUNDING_MARGIN units of the half-way point, where the error could still turn the rounding.
template <int W>
bool rounded(bool negative, const Fixed<W>& bits, int scale, ExtendedReal& result) {
    const int zeros = leadingZeros<W>(bits);
    Fixed<W> rest = shiftedLeft<W>(bits, zeros);
    bool sticky = false;
    for (int i = 2; i < W; ++i) sticky = sticky || rest[i] != 0;
    result = roundToExtended(negative, u128{rest[0]} << 64 | rest[1], scale - zeros + 64 * (W - 2), sticky);
    rest[0] = 0;
    Fixed<W> halfway{};
    halfway[1] = std::uint64_t{1} << 63;
    const Fixed<W> distance = rest[1] >> 63 ? minus<W>(rest, halfway) : minus<W>(halfway, rest);
    for (int i = 0; i < W - 1; ++i)
        if (distance[i] != 0) return true;
    return distance[W - 1] > ROUNDING_MARGIN;
}

// sin and cos of x from those of its reduction r, where |x| = r + quadrant * pi/2.
SineCosine inQuadrant(SineCosine reduced, unsigned quadrant, bool negativeArgument) {
    SineCosine result;
    switch (quadrant) {
    case 0: result = {reduced.sine, reduced.cosine}; break;
    case 1: result = {reduced.cosine, -reduced.sine}; break;
    case 2: result = {-reduced.sine, -reduced.cosine}; break;
    default: result = {-reduced.cosine, reduced.sine}; break;
    }
    if (negativeArgument) result.sine = -result.sine;
    return result;
}

// The errors after the reduction's 3u relative in r:
// - z = r^2: its two cuts (of the square, then of its shift down) under 1.5u; r's relative error
//   twice over, times z < 0.617: 3.7u; within 5.7u in all.
// - each series within 6.6u (see alternatingSeries), and z's error moves the sine's by at most
//   5.7u/6 and the cosine's by 5.7u/2: 7.6u and 9.5u.
// - the sine, r times its series (at least 0.9), cut once (one unit of at least 0.45 * 2^(64W-1)):
//   a relative 3u + 7.6u / 0.9 + 2.2u < 13.7u, so normalized to 64W bits it is within 28 units
//   of its last bit; the cosine's series, at least 0.7, doubled to 64W bits, within 19.
// Both within ROUNDING_MARGIN.
template <int W>
bool sineCosineIn(ExtendedReal x, SineCosine& result) {
    const Reduced<W> r = reduce<W>(x);
    const int square = 2 * r.exponent + 1;  // r^2 = (m*m over 2^(64W)) * 2^(square - (64W-1))
    const Fixed<W> z =
        -square >= 64 * W ? Fixed<W>{} : shiftedRight<W>(multiplyHigh<W>(r.magnitude, r.magnitude), -square);
    const Fixed<W> sine = multiplyHigh<W>(r.magnitude, alternatingSeries<W>(SERIES<W>.sine, z));
    const Fixed<W> cosine = alternatingSeries<W>(SERIES<W>.cosine, z);
    SineCosine reduced;
    const bool sineSettled = rounded<W>(r.negative, sine, r.exponent - 64 * W + 2, reduced.sine);
    const bool cosineSettled = rounded<W>(false, cosine, -(64 * W - 1), reduced.cosine);
    result = inQuadrant(reduced, r.quadrant, x.negative);
    return sineSettled && cosineSettled;
}

}  // namespace

bool sineCosineInWords(int words, ExtendedReal x, SineCosine& result) {
    switch (words) {
    case 2: return sineCosineIn<2>(x, result);
    case 4: return sineCosineIn<4>(x, result);
    default: return sineCosineIn<8>(x, result);
    }
}

namespace {

// No 64-bit argument is known to need more than 256 bits; 512 decide any that came within 2^-250
// of a half-way point there. Out of the way of the usual path, which 128 bits settle.
[[gnu::cold, gnu::noinline]] void inWiderWords(ExtendedReal x, SineCosine& result) {
    if (!sineCosineIn<4>(x, result)) sineCosineIn<8>(x, result);
}

}  // namespace

// 128 bits settle all but a few arguments very near a half-way point.
SineCosine SINCOS(ExtendedReal radians) {
    if (radians.isZero()) return {radians, ExtendedReal(1)};
    if (radians.exponent >= TRIG_LIMIT_EXPONENT) runtimeError(ERROR_INVALID_OPERATION);
    SineCosine result;
    if (!sineCosineIn<2>(radians, result)) inWiderWords(radians, result);
    return result;
}
