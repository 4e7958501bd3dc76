#pragma once

#include <cstdint>
#include <span>

#include "engine/host/md5.hpp"

/// The digest that shows a save file to be undamaged. It proves nothing about who wrote the file.
namespace kx::MD5Checker {

using Digest = engine::Md5Digest;

inline Digest GetHashBytes(std::span<const uint8_t> bytes) { return engine::Md5(bytes); }
inline bool Verify(std::span<const uint8_t> bytes, const Digest& expected) { return GetHashBytes(bytes) == expected; }

}  // namespace kx::MD5Checker
