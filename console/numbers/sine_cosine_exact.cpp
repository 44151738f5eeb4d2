#include "console/numbers/sine_cosine_exact.h"

#include <array>
#include <cstdint>

namespace {

using u128 = unsigned __int128;

std::uint64_t high(u128 x) { return static_cast<std::uint64_t>(x >> 64); }
std::uint64_t low(u128 x) { return static_cast<std::uint64_t>(x); }

// A fixed-point number of W 64-bit words, the most significant first, in 1.(64W-1) form: the
// value is the words' integer over 2^(64W-1), so 1 is the top bit alone.
template <int W>
using Fixed = std::array<std::uint64_t, W>;

// 2/pi, 1024 bits after the point.
constexpr int TWO_OVER_PI_WORDS = 16;
constexpr std::uint64_t TWO_OVER_PI[TWO_OVER_PI_WORDS] = {
    0xa2f9836e4e441529, 0xfc2757d1f534ddc0, 0xdb6295993c439041, 0xfe5163abdebbc561,
    0xb7246e3a424dd2e0, 0x06492eea09d1921c, 0xfe1deb1cb129a73e, 0xe88235f52ebb4484,
    0xe99c7026b45f7e41, 0x3991d639835339f4, 0x9c845f8bbdf9283b, 0x1ff897ffde05980f,
    0xef2f118b5a0a6d1f, 0x6d367ecf27cb09b7, 0x4f463f669e5fea2d, 0x7527bac7ebe5f17b};
// pi/2 in 1.511 fixed point, cut (not rounded) after 512 bits.
constexpr std::uint64_t HALF_PI[8] = {0xc90fdaa22168c234, 0xc4c6628b80dc1cd1, 0x29024e088a67cc74, 0x020bbea63b139b22,
                                      0x514a08798e3404dd, 0xef9519b3cd3a431b, 0x302b0a6df25f1437, 0x4fe1356d6d51c245};

// The top W words of the 2W-word product a * b (cut, not rounded).
template <int W>
constexpr Fixed<W> multiplyHigh(const Fixed<W>& a, const Fixed<W>& b) {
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
    Fixed<W> result{};
    for (int i = 0; i < W; ++i) result[i] = product[i];
    return result;
}

template <int W>
constexpr Fixed<W> shiftedRight(const Fixed<W>& a, int bits) {
    Fixed<W> result{};
    const int words = bits / 64, rest = bits % 64;
    for (int i = W - 1; i >= words; --i) {
        const std::uint64_t above = i - words - 1 >= 0 ? a[i - words - 1] : 0;
        result[i] = rest ? a[i - words] >> rest | above << (64 - rest) : a[i - words];
    }
    return result;
}

template <int W>
constexpr Fixed<W> shiftedLeft(const Fixed<W>& a, int bits) {
    Fixed<W> result{};
    const int words = bits / 64, rest = bits % 64;
    for (int i = 0; i + words < W; ++i) {
        const std::uint64_t below = i + words + 1 < W ? a[i + words + 1] : 0;
        result[i] = rest ? a[i + words] << rest | below >> (64 - rest) : a[i + words];
    }
    return result;
}

template <int W>
constexpr Fixed<W> minus(const Fixed<W>& a, const Fixed<W>& b) {
    Fixed<W> result{};
    std::uint64_t borrow = 0;
    for (int i = W - 1; i >= 0; --i) {
        const u128 difference = u128{a[i]} - b[i] - borrow;
        result[i] = low(difference);
        borrow = high(difference) != 0;
    }
    return result;
}

template <int W>
constexpr int leadingZeros(const Fixed<W>& a) {
    for (int i = 0; i < W; ++i)
        if (a[i]) return 64 * i + __builtin_clzll(a[i]);
    return 64 * W;
}

// Terms of each series: with |r| <= pi/4 the first left out, (pi/4)^k / k! for k = 2 TERMS or
// 2 TERMS + 1, is below 2^-(64W+4) (k = 58 for 256 bits, 114 for 512).
template <int W>
constexpr int TERMS = 7 * W + 1;

// 1/(2n+1)! and 1/(2n)!, each cut from the one before by a division by a small integer: each
// lies below its true value by less than 2 units of the last place.
template <int W>
struct Series {
    std::array<Fixed<W>, TERMS<W>> sine{}, cosine{};
    constexpr Series() {
        Fixed<W> reciprocal{};
        reciprocal[0] = std::uint64_t{1} << 63;
        for (int k = 0; k <= 2 * TERMS<W>; ++k) {
            if (k > 0) {  // reciprocal /= k
                std::uint64_t remainder = 0;
                for (int i = 0; i < W; ++i) {
                    const u128 part = u128{remainder} << 64 | reciprocal[i];
                    reciprocal[i] = static_cast<std::uint64_t>(part / static_cast<unsigned>(k));
                    remainder = static_cast<std::uint64_t>(part % static_cast<unsigned>(k));
                }
            }
            if (k % 2 == 0 && k / 2 < TERMS<W>) cosine[k / 2] = reciprocal;
            if (k % 2 == 1 && k / 2 < TERMS<W>) sine[k / 2] = reciprocal;
        }
    }
};

template <int W>
constexpr Series<W> SERIES{};

// sum of (-1)^n c[n] z^n by Horner's rule; every partial sum stays between 0 and c[n].
template <int W>
Fixed<W> alternatingSeries(const std::array<Fixed<W>, TERMS<W>>& c, const Fixed<W>& z) {
    Fixed<W> sum = c[TERMS<W> - 1];
    for (int n = TERMS<W> - 1; n-- > 0;) sum = minus<W>(c[n], shiftedLeft<W>(multiplyHigh<W>(z, sum), 1));
    return sum;
}

// r = (-1)^negative * magnitude * 2^(exponent - (64W-1)), |r| <= pi/4, magnitude's top bit set;
// the argument was r + quadrant * pi/2 in magnitude.
template <int W>
struct Reduced {
    Fixed<W> magnitude{};
    int exponent = 0;
    bool negative = false;
    unsigned quadrant = 0;
};

// As the fast path's reduction, with 1024 bits of 2/pi: |x| * 2/pi in a 1088-bit product moved up
// e + 1 bits so that the point sits on top; its integer part rounded to nearest is the quadrant,
// the rest f, |f| <= 1/2, times pi/2 is r. The product is exact but for 2/pi's bits left out,
// below 2^63 * 2^-1024 = 2^-961 in all; |f| is at least 2^-69.2 for every 64-bit argument (see
// real.cpp), so f keeps 890 good bits, of which 64W are taken.
template <int W>
Reduced<W> reduce(ExtendedReal x) {
    Reduced<W> r;
    if (x.exponent < -1) {  // below 1/2 the angle is its own reduction
        r.magnitude[0] = x.significand;
        r.exponent = x.exponent;
        return r;
    }
    constexpr int WORDS = TWO_OVER_PI_WORDS + 1;
    std::uint64_t product[WORDS] = {};  // most significant first
    for (int i = TWO_OVER_PI_WORDS - 1; i >= 0; --i) {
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
    int first = 0;
    while (fraction[first] == 0) ++first;  // f is never 0: see above
    const int zeros = __builtin_clzll(fraction[first]);
    Fixed<W> leading{};
    for (int i = 0; i < W; ++i) {
        const std::uint64_t next = first + i + 1 < WORDS ? fraction[first + i + 1] : 0;
        leading[i] = zeros ? fraction[first + i] << zeros | next >> (64 - zeros) : fraction[first + i];
    }
    Fixed<W> halfPi{};
    for (int i = 0; i < W; ++i) halfPi[i] = HALF_PI[i];
    // leading * pi/2 over 2^(64W) is r * 2^(64W-1) * 2^(64 first + zeros)
    r.magnitude = multiplyHigh<W>(leading, halfPi);
    r.exponent = -(64 * first + zeros);
    if (!(r.magnitude[0] >> 63)) {
        r.magnitude = shiftedLeft<W>(r.magnitude, 1);
        r.exponent -= 1;
    }
    return r;
}

// Normalized results are within this many units of their last bit (see tryExact).
constexpr std::uint64_t SLOW_ERROR = 64;

// value = bits * 2^scale, rounded to 64 bits; false when the bits below the 64 kept lie within
// SLOW_ERROR units of the half-way point, where the error could still turn the rounding.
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
    const bool above = rest[1] >> 63;
    const Fixed<W> distance = above ? minus<W>(rest, halfway) : minus<W>(halfway, rest);
    for (int i = 0; i < W - 1; ++i)
        if (distance[i] != 0) return true;
    return distance[W - 1] > SLOW_ERROR;
}

// The error bound, in the 1.(64W-1) unit u, worked out as the fast path's in real.cpp: the
// reduction's r within 3u relative (the cuts of f to 64W bits, of pi/2 and of the product; 2/pi's
// own cut adds below 2^-890); z within 5.7u; each series within 10.5u (2u from each coefficient
// and 2u from each cut product, over the terms shrinking by z <= (pi/4)^2 < 0.62: 4u / 0.38) and
// z's error: 11.5u and 13.4u; so the sine within 18u relative, 36 units of its normalized bits,
// and the cosine within 27 units of them: SLOW_ERROR (64) holds both.
template <int W>
bool tryExact(ExtendedReal x, SineCosine& result) {
    const Reduced<W> r = reduce<W>(x);
    const int square = 2 * r.exponent + 1;  // r^2 = (m*m over 2^(64W)) * 2^(square - (64W-1))
    const Fixed<W> z =
        -square >= 64 * W ? Fixed<W>{} : shiftedRight<W>(multiplyHigh<W>(r.magnitude, r.magnitude), -square);
    const Fixed<W> sineSeries = alternatingSeries<W>(SERIES<W>.sine, z);
    const Fixed<W> cosineSeries = alternatingSeries<W>(SERIES<W>.cosine, z);
    SineCosine reduced;
    const bool sineSettled =
        rounded<W>(r.negative, multiplyHigh<W>(r.magnitude, sineSeries), r.exponent - 64 * W + 2, reduced.sine);
    const bool cosineSettled = rounded<W>(false, cosineSeries, -(64 * W - 1), reduced.cosine);
    result = inQuadrant(reduced, r.quadrant, x.negative);
    return sineSettled && cosineSettled;
}

}  // namespace

// No 64-bit argument below 2^63 is known to need more than 256 bits; should one come within
// 2^-250 of a half-way point there, 512 bits decide it.
SineCosine exactSineCosine(ExtendedReal x) {
    SineCosine result;
    if (!tryExact<4>(x, result)) tryExact<8>(x, result);
    return result;
}
