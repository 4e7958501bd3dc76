#pragma once

#include <array>
#include <cstdint>

namespace kx {

inline constexpr int BTL_CHARABIT_HIGHTENTION = 1;

/// A pair holds the maximum, then the current value.
struct BTL_STS_PARAM {
    std::array<std::int32_t, 2> hp{};
    std::array<std::int16_t, 2> mp{};
};

/// One combatant.
struct BTL_CHARA_INFO {
    BTL_STS_PARAM sts_param;
};

/// The combatant slots.
class CBattleCharaMan {
public:
    /// Null when there is none. The party members fight as 1000 to 1003.
    BTL_CHARA_INFO* GetCharaInfoPtrUnitId(int unit_id);
    /// 0 when no combatant has that scene id.
    int GetCharaDataBit(int scene_id) const;
};

}  // namespace kx
