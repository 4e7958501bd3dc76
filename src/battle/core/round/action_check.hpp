#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/result/brs_results.hpp"
#include "battle/ai/action_def.hpp"

namespace kx {

struct BTL_ACTION_TARGETINFO;
struct BTL_CHARA_INFO;
struct BTL_AI_PARAM;
struct BTL_MESMAKE_ARGINFO;
struct VIS_COMMAND_OBJ;
class CBattleCharaMan;
class brsCActionResult;
enum class BTL_END_STAT : int32_t;

namespace btl_playdata {

/// A cure effect and the statuses it takes away.
struct CHK_STATUS_TYPE_for_func_check_chng_status {
    ACTION_EFFECT_E type{};
    int64_t check_status = 0;
};

/// One listed target of an action and what its check found.
struct _TARGET_SHINDAN_STR {
    BTL_CHARA_INFO* btl_info = nullptr;
    int32_t result = 0;    // a `BTL_TARGET_STAT`
    int32_t dmg_type = 0;  // a `BTL_ACT_DMG`
    int64_t before_status = 0;
    int64_t after_status = 0;
};

/// Damage correction, in and out.
struct DMG_HOSEI_INFO {
    int32_t kaishin = 0;  // a critical hit
    int32_t sub_point = 0;
    int32_t target_num = 0;
    int32_t target_no = 0;
};

inline constexpr int NOTDMG_ACTION_RESULTINFO_NUM = 40;
inline constexpr int CST_for_func_check_chng_status_NUM = 5;

/// The effects that deal no damage, with the statuses they give (`react` 1) or take away (3).
std::span<const NOTDMG_ACTION_RESULTINFO> notdmg_action_resultinfo();
/// The cure effects and the statuses that each cures.
std::span<const CHK_STATUS_TYPE_for_func_check_chng_status> CST_for_func_check_chng_status();

/// The first row of the non-damage table for the effect, or null.
const NOTDMG_ACTION_RESULTINFO* get_notdmg_sts_chnginfo(ACTION_EFFECT_E effect);
/// The status that an effect changes, 0 when its effect record has none.
int _get_chng_state_effecttype(ACTION_EFFECT_E effect);
/// The same for an action, by its record's effect; 0 without a record.
int _get_chng_state_effecttype(int action_id, const ACTION_DATA* action);
/// Whether the effect can change the combatant's status.
bool _func_check_chng_status(BTL_CHARA_INFO* chara, ACTION_EFFECT_E effect, int action_id);

/// The check of an actor before it acts.
BTL_CHECK_ACTSTS _checkActionExeShindan(VIS_COMMAND_OBJ& command, CBattleCharaMan& btlman, BTL_CHARA_INFO* actor);
BTL_TARGET_STAT _checkTargetShindan(BTL_CHARA_INFO* actor, BTL_CHARA_INFO* target);
bool _check_PlayerActionMiss(BTL_CHARA_INFO* actor);
/// Lists and checks the actor's targets into `list` and fills the command's target records; their count.
int _func_action_shindan_taisyou(BTL_CHARA_INFO* actor, VIS_COMMAND_OBJ* command, std::span<_TARGET_SHINDAN_STR> list,
                                 bool no_sindan);
/// The message of an action that its actor's check refused.
void _chk_actionchara_state_disable(VIS_COMMAND_OBJ& command, BTL_MESMAKE_ARGINFO& args);
/// The command and message of an actor that cannot act.
void _disable_action_func(BTL_END_STAT end_status, VIS_COMMAND_OBJ& command, BTL_CHARA_INFO* actor,
                          BTL_MESMAKE_ARGINFO& args);
void _chk_target_state_disable(BTL_ACTION_TARGETINFO& record, BTL_TARGET_STAT state, int target_count);
/// Takes the action's MP from the actor.
void _action_used_mp(CBattleCharaMan& btlman, BTL_CHARA_INFO* actor, BTL_CHECK_ACTSTS result);
void set_auto_ai_param(int action_id, BTL_CHARA_INFO& chara);
/// True when the planned action is not a damage action.
bool _check_is_dmg_action(const BTL_AI_PARAM& ai);
int _get_PlayerAttackNum(const BTL_CHARA_INFO* actor);
bool IsPlayerGroup(const BTL_CHARA_INFO* actor);
bool IsMonsterTech(int action_id);
/// The damage of a team technique, summed over the team's members.
int GetMonsterTechDmg(int team, int action_id, BTL_CHARA_INFO* leader, BTL_CHARA_INFO* target);
int _getFinalDamage(BTL_CHARA_INFO* actor, BTL_CHARA_INFO* target, DMG_HOSEI_INFO& correction);
inline void _btl_add_function(VIS_COMMAND_OBJ& /*command*/, BTL_ACTION_TARGETINFO& /*record*/) {}

}  // namespace btl_playdata

}  // namespace kx
