// The damage of one hit: from the base damage, or a script's amount, through the actor's, the target's and the fixed
// modifiers to the action's limit. Damage stays a float until the result takes it, rounded by adding 0.5.

#include <algorithm>

#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/btlitemdata.hpp"
#include "battle/action/calc/btl_calc.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/monster_param.hpp"

namespace kx {

namespace {

using namespace kx_action_data;

// Equipment places run from 0 to 4. The critical hit walks the actor's, the armour stage the
// target's, and both skip a place whose item number is negative.
constexpr int kEquipPlaces = 5;

/// What the modifiers read of a calculation whose combatants may be missing: an empty handle answers neutral values.
const BTL_TARGET_INFO& Actor(const ActCalcInfo& calc) {
    // The empty combatant is static because callers keep the returned reference after this
    // function ends. It is const and shared by every call, so nothing may be stored in it.
    static const BTL_TARGET_INFO nobody;
    return calc.GetActor() ? *calc.GetActor() : nobody;
}
const BTL_TARGET_INFO& Target(const ActCalcInfo& calc) {
    static const BTL_TARGET_INFO nobody;
    return calc.GetTarget() ? *calc.GetTarget() : nobody;
}

// The data check has to come first, so that the flag is asked only of an action that has data. An
// action without data counts as having no effect, and the stages that ask here then leave the
// damage as it is.
bool HasEffect(const CActionData& act, uint32_t bits) { return act.GetActionData() && act.CheckEffectFlag(bits); }

/// The record of the action's damage type; null without one.
const ACTION_DAMAGE* DamageRecord(const CActionData& act) {
    return act.GetActionData() ? btl_act::bactGetActionDamage(act.GetDamageType()) : nullptr;
}

bool IsMetal(const BTL_TARGET_INFO& target) { return target.CheckRace(SERIES_FLAGS::METAL); }

}  // namespace

// `start` decides where in the chain the amount enters, and each later stage takes what the one
// before it returned, so reordering the calls changes the result. `cur_dmg` is read for every
// start but DMG_BASE, which computes its own. A negative `mod_kaishin_prob` leaves the critical
// chance to the actor. A missing damage record, action data or combatant ends in ERR_ILLEGAL_DATA
// before anything is written.
int CBtlActionAnalyze::DamageAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc, float cur_dmg,
                                    DMG_START start, float mod_kaishin_prob, bool reserve_dmg) {
    brsCDamage* const damage = result.GetDamageResult();
    if (!damage) return ERR_ILLEGAL_DATA;
    if (!act_dat.GetActionData() || calc.IsNull()) return ERR_ILLEGAL_DATA;

    float d = cur_dmg;
    bool kaishin = false;
    bool reflect = false;
    // The three flags are independent because an amount may skip the actor's stages and still meet
    // the target's, or meet just the fixed ones.
    bool actor_stages = false, target_stages = false, fixed_stages = false;
    switch (start) {
        case DMG_BASE:
            d = GetBaseDamage(act_dat, calc);
            actor_stages = target_stages = fixed_stages = true;
            break;
        case DMG_WEAPON: actor_stages = target_stages = fixed_stages = true; break;
        // An amount entering here counts as a critical blow from the outset and skips the actor's
        // stages, so no critical roll is made for it.
        case DMG_DEFENSE:
            kaishin = true;
            target_stages = fixed_stages = true;
            break;
        case DMG_FIX: fixed_stages = true; break;
        default: break;  // straight to the limit
    }

    if (actor_stages) {
        // The amount before any modifier is kept because one of the blows in ModifyDamageTukon
        // multiplies it instead of the modified damage.
        const float base = d;
        d = ModifyDamageActorEquip(d, act_dat, calc);
        d = ModifyDamageEmpower(d, act_dat, calc);
        d = ModifyDamageMulActorTame(d, act_dat, calc);
        // The tension bonus is added after the multiplying stages, so it is not scaled itself.
        // With 20 damage, a rate of 1.5 and a bonus of 4, this order gives 34; the other way round
        // would give 36.
        d = ModifyDamageAddActorTame(d, act_dat, calc);
        // Against a metal target this replaces the amount built up so far, so it must follow the
        // stages above and precede the critical hit, which may still raise it.
        d = ModifyDamageMetal(d, act_dat, calc);
        const float before = d;
        d = ModifyDamageKaishin(d, act_dat, calc, mod_kaishin_prob);
        // A critical hit is recognised by the changed amount, since the stage returns its input
        // untouched when none lands. The special blow is tried just in that case, so the two never
        // stack.
        if (d != before) {
            kaishin = true;
        } else {
            d = ModifyDamageTukon(d, base, act_dat, calc);
            kaishin = d != before;
        }
    }
    if (target_stages) {
        // `reflect` is an output of this stage alone. When the target's stages are skipped it
        // keeps its initial false.
        d = ModifyDamageTargetEquip(d, act_dat, calc, reflect);
        d = ModifyDamageBreathwrd(d, act_dat, calc);
        d = ModifyDamageFIBarrier(d, act_dat, calc);
        d = ModifyDamageGuard(d, act_dat, calc);
        d = ModifyDamageSpellDef(d, act_dat, calc);
        d = ModifyDamageTargetPos(d, act_dat, calc);
    }
    if (fixed_stages) {
        // These two follow the target's stages, so guard, barriers and resistance do not scale
        // what the actor's second weapon script adds.
        d = ModifyDamageFixActorEquip(d, act_dat, calc);
        d = ModifyDamageTargetTame(d, act_dat, calc);
    }
    // Every start passes through the limit, and it comes last so that no modifier can carry the
    // amount past the record's bounds.
    d = DamageLimit(d, act_dat, calc);

    damage->SetOriginValue(btl_calc::bcalcDamageFtoI(d));
    damage->SetKaishinFlag(kaishin);
    damage->SetDmgReflect(reflect);
    damage->SetReserveDmg(reserve_dmg);
    // A blow that confuses may wake its target; not one that was turned back or held over.
    if (!reflect && !reserve_dmg && damage->GetOrignValue() >= 1 && act_dat.CheckEffectFlag(EFFECT_ACTION_CONFUSION)) {
        // The waking chance depends on the target's side alone. The test above reads the rounded
        // value, so a hit that rounds to 0 wakes nobody.
        const float p = btl_calc::baclGetRecoverSleepProb(Target(calc).IsPlayerSide());
        damage->SetRecoverSleep(btl_calc::bcalcProbability(*calc.GetGenRnd(), p));
    }
    // The result must be complete by now, with its flags and the waking roll, because this call
    // applies it.
    UpdateData(result, calc);
    return NO_ERROR;
}

// The base comes either from attack against defence or from the bounds in the action's damage
// record. Healing, MP changes and seeds use it as well, not just damage. Without a record or a
// random source it is 0, and that holds for damage type 0 too, which needs a record although its
// bounds are not used.
float CBtlActionAnalyze::GetBaseDamage(CActionData& act_dat, ActCalcInfo& calc) {
    const ACTION_DAMAGE* record = DamageRecord(act_dat);
    bcalcRand* const rnd = calc.GetGenRnd();
    if (!record || !rnd) return 0.0f;
    // A record whose six bounds are all 0 gives no range of its own, so the action falls back to
    // attack against defence. One bound other than 0 is enough to use the record.
    const bool no_bounds = record->monster_min == 0 && record->monster_max == 0 && record->wisdom_min == 0 &&
                           record->wisdom_max == 0 && record->player_min == 0 && record->player_max == 0;
    const BTL_TARGET_INFO& actor = Actor(calc);
    const BTL_TARGET_INFO& target = Target(calc);
    if (act_dat.GetDamageType() <= 0 || no_bounds) {
        return btl_calc::bcalcBaseDamage(*rnd, static_cast<float>(actor.GetNowAttackPts()),
                                         static_cast<float>(target.GetNowDefensePts()));
    }
    // Wisdom counts just for actions flagged for it; -1 stands for no wisdom, which keeps it apart
    // from a real value of 0.
    const int wisdom = act_dat.CheckEffectFlag(EFFECT_PARAM_WISDOM) ? actor.GetNowWisdomPts() : -1;
    return btl_calc::bcalcSpellDamage(*rnd, *record, target.IsPlayerSide(), wisdom);
}

// The actor's stages.

float CBtlActionAnalyze::ModifyDamageActorEquip(float dmg, CActionData& act_dat, ActCalcInfo& calc) {
    // The script gets the damage through `info`, with this analyzer and the action at hand, and
    // leaves its answer there. If no script ran, the input is returned as it came, without passing
    // bcalcLimitDamage0.
    NEW_ACTION_INFO made;
    made.SetInfo(&act_dat, &calc);
    ActScriptInfo info;
    info.SetWeaponMod(dmg, this, &made);
    if (!RunWeaponScript(info, EFFECT_WEAPON_C, false)) return dmg;
    return btl_calc::bcalcLimitDamage0(info.GetCurrentDmg());
}

float CBtlActionAnalyze::ModifyDamageEmpower(float dmg, CActionData& act_dat, ActCalcInfo& calc) {
    const BTL_EXTRA_INFO* extra = calc.GetExtra();
    // The status changes just the first action, so without the extra information that tells which
    // one this is, nothing is multiplied.
    if (!HasEffect(act_dat, EFFECT_ACTION_EMPOWR) || !extra || !extra->IsFirstAction()) return dmg;
    const BTL_TARGET_INFO& actor = Actor(calc);
    // The two statuses are tested separately, so an actor with both gets both factors.
    if (actor.CheckStatus(ai_param::BTL_STATUS_EMPOWR)) dmg *= btl_calc::bcalcEmpowerMulDamage();
    if (actor.CheckStatus(ai_param::BTL_STATUS_HALFMIGHT)) dmg *= btl_calc::bcalcHalfpowerMulDamage();
    return dmg;
}

float CBtlActionAnalyze::ModifyDamageMulActorTame(float dmg, CActionData& act_dat, ActCalcInfo& calc) {
    // Tension multiplies just actions marked UPDMG. HealAction and MpDamageAction call this stage
    // too, so a change here reaches healing and MP loss.
    if (!act_dat.GetActionData() || act_dat.GetTameEffect() != ACTION_TAME::UPDMG) return dmg;
    const BTL_TARGET_INFO& actor = Actor(calc);
    return dmg * btl_calc::bcalcActorTameRate(actor.GetEffectiveTameLevel(), actor.IsPlayerSide());
}

float CBtlActionAnalyze::ModifyDamageAddActorTame(float dmg, CActionData& act_dat, ActCalcInfo& calc) {
    // This bonus hangs on a tame bit, not on the UPDMG mark, so an action can have either, both or
    // neither. Metal targets are left out.
    if (!act_dat.GetActionData() || IsMetal(Target(calc)) || !act_dat.CheckTameBitInfo(ACTION_TAMEBIT_DMGCALC)) {
        return dmg;
    }
    const BTL_TARGET_INFO& actor = Actor(calc);
    return dmg + btl_calc::bcalcActorTameAdd(actor.GetEffectiveTameLevel(), actor.GetNowLevel());
}

float CBtlActionAnalyze::ModifyDamageMetal(float dmg, CActionData& act_dat, ActCalcInfo& calc) {
    if (!act_dat.GetActionData() || !IsMetal(Target(calc))) return dmg;
    bcalcRand* const rnd = calc.GetGenRnd();
    // An action with a damage type of 1 or more does nothing to metal, whatever it had built up.
    // The 0 is not final: a critical hit after this stage still takes at least its own blow.
    if (act_dat.GetDamageType() >= 1 || !rnd) return 0.0f;
    return btl_calc::bcalcGetMetalDamage(*rnd);
}

float CBtlActionAnalyze::ModifyDamageKaishin(float dmg, CActionData& act_dat, ActCalcInfo& calc, float mod_prob) {
    if (!HasEffect(act_dat, EFFECT_ACTION_CRITICAL_HIT)) return dmg;
    const BTL_TARGET_INFO& actor = Actor(calc);
    const BTL_EXTRA_INFO* extra = calc.GetExtra();
    bcalcRand* const rnd = calc.GetGenRnd();
    // A critical hit needs a player character's first action, a weapon without extended range and
    // no EMPOWR status. Returning the input unchanged is how DamageAction learns that there was
    // none.
    if (!rnd || actor.IsExtendedRangeOfAttack() || !extra || !extra->IsFirstAction() ||
        actor.CheckStatus(ai_param::BTL_STATUS_EMPOWR) || !actor.IsPlayer()) {
        return dmg;
    }
    float p = mod_prob;
    // A chance of 0 or more from the caller is taken as given. A negative one picks the actor's
    // skill chance if that is above 0, and the general chance otherwise.
    if (p < 0.0f)
        p = actor.GetSkillKaishinProb() > 0.0f ? actor.GetSkillKaishinProb() : btl_calc::bcalcGetKaishinProb();
    for (int place = 0; place < kEquipPlaces; ++place) {
        const int item = actor.GetEquipItemNo(place);
        if (item < 0) continue;
        const float up = btlitemdata::getItemKaishinRateUp(item);
        // Rates of 1 or less are ignored, so equipment can raise the chance but never lower it.
        // The rates multiply, also on a chance the caller gave: 0.1 with two items of 1.5 becomes
        // 0.225.
        if (up > 1.0f) p *= up;
    }
    if (!btl_calc::bcalcKaishinProb(*rnd, p)) return dmg;
    const float blow = btl_calc::bcalcGetKaishinDamage(*rnd, static_cast<float>(actor.GetNowAttackPts()));
    // The larger of the two wins, so a weak hit, or one that metal cut down, still lands the blow
    // worked out from attack power.
    return std::max(dmg * btl_calc::bcalcKaishinMulDamage(), blow);
}

float CBtlActionAnalyze::ModifyDamageTukon(float dmg, float base_dmg, CActionData& act_dat, ActCalcInfo& calc) {
    const BTL_TARGET_INFO& actor = Actor(calc);
    bcalcRand* const rnd = calc.GetGenRnd();
    if (actor.CheckStatus(ai_param::BTL_STATUS_EMPOWR)) return dmg;
    float v;
    // Just these two actions have a special blow. The second multiplies the untouched base damage,
    // the first draws a new amount from attack power, and any other action keeps its damage.
    switch (act_dat.GetActionID()) {
        case ACTION_LIST_E::TUKON_ICHIGEKI_2: v = base_dmg * btl_calc::bcalcTukon2MulDamage(); break;
        case ACTION_LIST_E::TUKON_ICHIGEKI_1:
            if (!rnd) return dmg;
            v = btl_calc::bcalcGetTukon1Damage(*rnd, static_cast<float>(actor.GetNowAttackPts()));
            break;
        default: return dmg;
    }
    // The critical multiplier on the modified damage is the lower bound, so modifiers gained
    // earlier are not lost when the blow's own amount is smaller.
    const float least = dmg * btl_calc::bcalcKaishinMulDamage();
    return v > least ? v : least;
}

// The target's stages.

float CBtlActionAnalyze::ModifyDamageTargetEquip(float dmg, CActionData& act_dat, ActCalcInfo& calc, bool& reflect) {
    // Cleared at once, so the caller's flag reports this hit alone; it can become true just when
    // an armour script ran.
    reflect = false;
    NEW_ACTION_INFO made;
    made.SetInfo(&act_dat, &calc);
    ActScriptInfo info;
    info.SetWeaponMod(dmg, this, &made);
    if (RunArmorScript(info, AE_MOD_DAMAGE) >= 1) {
        dmg = btl_calc::bcalcLimitDamage0(info.GetCurrentDmg());
        reflect = info.GetDmgReflectFlag();
    }
    if (act_dat.GetActionData()) {
        const BTL_TARGET_INFO& target = Target(calc);
        // Corrections apply in place order and the order matters: 50 less 10, then halved, is 20,
        // but halved first it is 15. Between places the amount may fall below 0 and rise again,
        // because the limit comes after the loop.
        for (int place = 0; place < kEquipPlaces; ++place) {
            const int item = target.GetEquipItemNo(place);
            if (item < 0) continue;
            ITEM_DMGHOSEI_INFO hosei;
            // An item corrects the damage just when its bits match the action's magic sort.
            if (!btlitemdata::getItemDamageHosei(item, hosei) || !act_dat.CheckMagicSortBit(hosei.bit)) continue;
            switch (hosei.type) {
                case WEPITEM_HOSEITYPE_DMGADD: dmg += static_cast<float>(hosei.value_i); break;
                case WEPITEM_HOSEITYPE_DMGMUL: dmg *= hosei.value_f; break;
                case WEPITEM_HOSEITYPE_DMGSUB: dmg -= static_cast<float>(hosei.value_i); break;
                default: break;
            }
        }
    }
    return btl_calc::bcalcLimitDamage0(dmg);
}

float CBtlActionAnalyze::ModifyDamageBreathwrd(float dmg, CActionData& act_dat, ActCalcInfo& calc) {
    if (HasEffect(act_dat, EFFECT_ACTION_BREATHWARD) && Target(calc).CheckStatus(ai_param::BTL_STATUS_BREATHWARD)) {
        dmg *= btl_calc::bcalcBreathwrdMulDamage();
    }
    return dmg;
}

float CBtlActionAnalyze::ModifyDamageFIBarrier(float dmg, CActionData& act_dat, ActCalcInfo& calc) {
    const BTL_TARGET_INFO& target = Target(calc);
    // Fire and ice are tested on their own, so an action flagged for both against a target with
    // both shields is multiplied twice.
    if (HasEffect(act_dat, EFFECT_ACTION_FIRE_SHIELD) && target.CheckStatus(ai_param::BTL_STATUS_FIRESHIELD)) {
        dmg *= btl_calc::bcalcFBarrierMulDamage();
    }
    if (HasEffect(act_dat, EFFECT_ACTION_ICE_SHIELD) && target.CheckStatus(ai_param::BTL_STATUS_ICESHIELD)) {
        dmg *= btl_calc::bcalcIBarrierMulDamage();
    }
    return dmg;
}

float CBtlActionAnalyze::ModifyDamageGuard(float dmg, CActionData& act_dat, ActCalcInfo& calc) {
    const BTL_TARGET_INFO& target = Target(calc);
    if (!HasEffect(act_dat, EFFECT_ACTION_GUARD) || !target.CheckStatus(ai_param::BTL_STATUS_GUARD)) return dmg;
    // The factor depends on which guard action the target took, its tension and its side.
    return dmg *
           btl_calc::bcalcGuardMulDamage(target.GetGuardActID(), target.GetEffectiveTameLevel(), target.IsPlayerSide());
}

float CBtlActionAnalyze::ModifyDamageSpellDef(float dmg, CActionData& act_dat, ActCalcInfo& calc) {
    // P100 marks an action that resistance does not touch, so no grade is looked up.
    if (!act_dat.GetActionData() || act_dat.GetModStatusKind() == MAGIC_SORT::P100) return dmg;
    const BTL_TARGET_INFO& target = Target(calc);
    const int grade = target.GetSpellDefense(act_dat.GetModStatusKind());
    // The barrier first, then the eerie light and the divine spell: the reverse of the status chance's order.
    int type = act_dat.GetModStatusType();
    // Each status changes the type that the step before it left, so the three may not be swapped
    // freely. Just the type moves; the grade stays the target's own.
    if (target.CheckStatus(ai_param::BTL_STATUS_MAGICBARRIER)) type = btl_calc::bcalcMagicBarrierEffect(type);
    if (target.CheckStatus(ai_param::BTL_STATUS_BUKIMI_HIKARI)) type = btl_calc::bcalcBukimiEffect(type);
    if (target.CheckStatus(ai_param::BTL_STATUS_DIVINE_SPELL)) type = btl_calc::bcalcDivineSpellEffect(type);
    const float rate = btl_act::bactGetSpellProbRate(type, grade);
    // The rate is a percentage: 80 damage at 50 becomes 40. At exactly 100 the amount is passed on
    // untouched.
    return rate != 100.0f ? dmg * rate / 100.0f : dmg;
}

float CBtlActionAnalyze::ModifyDamageTargetPos(float dmg, CActionData& act_dat, ActCalcInfo& calc) {
    const BTL_EXTRA_INFO* extra = calc.GetExtra();
    // Damage is scaled by the group's count for weapons of extended range and for actions marked
    // as diffusing. Either one is enough.
    if (!extra || !(Actor(calc).IsExtendedRangeOfAttack() || HasEffect(act_dat, EFFECT_FLAGS_DMG_DIFFUSE))) return dmg;
    return dmg * btl_calc::bcalcMutiBActionDamageRate(extra->GetGroupActCnt());
}

// The fixed stages and the limit.

float CBtlActionAnalyze::ModifyDamageFixActorEquip(float dmg, CActionData& act_dat, ActCalcInfo& calc) {
    NEW_ACTION_INFO made;
    made.SetInfo(&act_dat, &calc);
    ActScriptInfo info;
    info.SetWeaponMod(dmg, this, &made);
    // EFFECT_WEAPON_D sets this apart from the actor's first script stage. DMG_FIX amounts meet
    // this script but not the earlier one.
    if (!RunWeaponScript(info, EFFECT_WEAPON_D, false)) return dmg;
    return btl_calc::bcalcLimitDamage0(info.GetCurrentDmg());
}

float CBtlActionAnalyze::ModifyDamageTargetTame(float dmg, CActionData&, ActCalcInfo& calc) {
    const BTL_TARGET_INFO& actor = Actor(calc);
    const BTL_TARGET_INFO& target = Target(calc);
    // The target's tension scales the hit whoever strikes. The monster factor below comes on top
    // for an actor on the party's side.
    dmg *= btl_calc::baclTargetTameMulDamage(target.GetEffectiveTameLevel());
    // A monster's tension defence guards only against a party member who attacks without tension.
    if (actor.IsPlayerSide()) {
        dmg *= btl_calc::baclMonsterTameMulDamage(actor.GetEffectiveTameLevel(), target.GetTameDefense());
    }
    return dmg;
}

float CBtlActionAnalyze::DamageLimit(float dmg, CActionData& act_dat, ActCalcInfo& calc) {
    const ACTION_DAMAGE* record = DamageRecord(act_dat);
    // Damage type 0 has no limit even when a record exists. HealAction ends here too, and the
    // target's side is passed along with the record.
    if (!record || act_dat.GetDamageType() == 0) return dmg;
    return btl_calc::bcalcLimitDamage(dmg, record, Target(calc).IsPlayerSide());
}

}  // namespace kx
