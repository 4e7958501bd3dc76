#pragma once

#include <cstdint>
#include <vector>

namespace kx::test {

/// The frames of one cycle of a tone bank's sine, and its peak.
inline constexpr int kTonePeriod = 100;
inline constexpr float kTonePeak = 0.5f;

/// A sound bank of one mono sine at the mixer's rate, of whole cycles.
std::vector<std::uint8_t> ToneBank(float seconds, bool loop = false);

}  // namespace kx::test
