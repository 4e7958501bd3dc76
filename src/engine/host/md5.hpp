/*
 * Offers MD5 as one call that returns the 16-byte digest by value.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace engine {

using Md5Digest = std::array<std::uint8_t, 16>;

Md5Digest Md5(std::span<const std::uint8_t> bytes);

}  // namespace engine
