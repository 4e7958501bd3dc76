#include "arena/btl_monsterteam.hpp"

#include "battle/core/kx_battle.hpp"
#include "engine/core/ref.hpp"

namespace kx::btl_monsterteam {

BTL_MONSTERTEAM_INFO& GetMTInfo() { return engine::Immortal<BTL_MONSTERTEAM_INFO>(); }

bool IsMonsterTeamEnable() {
    if (kx_battle::btlMainInfo().btl_mode == KX_BATTLE_MODE::ARENAROAD) return true;
    const BTL_MONSTERTEAM_INFO& info = GetMTInfo();
    return info.rest_turn >= 0 && info.team_id >= 0 && info.unit_num >= 1;
}

bool MonsterTeamFirstTurn() {
    const BTL_MONSTERTEAM_INFO& info = GetMTInfo();
    return info.rest_turn + 1 == info.allowed_turn;
}

void MonsterTeamResetTurnForGattai() {
    constexpr int kRoundsAfterMerge = 3;
    BTL_MONSTERTEAM_INFO& info = GetMTInfo();
    info.allowed_turn += kRoundsAfterMerge - info.rest_turn;
    info.rest_turn = kRoundsAfterMerge;
}

}  // namespace kx::btl_monsterteam
