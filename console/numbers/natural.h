#pragma once
// A natural number of at most WORDS 64-bit words, the least significant first: the exact integers
// of the number text and of the reading of numbers. Only the words below size_ are kept, the top
// one non-zero, so each step passes over the words that the value has. Each user states the bound
// that keeps its values within WORDS words; nothing here checks it.
#include <cstdint>

#include "console/numbers/u128.h"

template <int WORDS>
class Natural {
public:
    explicit Natural(std::uint64_t value = 0) : size_(value != 0) { words_[0] = value; }

    // n * factor + addend, for a factor that is not 0
    void multiplyAdd(std::uint64_t factor, std::uint64_t addend = 0) {
        std::uint64_t carry = addend;
        for (int i = 0; i < size_; ++i) {
            const u128 product = u128{words_[i]} * factor + carry;
            words_[i] = low(product);
            carry = high(product);
        }
        if (carry) words_[size_++] = carry;
    }

    void add(std::uint64_t addend) {
        for (int i = 0; addend != 0; ++i) {
            if (i == size_) {
                words_[size_++] = addend;
                return;
            }
            words_[i] += addend;
            addend = words_[i] < addend;  // the carry
        }
    }

    // other must not be larger.
    void subtract(const Natural& other) {
        std::uint64_t borrow = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t taken = i < other.size_ ? other.words_[i] : 0;
            const u128 difference = u128{words_[i]} - taken - borrow;
            words_[i] = low(difference);
            borrow = high(difference) != 0;
        }
        trim();
    }

    void shiftLeft(int bits) {
        if (size_ == 0) return;
        const int words = bits / 64, rest = bits % 64;
        const std::uint64_t top = rest ? words_[size_ - 1] >> (64 - rest) : 0;
        for (int i = size_ - 1; i >= 0; --i)
            words_[i + words] = rest ? words_[i] << rest | (i > 0 ? words_[i - 1] >> (64 - rest) : 0) : words_[i];
        for (int i = 0; i < words; ++i) words_[i] = 0;
        size_ += words;
        if (top) words_[size_++] = top;
    }

    // The quotient by 2^bits, cut.
    void shiftRight(int bits) {
        const int words = bits / 64, rest = bits % 64;
        if (words >= size_) {
            size_ = 0;
            return;
        }
        for (int i = 0; i + words < size_; ++i) {
            const std::uint64_t next = i + words + 1 < size_ ? words_[i + words + 1] : 0;
            words_[i] = rest ? words_[i + words] >> rest | next << (64 - rest) : words_[i + words];
        }
        size_ -= words;
        trim();
    }

    // Divides by a non-zero divisor and returns the remainder.
    std::uint64_t divide(std::uint64_t divisor) {
        std::uint64_t remainder = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            const u128 part = u128{remainder} << 64 | words_[i];
            words_[i] = low(part / divisor);
            remainder = low(part % divisor);
        }
        trim();
        return remainder;
    }

    bool bit(int index) const { return index / 64 < size_ && (words_[index / 64] >> (index % 64) & 1); }
    int bitLength() const { return size_ ? 64 * size_ - __builtin_clzll(words_[size_ - 1]) : 0; }
    bool isZero() const { return size_ == 0; }
    bool fitsWord() const { return size_ <= 1; }
    std::uint64_t word() const { return size_ ? words_[0] : 0; }

    bool atLeast(const Natural& other) const {
        if (size_ != other.size_) return size_ > other.size_;
        for (int i = size_ - 1; i >= 0; --i)
            if (words_[i] != other.words_[i]) return words_[i] > other.words_[i];
        return true;
    }

private:
    void trim() {
        while (size_ > 0 && words_[size_ - 1] == 0) --size_;
    }

    std::uint64_t words_[WORDS];  // those from size_ up are not kept
    int size_;
};
