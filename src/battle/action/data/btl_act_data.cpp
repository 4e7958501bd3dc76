/*
 * Gives the action code one place to reach the battle AI's tables and to classify actions and
 * effects. Record lookups go to the shared monster AI or the monster parameters at each call and
 * hand back pointers without ownership, null where nothing is loaded or found. The classifications
 * search small constant tables in this file, so a new escape action, curing effect or parameter
 * effect has to be entered there to be recognised.
 */
#include "battle/action/data/btl_act_data.hpp"

#include <algorithm>

#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"

namespace kx::btl_act {
namespace {

// Being `constexpr`, this lets the masks in the table below be built, and checked, at compile
// time.
constexpr int64_t Bits(std::initializer_list<int> statuses) {
    int64_t bits = 0;
    for (const int status : statuses) bits |= StatusBit(status);
    return bits;
}

using S = ACTION_STATUS_E;
using E = ACTION_EFFECT_E;

struct StatusOff {
    int effect;
    int64_t bits;
};
// One row for each curing effect with all the statuses it clears. An effect without a row clears
// nothing.
constexpr StatusOff kStatusOff[] = {
    {E::DOKU_KAIJYO, Bits({S::POISON_HIGH, S::POISON})},
    {E::MAHI_KAIJYO, Bits({S::PARALYSIS})},
    {E::NEMURI_KAIJYO, Bits({S::SLEEP})},
    {E::MAHI_NEMURI_KAIJYO, Bits({S::PARALYSIS, S::SLEEP})},
    {E::ITETSUKU_HADOU, Bits({S::IRONHIDE, S::MIRAGE, S::EMPOWR, S::BREATHWARD, S::SPELLMIRROR, S::ACCUMULATE, S::HUSH,
                              S::DRAGORAM, S::MIMICRY, S::MAGICBARRIER, S::CHG_DEFENCE, S::CHG_AGILITY, S::FIRESHIELD,
                              S::ICESHIELD, S::BUKIMI_HIKARI, S::DIVINE_SPELL})},
    {E::KONRAN_KAIJO, Bits({S::CONFUSE})},
};
// Pins the mask of the fifth row, `ITETSUKU_HADOU`. Moving that row, editing its list or
// renumbering one of its statuses stops the build here.
static_assert(kStatusOff[4].bits == 69215690308);

struct ParamStep {
    int effect, defence, agility;
};
// Steps are signed: 1 raises and -1 lowers, and each effect touches just one of the two
// parameters.
constexpr ParamStep kParamSteps[] = {
    {E::DEFENCE_UP, 1, 0},
    {E::AGILITY_UP, 0, 1},
    {E::DEFENCE_DOWN, -1, 0},
    {E::AGILITY_DOWN, 0, -1},
};

constexpr int kEscapeActions[] = {ACTION_LIST_E::RUNAWAY_M, ACTION_LIST_E::NIGERU, ACTION_LIST_E::CALL_NIGERU,
                                  ACTION_LIST_E::KONRAN_NIGEDASU};
constexpr int kZibakuActions[] = {ACTION_LIST_E::SELFBLAST, ACTION_LIST_E::MARTYR, ACTION_LIST_E::MARTYR_DANCE,
                                  ACTION_LIST_E::SYOU_BAKUHATSU, ACTION_LIST_E::SELFBLAST_M};

}  // namespace

const ACTION_DATA* bactGetActionData(int action_id) { return kx_battle::monsterAI().getActionDataPtr(action_id); }

const ACTION_DAMAGE* bactGetActionDamage(int damage_type) {
    return kx_battle::monsterAI().getDamageDataPtr(damage_type);
}

const ACTION_TABLE* bactGetActionTable() { return kx_battle::monsterAI().getActionTablePtr(0); }

const BTL_MONSTER_PARAM* bactGetMonsterParam(int unit_id) {
    return std::as_const(kx_battle_data::btlMonsterParam()).GetMonsterParam(unit_id);
}

const BATTLE_TABLE* bactGetBattleTable() { return kx_battle::monsterAI().getBattleTablePtr(); }

// An unknown monster also gives 0, but with `sure_class` false, so the flag tells that case from a
// slot of class 0.
int bactJudgeDropItem(int unit_id, int adjust_rate, bool& sure_class) {
    sure_class = false;
    const BTL_MONSTER_PARAM* monster = bactGetMonsterParam(unit_id);
    if (!monster) return 0;
    // All slots are examined before any drop is judged. A class 0 item in the last slot therefore
    // ends the call even if earlier slots hold items of other classes.
    for (size_t slot = 0; slot < monster->aItem.size(); ++slot) {
        if (monster->aItem[slot] != 0 && monster->aItemProbability[slot] == 0) {
            sure_class = true;
            return 0;
        }
    }
    return kx_battle::monsterAI().JudgeDropItem(unit_id, adjust_rate, 0);
}

bool bactIsEscapeAction(int action_id) { return std::ranges::count(kEscapeActions, action_id) > 0; }

bool bactIsZibakuAction(int action_id) { return std::ranges::count(kZibakuActions, action_id) > 0; }

float bactGetSpellProbRate(int spell_type, int grade) {
    // Only the low byte counts: 0x102 is read as type 2, while -1 becomes 255 and fails the range
    // test below.
    const int type = spell_type & 0xFF;
    // Both indices are checked before the table is touched, since they go straight into its rows
    // and columns.
    if (grade < 0 || grade >= kx_action_data::ACT_SPELL_DEFENCE_C || type >= MAGIC_TYPE::NUM) return 0.0f;
    const ACTION_TABLE* table = bactGetActionTable();
    return table ? static_cast<float>(table->aSpellEffective[static_cast<size_t>(type)][static_cast<size_t>(grade)])
                 : 0.0f;
}

bool bactCheckMagicSortBit(int magic_sort, uint32_t bits) {
    // The shift is done before the `&`. For sort 3, bits of 8 give 8 >> 3 & 1 = 1, which is true.
    return (bits >> (magic_sort & 31) & 1) != 0;  // the sort is a byte, so this is its remainder by 32
}

int bactGetChangeStatusID(int effect_type) {
    const ACTION_EFFECT* effect = kx_battle::monsterAI().getActionEffectDataPtr(effect_type);
    return effect ? effect->action_status_id : 0;
}

int64_t bactGetStatusOffFlag(int effect_type) {
    const auto found = std::ranges::find(kStatusOff, effect_type, &StatusOff::effect);
    return found == std::end(kStatusOff) ? 0 : found->bits;
}

bool bactChangeStatusParam(int effect_type, int& defence, int& agility) {
    // Set before the search, so a caller that ignores the return value still adds steps of 0.
    defence = agility = 0;
    const auto found = std::ranges::find(kParamSteps, effect_type, &ParamStep::effect);
    if (found == std::end(kParamSteps)) return false;
    defence = found->defence;
    agility = found->agility;
    return true;
}

int getSpelldef(std::span<const uint8_t> packed, int kind) { return GetPackedSpellDefence(packed, kind); }

}  // namespace kx::btl_act
