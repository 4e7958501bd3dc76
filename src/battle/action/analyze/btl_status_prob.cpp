/*
 * Works out the chances that an action takes effect on a target, and settles by rolls whether it
 * lands. TargetCheck is the step that rolls: it draws on GetMikawashiFailProb and GetActionProb
 * and returns the first outcome that stops the action, or OK. The functions that return a float
 * only compute, and the two prob functions TargetCheck uses give the chance that the action gets
 * through, not that it fails. Missing action data mostly counts as certainty, 1.0. Equipment is
 * read place by place through btlitemdata, where a negative item number means an empty place.
 */
#include <algorithm>

#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/btlitemdata.hpp"
#include "battle/action/calc/btl_calc.hpp"
#include "battle/action/calc/kx_calc_damage.hpp"
#include "battle/action/data/action_data.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/chara/btl_target_info.hpp"
#include "battle/core/data/battle_table.hpp"
#include "battle/core/monster_param.hpp"

namespace kx {

float CBtlActionAnalyze::GetStatusChangeProb(CActionData& act_dat, ActCalcInfo& calc) {
    const ACTION_DATA* action = act_dat.GetActionData();
    if (!action) return 1.0f;
    return GetStatusChangeProb(action->magicSort, action->magicType, action->tameEffecive, calc);
}

// Multiplies the base rate for type and defence grade by equipment and tame factors. The tame
// argument has no name because the result does not depend on it.
float CBtlActionAnalyze::GetStatusChangeProb(MAGIC_SORT magic_sort, MAGIC_TYPE magic_type, ACTION_TAME,
                                             ActCalcInfo& calc) {
    // This sort is certain before the target is looked at, so neither resistance nor equipment can
    // lower it.
    if (magic_sort == MAGIC_SORT::P100) return 1.0f;
    BTL_TARGET_INFO* target = calc.GetTarget();
    BTL_TARGET_INFO* actor = calc.GetActor();
    const BTL_CHARA_INFO* chara = target ? target->GetCharaInfo() : nullptr;
    if (!chara) return 1.0f;

    const int defence = target->GetSpellDefense(magic_sort);
    // The type shifts run in the reverse of the order that damage uses.
    int type = magic_type;
    // Each shift takes the type left by the one before, so the order matters when several states
    // are on at once.
    if (chara->CheckState(ai_param::BTL_STATUS_DIVINE_SPELL)) type = btl_calc::bcalcDivineSpellEffect(type);
    if (chara->CheckState(ai_param::BTL_STATUS_BUKIMI_HIKARI)) type = btl_calc::bcalcBukimiEffect(type);
    if (chara->CheckState(ai_param::BTL_STATUS_MAGICBARRIER)) type = btl_calc::bcalcMagicBarrierEffect(type);
    // The table rate is a percentage: 75 becomes 0.75.
    float p = btl_act::bactGetSpellProbRate(type, defence) / 100.0f;

    for (int place = 0; place < EQUIP_ITEM_NUM; ++place) {
        const int item = target->GetEquipItemNo(place);
        if (item < 0) continue;
        ITEM_DMGHOSEI_INFO hosei;
        if (!btlitemdata::getItemDamageHosei(item, hosei)) continue;
        if (hosei.type == WEPITEM_HOSEITYPE_RATEMUL && btl_act::bactCheckMagicSortBit(magic_sort, hosei.bit)) {
            // value_f is the stored value over 255, so 51 cuts the chance to a fifth, and several
            // matching pieces multiply together.
            p *= hosei.value_f;
        }
    }
    p *= btl_calc::baclTargetTameMulProb(target->GetEffectiveTameLevel());
    // The target's own tame level counts for any actor, but this second factor needs an actor on
    // the player side.
    if (actor && actor->IsPlayerSide()) {
        p *= btl_calc::baclMonsterTameMulDamage(actor->GetEffectiveTameLevel(), target->GetTameDefense());
    }
    return p;
}

}  // namespace kx

namespace kx {

// Returns the chance that the target does not dodge. An action without the dodge flag, or a target
// that cannot move, gives 1.0.
float CBtlActionAnalyze::GetMikawashiFailProb(CActionData& act_dat, BTL_TARGET_INFO& actor, BTL_TARGET_INFO& target) {
    const ACTION_DATA* action = act_dat.GetActionData();
    if (!action || (action->effect_flags & kx_action_data::EFFECT_ACTION_MIKAWASHI) == 0 || target.CantMoveStatus()) {
        return 1.0f;
    }
    const BATTLE_TABLE* table = btl_act::bactGetBattleTable();
    if (target.IsPlayer()) {
        const float skill = target.GetSkillMikawashiProb(actor);
        // Independent dodges combine by multiplying the chances of not dodging. A skill of 0.1 and
        // one piece with 1/6 give 0.9 * 5/6 = 0.75; an agility graph value of 64 then brings it to
        // 0.75 * 0.75 = 0.5625.
        float stays = skill > 0.0f ? 1.0f - skill : 1.0f;
        for (int place = 0; place < EQUIP_ITEM_NUM; ++place) {
            const int item = target.GetEquipItemNo(place);
            if (item >= 0) stays *= 1.0f - btlitemdata::getItemMikawashiRate(item);
        }
        const float graph =
            table ? kx_calc_damage::g_getLineGraph(table->aStepOutLineGraph, target.GetNowAgilityPts()) : 0.0f;
        return stays * (1.0f - graph / 256.0f);
    }
    const BTL_MONSTER_PARAM* param = btl_act::bactGetMonsterParam(target.GetUnitID());
    // A class from the file outside the table never dodges.
    if (!param || !table || param->mikawashi >= table->aStepOutRate.size()) return 1.0f;
    const int n = table->aStepOutRate[param->mikawashi];
    // The table holds n for a dodge of one in n: 8 gives 0.875 and 1 gives 0. Zero means no dodge
    // and must be caught before the division.
    return n == 0 ? 1.0f : 1.0f - 1.0f / static_cast<float>(n);
}

float CBtlActionAnalyze::GetActionProb(CActionData& act_dat, BTL_TARGET_INFO& actor) {
    const ACTION_DATA* action = act_dat.GetActionData();
    if (!action) return 1.0f;
    constexpr int64_t kBlinded =
        ai_param::BTL_STATUS_MIRAGE | ai_param::BTL_STATUS_CLOUD_DUST | ai_param::BTL_STATUS_GLARE;
    // This case returns at once, so a weapon's own miss rate is not added to the blinded chance.
    if ((action->effect_flags & kx_action_data::EFFECT_ACTION_MIRAGE) != 0 && actor.CheckStatus(kBlinded)) {
        return 1.0f - btl_calc::bcalcGetMirageMissProb();
    }
    if ((action->effect_flags & kx_action_data::EFFECT_WEAPON_A) == 0) return 1.0f;
    for (int place = 0; place < EQUIP_ITEM_NUM; ++place) {
        const int item = actor.GetEquipItemNo(place);
        // The first filled place alone decides, even when its rate is 0. A miss code of 1 stands
        // for 2/3 and leaves a chance of 1/3.
        if (item >= 0) return 1.0f - btlitemdata::getItemMissRate(item);
    }
    return 1.0f;
}

}  // namespace kx

namespace kx {

namespace {

/// Armour that may turn a spell back, one chance in six for each piece worn.
constexpr int kBouncingArmour[] = {120, 147, 179};
constexpr float kBounceChance = 1.0f / 6.0f;

// An empty place has a negative number, which is not in the list, so callers need no check of
// their own.
bool Bounces(int item) { return std::ranges::find(kBouncingArmour, item) != std::end(kBouncingArmour); }

}  // namespace

BTL_TARGET_STAT CBtlActionAnalyze::TargetCheckForRemove(CActionData& act_dat, BTL_TARGET_INFO& target) {
    // Without action data the flag cannot be read, and a dead target then counts as out of reach.
    const bool reaches_dead = act_dat.GetActionData() && act_dat.CheckMiscFlag(kx_action_data::MISC_EFFECTIVE_DEAD);
    return target.IsDead() && !reaches_dead ? BTL_TARGET_STAT::DEAD : BTL_TARGET_STAT::OK;
}

// The order of the checks is the order of precedence: death, barrier, reflection, dodge, miss. The
// rolls share one source, so moving one changes which draw the others get.
BTL_TARGET_STAT CBtlActionAnalyze::TargetCheck(CActionData& act_dat, ActCalcInfo& calc, BTL_EXTRA_INFO& extra) {
    // Stands in for a missing actor or target so that the references below can be bound.
    BTL_TARGET_INFO nobody;
    BTL_TARGET_INFO& actor = calc.GetActor() ? *calc.GetActor() : nobody;
    BTL_TARGET_INFO& target = calc.GetTarget() ? *calc.GetTarget() : nobody;
    // The analysis never asks without a source; the averaged one then meets every chance.
    bcalcRandAvg fallback;
    bcalcRand& rnd = calc.GetGenRnd() ? *calc.GetGenRnd() : fallback;

    if (TargetCheckForRemove(act_dat, target) == BTL_TARGET_STAT::DEAD) return BTL_TARGET_STAT::DEAD;
    if (target.CheckStatus(ai_param::BTL_STATUS_DARK_BARRIER) && actor.IsPlayerSide()) {
        return BTL_TARGET_STAT::DARK_BARRIER;
    }
    if (!act_dat.GetActionData()) return BTL_TARGET_STAT::OK;

    // A spell that has been turned back once is not turned back again.
    const BTL_EXTRA_INFO* hit = calc.GetExtra();
    // The extra info may be null, which counts as not yet reflected. An action aimed at oneself is
    // not turned back.
    if (act_dat.CheckEffectFlag(kx_action_data::EFFECT_ACTION_SPELLMIRROR) && !(hit && hit->GetSpellReflect()) &&
        target.GetInfoID() != actor.GetInfoID()) {
        if (target.CheckStatus(ai_param::BTL_STATUS_SPELLMIRROR)) return BTL_TARGET_STAT::SPELLMIRROR;
        // The status reflects without a roll and in any mode; armour needs battle mode and a
        // living target.
        if (IsBattleMode() && !target.IsDead()) {
            for (int place = 0; place < EQUIP_ITEM_NUM; ++place) {
                // Under m_AiTest the roll is skipped altogether, so armour neither reflects nor
                // draws a number. Otherwise each piece rolls separately: two pieces reflect with 1
                // - (5/6)^2 = 11/36.
                if (!Bounces(target.GetEquipItemNo(place)) || m_AiTest) continue;
                if (btl_calc::bcalcProbability(rnd, kBounceChance)) return BTL_TARGET_STAT::SPELLMIRROR;
            }
        }
    }

    // The closing act of a team technique cannot be dodged, but for two of them.
    const int id = act_dat.GetActionID();
    const bool sure =
        extra.IsLastTechAct() && id != ACTION_LIST_E::TEAM_SHINNING_ARROW && id != ACTION_LIST_E::TEAM_LOVE2_TAIPHOON;
    // The probability is that of the dodge failing, so a lost roll means the target dodged. A sure
    // act skips this roll but still faces the miss roll below.
    if (!sure && !btl_calc::bcalcProbability(rnd, GetMikawashiFailProb(act_dat, actor, target))) {
        return BTL_TARGET_STAT::MIKAWASHI;
    }
    if (!btl_calc::bcalcProbability(rnd, GetActionProb(act_dat, actor))) return BTL_TARGET_STAT::MISS;
    return BTL_TARGET_STAT::OK;
}

float CBtlActionAnalyze::ModifySpellDefTargetEquip(float spell_prob, CActionData& act_dat, ActCalcInfo& calc) {
    // info receives the address of made, and made those of act_dat and calc, so all of them must
    // live until the script has run.
    NEW_ACTION_INFO made;
    made.SetInfo(&act_dat, &calc);
    ActScriptInfo info;
    info.SetWeaponMod(spell_prob, this, &made);
    // The armour runner runs no spell-defence script, so a piece with an effect record leaves no chance set.
    if (RunArmorScript(info, AE_SPELL_DEF) == 0) return spell_prob;
    // Only a chance taken from the script is limited; the early return hands spell_prob back as it
    // came.
    return btl_calc::bcalcLimitProb(info.GetCurrentSpellProb());
}

}  // namespace kx
