/*
 * Builds a sound bank in memory: a 64-byte header, then 16-bit samples of a sine.
 */
#include "support/tone_bank.hpp"

#include "engine/audio/voice.hpp"
#include "port/byte_ptr.hpp"

namespace kx::test {

std::vector<std::uint8_t> ToneBank(float seconds, bool loop) {
    constexpr int kDataOffset = 64;
    // Whole cycles let a loop join without a jump: 1234 frames wanted become 12 cycles, 1200
    // frames, and a bank of 64 + 2400 bytes.
    const int frames = engine::RoundToInt(seconds * engine::kMixRate / kTonePeriod) * kTonePeriod;
    const int size = kDataOffset + 2 * frames;
    BytePtr out = BytePtr::New(size);
    out.Set("KXSB", 4, true);
    // The header's parts, 4 + 12 + 24 + 4 + 20 bytes, must add up to kDataOffset.
    for (const int field : {1, size, 1}) out.Set(field);
    out.Set("tone", 24, true);
    for (const std::int16_t field : {0, 1}) out.Set(field);
    for (const int field : {engine::kMixRate, 0, loop ? frames : 0, kDataOffset, 2 * frames}) out.Set(field);
    for (int frame = 0; frame < frames; ++frame) {
        out.Set(
            static_cast<std::int16_t>(INT16_MAX * kTonePeak * std::sin(2 * std::numbers::pi * frame / kTonePeriod)));
    }
    return *out.bytes;
}

}  // namespace kx::test
