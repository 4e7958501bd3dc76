#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/numbers.hpp"
#include "port/byte_ptr.hpp"
#include "port/debug.hpp"

namespace kx::Utility {

/// From `min` to `max - 1`, drawn from the one generator that the game and the engine share.
int GetRandom(int min, int max);
void SetRandomSeed(int seed);

}  // namespace kx::Utility

/// Functions in the shape of C's, checked: a range outside its array, or a malformed number, throws.
namespace kx::Conversion {

/// The bound of `rand`, which is never drawn.
inline constexpr int RAND_MAX_ = 32767;

inline int rand() { return Utility::GetRandom(0, RAND_MAX_); }
inline void srand(int seed) { Utility::SetRandomSeed(seed); }

// Memory

/// Neither cursor moves, and the ranges may overlap.
inline void memcpy(const BytePtr& dest, const BytePtr& src, int size) { dest.Write(src.Span(size)); }
void memcpy(std::span<uint8_t> dest, std::span<const uint8_t> src, int size);

/// A record that says itself what a copy takes over.
template <class T>
concept IMemcpy = requires(T& dest, const T& src) { dest.Memcpy(src); };

template <IMemcpy T>
void memcpy(const Ref<T>& dest, const Ref<T>& src) {
    if (!dest || !src) throw engine::Error("Parameter cannot be null");
    dest->Memcpy(*src);
}
/// Every element of `src`, to the same index of `dest`.
void memcpy(std::ranges::sized_range auto& dest, const std::ranges::sized_range auto& src) {
    if (std::size(dest) < std::size(src)) engine::ThrowOutOfRange(std::ssize(src) - 1, std::size(dest));
    std::ranges::copy(src, std::begin(dest));
}
void memset(auto& array, const auto& data) { std::ranges::fill(array, data); }
template <class Array>
void ZeroClear(Array& array) {
    std::ranges::fill(array, std::ranges::range_value_t<Array>{});
}

// Sorting; equal elements keep their order.

/// `compare` gives a negative number, 0 or a positive number.
void qsort(auto& table, auto compare) {
    std::ranges::stable_sort(table, [&](const auto& a, const auto& b) { return compare(a, b) < 0; });
}
/// Sorts the WHOLE table, or nothing at all when `length` names only a part of it.
void qsort(auto& table, int length, auto compare) {
    if (length < engine::Count(table)) return Debug::LogError("qsort() error");
    qsort(table, compare);
}
/// Sorts `length` elements from `index` on by their own `<`.
void qsort(auto& table, int index, int length) {
    if (index < 0 || length < 0 || length > engine::Count(table) - index)
        engine::ThrowOutOfRange(index, std::size(table));
    std::stable_sort(std::begin(table) + index, std::begin(table) + index + length);
}

// Text. Lengths count, and comparisons order by, UTF-16 code units; only A to Z have a case.

inline void strcpy(std::string& dest, std::string_view src) { dest = src; }
void strncpy(std::string& dest, std::string_view src, int startIndex, int length);
inline void strncpy(std::string& dest, std::string_view src, int length) { strncpy(dest, src, 0, length); }
int strcmp(std::string_view a, std::string_view b);
int strncmp(std::string_view a, std::string_view b, int length);
int stricmp(std::string_view a, std::string_view b);
inline int strcmpi(std::string_view a, std::string_view b) { return stricmp(a, b); }
int strncmpi(std::string_view a, std::string_view b, int length);
inline bool strstr_b(std::string_view s1, std::string_view s2) { return s1.find(s2) != s1.npos; }
int atoi(std::string_view s, int startIndex = 0);
float atof(std::string_view s, int startIndex = 0);

/// Puts the texts in place of the conversions, whose flags, widths and letters play no part. When their numbers
/// differ the format comes back unchanged.
std::string vsprintf(std::string_view format, std::span<const std::string> texts);
template <class... Args>
std::string sprintf(std::string_view format, const Args&... args) {
    return vsprintf(format, std::array<std::string, sizeof...(Args)>{fmt::format("{}", args)...});
}

// Numbers, in single precision

inline int abs(int value) { return value < 0 ? -value : value; }
inline float fabs(float value) { return std::fabs(value); }
inline float sqrtf(float value) { return std::sqrt(value); }
inline float sqrt(float value) { return std::sqrt(value); }
inline float floorf(float value) { return std::floor(value); }
inline int floorf_int(float value) { return engine::FloorToInt(value); }
inline float sinf(float angle) { return std::sin(angle); }
inline float cosf(float angle) { return std::cos(angle); }
inline float sin(float angle) { return std::sin(angle); }
inline float cos(float angle) { return std::cos(angle); }
inline float tan(float angle) { return std::tan(angle); }
inline float atan(float value) { return std::atan(value); }
inline float atan2f(float y, float x) { return std::atan2(y, x); }

}  // namespace kx::Conversion
