// The exact search behind NEAREST_TO_HALF_PI_MULTIPLES and the bound that the reduction of sine
// and cosine counts on. With 2/pi as an integer T of 1300 bits after the point (from MPFR),
// x * 2/pi for x = m * 2^(e - 63) is m * T / M with M = 2^(1363 - e), within 2^-1236 of it, and
// its distance to the nearest integer is that of m * T mod M to 0 or M. The search takes the
// smallest of those over m in [2^63, 2^64) by Euclid's algorithm on (M, T), the way a continued
// fraction finds best approximations, and then the next nearest by splitting the range at each
// one found. It is checked against trying every m on small significands, and against the last
// convergent below 2^64 of each T / M, which no m below 2^64 comes nearer an integer than.
#include <gtest/gtest.h>

#include <gmpxx.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "tests/console/numbers/half_pi_multiples.h"
#include "tests/support/splitmix.h"

namespace {

constexpr int TWO_OVER_PI_BITS = 1300;

mpz_class twoOverPi() {
    mpfr_t x;
    mpfr_init2(x, TWO_OVER_PI_BITS + 100);
    mpfr_const_pi(x, MPFR_RNDN);
    mpfr_ui_div(x, 2, x, MPFR_RNDN);
    mpfr_mul_2ui(x, x, TWO_OVER_PI_BITS, MPFR_RNDN);
    mpz_class t;
    mpfr_get_z(t.get_mpz_t(), x, MPFR_RNDD);
    mpfr_clear(x);
    return t;
}

mpz_class power2(unsigned long bits) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 2, bits);
    return p;
}

struct Smallest {
    mpz_class value, at;
};

bool before(const Smallest& a, const Smallest& b) { return a.value != b.value ? a.value < b.value : a.at < b.at; }

// The smallest (a x + b) mod M over 0 <= x < n (n >= 1), and the first x that has it. Steps of a
// at most M/2 go up and wrap now and then: the smallest lies at x = 0 or just after a wrap, and
// the values after the wraps are again such a sequence, modulo a. Steps of more than M/2 go down
// by d = M - a: the smallest lies at the last x or just before a wrap, a sequence modulo d. Each
// step at least halves the modulus.
Smallest smallestMultiple(const mpz_class& n, const mpz_class& M, mpz_class a, mpz_class b) {
    a %= M;
    b %= M;
    if (a == 0) return {b, 0};
    if (2 * a <= M) {
        const mpz_class wraps = (a * (n - 1) + b) / M;
        if (wraps == 0) return {b, 0};
        const mpz_class c = (a - M % a) % a;  // -M mod a
        const Smallest after = smallestMultiple(wraps, a, c, (b + c) % a);
        if (b <= after.value) return {b, 0};
        return {after.value, ((after.at + 1) * M - b + a - 1) / a};
    }
    const mpz_class d = M - a;
    const Smallest last{(a * (n - 1) + b) % M, n - 1};
    if (n * d - 1 - b < 0) return last;
    const Smallest beforeWraps = smallestMultiple((n * d - 1 - b) / M + 1, d, M % d, b % d);
    const Smallest found{beforeWraps.value, (b + beforeWraps.at * M) / d};
    return before(found, last) ? found : last;
}

// The distance of m * T / M to the nearest integer, times M.
mpz_class distance(const mpz_class& m, const mpz_class& T, const mpz_class& M) {
    const mpz_class r = m * T % M, rest = M - r;
    return std::min(r, rest);
}

struct Near {
    mpz_class m, distance;
};

// The `count` m in [low, high) that bring m * T / M nearest an integer, the nearest first: the
// nearest from above (m * T mod M smallest) or from below (-m * T mod M smallest) in each range,
// the range of the one taken split in two around it.
std::vector<Near> nearestMultiples(const mpz_class& T, const mpz_class& M, const mpz_class& low, const mpz_class& high,
                                   int count) {
    struct Range {
        mpz_class low, high;
        Smallest best;
    };
    auto rangeOf = [&](const mpz_class& l, const mpz_class& h) {
        const Smallest above = smallestMultiple(h - l, M, T, T * l);
        const Smallest below = smallestMultiple(h - l, M, M - T % M, (M - T % M) * l);
        Smallest best = before(above, below) ? above : below;
        best.at += l;
        return Range{l, h, best};
    };
    std::vector<Range> ranges{rangeOf(low, high)};
    std::vector<Near> found;
    while (static_cast<int>(found.size()) < count && !ranges.empty()) {
        const auto next = std::min_element(ranges.begin(), ranges.end(),
                                           [](const Range& a, const Range& b) { return before(a.best, b.best); });
        const Range taken = *next;
        ranges.erase(next);
        found.push_back({taken.best.at, taken.best.value});
        if (taken.low < taken.best.at) ranges.push_back(rangeOf(taken.low, taken.best.at));
        if (taken.best.at + 1 < taken.high) ranges.push_back(rangeOf(taken.best.at + 1, taken.high));
    }
    return found;
}

// Every m tried: the nearest `count`, the smaller m first among equal distances.
std::vector<Near> nearestByTrying(const mpz_class& T, const mpz_class& M, long low, long high, int count) {
    std::vector<Near> all;
    for (long m = low; m < high; ++m) all.push_back({m, distance(m, T, M)});
    std::stable_sort(all.begin(), all.end(), [](const Near& a, const Near& b) { return a.distance < b.distance; });
    all.resize(static_cast<std::size_t>(count));
    return all;
}

// log2 of distance / M for M = 2^bits.
double log2Distance(const mpz_class& d, unsigned long bits) {
    long exponent = 0;
    const double mantissa = mpz_get_d_2exp(&exponent, d.get_mpz_t());
    return std::log2(mantissa) + static_cast<double>(exponent) - static_cast<double>(bits);
}

// The last convergent of T / M whose denominator is below `limit`.
mpz_class lastConvergentBelow(const mpz_class& T, const mpz_class& M, const mpz_class& limit) {
    // T < M: the first partial quotient is 0 and its convergent's denominator 1
    mpz_class numerator = T, denominator = M, previous = 0, current = 1;
    for (;;) {
        const mpz_class quotient = denominator / numerator;
        const mpz_class next = quotient * current + previous;
        if (next >= limit) return current;
        previous = current;
        current = next;
        const mpz_class rest = denominator - quotient * numerator;
        if (rest == 0) return current;
        denominator = numerator;
        numerator = rest;
    }
}

mpz_class fromWord(std::uint64_t m) {
    mpz_class z;
    mpz_import(z.get_mpz_t(), 1, 1, sizeof m, 0, 0, &m);
    return z;
}

}  // namespace

TEST(HalfPiMultiples, SmallestMultipleIsWhatTryingEveryXFinds) {
    SplitMix random(20261226);
    for (int i = 0; i < 20000; ++i) {
        const long M = random.between(1, 600), n = random.between(1, 400);
        const long a = random.between(0, 3 * M), b = random.between(0, 3 * M);
        long value = M, at = 0;
        for (long x = 0; x < n; ++x)
            if ((a * x + b) % M < value) value = (a * x + b) % M, at = x;
        const Smallest found = smallestMultiple(n, M, a, b);
        ASSERT_TRUE(found.value == value && found.at == at)
            << "(" << a << " x + " << b << ") mod " << M << ", x < " << n << ": " << found.value << " at " << found.at
            << ", not " << value << " at " << at;
    }
}

// Significands of 8, 12 and 16 bits at each of their exponents, against 2/pi as for 64 bits.
TEST(HalfPiMultiples, SearchFindsWhatTryingEverySignificandFinds) {
    const mpz_class T = twoOverPi();
    for (int bits : {8, 12, 16})
        for (int e = -1; e <= bits - 2; ++e) {
            const mpz_class M = power2(TWO_OVER_PI_BITS + (bits - 1) - e);
            const long low = 1L << (bits - 1), high = 1L << bits;
            const std::vector<Near> found = nearestMultiples(T, M, low, high, 4),
                                    tried = nearestByTrying(T, M, low, high, 4);
            for (int i = 0; i < 4; ++i)
                EXPECT_TRUE(found[i].m == tried[i].m && found[i].distance == tried[i].distance)
                    << bits << " bits, e = " << e << ", the " << i + 1 << ". nearest: " << found[i].m << ", not "
                    << tried[i].m;
        }
}

// The table is the search's, no m below 2^64 comes nearer than the last convergent below 2^64
// (so the search's nearest is that convergent where it lies in the range), and the nearest of
// all is the one that the reduction's bound of 2^-69.2 names.
TEST(HalfPiMultiples, TableHoldsTheNearestOfEachExponentAndTheBoundHolds) {
    const mpz_class T = twoOverPi();
    const mpz_class low = power2(63), high = power2(64);
    ASSERT_EQ(std::size(NEAREST_TO_HALF_PI_MULTIPLES), 64u);
    double nearest = 0;
    int nearestExponent = 0;
    std::uint64_t nearestSignificand = 0;
    for (const auto& entry : NEAREST_TO_HALF_PI_MULTIPLES) {
        const int e = entry.e;
        const unsigned long bits = static_cast<unsigned long>(TWO_OVER_PI_BITS + 63 - e);
        const mpz_class M = power2(bits);
        const std::vector<Near> found = nearestMultiples(T, M, low, high, 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(found[i].m == fromWord(entry.m[i]))
                << "e = " << e << ", the " << i + 1 << ". nearest: 0x" << found[i].m.get_str(16);
        const double log2 = log2Distance(found[0].distance, bits);
        EXPECT_NEAR(log2, entry.log2Distance, 0.0005) << "e = " << e;
        const mpz_class convergent = lastConvergentBelow(T, M, high);
        EXPECT_GE(found[0].distance, distance(convergent, T, M)) << "e = " << e;
        if (convergent >= low) {
            EXPECT_EQ(found[0].m, convergent) << "e = " << e;
        }
        if (log2 < nearest) {
            nearest = log2;
            nearestExponent = e;
            nearestSignificand = entry.m[0];
        }
    }
    EXPECT_EQ(nearestSignificand, 0xfb3ab09a4ba1d149u);
    EXPECT_EQ(nearestExponent, 48);
    EXPECT_NEAR(nearest, -68.858, 0.0005);
    EXPECT_GT(nearest, -69.2);
}
