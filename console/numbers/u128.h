#pragma once
// The 128-bit integer that the exact arithmetic of the numbers works in: a product of two 64-bit
// words, and its two halves.
#include <cstdint>

using u128 = unsigned __int128;

constexpr std::uint64_t high(u128 x) { return static_cast<std::uint64_t>(x >> 64); }
constexpr std::uint64_t low(u128 x) { return static_cast<std::uint64_t>(x); }

// std::countl_zero takes no unsigned __int128 in standard C++20: count on the two halves.
constexpr int leadingZeros(u128 x) { return high(x) ? __builtin_clzll(high(x)) : 64 + __builtin_clzll(low(x)); }
