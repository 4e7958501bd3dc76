#pragma once

#include <array>
#include <cstdint>

#include "battle/ai/action_def.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/round/chk_btlround_info.hpp"
#include "battle/core/round/full_heal_info.hpp"
#include "battle/core/round/vis_tech_info.hpp"
#include "engine/core/ref.hpp"
#include "save/player_grow.hpp"

namespace kx {

struct BTL_MESMAKE_ARGINFO;
struct CREATE_VIS_INFO;
struct VIS_COMMAND_OBJ;
class CBattleCharaMan;
class CMonsterAI;
class CUserData;
class VIS_COMMAND;
class kxCScene;
class mgCMemory;
using mgCStack = mgCMemory;
namespace kx_dat_def {
enum class RESERVED_RESULT_E : int32_t;
}

/// The damage that one monster took in a round, summed. A free record has `scene_id` -1.
struct MAXDMG_SEARCH : CppClass {
    int32_t scene_id = -1;
    int32_t dmg_p = 0;
};

/// Carries out the actions of a round, in battle and in the field (item use, spells and the full heal), and keeps
/// the books of the round and of the battle's end.
namespace btl_playdata {

/// What the round driver is carrying out.
enum class ACT_PLAY_MODE : int32_t {
    BTL = 0,
    NORMAL = 1,  // item use and spells from the field menu
    MANTAN = 2,  // the field's full heal
    ORDER_PLAY = 3,
    KAKUTOJYO = 4,  // an arena battle
};

/// A status and the idle motion that it gives.
struct table_for_check_base_motion_type {
    int64_t status = 0;
    BTLBASE_MOT_TYPE mot{};
};

inline constexpr int LVUP_INFONUM = 396;
inline constexpr int MAXDMG_SEARCH_NUM = 32;
/// Turns after which a round is cut short, in case the order never runs out.
inline constexpr int kTurnGuard = 9999;

// ---- Carrying out a round ----

/// Clears the round's visual commands and returns to battle mode.
void InitKXActionTable();
void ChangeKXActionMode(ACT_PLAY_MODE mode, int limit_of_round);
ACT_PLAY_MODE GetKXActionMode();
/// Battle (0), order play (3) and arena (4).
bool IsBattlePlayMode();
/// Item use (1) and the full heal (2).
bool IsFieldPlayMode();
/// The arena only.
bool IsBattleLoadPlayMode();
/// The round limit of an arena battle; 0 outside one.
int GetLimitOfBattleRound();

/// Computes a whole round (or one field use) at once into the visual-command table, which is played afterwards.
/// `reserved_result` is handed to every action as the outcome of an effect without a result of its own.
void MakeKXActionTable(kxCScene& scene, CMonsterAI& ai_sys, CBattleCharaMan& btlman, CUserData& userData,
                       kx_dat_def::RESERVED_RESULT_E reserved_result);
/// The same on the active scene, the battle's AI and slots and the saved party.
void MakeKXActionTable(kx_dat_def::RESERVED_RESULT_E reserved_result);
/// The round's visual commands, made once.
VIS_COMMAND& KXActionTable();
/// The Battle AI that the round's rules consult, when they are asked outside a round; null for the battle's own.
/// A round sets the AI it was given for its length.
void SetRoundAI(CMonsterAI* ai);
/// The orders taken in the last call of `MakeKXActionTable`, skipped ones included.
int GetCurrentTurnCnt();

/// Sets every enabled party member's equipment and skill points from the party data and recalculates its values.
void _preset_equip_param(CBattleCharaMan& btlman);
/// Copies every acting combatant's hit points and statuses before the round.
void _prepare_for_start_action(CMonsterAI& ai);
/// Gives every placed combatant its idle motion at the round's start.
void _chk_basemotion_1(CBattleCharaMan& btlman);
/// At the round's end: the defenders' motions, written into the round's target records.
void _chk_basemotion_2(CBattleCharaMan& btlman);
/// `NONCTRL` for no combatant.
BTLBASE_MOT_TYPE check_base_motion_type(const BTL_CHARA_INFO* chara);
BTLBASE_MOT_TYPE check_base_motion_type(int hp, int max_hp, int64_t status);
/// Whether the battle has ended, and how (a `BTL_ROUND_RESULT`); the first two arguments are not used.
BTL_ROUND_RESULT _checkZenmetsu(CMonsterAI* ai, CBattleCharaMan* btlman, const BTL_CHARA_INFO* trg_chara);
/// The story's interruptions after an action; true when one happened, with its action and the combatant shown.
bool _chk_warikomi_shindan(int cmd_unique_id, BTL_CHARA_INFO* action_chara, int& action_id,
                           BTL_CHARA_INFO*& reaction_chara);

// ---- Round-end rules ----

/// Round-bound statuses, regeneration, MP recovery and deadly poison, each with its command and message.
void _roundend_process(CMonsterAI* ai_sys, CBattleCharaMan* btlman, CREATE_VIS_INFO& CreateVisInfo);
void _chk_roundend_auto_recover_hp1(BTL_CHARA_INFO* chara, int cmd_unique_id);
void _chk_roundend_auto_recover_hp2(BTL_CHARA_INFO* chara, int cmd_unique_id);
void _chk_roundend_auto_recover_mp(BTL_CHARA_INFO* chara, int cmd_unique_id);
void _chk_roundend_auto_damage(BTL_CHARA_INFO* chara, int cmd_unique_id);
/// The statuses of the actor just done that wear off at the end of its turn, with their message.
void _chk_turnend_auto_recover_status(BTL_CHARA_INFO* chara, int cmd_unique_id);
bool _chk_warikomi_shindan_roundend(int cmd_unique_id, BTL_CHARA_INFO* action_chara, int& action_id,
                                    BTL_CHARA_INFO*& reaction_chara);
/// Tension spent by an action; bit 1 of the answer: the tension was reset, bit 2: its message was made.
int _chk_tame_tension_off(int bits, BTL_CHARA_INFO* action_chara, int btl_result, int cmd_unique_id);

// ---- Battle end and rewards ----

void _battle_finish_result(CBattleCharaMan& btlman, BTL_ROUND_RESULT btl_result);
/// A fleeing monster may drop its item; true when it did.
bool _checkDropItem(CREATE_VIS_INFO& CreateVisInfo, BTL_CHARA_INFO* dropper, int drop_item_rate);
/// Gives one item at once. `taker_unit_id` names the receiver when above 0 and tells who took it; `in_hukuro` forces
/// the bag and tells whether the bag took it. False when nothing was given.
bool TakeItemImmediately(int item_id, int& taker_unit_id, int target_unit_id, bool& in_hukuro, bool save_data);
int TakeGoldImmediately(int gold);

void AssignLvUpInfo(mgCStack& stack);
void InitLvUpInfo();
/// The first free record; null when the table is full or not made.
LVUP_INFO* SearchLvUpInfo();
/// Copies the record into the first free one; nothing when none is free.
void SetLvUpInfo(const LVUP_INFO& info);
/// The next record with bonus points; the last record of the table when none is left. Null without a table.
LVUP_INFO* PopLvUpInfo();

void InitDmgPerformance();
void SetDmgInfo(int scene_id, int dmg);
MAXDMG_SEARCH& ChooseDmgInfo();
/// Sums the damage that each monster took in the round and hands the highest to the battle record.
void CheckDmgPerformance(VIS_COMMAND& table, CBattleCharaMan& btlman);
/// Marks the special battles in which the party attacked.
void UpdateSpecialBattleRecordForAction(const BTL_CHARA_INFO* chara);

// ---- Full-heal planner ----

inline constexpr int MANTAN_ACTION_NUM = 5;

/// The next caster of the full heal, with its action and target set; null when nothing is left to do.
BTL_CHARA_INFO* get_action_mantanPlayer(CBattleCharaMan& btlman);
/// The caster's cheapest plan for the targets (a list that ends at the first null); the number of usable spells.
int get_heal_action_id(BTL_CHARA_INFO* caster, const std::array<BTL_CHARA_INFO*, 4>& targets, FULL_HEAL_INFO& plan);
/// True when `s2` must come before `s1`.
bool check_FULL_HEAL_INFO_SUB(const FULL_HEAL_INFO_SUB& s1, const FULL_HEAL_INFO_SUB& s2);
void swap_FULL_HEAL_INFO(FULL_HEAL_INFO& a, FULL_HEAL_INFO& b);
/// The enabled, living party combatant at that party position, or null.
BTL_CHARA_INFO* get_actioner_party(CBattleCharaMan& btlman, int party_id);
/// Whether the member at that scene id (0-3) can use the action in that place.
bool EnableUseAction(int chara_id, ACTION_RADIUS use_scene, int action, ACTION_TYPE action_type, bool now_equip_check);

// ---- Team techniques, combinations and automatic targets ----

/// A team technique for a member's turn, or at round start (`chara` null); null when none results.
engine::Ref<VIS_TECH_INFO> TryTeamTechAction(BTL_CHARA_INFO* chara, bool for_primary_tech);
/// A group combination of actions 387 and 388; null for other actions.
engine::Ref<VIS_TECH_INFO> TryCombinationAction(BTL_CHARA_INFO* main_chara);
/// Team monsters and special units; false for null.
bool IsTeamMonster(const BTL_CHARA_INFO* chara);
void _set_AiAutoTargetEnemy(BTL_CHARA_INFO* chara);
void _set_AiAutoTargetPlayer(BTL_CHARA_INFO* chara);
/// The team that a team call brings in, with its three members (-1 for none).
int GetCallTeamID(std::array<int, 3>& member_ids);
bool CheckCallTeam(int team);
/// Writes the team being called into a command: its members into target records 0 to 2, the team into record 3.
int _call_party_monsterteam(VIS_COMMAND_OBJ& command, BTL_MESMAKE_ARGINFO& args);

}  // namespace btl_playdata

}  // namespace kx
