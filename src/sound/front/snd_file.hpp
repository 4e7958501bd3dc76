#pragma once

#include <array>
#include <string>
#include <vector>

namespace kx {

/// One sound data set of the map sound index: what a map that names it loads.
/// A set number of -1 clears that set, and `kx_sound::NOT_LOAD` keeps the one that is loaded.
struct SND_FILE {
    std::int16_t id = 0;
    std::int16_t bgm = 0;
    std::int16_t bs = 0;       // base effects
    std::int16_t fg = 0;       // battle effects
    std::int16_t env = 0;      // environment
    std::int16_t env_sq = 0;   // -1: by the time band
    std::int16_t env_vol = 0;  // 0..127, for the time bands
    std::array<std::int16_t, 8> ob{};
    /// The two numbers in the name of the set's event effects.
    std::array<std::int16_t, 2> event_{};
};

struct SND_FILE_DBG {
    std::int16_t id = 0;
    std::string name;
    std::string scene_name;
};

/// The sets of a map sound index (docs/formats/sound-tables.md), in file order. A bad column reads as -1.
std::vector<SND_FILE> ReadMapSoundIndex(std::string_view text, std::vector<SND_FILE_DBG>* debug = nullptr);

}  // namespace kx
