// A monster's choice of action: its pattern picks one of its six slots by a table of chances or by a rotation,
// each slot is tested (group use, first strike, priority, intelligence, the target checks), and when none passes
// the monster makes its normal attack.
#include <fmt/format.h>

#include "battle/ai/kx_player_ai.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/data/battle_table.hpp"
#include "battle/core/kx_battle.hpp"
#include "debug/battle_debug.hpp"
#include "port/c_runtime.hpp"
#include "port/debug_defs.hpp"

namespace kx {
namespace {

using E = ACTION_EFFECT_E;
using namespace kx_action_data;

// Rotation B splits these slots into pairs and finds a partner with slot ^ 1, so the count has to
// stay even.
constexpr int kSlots = BTL_ACTION_PATTERN_COUNT_C;
// Identifiers above the last record never name a monster's action.
constexpr int kHighestMonsterAction = 700;

// A counter as a place in a cycle of `n`.
int Wrap(int counter, int n) { return ((counter % n) + n) % n; }

// A byte that names no intelligence counts as the plainest.
int Intelligence(const BTL_MONSTER_PARAM* param) {
    // A combatant without monster data is treated as FOOL, and so is a value above GOD.
    const int value = param ? param->intelligence : intelligence::FOOL;
    return value <= intelligence::GOD ? value : intelligence::FOOL;
}

// _checkAction asks this twice: calls for help are exempt from the enemy-only rule of a first
// strike, but have bans of their own. A null action gives false.
bool CallsMonsters(const ACTION_DATA* action) {
    return action && (action->effectType == E::DOUSHU_NAKAMA_YOBI || action->effectType == E::ISHU_NAKAMA_YOBI);
}

// The slot that the debug menu forces on the combatant's group, or -1.
int ForcedSlot(const BTL_CHARA_INFO* chara) {
    const BattleDebug::Settings& debug = BattleDebug::settings();
    int slot = -1;
    if (chara->group_id == GROUP_ID::NPC) {
        // The allies' group has more places than the debug menu has settings.
        if (engine::HasIndex(debug.TeamMonsterActIdx, chara->group_list_id)) {
            slot = debug.TeamMonsterActIdx[static_cast<size_t>(chara->group_list_id)];
        }
    } else if (IsMonsterGroup(chara->group_id)) {
        // The settings start at group id 2, so group 2 reads entry 0 and group 3 reads entry 1.
        slot = debug.MonsterActIdx[static_cast<size_t>(chara->group_id) - 2];
    }
    // A setting of kSlots or more becomes -1. Negative settings pass through unchanged, which is
    // why the caller tests for >= 0 and not for -1 alone.
    return slot < kSlots ? slot : -1;
}

}  // namespace

// Plans one action of the round. action_no counts from 1, and the early return keeps it within the
// plan's entries. The result is built up in the working fields of ai_params and is handed to
// SetPlanned at the end, whichever branch chose it.
void CMonsterAI::_execMonsterAI(BTL_CHARA_INFO* chara, int action_no, bool deny_metamorphose) {
    if (!chara || action_no < 1 || action_no > BTL_AI_PARAM::ACTION_COUNT_MAX) return;
    BTL_AI_PARAM& ai = chara->ai_params;
    const BTL_MONSTER_PARAM* param = ai.p_monster_data;
    const int forced = param ? ForcedSlot(chara) : -1;
    if (forced >= 0) {
        // A forced slot goes around _checkAction: no group use, priority or target check applies,
        // and no group slot is marked as spent. The target therefore has to be filled in here from
        // the action's own direction and range.
        ai.action_id = param->aAction[static_cast<size_t>(forced)];
        ai.action_no = 3;
        ai.p_action_data = getActionDataPtr(ai.action_id);
        ai.direction = ai.p_action_data ? ai.p_action_data->direction : TARGET_DIR::NONE;
        ai.range = ai.p_action_data ? ai.p_action_data->range : TARGET_RANGE::NONE;
        const bool one = ai.range == TARGET_RANGE::ONE;
        switch (ai.direction) {
            case TARGET_DIR::ENEMY:
                ai.target_group_id = chara->IsSide() == _monsterSide ? GROUP_ID::HEROES : GROUP_ID::MONSTERS1;
                // List id 0 names the first place of the group, while -1 stands for no single
                // member.
                ai.target_group_list_id = one ? 0 : -1;
                break;
            case TARGET_DIR::SIDE:
                ai.target_group_id = chara->group_id;
                ai.target_group_list_id = one ? chara->group_list_id : -1;
                break;
            case TARGET_DIR::ME:
                ai.target_group_id = chara->group_id;
                ai.target_group_list_id = chara->group_list_id;
                break;
            default:
                ai.target_group_id = GROUP_ID::NONE;
                ai.target_group_list_id = -1;
                break;
        }
    } else if (param) {
        int pattern = param->pattern;
        // While threaten is ATTACK, the four rotations give way to table 0, so their counters
        // stand still for that action. Tables 1 to 3 keep their own chances.
        if (ai.threaten == THREATEN::ATTACK && (pattern == pattern_ai::ROT_A || pattern == pattern_ai::ROT_B ||
                                                pattern == pattern_ai::ROT_C || pattern == pattern_ai::ROT_G)) {
            pattern = pattern_ai::TABLE_0;
        }
        switch (pattern) {
            case pattern_ai::TABLE_1: _patternTable(1, chara, deny_metamorphose); break;
            case pattern_ai::TABLE_2: _patternTable(2, chara, deny_metamorphose); break;
            case pattern_ai::ROT_A: _patternRotationA(chara, deny_metamorphose); break;
            case pattern_ai::TABLE_3: _patternTable(3, chara, deny_metamorphose); break;
            case pattern_ai::ROT_B: _patternRotationB(chara, deny_metamorphose); break;
            case pattern_ai::ROT_C: _patternRotationC(chara, deny_metamorphose); break;
            case pattern_ai::ROT_G: _patternRotationG(chara, deny_metamorphose); break;
            // TABLE_0 and any unlisted pattern value both end here.
            default: _patternTable(0, chara, deny_metamorphose); break;
        }
        if (DebugDefs::BATTLE_AI_LOG_OUT) {
            kx_player_ai::AI_PRINTF(
                fmt::format("行動決定処理：終了時 unit {} ActionID={}\n", chara->unit_id, ai.action_id));
        }
        if (ai.action_id == -1) _decideNormalAttack2(chara);
    } else {
        _decideNormalAttack2(chara);
    }
    // The plan counts from 0, so action 1 goes to entry 0. reselectAction uses the same shift when
    // it reads an entry back.
    ai.SetPlanned(action_no - 1);
}

// Draws a slot by weight, then falls back on the others. Each slot is tried at most once before
// the normal attack, so even a slot with weight 0 can be used when the drawn one fails.
void CMonsterAI::_patternTable(int table, BTL_CHARA_INFO* chara, bool deny_metamorphose) {
    const BATTLE_TABLE* rates = getBattleTablePtr();
    // The draw runs from 1 to 256, so a weight of 0 cannot match it in the loop.
    int draw = Conversion::rand() % 256 + 1;
    // The last slot takes whatever the weights leave over when they add up to less than 256, and
    // also the whole draw when there is no table.
    int chosen = kSlots - 1;
    for (int slot = 0; slot < kSlots; ++slot) {
        const int weight = rates ? rates->aActionPatternRate[static_cast<size_t>(table)][static_cast<size_t>(slot)] : 0;
        // With weights 100 and 60 and a draw of 130, slot 0 fails (100 < 130) and leaves 30, then
        // slot 1 matches (60 >= 30).
        if (weight >= draw) {
            chosen = slot;
            break;
        }
        draw -= weight;
    }
    if (_checkAction(chosen, chara, deny_metamorphose)) return;
    // Lower slots come first, nearest to the chosen one, then the higher ones: a chosen 3 gives
    // the order 3, 2, 1, 0, 4, 5.
    for (int slot = chosen - 1; slot >= 0; --slot) {
        if (_checkAction(slot, chara, deny_metamorphose)) return;
    }
    for (int slot = chosen + 1; slot < kSlots; ++slot) {
        if (_checkAction(slot, chara, deny_metamorphose)) return;
    }
    _decideNormalAttack2(chara);
}

// Steps through the slots with a counter of the combatant's own. A negative list index has no
// counter, so it leads straight to the normal attack.
void CMonsterAI::_patternRotationA(BTL_CHARA_INFO* chara, bool deny_metamorphose) {
    const int index = GetCharListIndex(chara);
    if (index < 0) return _decideNormalAttack2(chara);
    RotateSlots(m_aActionCounter[static_cast<size_t>(index)], chara, deny_metamorphose);
}

// Cycles through the pairs 0-1, 2-3 and 4-5, with chance deciding which half is tried first. A
// counter of 4 wraps to pair 1, so slots 2 and 3 are tried and the counter moves on to 2.
void CMonsterAI::_patternRotationB(BTL_CHARA_INFO* chara, bool deny_metamorphose) {
    constexpr int kPairs = kSlots / 2;
    const int index = GetCharListIndex(chara);
    if (index < 0) return _decideNormalAttack2(chara);
    int32_t& counter = m_aActionCounter[static_cast<size_t>(index)];
    int pair = Wrap(counter, kPairs);
    for (int tries = 0; tries < kPairs; ++tries) {
        // Stored before the checks, because a passed check returns at once. If all three pairs
        // fail, the counter is back at the pair it started from.
        counter = (pair + 1) % kPairs;
        const int slot = 2 * pair + (Conversion::rand() & 1);
        if (_checkAction(slot, chara, deny_metamorphose)) return;
        // Flipping the lowest bit gives the other half of the pair: 2 becomes 3, and 3 becomes 2.
        if (_checkAction(slot ^ 1, chara, deny_metamorphose)) return;
        pair = (pair + 1) % kPairs;
    }
    _decideNormalAttack2(chara);
}

// Alternates between slot 0 and one of the remaining slots. When one phase yields nothing, the
// other is tried for the same action, and the counter then points back at the phase that failed.
void CMonsterAI::_patternRotationC(BTL_CHARA_INFO* chara, bool deny_metamorphose) {
    constexpr int kOthers = kSlots - 1;
    const int index = GetCharListIndex(chara);
    if (index < 0) return _decideNormalAttack2(chara);
    int32_t& counter = m_aActionCounter[static_cast<size_t>(index)];
    int phase = Wrap(counter, 2);
    for (int tries = 0; tries < 2; ++tries) {
        counter = (phase + 1) % 2;
        if (phase == 0) {
            if (_checkAction(0, chara, deny_metamorphose)) return;
        } else {
            // Slot 0 in one phase; slots 1 to 5 in the other, from a random start.
            int slot = Conversion::rand() % kOthers + 1;
            for (int n = 0; n < kOthers; ++n) {
                if (_checkAction(slot, chara, deny_metamorphose)) return;
                // Steps within 1 to 5 and skips 0: a start at 4 gives 4, 5, 1, 2, 3.
                slot = slot % kOthers + 1;
            }
        }
        phase = (phase + 1) % 2;
    }
    _decideNormalAttack2(chara);
}

// The counter belongs to the group, so its members carry on from one another: starting at 0, three
// monsters whose checks all pass take slots 0, 1 and 2.
void CMonsterAI::_patternRotationG(BTL_CHARA_INFO* chara, bool deny_metamorphose) {
    const int group = static_cast<int>(chara->group_id);
    if (group < 0 || group >= kGroupNum) return _decideNormalAttack2(chara);
    RotateSlots(m_aGroupActionCounter[static_cast<size_t>(group)], chara, deny_metamorphose);
}

// The counter is a reference into the caller's array and is moved past each slot before that slot
// is checked. Starting at 5, if slots 5 and 0 fail and slot 1 passes, it is left at 2.
void CMonsterAI::RotateSlots(int32_t& counter, BTL_CHARA_INFO* chara, bool deny_metamorphose) {
    int slot = Wrap(counter, kSlots);
    for (int tries = 0; tries < kSlots; ++tries) {
        counter = (slot + 1) % kSlots;
        if (_checkAction(slot, chara, deny_metamorphose)) return;
        slot = (slot + 1) % kSlots;
    }
    _decideNormalAttack2(chara);
}

// Tests one slot and fills the working fields as it goes. A refusal leaves those fields half set,
// so callers must go on to another slot or to _decideNormalAttack2. True means that the choice is
// finished.
bool CMonsterAI::_checkAction(int slot, BTL_CHARA_INFO* chara, bool deny_metamorphose) {
    BTL_AI_PARAM& ai = chara->ai_params;
    const BTL_MONSTER_PARAM* param = ai.p_monster_data;
    if (!param || slot < 0 || slot >= kSlots) return false;
    const size_t s = static_cast<size_t>(slot);
    const int group = static_cast<int>(chara->group_id);
    const bool has_group = group >= 0 && group < kGroupNum;
    const bool group_slot = param->aGroup[s] != 0;
    // A false mark means that the group has already used up this slot.
    if (group_slot && has_group && !m_aGroup[static_cast<size_t>(group)][s]) return false;

    const int id = param->aAction[s];
    ai.action_id = id;
    ai.action_no = slot;
    if (id > kHighestMonsterAction) return false;
    // An empty slot counts as a success with the normal attack, so the search stops here and later
    // slots are not tried. The group's mark stays untouched.
    if (id == ACTION_LIST_E::NULL_) {
        _decideNormalAttack2(chara);
        return true;
    }
    const ACTION_DATA* action = getActionDataPtr(id);
    ai.p_action_data = action;
    if (!action) return false;
    ai.direction = action->direction;
    ai.range = action->range;

    // On a monsters' first strike, or while threaten is ATTACK, only actions aimed at the enemy
    // and calls for help are let through.
    if ((m_firstAtk == FIRST_ATTACK::MONSTER || ai.threaten == THREATEN::ATTACK) &&
        action->direction != TARGET_DIR::ENEMY && !CallsMonsters(action)) {
        return false;
    }
    const int wit = Intelligence(param);
    // Three kinds of action count as tied to the start of the round: whole-round effects, the
    // guard attack, and priorities 1 to 49. A priority of 0 or of 50 and above does not.
    const bool round_start_only = (action->effect_flags & EFFECT_FLAGS_ALL_OF_ROUND) ||
                                  id == ACTION_LIST_E::GUARD_ATTACK ||
                                  (action->priority >= 1 && action->priority <= 49);
    // These are refused from the second action on, and GOD refuses them even for the first.
    if (round_start_only && (ai.action_count > 1 || wit == intelligence::GOD)) return false;
    if (action->effectType == E::PARAMETER_HENKA && deny_metamorphose) return false;
    if (CallsMonsters(action)) {
        if (chara->GetUnitCategory() == UNIT_CATEGORY::MONSTER_EX && chara->IsSide() == _playerSide) return false;
        if (CBattleConditionManager::IsInBattleLoad() && CBattleConditionManager::BattleLoadInMyParty()) return false;
    }
    // GOD and MAN must pass a first check of their own; the other levels go directly to
    // SecondCheck, where only a result of 1 is accepted.
    if (wit == intelligence::GOD && !_1stchk_god(chara)) return false;
    if (wit == intelligence::MAN && !_1stchk_man(chara)) return false;
    if (SecondCheck(chara, wit) != 1) return false;
    // The mark is cleared only after every test has passed, so a refused slot stays open to the
    // rest of the group.
    if (group_slot && has_group) m_aGroup[static_cast<size_t>(group)][s] = false;
    return true;
}

// The fallback of every pattern. It replaces the action and its data but leaves action_no as it
// was, so that may still hold the last slot tried.
void CMonsterAI::_decideNormalAttack2(BTL_CHARA_INFO* chara) {
    BTL_AI_PARAM& ai = chara->ai_params;
    ai.action_id = ACTION_LIST_E::ATTACK_2;
    ai.p_action_data = getActionDataPtr(ai.action_id);
    ai.p_damage_data = ai.p_action_data ? getDamageDataPtr(ai.p_action_data->damageType) : nullptr;
    ai.direction = ai.p_action_data ? ai.p_action_data->direction : TARGET_DIR::ENEMY;
    ai.range = ai.p_action_data ? ai.p_action_data->range : TARGET_RANGE::ONE;
    // The two calls below take no arguments and work on member state, so the owner has to be set
    // first and the candidates marked before the target is picked.
    m_pOwn = chara;
    _markAllChar();
    _2ndchk_nocheck();
}

// Switches on the status of an action that lasts the whole round, such as guarding, and returns
// whether one is active. A confused combatant or a missing action leaves the flag as it stands;
// nothing here clears it.
bool CMonsterAI::adjustActionStatus(BTL_CHARA_INFO* chara) {
    if (!chara) return false;
    BTL_AI_PARAM& ai = chara->ai_params;
    const ACTION_DATA* action = ai.p_action_data;
    if (chara->CheckState(ai_param::BTL_STATUS_CONFUSE) || !action) return ai.while_round_action;
    const bool guard_attack = ai.action_id == ACTION_LIST_E::GUARD_ATTACK;
    if ((action->effect_flags & EFFECT_FLAGS_ALL_OF_ROUND) || guard_attack) {
        // The guard attack borrows the status of plain GUARD instead of using its own effect type.
        const ACTION_EFFECT* effect = getActionEffectDataPtr(guard_attack ? E::GUARD : action->effectType);
        if (effect) {
            statTurnOn(chara, effect->action_status_id, ai.action_id, chara, STATUS_EFFECT_TYPE::SELF);
            ai.while_round_action = true;
            ai.while_round_action_status = effect->action_status_id;
        }
    }
    return ai.while_round_action;
}

// Plans the current action and those after it anew, then loads the current one back into the
// working fields. With action 2 of 3 under way, numbers 2 and 3 are planned again.
void CMonsterAI::reselectAction(BTL_CHARA_INFO* chara, bool deny) {
    if (!chara) return;
    BTL_AI_PARAM& ai = chara->ai_params;
    if (!ai.p_monster_data) return;
    // GOD gets no new plan here, only the flag.
    if (ai.p_monster_data->intelligence == intelligence::GOD) {
        ai.action_deny_metamorphose = true;
        return;
    }
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    slots.PushCharaInfo();
    const int taken = ai.action_count;
    for (int number = taken; number <= ai.action_count_max; ++number) {
        // _checkAction reads action_count to refuse round-start actions, so it must follow the
        // number being planned. Number 0 is skipped, since actions count from 1.
        ai.action_count = number;
        if (number > 0) _execMonsterAI(chara, number, deny);
    }
    slots.PopCharaInfo();
    // The loop leaves action_count at the last number planned, so the saved value is put back.
    ai.action_count = taken;
    ai.action_deny_metamorphose = true;
    // Action 2 reads entry 1; a count of 0 or one beyond the maximum reads entry 0.
    const int entry = taken > 0 && taken <= BTL_AI_PARAM::ACTION_COUNT_MAX ? taken - 1 : 0;
    // After the loop the working fields may describe a later action, so the current one is copied
    // back from its plan entry.
    ai.action_id = ai.act_action_id[static_cast<size_t>(entry)];
    ai.action_no = ai.act_action_no[static_cast<size_t>(entry)];
    ai.direction = ai.act_direction[static_cast<size_t>(entry)];
    ai.range = ai.act_range[static_cast<size_t>(entry)];
    ai.target_group_id = ai.act_target_group_id[static_cast<size_t>(entry)];
    ai.target_group_list_id = ai.act_target_group_list_id[static_cast<size_t>(entry)];
    // Both data pointers are looked up again so that they match the restored id.
    ai.p_action_data = getActionDataPtr(ai.action_id);
    ai.p_damage_data = ai.p_action_data ? getDamageDataPtr(ai.p_action_data->damageType) : nullptr;
    // The new choice may itself last the whole round, in which case its status has to be switched
    // on now.
    adjustActionStatus(chara);
}

}  // namespace kx
