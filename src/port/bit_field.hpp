#pragma once

#include <cstdint>

/// Fields packed into 64-bit words. Shift counts are taken modulo the width of what is shifted.
namespace kx::BitField {

constexpr uint64_t CreateMask(int bitNum, int shift) {
    if (bitNum < 1) return 0;
    const uint64_t ones = bitNum >= 64 ? ~uint64_t{0} : (uint64_t{1} << bitNum) - 1;
    return ones << (shift & 63);
}

constexpr int GetBitValue(uint64_t param, int shiftPos, int bitNum) {
    return static_cast<int>((param & CreateMask(bitNum, shiftPos)) >> (shiftPos & 63));
}

/// Returns `param` with the field's bits added. No bit is cleared, so write a field once, over zero, and keep it in
/// the low 32 bits.
[[nodiscard]] constexpr uint64_t SetBitValue(uint64_t param, int shiftPos, int bitNum, int point) {
    const int64_t shifted = static_cast<int32_t>(static_cast<uint32_t>(point) << (shiftPos & 31));
    return param | (CreateMask(bitNum, shiftPos) & static_cast<uint64_t>(shifted));
}

}  // namespace kx::BitField

namespace kx::bitf {

/// The `n` bits of `f` that begin at bit `b`.
constexpr uint64_t get(uint64_t f, int b, int n) { return (f >> (b & 63)) & BitField::CreateMask(n & 63, 0); }

/// Replaces the field. A number or a truth value; `v` is not cut to `n` bits, so a large one spills upward.
constexpr void set(uint64_t& f, int b, int n, uint64_t v) {
    f = (f & ~BitField::CreateMask(n & 63, b)) | (v << (b & 63));
}

}  // namespace kx::bitf
