#pragma once

#include <optional>
#include <vector>

#include "engine/audio/voice.hpp"

namespace engine {

/// The sounds of one bank file (docs/formats/sound-bank.md).
struct SoundBank {
    struct Entry {
        std::shared_ptr<const SoundData> data;
        std::optional<LoopRange> loop;
    };

    static constexpr std::size_t kHeaderSize = 16;

    /// The file size that a bank's header declares; 0 when `bytes` does not begin with a bank's header.
    static std::size_t DeclaredSize(std::span<const std::uint8_t> bytes);
    /// Whether `bytes` begins with a bank's header and holds all that the header declares.
    static bool IsComplete(std::span<const std::uint8_t> bytes);
    /// None when the bank is cut short or any entry is faulty. Nothing is decoded, and the bytes are not kept.
    static std::optional<SoundBank> Parse(std::span<const std::uint8_t> bytes);

    std::vector<Entry> entries;
};

}  // namespace engine
