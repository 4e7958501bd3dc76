#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kx {

/// Whether the bytes are exactly one CBOR item that is safe to hand to the parser, which recurses without a limit and
/// believes the lengths it reads: shallow, of bounded size and count of items and keys, and without tags or
/// indefinite lengths. Otherwise `why`, if given, says which bound they pass.
bool IsBoundedCbor(std::span<const uint8_t> bytes, std::string* why = nullptr);

}  // namespace kx
