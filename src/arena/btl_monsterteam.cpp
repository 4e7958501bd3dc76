#include "arena/btl_monsterteam.hpp"

#include "engine/core/ref.hpp"

namespace kx::btl_monsterteam {

BTL_MONSTERTEAM_INFO& GetMTInfo() { return engine::Immortal<BTL_MONSTERTEAM_INFO>(); }

void MonsterTeamResetTurnForGattai() {
    constexpr int kRoundsAfterMerge = 3;
    BTL_MONSTERTEAM_INFO& info = GetMTInfo();
    info.allowed_turn += kRoundsAfterMerge - info.rest_turn;
    info.rest_turn = kRoundsAfterMerge;
}

}  // namespace kx::btl_monsterteam
