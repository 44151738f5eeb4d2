/*
 * Does exact arithmetic on numbers held as 32-bit limbs, with 64-bit intermediates to catch
 * carries and borrows. Operations leave their operands alone and return a new number. Results are
 * trimmed so that the top limb is never zero and zero itself has no limbs; comparison depends on
 * that single form.
 */
#pragma once
// Unsigned integers of any size, just enough to compare a number text with the exact binary
// value of a stored real: from a 64-bit value or a string of digits, times small factors and
// powers of two, added, subtracted and compared.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

class BigNatural {
public:
    // Left implicit so that a plain integer can be passed where a BigNatural is expected, as
    // fromDigits does. 2^32 + 5 becomes the limbs {5, 1}.
    BigNatural(std::uint64_t value = 0) {
        for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
    }

    static BigNatural fromDigits(std::string_view digits) {
        BigNatural n;
        // "407" goes 4, 40, 407. The text may hold only the digits 0 to 9; an empty one gives
        // zero.
        for (char c : digits) n = n.times(10).plus(static_cast<std::uint64_t>(c - '0'));
        return n;
    }

    static BigNatural powerOfTen(int exponent) {
        BigNatural n(1);
        for (int i = 0; i < exponent; ++i) n = n.times(10);
        return n;
    }

    BigNatural times(std::uint32_t factor) const {
        BigNatural r;
        std::uint64_t carry = 0;
        for (std::uint32_t limb : limbs_) {
            // Cannot overflow: the largest product plus the largest carry still stays below 2^64.
            carry += static_cast<std::uint64_t>(limb) * factor;
            r.limbs_.push_back(static_cast<std::uint32_t>(carry));
            carry >>= 32;
        }
        if (carry != 0) r.limbs_.push_back(static_cast<std::uint32_t>(carry));
        // Needed for factor 0, which leaves a row of zero limbs.
        r.trim();
        return r;
    }

    BigNatural timesTen(int exponent) const { return *this * powerOfTen(exponent); }

    BigNatural shiftedLeft(int bits) const {
        BigNatural r;
        // Whole limbs first, then the remaining bits: 1 shifted by 35 is one zero limb followed by
        // 8. The count must not be negative.
        r.limbs_.assign(static_cast<std::size_t>(bits / 32), 0);
        const int shift = bits % 32;
        std::uint32_t carry = 0;
        for (std::uint32_t limb : limbs_) {
            // A shift of 0 is kept apart because moving a 32-bit limb right by 32 is undefined.
            r.limbs_.push_back(shift == 0 ? limb : (limb << shift) | carry);
            carry = shift == 0 ? 0 : limb >> (32 - shift);
        }
        if (carry != 0) r.limbs_.push_back(carry);
        r.trim();
        return r;
    }

    BigNatural plus(const BigNatural& other) const {
        BigNatural r;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < std::max(limbs_.size(), other.limbs_.size()); ++i) {
            carry += static_cast<std::uint64_t>(limb(i)) + other.limb(i);
            r.limbs_.push_back(static_cast<std::uint32_t>(carry));
            carry >>= 32;
        }
        if (carry != 0) r.limbs_.push_back(static_cast<std::uint32_t>(carry));
        r.trim();
        return r;
    }

    // The difference of the larger and the smaller.
    static BigNatural distance(const BigNatural& a, const BigNatural& b) {
        // With the larger number first, no borrow is left after its top limb. For 2^32 and 1, the
        // low limb gives -1, becomes 2^32 - 1 and borrows the upper 1, whose zero is then trimmed.
        const BigNatural& big = compare(a, b) >= 0 ? a : b;
        const BigNatural& small = compare(a, b) >= 0 ? b : a;
        BigNatural r;
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < big.limbs_.size(); ++i) {
            std::int64_t d = static_cast<std::int64_t>(big.limb(i)) - small.limb(i) - borrow;
            borrow = d < 0;
            if (d < 0) d += std::int64_t(1) << 32;
            r.limbs_.push_back(static_cast<std::uint32_t>(d));
        }
        r.trim();
        return r;
    }

    static int compare(const BigNatural& a, const BigNatural& b) {
        // More limbs means a larger number only because both sides are trimmed.
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

    friend BigNatural operator*(const BigNatural& a, const BigNatural& b) {
        BigNatural r;
        // Long multiplication with limbs as digits: the product with limb i moves up by i limbs
        // before it is added.
        for (std::size_t i = 0; i < b.limbs_.size(); ++i) r = r.plus(a.times(b.limbs_[i]).shiftedLeft(32 * int(i)));
        return r;
    }

private:
    // Reads as zero past the top, so numbers of different lengths can be added or subtracted limb
    // by limb.
    std::uint32_t limb(std::size_t i) const { return i < limbs_.size() ? limbs_[i] : 0; }
    void trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }
    std::vector<std::uint32_t> limbs_;  // least significant first
};
