/*
 * Takes a combatant out of the fight by changing its own record. Monsters that flee go through Die
 * and so enter the result list, while a party-side unit that flees is only marked extinct and on
 * standby, with its HP kept.
 */
#include "app/field/kx_main_save.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "record/save_battle_data.hpp"

// How a combatant dies, flees, vanishes or merges into another.

namespace kx {
namespace {

using namespace ai_param;

/// The current battle round: the Battle AI's round counter plus 1.
int CurrentRound() { return kx_battle::monsterAI().getRoundCount() + 1; }

int16_t TurnCount() {
    return static_cast<int16_t>(std::clamp(btl_playdata::GetCurrentTurnCnt(), 0, static_cast<int>(INT16_MAX)));
}

}  // namespace

void BTL_CHARA_INFO::Die(int cause_action_id, BTL_CHARA_INFO* caused_by, bool gone) {
    // HP must be 0 before ResetStatus, which sets the dead bit from it and recalculates the
    // values.
    sts_param.hp[1] = 0;
    ai_params.action_count = ai_params.action_count_max = 0;
    is_standby = false;
    extinction = gone;
    dead_round = CurrentRound();
    dead_turn = TurnCount();
    ResetTameLevel();
    ResetStatus(true);
    ai_params.status_flag |= BTL_STATUS_DEAD;
    if (IsSide() == 1) kx_battle::BtlResult().Add(this, cause_action_id, caused_by);
    if (IsHero()) kx_main::SaveData().BattleData.AddDeadCount(scene_id);
}

void BTL_CHARA_INFO::Escape(int cause_action_id, BTL_CHARA_INFO* caused_by) {
    if (IsSide() == 1) return Die(cause_action_id, caused_by, true);
    extinction = true;
    is_standby = true;
}

void BTL_CHARA_INFO::ExtinctForJoin() {
    sts_param.hp[1] = 0;
    extinct_for_join = extinction = true;
    ai_params.action_count = ai_params.action_count_max;
    // A unit on standby keeps its earlier death record; only one that was in the fight is stamped
    // with this round and turn.
    if (is_standby) return;
    had_been_dead = true;
    dead_round = CurrentRound();
    dead_turn = TurnCount();
}

}  // namespace kx
