#pragma once

#include <array>
#include <cstdint>

namespace kx {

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
};

}  // namespace kx
