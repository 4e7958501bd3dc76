/*
 * Decides by random draws whether a chosen action takes effect, misses or is sidestepped, and
 * supplies the rates and packed resistance grades used around those decisions. The three checks
 * read the attacker's action from its AI parameters at the moment of the call, so that pointer has
 * to be set beforehand. Without an action, the spell check answers true while the miss and
 * sidestep checks answer false. Nothing here changes a combatant; the state the checks move on is
 * that of the random generator, so the number and order of draws matter to whatever draws next.
 */
#include "battle/action/calc/kx_calc_damage.hpp"

#include <algorithm>
#include <array>

#include "battle/action/btlitemdata.hpp"
#include "battle/action/calc/btl_calc.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/ai/kx_monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/data/battle_table.hpp"
#include "battle/core/monster_param.hpp"
#include "port/c_runtime.hpp"

namespace kx::kx_calc_damage {

namespace {

constexpr int kHeroUnit = 1000;
constexpr int kLastSpellKind = 24;

// Null stands both for a missing combatant and for one without an action, so callers need a single
// test.
const ACTION_DATA* ChosenAction(const BTL_CHARA_INFO* chara) {
    return chara ? chara->ai_params.p_action_data : nullptr;
}

bool HasEffect(const BTL_CHARA_INFO* chara, uint32_t flag) {
    const ACTION_DATA* action = ChosenAction(chara);
    return action && (action->effect_flags & flag) != 0;
}

// One draw per equipped place in order, each against that item's rate; the first success ends the walk.
template <class RateOf>
bool AnyEquipmentSucceeds(const BTL_CHARA_INFO& chara, RateOf rate_of) {
    // Empty places are skipped without a draw, so the number of draws depends on what is worn and
    // on where the first success falls.
    for (int place = 0; place < EQUIP_ITEM_NUM; ++place) {
        const int item = chara.GetEquipItemNo(place);
        if (item < 0) continue;
        const float rate = rate_of(item);
        // The range starts at 0.001 and not at 0, which keeps an item with rate 0 from ever
        // succeeding.
        if (kx_monster_ai::AIRandF(0.001f, 1.0f) <= rate) return true;
    }
    return false;
}

}  // namespace

bool g_isEffectiveSpell(BTL_CHARA_INFO* attacker, BTL_CHARA_INFO* defender) {
    const ACTION_DATA* action = ChosenAction(attacker);
    // A missing attacker also ends here, because `ChosenAction` gives null for it. Everything
    // below may therefore use both pointers.
    if (!action || !defender) return true;
    const int kind = action->magicSort;
    // Kind 0 has no resistance to look up, so it skips the percentage below. Two such actions have
    // rules of their own: rousing needs a draw of 0 out of 0 and 1, and the other fails on the
    // unit `kHeroUnit`.
    if (kind == 0) {
        if (attacker->ai_params.action_id == ACTION_LIST_E::ROUSE) return kx_monster_ai::AIRandI(1, 0) == 0;
        if (attacker->ai_params.action_id == ACTION_LIST_E::AYA_MIZUSIBUKI) return defender->unit_id != kHeroUnit;
        return true;
    }
    int type = action->magicType;
    const int grade = defender->GetSpellDefence(kind);
    if (defender->CheckState(ai_param::BTL_STATUS_MAGICBARRIER)) {
        // The barrier moves the type one step, B to A or A to C, and leaves other types alone. The
        // `else if` matters: with two separate tests a B would become A and then C.
        if (type == MAGIC_TYPE::B_DIGITAL) {
            type = MAGIC_TYPE::A_DIGITAL;
        } else if (type == MAGIC_TYPE::A_DIGITAL) {
            type = MAGIC_TYPE::C_DIGITAL;
        }
    }
    // From here on the chance is a percentage, 100 being certain.
    float effect = static_cast<float>(btl_chrinfo::get_spell_effective(type, grade));
    for (int place = 0; place < EQUIP_ITEM_NUM; ++place) {
        const int item = defender->GetEquipItemNo(place);
        if (item < 0) continue;
        ITEM_DMGHOSEI_INFO hosei;
        if (!btlitemdata::getItemDamageHosei(item, hosei)) continue;
        // Only multiplying corrections whose mask names this kind count. The `& 31` keeps the
        // shift within the 32-bit mask. Several items multiply together: two of 0.5 turn 80 into
        // 20.
        if (hosei.type == WEPITEM_HOSEITYPE_RATEMUL && (hosei.bit & (uint32_t{1} << (kind & 31))) != 0) {
            effect *= hosei.value_f;
        }
    }
    // The cap comes before the two reductions, so surplus tension cannot make up for them. With an
    // effect of 80 and a tension rate of 1.5, the product 120 becomes 100, and a defender at level
    // 4 halves that to 50, not 60.
    float p = std::min(effect * get_TamePowerRate(attacker->IsSide(), attacker->GetTameLevel()), 100.0f);
    if (defender->GetTameLevel() >= 4) p *= 0.5f;
    p *= calcTameDefenceRate(attacker, defender);
    const int r = Conversion::rand();
    // The added 0.5 keeps the draw strictly between 0 and 100: 0 gives about 0.0015 and 32767
    // about 99.998. A chance of 0 thus never succeeds and one of 100 always does.
    return (static_cast<float>(r) + 0.5f) * 100.0f / 32768.0f <= p;
}

float get_TamePowerRate(int side, int tension_level) { return btl_chrinfo::get_tame_power_rate(side, tension_level); }

// Used here to scale a chance of success as well as damage. It departs from 1 only for a side 0
// attacker at tension level 0 facing a defender that has monster data.
float calcTameDefenceRate(BTL_CHARA_INFO* attacker, BTL_CHARA_INFO* defender) {
    if (!attacker || !defender) return 1.0f;
    const BTL_MONSTER_PARAM* param = defender->ai_params.p_monster_data;
    if (!param || attacker->GetTameLevel() != 0 || attacker->IsSide() != 0) return 1.0f;
    return btl_calc::baclMonsterTameMulDamage(0, param->aTensionDefence);
}

// The flag is tested first, so an action without it costs no draws.
bool g_isMissItem(BTL_CHARA_INFO* attacker) {
    if (!HasEffect(attacker, kx_action_data::EFFECT_WEAPON_A)) return false;
    return AnyEquipmentSucceeds(*attacker, btlitemdata::getItemMissRate);
}

bool g_isSuccessStepOut(BTL_CHARA_INFO* attacker, BTL_CHARA_INFO* defender, const BATTLE_TABLE* rates) {
    if (!defender || !HasEffect(attacker, kx_action_data::EFFECT_ACTION_MIKAWASHI)) return false;
    if (!defender->CanAction(true, true)) return false;
    if (defender->group_id != GROUP_ID::HEROES) {
        const BTL_MONSTER_PARAM* param = defender->ai_params.p_monster_data;
        // A class from the file outside the table never sidesteps.
        if (!param || !rates || param->mikawashi >= rates->aStepOutRate.size()) return false;
        // The table holds n for a chance of one in n: 8 succeeds when the draw from 0 to 7 gives
        // 0, and 1 always succeeds. Since 0 means never, it must be ruled out before n - 1 is
        // formed.
        const int n = rates->aStepOutRate[param->mikawashi];
        return n != 0 && kx_monster_ai::AIRandI(n - 1, 0) == 0;
    }
    // Equipment is tried before the table is needed, so a worn item can still succeed when `rates`
    // is null. Agility gets its own draw only after every item has failed.
    if (AnyEquipmentSucceeds(*defender, btlitemdata::getItemMikawashiRate)) return true;
    if (!rates) return false;
    const float v = g_getLineGraph(rates->aStepOutLineGraph, defender->sts_param.agility[1]);
    // The graph's value is a threshold on a scale of 256, so 32 is a chance of about one in eight.
    return kx_monster_ai::AIRandF(0.001f, 256.0f) <= v;
}

float g_getLineGraph(std::span<const LINE_GRAPH> points, int x) {
    if (points.empty()) return 0.0f;
    // Finds the first point strictly above `x`. An `x` equal to a point therefore starts the
    // segment at that point and returns exactly its rate.
    const auto above = std::find_if(points.begin(), points.end(), [x](const LINE_GRAPH& p) { return p.param > x; });
    if (above == points.begin()) return points.front().rate;
    if (above == points.end()) return points.back().rate;
    const LINE_GRAPH& lo = *(above - 1);
    const LINE_GRAPH& hi = *above;
    // Never 0, because `lo.param` is at most `x` and `hi.param` is above it. For points (10, 4)
    // and (20, 8), an `x` of 15 gives 5 / 10 × 4 + 4 = 6.
    const float run = static_cast<float>(hi.param - lo.param);
    const float rise = static_cast<float>(hi.rate - lo.rate);
    return static_cast<float>(x - lo.param) / run * rise + static_cast<float>(lo.rate);
}

float get_MutiBActionDamageRate(int position) {
    if (position > 4) return 0.2f;
    return btl_calc::bcalcMutiBActionDamageRate(position);
}

// Looks the grade up by unit number, whereas `g_isEffectiveSpell` asks the combatant itself.
int get_SpellDefence(const BTL_CHARA_INFO* chara, int kind) {
    if (!chara) return 0;
    if (kind > kLastSpellKind) kind = 0;
    return btl_chrinfo::get_spell_defence(chara->unit_id, kind);
}

int getSpelldef(std::span<const uint8_t> packed, int kind) {
    // The negative test is needed separately: -1 / 4 is 0 in C++, which would pass the size test.
    if (kind < 0 || kind / 4 >= static_cast<int>(packed.size())) return 0;
    // Kind 0 sits in the top two bits of its byte. Kind 5 is in byte 1 with shift 4, so a byte of
    // 0x20 there reads as grade 2.
    return (packed[kind / 4] >> (6 - 2 * (kind % 4))) & 3;
}

void setSpelldef(std::span<uint8_t> packed, int kind, int grade) {
    if (kind < 0 || kind / 4 >= static_cast<int>(packed.size())) return;
    const int shift = 6 - 2 * (kind % 4);
    // Clears the two bits before setting them, so the other three grades in the byte survive.
    // Putting grade 2 at kind 1 into 0xFF gives 0xCF | 0x20 = 0xEF.
    packed[kind / 4] = static_cast<uint8_t>((packed[kind / 4] & ~(3 << shift)) | ((grade & 3) << shift));
}

}  // namespace kx::kx_calc_damage
