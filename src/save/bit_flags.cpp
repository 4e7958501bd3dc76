/*
 * Reads and writes single flags packed into 32-bit words; both functions share one range check and
 * one mask.
 */
#include "save/bit_flags.hpp"

namespace kx {
namespace {

constexpr int kWordBits = 32;

bool HasFlag(std::span<const uint32_t> bit_array, int no) {
    // The sign needs its own test: -5 / 32 is 0 in C++ and would pass as word 0.
    return no >= 0 && engine::HasIndex(bit_array, no / kWordBits);
}

uint32_t MaskOf(int no) { return 1u << (no % kWordBits); }

}  // namespace

bool control_bitflag(std::span<uint32_t> bit_array, int no, bool flag) {
    if (!HasFlag(bit_array, no)) return false;
    uint32_t& word = bit_array[no / kWordBits];
    const bool before = (word & MaskOf(no)) != 0;
    word = flag ? word | MaskOf(no) : word & ~MaskOf(no);
    return before;
}

bool check_bitflag(std::span<const uint32_t> bit_array, int no) {
    return HasFlag(bit_array, no) && (bit_array[no / kWordBits] & MaskOf(no)) != 0;
}

}  // namespace kx
