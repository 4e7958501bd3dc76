#pragma once

#include <bitset>

#include "engine/core/numbers.hpp"
#include "port/types.hpp"

// Small records of the maps.
namespace kx {

/// 128 flags; any other number reads as clear and takes nothing.
struct CMapFlagData {
    static constexpr int BIT_FLAG_NUM = 4;

    std::bitset<BIT_FLAG_NUM * 32> BitFlag;

    bool GetFlag(int n) const { return engine::HasIndex(BitFlag, n) && BitFlag[n]; }
    /// Returns what it was.
    bool SetFlag(int n, bool flag) {
        const bool before = GetFlag(n);
        if (engine::HasIndex(BitFlag, n)) BitFlag[n] = flag;
        return before;
    }
};

struct CMapSprite {
    std::string txt;
    /// Left, top, width and height in the texture, and on the screen.
    std::int16_t tl = 0, tt = 0, tw = 0, th = 0;
    float vx = 0.0f, vy = 0.0f, vw = 0.0f, vh = 0.0f;

    void Initialize() { *this = {.vx = 1024.0f, .vy = 768.0f}; }
};

/// The hours of morning, noon, evening and night, and the length of a change.
struct MAP_DEF_CHNGTIME_INFO {
    std::array<float, 5> time{};
};

}  // namespace kx
