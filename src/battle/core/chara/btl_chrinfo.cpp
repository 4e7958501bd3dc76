/*
 * Answers rule questions about battle units: their category, spell figures, tension figures and
 * default action data. Spell effect, hero spell defence and the tension power rate come from
 * action table 0, while other units' defence comes from their monster parameters. Lookups that
 * find no data fall back to a neutral value such as 0 or 1.0.
 */
#include "battle/core/chara/btl_chrinfo.hpp"

#include "app/field/kx_main_save.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"

namespace kx::btl_chrinfo {
namespace {

const ACTION_TABLE* BattleConstants() { return kx_battle::monsterAI().getActionTablePtr(0); }

}  // namespace

// The ranges are inclusive and leave no gap from 100 to 1003, so 499 is MONSTER and 500 is
// MONSTER_EX.
UNIT_CATEGORY get_unit_category(int unit_id) {
    if (unit_id >= 100 && unit_id <= 499) return UNIT_CATEGORY::MONSTER;
    if (unit_id >= 500 && unit_id <= 600) return UNIT_CATEGORY::MONSTER_EX;
    if (unit_id >= 601 && unit_id <= 800) return UNIT_CATEGORY::ANIMAL;
    if (unit_id >= 801 && unit_id <= 900) return UNIT_CATEGORY::SPECIAL;
    if (unit_id >= 901 && unit_id <= 999) return UNIT_CATEGORY::NPC;
    if (unit_id >= 1000 && unit_id <= 1003) return UNIT_CATEGORY::HERO;
    return UNIT_CATEGORY::UNKNOWN;
}

// True when exactly one number is 0 or 1: groups 1 and 2 give true, 0 and 1 give false. The
// unsigned cast puts negative numbers with those from 2 up.
bool check_same_btlgroup(int group_a, int group_b) {
    return (static_cast<unsigned>(group_a) < 2) != (static_cast<unsigned>(group_b) < 2);
}

bool is_defence_now(const BTL_CHARA_INFO* chara) {
    if (!chara) return false;
    const int action = chara->ai_params.action_id;
    return action == ACTION_LIST_E::GUARD || action == ACTION_LIST_E::GUARD_2 || action == ACTION_LIST_E::GUARD_3;
}

void set_action_default_info(BTL_AI_PARAM& ai, const ACTION_DATA* action) {
    if (!action) return;
    ai.direction = action->direction;
    ai.range = action->range;
    // The pointer is kept, so the action data must outlive its use through ai.
    ai.p_action_data = action;
    ai.p_damage_data = kx_battle::monsterAI().getDamageDataPtr(action->damageType);
    ai.playerAIType = PLAYER_AI_TYPE::NULL_;
}

int getTensionLimit() { return kx_main::SaveData().BattleData.GetTensionLimmit(); }

int _unitid_to_monstertypeid(int unit_id) {
    const BTL_MONSTER_PARAM* param = kx_battle_data::btlMonsterParam().GetMonsterParam(unit_id);
    if (param && param->book_id != 0) return param->book_id;
    // Without a non-zero book_id, the id is built from the unit number: 120 gives 120000.
    return unit_id * 1000;
}

int get_spell_effective(int spell_type, int grade) {
    // Only the low byte counts: 259 becomes 3, while -1 becomes 255 and is rejected below.
    const int type = static_cast<uint8_t>(spell_type);
    const ACTION_TABLE* table = BattleConstants();
    if (!table || grade < 0 || grade > 3 || type > 15) return 0;
    return table->aSpellEffective[type][grade];
}

int get_spell_defence(int unit_id, int kind) {
    if (kind > 24) kind = 0;
    if (unit_id >= 1000 && unit_id <= 1003) {
        const ACTION_TABLE* table = BattleConstants();
        // Hero ids index the table from zero, so 1002 reads row 2.
        return table ? GetPackedSpellDefence(table->aSpellDefence[unit_id - 1000], kind) : 0;
    }
    const BTL_MONSTER_PARAM* param = kx_battle_data::btlMonsterParam().GetMonsterParam(unit_id);
    return param ? GetPackedSpellDefence(param->aSpellDefence, kind) : 0;
}

float get_tame_power_rate(int side, int tension_level) {
    const ACTION_TABLE* table = BattleConstants();
    if (side != 0 && side != 1) return 1.0f;
    if (!table) return 1.0f;
    const float rate = table->aTamePower[side][IN_RANGE(tension_level, 0, 4)];
    // The rate never lowers power: a table value of 0.5 is returned as 1.0.
    return rate < 1.0f ? 1.0f : rate;
}

int get_tension_volume(int tension_level) {
    if (tension_level <= 0) return 0;
    // The list starts at level 1, so level 1 reads entry 0 and level 4 reads entry 3.
    return TensionVolumeList[IN_RANGE(tension_level, 1, 4) - 1];
}

SavedIdentity& saved() { return engine::Immortal<SavedIdentity>(); }

}  // namespace kx::btl_chrinfo
