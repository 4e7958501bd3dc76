#pragma once

#include <cstdint>
#include <span>

namespace kx {

/// Whether the bytes are exactly one CBOR item that is safe to hand to the parser, which recurses without a limit and
/// believes the lengths it reads: shallow, of bounded size, and without tags or indefinite lengths.
bool IsBoundedCbor(std::span<const uint8_t> bytes);

}  // namespace kx
