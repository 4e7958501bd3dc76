#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/errors.hpp"

// Arithmetic with a defined result for every input, for numbers that come from files, scripts and saves.
namespace engine {

[[noreturn]] void ThrowOutOfRange(std::int64_t index, std::size_t size);
[[noreturn]] void ThrowDivisionByZero();

/// Truncates towards zero. NaN gives 0; a value beyond the type gives its nearest end.
template <std::integral Int = int, std::floating_point Float>
constexpr Int ToInt(Float value) {
    using Limits = std::numeric_limits<Int>;
    if (value != value) return 0;
    if (value <= static_cast<Float>(Limits::min())) return Limits::min();
    if (value >= static_cast<Float>(Limits::max())) return Limits::max();
    return static_cast<Int>(value);
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return ToInt(std::nearbyint(value)); }
inline int FloorToInt(float value) { return ToInt(std::floor(value)); }
inline int CeilToInt(float value) { return ToInt(std::ceil(value)); }

/// Throws Error for a zero divisor. The lowest value over -1 wraps.
template <std::signed_integral Int>
constexpr Int Divide(Int a, std::type_identity_t<Int> b) {
    if (b == 0) ThrowDivisionByZero();
    return b == -1 ? static_cast<Int>(-a) : a / b;
}

/// Has the sign of `a`. Throws Error for a zero divisor.
template <std::signed_integral Int>
constexpr Int Remainder(Int a, std::type_identity_t<Int> b) {
    if (b == 0) ThrowDivisionByZero();
    return b == -1 ? 0 : a % b;
}

/// The count is taken modulo the width of the result, which is at least an int.
template <std::integral Int>
constexpr auto ShiftLeft(Int value, int count) {
    return value << (count & (8 * sizeof(+value) - 1));
}
template <std::integral Int>
constexpr auto ShiftRight(Int value, int count) {
    return value >> (count & (8 * sizeof(+value) - 1));
}

/// Whether an integer or enumeration value addresses an element of the container.
template <class Container, class Index>
constexpr bool HasIndex(const Container& container, Index index) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(index)) < std::size(container);
}

/// The element, or RangeError.
template <class Container, class Index>
constexpr decltype(auto) At(Container&& container, Index index) {
    if (!HasIndex(container, index)) ThrowOutOfRange(static_cast<std::int64_t>(index), std::size(container));
    return container[static_cast<std::size_t>(index)];
}

/// The element, or an empty one (a null link or pointer) outside the container.
template <class Container, class Index>
constexpr auto EntryOr(const Container& container, Index index) -> typename Container::value_type {
    return HasIndex(container, index) ? container[static_cast<std::size_t>(index)] : typename Container::value_type{};
}

/// The number of elements as an int.
template <class Container>
constexpr int Count(const Container& container) {
    return static_cast<int>(std::size(container));
}

/// The whole text as a number, whatever the locale. Surrounding blanks and a leading '+' are allowed; anything else,
/// or a value beyond the type, gives none.
std::optional<int> ParseInt(std::string_view text, int base = 10);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
