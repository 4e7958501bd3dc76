#pragma once

#include <array>
#include <cstdint>

#include "battle/core/battle_def.hpp"

namespace kx {

struct ACTION_DATA;
struct BTL_AI_PARAM;
struct BTL_CHARA_INFO;

/// Small questions about combatants that many battle parts share.
namespace btl_chrinfo {

inline constexpr int BTL_CHR_ATR_SIDE_ME = 1;
inline constexpr int BTL_CHR_ATR_SIDE_SIDE = 2;
inline constexpr int BTL_CHR_ATR_SIDE_ENEMY = 4;
inline constexpr int CBATTLE_CHARA_MAN = 32;
/// The first party member's unit id; the others follow by scene id.
inline constexpr int BTL_USER_UNIT_ID = 1000;
inline constexpr int BASE_PERCENT_OF_CAHNGE = 100;
/// The tension volume of levels 1, 2, 3 and 4 or more.
inline constexpr std::array<int, 4> TensionVolumeList{5, 20, 50, 100};

constexpr int IN_RANGE(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }

UNIT_CATEGORY get_unit_category(int unit_id);
/// True when the two groups are on opposite sides. The test is unsigned, so group -1 counts as the monster side.
bool check_same_btlgroup(int group_a, int group_b);
/// Whether the combatant's chosen action is one of the guards.
bool is_defence_now(const BTL_CHARA_INFO* chara);
void set_action_default_info(BTL_AI_PARAM& ai, const ACTION_DATA* action);
/// The party's tension limit, from the saved battle record: 3, or 4 once enough tension has been charged.
int getTensionLimit();
/// The bestiary number, so that variants of one entry share their letters; otherwise unit id × 1000.
int _unitid_to_monstertypeid(int unit_id);
/// In percent; 0 outside the table.
int get_spell_effective(int spell_type, int grade);
/// The resistance grade 0-3; a kind above 24 reads kind 0.
int get_spell_defence(int unit_id, int kind);
/// 1 for a side that is neither 0 nor 1; never below 1.
float get_tame_power_rate(int side, int tension_level);
int get_tension_volume(int tension_level);

/// The identity of every slot, saved by `CBattleCharaMan::PushCharaInfo`.
struct SavedIdentity {
    int mem_chara_pushed_count = 0;
    std::array<int16_t, CBATTLE_CHARA_MAN> mem_chara_scene_id{};
    std::array<int32_t, CBATTLE_CHARA_MAN> mem_chara_unit_id{};
    std::array<int32_t, CBATTLE_CHARA_MAN> mem_chara_first_unit_id{};
    std::array<int32_t, CBATTLE_CHARA_MAN> mem_chara_begin_unit_id{};
    std::array<int16_t, CBATTLE_CHARA_MAN> mem_chara_monster_sub_id{};
    std::array<GROUP_ID, CBATTLE_CHARA_MAN> mem_chara_group_id{};
    std::array<int16_t, CBATTLE_CHARA_MAN> mem_chara_group_list_id{};
};
SavedIdentity& saved();

}  // namespace btl_chrinfo
}  // namespace kx
