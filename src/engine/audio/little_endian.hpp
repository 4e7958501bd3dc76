#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

namespace engine {

static_assert(std::endian::native == std::endian::little, "sound files are read and written in place");

/// The number at `offset`, which the caller has checked to lie inside `bytes`.
template <class T>
T ReadLittleEndian(std::span<const std::uint8_t> bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

}  // namespace engine
