/*
 * Draws numbers by scaling the generator's raw 32-bit output.
 */
#include "engine/core/random.hpp"

namespace engine {

Random& Random::Shared() { return Immortal<Random>(); }

float Random::Value() {
    // A float holds 23 bits exactly, so both 0 and 1 can come out.
    constexpr std::uint32_t kMantissa = (1u << 23) - 1;
    return static_cast<float>(m_bits() & kMantissa) / static_cast<float>(kMantissa);
}

float Random::Range(float low, float high) { return low + (high - low) * Value(); }

int Random::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // Range(0, 6) with a draw of 2^31 gives 3.
    return low + static_cast<int>((m_bits() * span) >> 32);
}

}  // namespace engine
