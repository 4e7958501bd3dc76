#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace kx {

/// Room for `Count` flags. Flag n is bit n % 32 of word n / 32; stored games depend on that.
template <int Count>
using BitFlags = std::array<uint32_t, Count / 32>;

/// Sets or clears a flag and returns the state it had. A number outside the array changes nothing and gives false.
bool control_bitflag(std::span<uint32_t> bit_array, int no, bool flag);

/// False for a number outside the array.
bool check_bitflag(std::span<const uint32_t> bit_array, int no);

}  // namespace kx
