/*
 * Turns one action result at a time into what the battle playback shows. ActionParam carries the
 * current entry and target record; each SetVisAction writer returns at once if its kind of result
 * is absent, and otherwise fills them in, mostly from the result's values and its before and after
 * snapshots. The record's success flag and the entry's success count are separate, and several
 * writers rely on that. Some writers also add entries or records, give the record back or delete
 * the entry, so a caller must read the pointers in ActionParam again after a call.
 */
#include <algorithm>
#include <cstdlib>

#include "app/field/kx_main_save.hpp"
#include "battle/action/analyze/kx_dat_def.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/action/result/brs_action.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/ai/kx_monster_ai.hpp"
#include "battle/core/battle_def.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/playseq/action_result_sum.hpp"
#include "battle/playseq/btl_viscom.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "save/save_def.hpp"
#include "save/skill_utility.hpp"

namespace kx {

namespace {

using R = BTL_DMG_REACT;

constexpr int kStatusWokeFromConfusion = 0x40000;
constexpr int64_t kStatusParalysis = 0x8;
// Two bits, 0x800000 and 0x1000000; masking with both asks whether either is set.
constexpr int64_t kStatusDefenceOrAgility = 0x1800000;  // changed defence, changed agility
// The bit is 1 << 19, the same status that kSubStatusOfTension names by number.
constexpr int64_t kStatusTensionHeld = 0x80000;         // status 19, whose sub-status says how
constexpr int kSubStatusOfTension = 19;
constexpr int kSuperHighTension = 4;
constexpr int kHighTension = 3;

// A wide-range action that meets a lone target uses the single form of the reaction.
bool IsMulti(const BTL_ACTION_TARGETINFO& t) { return t.is_wide_range && !t.is_alone; }
R Form(const BTL_ACTION_TARGETINFO& t, R single, R multi) { return IsMulti(t) ? multi : single; }

// Raises flag and count together. Code that takes a success back entirely must lower the count
// itself, as Fail does not.
void Succeed(VIS_COMMAND_OBJ& obj, BTL_ACTION_TARGETINFO& t) {
    t.msg_info->is_success = true;
    ++obj.success_cnt;
}
// Clears the flag and leaves the entry's count alone; SetVisAction_Damage depends on this for hits
// that did nothing.
void Fail(BTL_ACTION_TARGETINFO& t) { t.msg_info->is_success = false; }

// The writers that need an entry, a record and the result's two snapshots.
bool Ready(const ActionParam& ap, const brsCAction* r) {
    // Which kind of result r holds is not tested here; each writer checks its own kind as well.
    return r && ap.pVisObj && ap.pVisTarget && ap.pVisTarget->msg_info;
}

void MarkDamageAction(const ActionParam& ap) {
    if (ap.CurrentTargetType == ActionParam::AP_TARGET_TYPE::COUNTER)
        ap.pVisObj->is_counter_damage_action = true;
    else
        ap.pVisObj->is_damage_action = true;
}

// Heal and magic-point heal share their shape: a value below 1 shows nothing.
// What the target gained, not what the action offered: a heal on one who lacks nothing shows nothing.
void WriteHeal(ActionParam& ap, const brsCValue& v, int before, ACTION_EFFECT_E effect, R reaction) {
    BTL_ACTION_TARGETINFO& t = *ap.pVisTarget;
    t.msg_info->default_effect = effect;
    // The value before and the gain are kept apart: 30 points healed by 20 are stored as 30 and
    // 20, not as 50.
    t.result_point = before;
    t.add_point = v.GetResultValue();
    if (v.GetResultValue() < 1) {
        t.reaction = R::NO_REACT;
        t.add_point = 0;
        Fail(t);
    } else {
        t.reaction = reaction;
        Succeed(*ap.pVisObj, t);
    }
}

// A called or joined combatant is shown as one target of its own: alone, of one unit and effective.
void SetAsOwnTarget(BTL_ACTION_TARGETINFO& t, const BTL_CHARA_INFO& chara) {
    // Both callers run InitializeVISTarget first, so these values replace the ones it took from
    // the result, whose target is someone else.
    t.is_wide_range = false;
    t.is_same_unit = t.is_alone = t.is_effective = true;
    t.is_eff_wide_range = false;
    t.is_eff_same_unit = t.is_eff_alone = true;
    t.target_scene_id = chara.scene_id;
    t.target_unit_id = chara.unit_id;
    t.hp = chara.GetHp();
    t.hp_max = chara.GetHpMax();
    // The record points at the combatant itself, not at a copy; the cast is needed because the
    // field is not const.
    t.p_chara_info = const_cast<BTL_CHARA_INFO*>(&chara);
    t.tame_chg_status = TAME_CHG_STATUS::NONE;
}

// The combatants a call record made: up to its count or the first missing one.
int CalledCount(const CALL_UNIT_INFO& call) {
    // A gap ends the count: result_num 3 with an empty second slot gives 1. Callers may therefore
    // dereference each index below the returned value.
    int n = 0;
    while (n < call.result_num && n < static_cast<int>(call.call_chara.size()) &&
           call.call_chara[static_cast<size_t>(n)])
        ++n;
    return n;
}

// Both call writers; the friend writer also shows the second call record's combatants.
void WriteCall(ActionResultSum& sum, ActionParam& ap, brsCAction* r, brsCCallFamily& call, bool both_records) {
    VIS_COMMAND_OBJ& obj = *ap.pVisObj;
    // The first record decides: if it made nobody, the call is shown as failed, even for a friend
    // call whose second record is filled.
    if (call.Success() && CalledCount(call.GetCallUnitInfo(0)) > 0) {
        ap.pVisTarget->msg_info->is_success = true;
        // A family call counts the call itself as well as those who came: two arrivals raise the
        // count by 3, against 2 for a friend call.
        if (!both_records) ++obj.success_cnt;
        int used = 0;
        for (int slot = 0; slot < (both_records ? brsCCallFamily::CALL_SLOTS : 1); ++slot) {
            const CALL_UNIT_INFO& info = call.GetCallUnitInfo(slot);
            const int count = CalledCount(info);
            for (int i = 0; i < count; ++i) {
                // The entry holds no more records than it was made with.
                if (used >= obj.target_idmax || used >= static_cast<int>(obj.target_info.size())) break;
                // The index runs on across both call records, so the second record's combatants
                // follow the first's without a gap.
                BTL_ACTION_TARGETINFO& t = *obj.target_info[static_cast<size_t>(used++)];
                btl_viscom::InitializeVISTarget(&t, sum, r);
                SetAsOwnTarget(t, *info.call_chara[static_cast<size_t>(i)]);
                t.react_status = 0;
                t.result_status = 0;
                t.tame_level = 0;
                t.reaction = R::CALL;
                Succeed(obj, t);
            }
        }
        // Set, not added to, because the records were filled from index 0, over the one the caller
        // had prepared.
        obj.target_idnum = used;
        return;
    }
    // The tag below becomes CALL_FAILURE, so the ID of the action that was tried is stored
    // separately for the message.
    obj.msg_info_act.action_id_msg = static_cast<int16_t>(r->GetActionID());
    obj.msg_info_act.is_use_action_id_msg = true;
    obj.threaten = THREATEN::NONE;
    obj.action_tagid = action_list::CALL_FAILURE;
    obj.action_count = obj.action_count_max = 1;
    obj.target_idnum = 1;
    BTL_ACTION_TARGETINFO& first = *ap.pVisTarget;
    first.msg_info->action_id_target = r->GetActionID();
    first.msg_info->is_use_action_id_target = true;
    first.reaction = R::NO_REACT;
}

}  // namespace

// The reaction is settled in steps, later ones overriding earlier: dead or hurt, then reflected or
// zero damage, then the avoiding motions. A hit that also wakes its target gets a second record at
// the end.
void btl_viscom::SetVisAction_Damage(ActionResultSum& sum, ActionParam& ap, brsCAction* r) {
    if (!Ready(ap, r)) return;
    const brsCDamage* dmg = r->GetDamageResult();
    if (!dmg) return;
    VIS_COMMAND_OBJ& obj = *ap.pVisObj;
    BTL_ACTION_TARGETINFO& t = *ap.pVisTarget;
    const brsCTargetInfo& before = r->GetBeforeInfo();
    const brsCTargetInfo& after = r->GetAfterInfo();

    t.msg_info->default_effect = ACTION_EFFECT_E::DAMAGE;
    MarkDamageAction(ap);
    t.result_point = before.GetHP();
    t.add_point = dmg->GetValue();

    t.kaishin_flag = dmg->GetKaishinFlag();
    // Acting with tension 3 or more also sets the flag, unless the action data has tension
    // switched off. Without action data the result's own flag stands alone.
    if (!t.kaishin_flag && sum.p_act_data && sum.p_act_data->tameEffecive != ACTION_TAME::OFF &&
        r->GetActorInfo().GetTame() >= 3)
        t.kaishin_flag = true;
    // Counted on the combatant, and before reflection or zero damage is looked at, so such a hit
    // still adds to it.
    if (t.kaishin_flag && obj.p_chara_info) ++obj.p_chara_info->kaishin_count;

    if (after.IsDead()) {
        t.reaction = Form(t, R::DEAD, R::DEAD2);
        t.tame_level = 0;
    } else {
        t.reaction = Form(t, R::DMG, R::DMG2);
    }
    Succeed(obj, t);

    // Replaces even the death reaction set above. As with zero damage, the success count stays
    // raised; the flag in ap carries the reflection beyond this record.
    if (dmg->IsDmgReflect()) {
        t.reaction = R::SPELLMIRROR;
        Fail(t);
        ap.IsSpellmirrorReflect = true;
    } else if (dmg->GetValue() == 0) {
        // The hit still counts as made: the success count stays raised.
        t.reaction = Form(t, R::NODMG, R::NODMG2);
        Fail(t);
        t.msg_info->is_effect_zero = false;
    }

    // Must follow the Fail calls, since it does nothing while is_success is still true.
    SetMissAvoidMotion(&t, r);

    using namespace action_list;
    if (sum.action_id_org == TAIATARI && ap.CurrentTargetType == ActionParam::AP_TARGET_TYPE::COUNTER &&
        t.msg_info->is_success)
        t.msg_special_id = 1;
    // Without the kaishin flag these two actions are shown as a plain ATTACK, and the original tag
    // is replaced along with the current one.
    if ((sum.action_id_org == TUKON_ICHIGEKI_1 || sum.action_id_org == TUKON_ICHIGEKI_2) &&
        ap.CurrentTargetType == ActionParam::AP_TARGET_TYPE::NORMAL && !t.kaishin_flag)
        obj.action_tagid = obj.action_tagid_org = ATTACK;

    if (ap.CurrentTargetType == ActionParam::AP_TARGET_TYPE::NORMAL && sum.ctr_metamorphose > 0) {
        // Look ahead to this hit's own counters for a metamorphosis, then put the cursor back.
        int read = 0;
        while (brsCAction* next = sum.act_rslt.Get()) {
            ++read;
            // A result that is no counter and has call count 1 ends the search, so a metamorphosis
            // behind it is not credited to this hit.
            if (!next->GetCounterFlag() && next->GetActionCallCnt() == 1) break;
            if (next->GetCounterFlag()) {
                if (const brsCMetamorphose* m = next->GetMetamorphoseResult()) {
                    t.metamorphose_unit_id = m->GetNewUnitID();
                    // One fewer left to find; at 0 later hits skip the look-ahead altogether.
                    --sum.ctr_metamorphose;
                    break;
                }
            }
        }
        // Each result read was counted before either break, so three reads mean three steps back
        // and the caller goes on where it was.
        for (int i = 0; i < read; ++i) sum.act_rslt.Back();
    }

    if (dmg->IsRecoverSleep()) {
        t.react_status = 0;
        // Waking is told on a second record for the same target, leaving the damage record to tell
        // of the damage alone.
        const Ref<BTL_ACTION_TARGETINFO> woke = sum.CreateVISTarget(&obj, r);
        if (!woke) return;
        const int64_t b = before.GetStatus();
        const int64_t a = after.GetStatus();
        woke->react_status = 3;
        woke->add_status = dmg->GetClrStatus();
        woke->msg_info->is_success = true;
        // Only the bits that changed: 0x40000 before and 0 after gives nothing switched on and
        // 0x40000 switched off.
        woke->status_on = a & ~b;
        woke->status_off = b & ~a;
        // Waking is the default; the confusion effect is used when the damage cleared that bit,
        // and it wins if both were cleared.
        woke->msg_info->default_effect = (dmg->GetClrStatus() & kStatusWokeFromConfusion) != 0
                                             ? ACTION_EFFECT_E::KONRAN_KAIJO
                                             : ACTION_EFFECT_E::NEMURI_KAIJYO;
        woke->msg_info->is_use_only_default_effect = true;
    }
}

void btl_viscom::SetVisAction_Heal(ActionResultSum&, ActionParam& ap, brsCAction* r) {
    if (!Ready(ap, r) || !r->GetHealResult()) return;
    WriteHeal(ap, *r->GetHealResult(), r->GetBeforeInfo().GetHP(), ACTION_EFFECT_E::KAIFUKU, R::HEAL);
}

void btl_viscom::SetVisAction_MPDamage(ActionResultSum&, ActionParam& ap, brsCAction* r) {
    if (!Ready(ap, r) || !r->GetMpDamageResult()) return;
    const brsCMpDamage& v = *r->GetMpDamageResult();
    BTL_ACTION_TARGETINFO& t = *ap.pVisTarget;
    t.msg_info->default_effect = ACTION_EFFECT_E::MP_SUB;
    t.result_point = r->GetBeforeInfo().GetMP();
    t.add_point = v.GetResultValue();  // what the target lost: none from one who has none
    if (v.GetResultValue() < 1) {
        t.reaction = R::NO_REACT;
        t.add_point = 0;
        Fail(t);
        // WriteHeal does not touch this flag; a loss of nothing is marked explicitly as an effect
        // of zero.
        t.msg_info->is_effect_zero = true;
        return;
    }
    t.reaction = R::MP_DAMAGE;
    Succeed(*ap.pVisObj, t);
    if (t.cause_item_no > 0) t.msg_special_id = 10;
}

void btl_viscom::SetVisAction_MPHeal(ActionResultSum&, ActionParam& ap, brsCAction* r) {
    if (!Ready(ap, r) || !r->GetMpHealResult()) return;
    WriteHeal(ap, *r->GetMpHealResult(), r->GetBeforeInfo().GetMP(), ACTION_EFFECT_E::MP_ADD, R::MP_HEAL);
    // The heal has already been written and counted; only its message is withheld.
    if (ap.CurrentTargetType == ActionParam::AP_TARGET_TYPE::COUNTER && ap.pVisTarget->cause_item_no > 0)
        ap.pVisTarget->msg_info->hide_msg = true;
}

namespace {

// The tension writer's own record is a target or, for a counter, a self-reaction; either goes back to its entry.
void GiveBack(ActionResultSum& sum, ActionParam& ap) {
    // The removal has to match the list the record came from. Afterwards pVisTarget is null, so
    // Ready turns away further writers, and a reference taken earlier must not be used.
    if (ap.CurrentTargetType == ActionParam::AP_TARGET_TYPE::COUNTER)
        sum.RemoveVISSelfReaction(ap.pVisObj);
    else
        sum.RemoveVISTarget(ap.pVisObj);
    ap.pVisTarget = nullptr;
}

// Picks the same tags as CreateVisCommand_TensionDown does for a tame result.
ACTION_LIST_E TensionLossShown(const BTL_CHARA_INFO& chara, const brsCTame& tame) {
    using namespace action_list;
    if (!chara.IsHero()) return TENSION_DOWN_M;
    return tame.GetSHTensionStatus() == SUPER_HIGH_TENSION::OFF ? TENSION_SUPER_KAIJO2_P : TENSION_DOWN_P;
}

// An entry of its own that tells of the target's tension, with the target as its actor.
Ref<VIS_COMMAND_OBJ> TensionEntry(ActionResultSum& sum, brsCAction* r, BTL_CHARA_INFO& target) {
    // Has room for a single record, which the caller must still create. The lines below replace
    // the actor with the target; null means that no entry could be made.
    const Ref<VIS_COMMAND_OBJ> obj = sum.CreateVISObj(r, 1, 0, true);
    if (!obj) return nullptr;
    obj->act_scene_id = target.scene_id;
    obj->unit_id = static_cast<int16_t>(target.unit_id);
    obj->p_chara_info = &target;
    obj->action_count = obj->action_count_max = 1;
    obj->threaten = THREATEN::NONE;
    return obj;
}

}  // namespace

// Branches on the action's effect: a raise, a lowering, a blow that also lowers, a side effect, or
// building up tension. Raising and building up share the ending; the other branches return by
// themselves.
void btl_viscom::SetVisAction_Tame(ActionResultSum& sum, ActionParam& ap, brsCAction* r) {
    if (!Ready(ap, r) || !r->GetTameResult()) return;
    BTL_CHARA_INFO* chara = kx_battle::btlChrMan().GetCharaInfoPtrScene(r->GetTargetInfoID());
    if (!chara) return;
    const brsCTame& tame = *r->GetTameResult();
    VIS_COMMAND_OBJ& obj = *ap.pVisObj;
    BTL_ACTION_TARGETINFO& t = *ap.pVisTarget;
    const int value = tame.GetValue();
    const int before = r->GetBeforeInfo().GetTame();
    const int after = r->GetAfterInfo().GetTame();
    const bool failed = tame.GetTameStatusFailFlag() || tame.GetTameFailFlag();

    // A reset (or any loss) that can no longer be seen.
    if (value < 0 && (kx_battle::BtlResult().GetResultCode() != BTL_ROUND_RESULT::NONE || chara->GetHp() < 1 ||
                      chara->extinction || chara->is_standby)) {
        // The record was made before the loss proved invisible, so it is returned rather than left
        // blank in the entry. Gains never come this way.
        GiveBack(sum, ap);
        return;
    }
    obj.msg_info_act.is_use_action_id_msg = true;
    // Changes the record only; leaving the writer is up to the caller, hence the returns that go
    // with it.
    auto nothing = [&] {
        Fail(t);
        t.add_point = 0;
        t.reaction = R::NO_REACT;
    };

    using namespace action_list;
    // Without action data the effect is NULL_, which leads to the side-effect branch unless the
    // entry is a TP_SAGE_ATTACK on someone else.
    const ACTION_EFFECT_E effect = sum.p_act_data ? sum.p_act_data->effectType : ACTION_EFFECT_E::NULL_;
    if (effect == ACTION_EFFECT_E::TENSION_AGE) {
        t.msg_info->default_effect = ACTION_EFFECT_E::TENSION_AGE;
        if (failed || value <= 0) return nothing();
    } else if (effect == ACTION_EFFECT_E::TENSION_SAGE) {
        t.msg_info->default_effect = ACTION_EFFECT_E::TENSION_SAGE;
        // Losses are negative, so zero or more means that nothing was lowered.
        if (failed || value >= 0) return nothing();
        Succeed(obj, t);
        // Shows the volume of the tension held before the loss, not the change in level; the
        // shared ending uses the result's volume for gains.
        t.add_point = chara->GetTensionVolume(before);
        t.reaction = R::TENSION_SAGE;
        return;
    } else if (obj.action_tagid == TP_SAGE_ATTACK && r->GetTargetInfoID() != obj.act_scene_id) {
        // The blow's loss of tension is told by the target itself, after the blow.
        t.msg_info->default_effect = ACTION_EFFECT_E::TENSION_SAGE;
        // Done before the test below, so a blow that lowered nothing leaves no tension record
        // behind. From here on t must not be used.
        GiveBack(sum, ap);
        if (failed || value >= 0) return;
        const Ref<VIS_COMMAND_OBJ> own = TensionEntry(sum, r, *chara);
        if (!own) return;
        own->hide_action_msg = true;
        own->action_tagid = TensionLossShown(*chara, tame);
        const Ref<BTL_ACTION_TARGETINFO> lost = sum.CreateVISTarget(own.get(), r);
        if (!lost) return;
        lost->msg_info->default_effect = ACTION_EFFECT_E::TENSION_SAGE;
        lost->msg_info->is_success = true;
        // The success goes to the blow's entry, while the flag is on the new record in the
        // target's own entry.
        ++obj.success_cnt;
        lost->add_point = chara->GetTensionVolume(before);
        lost->reaction = R::TENSION_SAGE;
        return;
    } else if (effect != ACTION_EFFECT_E::TAMEKEI) {
        // Tension lost as a side effect: an entry of its own tells that it ran out.
        GiveBack(sum, ap);
        const Ref<VIS_COMMAND_OBJ> own = TensionEntry(sum, r, *chara);
        if (!own) return;
        // The new entry keeps the action data of the entry it came from.
        own->p_action_data = obj.p_action_data;
        if (!chara->IsHero())
            own->action_tagid = TENSION_KAIJO_M;
        else
            own->action_tagid =
                tame.GetSHTensionStatus() == SUPER_HIGH_TENSION::OFF ? TENSION_SUPER_KAIJO_P : TENSION_KAIJO_P;
        // Shown by the reaction alone: the volume is 0, and neither the success flag nor a count
        // is set.
        if (const Ref<BTL_ACTION_TARGETINFO> lost = sum.CreateVISTarget(own.get(), r)) {
            lost->add_point = 0;
            lost->reaction = R::TENSION_SAGE;
        }
        return;
    } else {
        t.msg_info->default_effect = ACTION_EFFECT_E::TENSION_AGE;
        const bool hero = chara->IsHero();
        if (failed || value < 1) {
            if (hero) obj.action_tagid = TENSION_UP_P;
            nothing();
            // A hero whose limit is 4 and who stays at 3 has failed on the last step to super high
            // tension, which gets a message of its own.
            if (hero && chara->GetTameLevelLimit() == kSuperHighTension && after == kHighTension) t.msg_special_id = 1;
            return;
        }
        if (hero) {
            obj.action_tagid = GetActionIDForTensionUp(chara, after, before);
            // The tag is compared first, so the save flag is read and set only for a rise that is
            // really to super high.
            if (obj.action_tagid == TENSION_SUPER_UP_P && !_check_is_super_high_tension_visualsp(chara->scene_id))
                obj.action_tagid = TENSION_SUPER_UP_P_NORMAL;
        }
    }
    // Reached only by gains, from TENSION_AGE or from building up; a loss would get the wrong
    // reaction here.
    Succeed(obj, t);
    t.add_point = tame.GetTensionVolume();
    t.reaction = R::ACCUMLATE;
}

// Compares what the result meant to switch with the snapshots before and after, then sorts the
// outcome into new, renewed, removed or without effect.
void btl_viscom::SetVisAction_StatusChange(ActionResultSum& sum, ActionParam& ap, brsCAction* r) {
    if (!Ready(ap, r) || !r->GetStatusOnOffResult()) return;
    const brsCStatusOnOff& st = *r->GetStatusOnOffResult();
    VIS_COMMAND_OBJ& obj = *ap.pVisObj;
    BTL_ACTION_TARGETINFO& t = *ap.pVisTarget;
    const brsCTargetInfo& before = r->GetBeforeInfo();
    const brsCTargetInfo& after = r->GetAfterInfo();
    const int64_t B = before.GetStatus();
    const int64_t A = after.GetStatus();
    const int unit = r->GetTargetUnitID();
    // Effect and sub-effect are converted for the target's unit, so the same result can be told
    // differently for different units.
    const int effect = kx_monster_ai::convert_effect(unit, st.GetEffectType(), st.GetSubEffect());
    const int sub_effect = kx_monster_ai::convert_subeffect(unit, st.GetEffectType(), st.GetSubEffect());
    t.msg_info->default_effect = static_cast<ACTION_EFFECT_E>(effect);
    t.msg_info->default_sub_effect = static_cast<ACTION_SUBEFFECT_E>(sub_effect);
    // One effect cures two conditions, so the earlier status decides which is told; a target that
    // had both is told of the paralysis.
    if (effect == ACTION_EFFECT_E::MAHI_NEMURI_KAIJYO) {
        t.msg_info->default_effect =
            (B & kStatusParalysis) != 0 ? ACTION_EFFECT_E::MAHI_KAIJYO : ACTION_EFFECT_E::NEMURI_KAIJYO;
        t.msg_info->is_use_only_default_effect = true;
    }

    // Flags count only if the later snapshot bears them out. With 0x8 before, 0x80000 to switch on
    // and 0x80008 after, F and status_on are 0x80000, and G is 0.
    const int64_t F = st.GetStatusOnFlag() & A;
    const int64_t G = st.GetStatusOffFlag() & ~A;
    t.add_status = F | G;
    t.status_on = F & ~B;
    t.status_off = B & G;
    // The sign is dropped: a change of -12 in defence alone is stored as 12.
    t.add_point = std::abs(st.GetChgDef() + st.GetChgAgi());
    if ((F & kStatusDefenceOrAgility) != 0 && t.add_point == 0) t.msg_info->is_effect_zero = true;

    const ACTION_SUBSTATUS_E sub_before = before.GetSubStatus(kSubStatusOfTension);
    if (st.Success()) {
        Succeed(obj, t);
        t.reaction = R::STATUS_CHNG;
        if (F != 0) {
            const bool held_differently =
                (F & B & kStatusTensionHeld) != 0 && sub_before != after.GetSubStatus(kSubStatusOfTension);
            // A status held before and after is normally a renewal. Tension held with another
            // sub-status counts as new, though its bit did not change.
            if ((F & ~B) != 0 || held_differently) {
                t.react_status = 1;
            } else {
                t.react_status = 2;
                t.msg_info->is_state_overwrite = true;
            }
            if (sum.action_id_org == action_list::NAGE_KISS) t.msg_special_id = 1;
        } else if (G != 0) {
            if ((B & G) != 0) {
                t.react_status = 3;
            } else {
                t.react_status = 2;
                // There was nothing to remove, so the success noted at the top is taken back, both
                // flag and count.
                Fail(t);
                --obj.success_cnt;
            }
        }
        return;
    }

    Fail(t);
    t.react_status = 0;
    t.reaction = R::NO_REACT;
    int64_t on = 0, off = 0;
    // A negative ID leaves both masks at 0, so the test for a status already held cannot match.
    const int status = btl_act::bactGetChangeStatusID(effect);
    if (status >= 0) kx_monster_ai::GetStatusOnOff(status, on, off);
    if ((B & on) != 0) {
        // Being in status 19 is not enough: the same sub-effect must be held too, or the target is
        // not reported as being in that state already.
        if (status != kSubStatusOfTension || sub_effect == static_cast<int>(sub_before))
            t.msg_info->is_state_already = true;
        return;
    }
    // A target without a single status has nothing to cure, which is also told as already being
    // so.
    if (B == 0 && (off & 1) != 0) t.msg_info->is_state_already = true;
    SetMissAvoidMotion(&t, r);
}

void btl_viscom::SetVisAction_Death(ActionResultSum& sum, ActionParam& ap, brsCAction* r) {
    if (!Ready(ap, r) || !r->GetDeathResult()) return;
    const brsCDeath& d = *r->GetDeathResult();
    VIS_COMMAND_OBJ& obj = *ap.pVisObj;
    BTL_ACTION_TARGETINFO& t = *ap.pVisTarget;
    t.msg_info->default_effect = ACTION_EFFECT_E::SOKUSHI;
    MarkDamageAction(ap);
    if (d.Success()) {
        Succeed(obj, t);
        t.reaction = Form(t, R::DEAD, R::DEAD2);
        t.tame_level = 0;
        t.msg_info->hide_dead_msg = true;
        // Taken from the snapshot after the action, so it shows the state that death left behind.
        t.result_status = r->GetAfterInfo().GetStatus();
        if (t.cause_item_no > 0) t.msg_special_id = 10;
        if (sum.action_id == action_list::NEEDLE_RUSH) obj.hide_damage_msg = true;
    } else {
        Fail(t);
        t.reaction = R::NO_REACT;
    }
    // Set whether or not the death succeeded.
    t.msg_info->is_jibaku = d.GetZibakuFlag();
}

void btl_viscom::SetVisAction_Failed(ActionResultSum&, ActionParam& ap, brsCAction* r) {
    if (!Ready(ap, r) || !r->GetFailedResult()) return;
    BTL_ACTION_TARGETINFO& t = *ap.pVisTarget;
    Fail(t);
    // Turns the cause into a reaction; OK and NOT_EXIST keep the one the record came with.
    switch (r->GetFailedResult()->GetFailedCause()) {
        case BTL_TARGET_STAT::DEAD: t.reaction = R::DEAD_ALREADY; break;
        case BTL_TARGET_STAT::IRONHIDE: t.reaction = R::IRONHIDE; break;
        case BTL_TARGET_STAT::KABAU_BRUMO: t.reaction = R::NO_REACT; break;
        case BTL_TARGET_STAT::SPELLMIRROR:
            t.reaction = R::SPELLMIRROR;
            ap.IsSpellmirrorReflect = true;
            break;
        case BTL_TARGET_STAT::MIKAWASHI:
            t.reaction = Form(t, R::FAINT, R::FAINT2);
            t.msg_info->is_mikawashi = true;
            break;
        case BTL_TARGET_STAT::MISS:
        case BTL_TARGET_STAT::DARK_BARRIER: t.reaction = Form(t, R::NODMG, R::NODMG2); break;
        case BTL_TARGET_STAT::JUDGE:
            // This writer does not set default_effect, so the test relies on what the record
            // already holds. A target with 1 HP or more needed no revival and shows nothing.
            if (t.msg_info->default_effect == ACTION_EFFECT_E::FUKKATSU)
                t.reaction = r->GetBeforeInfo().GetHP() >= 1 ? R::NO_REACT : R::HUKKATSU_FAIL;
            break;
        case BTL_TARGET_STAT::OK:
        case BTL_TARGET_STAT::NOT_EXIST: break;
    }
}

void btl_viscom::SetVisAction_Revival(ActionResultSum&, ActionParam& ap, brsCAction* r) {
    if (!Ready(ap, r) || !r->GetRevivalResult()) return;
    const brsCRevival& rv = *r->GetRevivalResult();
    VIS_COMMAND_OBJ& obj = *ap.pVisObj;
    BTL_ACTION_TARGETINFO& t = *ap.pVisTarget;
    t.msg_info->default_effect = ACTION_EFFECT_E::FUKKATSU;
    if (rv.Success()) {
        Succeed(obj, t);
        t.reaction = R::HUKKATSU;
        t.react_status = 3;
        return;
    }
    Fail(t);
    // Using ROUSE outside battle has its own handling, which differs for a living target and a
    // failed revival.
    const bool field_rouse = r->GetActionID() == action_list::ROUSE && !btl_playdata::IsBattlePlayMode();
    if (rv.TargetIsAlive()) {
        t.reaction = R::NO_REACT;
        t.msg_info->is_effect_zero = true;
        if (field_rouse) obj.msg_special_id = 2;
    } else {
        t.reaction = R::HUKKATSU_FAIL;
        if (field_rouse) obj.need_spell_sound = obj.no_spell_sound = true;
    }
}

// Needs no target record, so it tests the entry itself instead of calling Ready.
void btl_viscom::SetVisAction_NoAction(ActionResultSum& sum, ActionParam& ap, brsCAction* r) {
    if (!r || !ap.pVisObj || !r->GetNoActionResult()) return;
    VIS_COMMAND_OBJ& obj = *ap.pVisObj;
    const BTL_END_STAT cause = r->GetNoActionResult()->GetNoActionCasue();
    obj.end_status = cause;
    obj.end_status_supplier = sum.p_act_chara_info ? sum.p_act_chara_info->ai_params.end_status_supplier : nullptr;
    // Other causes end here with just the status and its supplier; a failed escape also changes
    // the tag.
    if (cause != BTL_END_STAT::RUNAWAY_NG) return;
    obj.action_tagid = action_list::RUNAWAY_P_FAILURE;
    if (!kx_ctrl_ext::IsRunEventBattle()) return;
    // Reached only in an event battle. The groups listed replace the usual failure tag and
    // message; the rest keep RUNAWAY_P_FAILURE.
    switch (kx_ctrl_ext::GetEventBattleMonsterGroupID()) {
        case 9005:
        case 9035:
        case 9036:
        case 9300:
        case 9301:
        case 9302:
        case 9303:
            obj.action_tagid = action_list::RUNAWAY_P_FAILURE_2;
            obj.msg_special_id = 2;
            break;
        default: break;
    }
}

void btl_viscom::SetVisAction_NG(ActionResultSum&, ActionParam& ap, brsCAction* r) {
    if (!r || !ap.pVisObj || !r->GetNGResult()) return;
    ap.pVisObj->action_result = r->GetNGResult()->GetNGCasue();
}

void btl_viscom::SetVisAction_Escape(ActionResultSum&, ActionParam& ap, brsCAction* r) {
    if (!Ready(ap, r) || !r->GetEscapeResult()) return;
    ap.pVisTarget->reaction = R::ESCAPE;
}

void btl_viscom::SetVisAction_CallFamily(ActionResultSum& sum, ActionParam& ap, brsCAction* r) {
    // A result with a friend call is left to SetVisAction_CallFriend; otherwise both writers would
    // fill the same entry.
    if (!Ready(ap, r) || !r->GetCallFamilyResult() || r->GetCallFriendResult()) return;
    WriteCall(sum, ap, r, *r->GetCallFamilyResult(), false);
}

void btl_viscom::SetVisAction_CallFriend(ActionResultSum& sum, ActionParam& ap, brsCAction* r) {
    if (!Ready(ap, r) || !r->GetCallFriendResult()) return;
    WriteCall(sum, ap, r, *r->GetCallFriendResult(), true);
}

void btl_viscom::SetVisAction_Metamorphose(ActionResultSum& sum, ActionParam& ap, brsCAction* r) {
    if (!Ready(ap, r) || !r->GetMetamorphoseResult()) return;
    const brsCMetamorphose& m = *r->GetMetamorphoseResult();
    VIS_COMMAND_OBJ& obj = *ap.pVisObj;
    BTL_ACTION_TARGETINFO& t = *ap.pVisTarget;
    if (!m.Success()) {
        t.reaction = R::NO_REACT;
        // The entry is deleted, so obj and t are not to be used after this; the null pointer makes
        // Ready refuse later writers.
        sum.viscom.DelVISCOMMAND(obj);
        ap.pVisObj = nullptr;
        return;
    }
    t.msg_info->is_success = true;
    if (ap.CurrentTargetType == ActionParam::AP_TARGET_TYPE::COUNTER) {
        // As a counter it needs no record here: SetVisAction_Damage looks ahead and puts the new
        // unit ID on the hit that set it off.
        sum.RemoveVISSelfReaction(&obj);
        return;
    }
    t.reaction = R::METAMORPHOSE;
    t.metamorphose_unit_id = m.GetNewUnitID();
    if (m.IsNoVisual()) obj.no_visual = true;
    const auto& joined = m.GetJoinedCharaInfo();
    // The reported count is capped by the list's real size, so the index stays inside it.
    const int count = std::min(m.GetJoinedCharaCount(), static_cast<int>(joined.size()));
    for (int i = 0; i < count; ++i) {
        const BTL_CHARA_INFO* chara = joined[static_cast<size_t>(i)];
        if (!chara) continue;
        // The entry holds no more records than it was made with.
        if (obj.target_idnum >= obj.target_idmax || obj.target_idnum >= static_cast<int>(obj.target_info.size())) break;
        // Appends behind the records already in use, unlike WriteCall, which starts again at index
        // 0.
        BTL_ACTION_TARGETINFO& e = *obj.target_info[static_cast<size_t>(obj.target_idnum++)];
        btl_viscom::InitializeVISTarget(&e, sum, r);
        // Read after the increment, so the record at index 1 gets 2.
        e.sub_unique_id = obj.target_idnum;
        SetAsOwnTarget(e, *chara);
        e.result_status = chara->GetState();
        e.tame_level = chara->GetTameLevel();
        e.metamorphose_unit_id = -1;
        // Those who joined disappear into the new unit; -1 above marks that they do not change
        // form themselves.
        e.reaction = R::EXTINCT;
        Succeed(obj, e);
    }
}

void btl_viscom::SetVisAction_ParameterChange(ActionResultSum&, ActionParam& ap, brsCAction* r) {
    if (!Ready(ap, r) || !r->GetParamUpResult()) return;
    const brsCParamUp& p = *r->GetParamUpResult();
    BTL_ACTION_TARGETINFO& t = *ap.pVisTarget;
    // Six gains become one number: 2 strength and 3 agility with the rest at 0 give 5.
    const int sum_up =
        p.GetActualStr() + p.GetActualAgi() + p.GetActualSta() + p.GetActualWis() + p.GetActualMhp() + p.GetActualMmp();
    if (r->IsEffectiveAction()) t.add_point = sum_up;
    t.result_point = r->IsEffectiveAction() ? sum_up : 0;
    if (t.add_point < 1) {
        t.reaction = R::NO_REACT;
        Fail(t);
    } else {
        t.reaction = R::PARAMETER_CHG;
        Succeed(*ap.pVisObj, t);
    }
}

void btl_viscom::SetVisAction_Steal(ActionResultSum&, ActionParam& ap, brsCAction* r) {
    if (!r || !ap.pVisTarget || !ap.pVisTarget->msg_info || !r->GetStealResult()) return;
    const brsCSteal& st = *r->GetStealResult();
    BTL_ACTION_TARGETINFO& t = *ap.pVisTarget;
    t.msg_info->default_effect = ACTION_EFFECT_E::STEAL;
    // Succeed needs an entry, but this writer also runs without one, so the count is raised only
    // if there is an entry.
    auto raise = [&] {
        t.msg_info->is_success = true;
        if (ap.pVisObj) ++ap.pVisObj->success_cnt;
    };
    // Gold is looked at first; a result with both gold and an item is told as gold.
    if (st.Success() && st.GetStealGold() > 0) {
        raise();
        t.reaction = R::STEAL_GOLD;
        t.add_point = st.GetStealGold();
        // With 500 in the purse and 120 stolen this gives 380, the sum without the stolen gold.
        t.result_point = kx_main::SaveData().UserData.Money() - st.GetStealGold();
    } else if (st.Success() && st.GetStealItemNo() > 0) {
        raise();
        t.reaction = R::STEAL_ITEM;
        // Both fields carry the item's number here, not an amount.
        t.result_point = t.add_point = st.GetStealItemNo();
        t.msg_special_id = 1;
    } else {
        Fail(t);
        t.reaction = R::NO_REACT;
    }
}

void btl_viscom::SetVisAction_ETC(ActionResultSum& sum, ActionParam& ap, brsCAction* r) {
    if (!Ready(ap, r) || !r->GetEtcResult()) return;
    BTL_ACTION_TARGETINFO& t = *ap.pVisTarget;
    // The outcome comes from the action's reserved result in sum; the ETC result merely has to
    // exist.
    switch (sum.info.reserved_result) {
        case kx_dat_def::RESERVED_RESULT_E::RESERVED_RESULT_SUCCESS:
            t.reaction = R::ABOUT_SUCCESS;
            Succeed(*ap.pVisObj, t);
            // More than display: this grants skill points, 10 or 5 by action, so running the
            // writer twice for one result would grant them twice.
            if (sum.action_id == action_list::SEED_SKILL_SUPER)
                SkillUtility::AddRemainSkillPoint(t.target_scene_id, 10);
            else if (sum.action_id == action_list::SKILL_TANE)
                SkillUtility::AddRemainSkillPoint(t.target_scene_id, 5);
            break;
        case kx_dat_def::RESERVED_RESULT_E::RESERVED_RESULT_FAILURE:
            t.reaction = R::ABOUT_FAILURE;
            Fail(t);
            break;
        default:
            t.reaction = R::NO_REACT;
            Fail(t);
            break;
    }
}

// Asks and marks in one call. Outside event battles the first call for a scene ID sets the bit and
// returns true, and later ones return false; in an event battle it returns true each time.
bool btl_viscom::_check_is_super_high_tension_visualsp(int scene_id) {
    CKxSaveData& save = kx_main::SaveData();
    const int bit = save_def::SVBIT_FLG_SUPERHIGHTENSION_ONCE(scene_id);
    if (!kx_ctrl_ext::IsRunEventBattle() && save.GetBitFlag(bit)) return false;
    save.SetBitFlag(bit, true);
    return true;
}

void btl_viscom::SetMissAvoidMotion(BTL_ACTION_TARGETINFO* t, brsCAction* r) {
    // Works only on a record already marked as failed whose target could act, so callers must
    // settle is_success first.
    if (!t || !r || !t->msg_info || t->msg_info->is_success || !t->msg_info->could_action) return;
    using namespace action_list;
    switch (r->GetActionID()) {
        case AMAI_IKI:
        case DOKU_IKI:
        case YAKETSUKU_IKI:
        case YAKETSUKU_IKI_MOS:
        case ISHITUBUTE:
        case SEKEN_DUKI:
        case ASIBARAI:
        case KUBIWA_NAGE:
        case IBARA_SIBARI: t->reaction = Form(*t, R::FAINT, R::FAINT2); break;
        default: break;
    }
    // Checked after the switch, so the curse guard replaces a reaction chosen there.
    const ACTION_DATA* data = kx_battle::monsterAI().getActionDataPtr(static_cast<int>(r->GetActionID()));
    if (data && data->effectType == ACTION_EFFECT_E::PATH_1 && data->subEffectType == ACTION_SUBEFFECT_E::NOROI)
        t->reaction = R::NOROI_GUARD;
}

// Goes by the unit category, and a null combatant gives NULL_. The level is worked out from the
// tension after and before, not from the current one.
ACTION_LIST_E btl_viscom::GetActionIDForTensionUp(const BTL_CHARA_INFO* chara, int tame_after, int tame_before) {
    using namespace action_list;
    if (!chara) return NULL_;
    if (chara->GetUnitCategory() != UNIT_CATEGORY::HERO) return TENSION_UP_M;
    switch (static_cast<TENSION_LEVEL>(chara->GetTensionLevel(tame_after, tame_before))) {
        case TENSION_LEVEL::SUPER: return TENSION_SUPER_UP_P;
        case TENSION_LEVEL::OVER_SUPER: return TENSION_OVER_UP_P;
        // High tension lands here as well and gets the ordinary tag; SetVisAction_Tame may still
        // swap the super one for its normal variant.
        default: return TENSION_UP_P;
    }
}

}  // namespace kx
