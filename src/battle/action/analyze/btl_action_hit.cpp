// One hit of an action on one target: the target check, the action's effect script or its built-in kind, the
// equipment scripts around it, and the transformation of the paired monsters that a hit hurts.

#include <array>
#include <utility>

#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/calc/btl_calc.hpp"
#include "battle/action/script/btl_actspt.hpp"
#include "battle/action/script/kx_action_effect.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/kx_battle.hpp"

namespace kx {

namespace {

using namespace kx_action_data;

/// Where the effect scripts' programs are copied from; the compiled code itself stays in the effect tables.
constexpr int kScriptBufferSize = 4096;
// The buffer is made on the first call and shared from then on, so each hit compiles its programs
// into the same bytes. A hit's programs therefore have to be run before the next hit is compiled.
BytePtr& bin_buff_for_ActionAnalyze() {
    static BytePtr buffer = BytePtr::New(kScriptBufferSize);
    return buffer;
}

/// The paired monsters that turn into each other when hurt.
constexpr std::pair<int, int> kHurtForms[] = {
    {278, 396}, {304, 397}, {324, 398}, {396, 278}, {397, 304}, {398, 324}, {804, 873}, {873, 804},
};
/// Without the change's own show, with the new form's values, acting on as it was.
constexpr int kHurtFormPattern = MET_PAT_SILENT | MET_PAT_CHANGE_POWER | MET_PAT_CONTINUE_ACTION;
// Pins the sum of the three flags, so changing one MET_PAT value stops the build instead of
// quietly altering the recorded pattern.
static_assert(kHurtFormPattern == 11);

// Scans for an exact match and gives 0 for a unit with no second form. Each pair is listed in both
// directions, so 278 gives 396 and a later hurt on 396 gives 278 back.
int HurtForm(int unit_id) {
    for (const auto& [hurt, becomes] : kHurtForms)
        if (hurt == unit_id) return becomes;
    return 0;
}

/// Runs a stored program and reads back the value it left; 0.0 for none, or for no program.
float RunForValue(CBtlActionAnalyze::ActScriptInfo& info, const BytePtr& program) {
    if (program.isNull()) return 0.0f;
    btl_actspt::bactRunScript(&info, program);
    return btl_actspt::bactRetValOK() ? btl_actspt::bactGetRetFloat() : 0.0f;
}

}  // namespace

// Ties the hit together through three locals: calc holds the combatants and the generator, made
// adds the action, and script links both to this analyser and the result list. A negative code
// from a step is passed straight up; LOOP_BREAK tells the caller that a script asked for the
// action to end.
int CBtlActionAnalyze::ActionAnalyze(brsCActionResult& act_rslt, CActionData& act_dat, BTL_TARGET_INFO& actor,
                                     BTL_TARGET_INFO& target, BTL_EXTRA_INFO& extra, CounterActionInfo* counter,
                                     CounterActionInfo* counter_rslt, int call) {
    ActCalcInfo calc;
    calc.SetInfo(&actor, &target, &extra);
    calc.SetGenRnd(m_pGenRand);
    if (calc.IsNull() || !act_dat.GetActionData()) return ERR_ILLEGAL_DATA;
    NEW_ACTION_INFO made;
    made.SetInfo(&act_dat, &calc);
    made.call = call;
    ActScriptInfo script;
    script.SetAll(this, &made, &act_rslt);

    const BTL_TARGET_STAT reach = TargetCheck(act_dat, calc, extra);
    // In battle a dead target is passed over without a record, and both counter outputs stay as
    // the caller left them. Outside battle mode the same target gets a failed-action record
    // instead.
    if (reach == BTL_TARGET_STAT::DEAD && IsBattleMode()) return NO_ERROR;

    if (reach != BTL_TARGET_STAT::OK) {
        if (const int r = FailedAction(NewFailedResult(act_rslt, made), calc, reach); r < 0) return r;
        if (reach == BTL_TARGET_STAT::SPELLMIRROR) {
            // The spell comes back on its caster once the hit is over.
            calc.GetCounterInfo().act_id = static_cast<ACTION_LIST_E>(act_dat.GetActionID());
            calc.GetCounterInfo().reflect = true;
        }
    } else if (const int r = HitTarget(act_rslt, act_dat, calc, made, script, counter != nullptr, actor == target);
               r < 0) {
        return r;
    }

    // Copied last, because the points dealt or reflected are written into calc's counter record
    // while the hit is applied. An error return above leaves both outputs unwritten.
    if (counter) *counter = calc.GetCounterInfo();
    if (counter_rslt) *counter_rslt = calc.GetCounterInfo();
    return script.GetFinishActionFlag() ? LOOP_BREAK : NO_ERROR;
}

int CBtlActionAnalyze::HitTarget(brsCActionResult& act_rslt, CActionData& act_dat, ActCalcInfo& calc,
                                 NEW_ACTION_INFO& made, ActScriptInfo& script, bool countered, bool on_self) {
    BTL_TARGET_INFO& target = *calc.GetTarget();
    // The weapon's first script runs before the action itself and may change the target. If it did
    // run and the target no longer passes the check, the action is dropped without an error.
    if (RunWeaponScript(script, EFFECT_WEAPON_E, true) && TargetCheckForRemove(act_dat, target) != BTL_TARGET_STAT::OK)
        return NO_ERROR;

    // An entry in the effect table takes precedence: the built-in kinds are tried only for an
    // action that has none.
    if (const kx_Action_Effect* effect = kx_action_effect::g_pGetActionEffectID(act_dat.GetActionID())) {
        bactEffScriptCode code;
        btl_actspt::bactSptCompile(*effect, code, bin_buff_for_ActionAnalyze(), kScriptBufferSize);
        // The judgement program yields the chance. Chance and outcome are both stored in script
        // before the next program runs, so that program can read them.
        const float chance = RunForValue(script, code.judg_bin);
        script.SetJudgProb(chance);
        const bool success = btl_calc::bcalcProbability(*calc.GetGenRnd(), chance);
        script.SetJudgSuccess(success);
        // One of the two programs runs, never both.
        btl_actspt::bactRunScript(&script, success ? code.success_bin : code.failed_bin);
        // The program for the actor's side runs whichever way the roll went. Counter mode is on
        // for this one run and must be off again before the equipment scripts below.
        if (!code.actor_eff_bin.isNull()) {
            calc.SetCounterMode(true);
            btl_actspt::bactRunScript(&script, code.actor_eff_bin);
            calc.SetCounterMode(false);
        }
    } else if (const int r = BuiltInKind(act_rslt, act_dat, calc, made); r < 0) {
        return r;
    }

    RunWeaponScript(script, EFFECT_WEAPON_E, false);
    RunWeaponScript(script, EFFECT_WEAPON_H, false);
    RunWeaponScript(script, EFFECT_WEAPON_G, false);
    RunWeaponScript(script, EFFECT_WEAPON_I, false);
    // A counter or a reflection comes without a counter record of its own, so it never sets off another.
    RunArmorScript(script, countered && !on_self ? AE_ADD | AE_COUNTER : AE_ADD);
    return NO_ERROR;
}

// The kinds down to escape exclude each other: the first that matches makes its record and
// returns, so the order of the tests decides for an action with several kinds. The status group
// below can leave more than one record.
int CBtlActionAnalyze::BuiltInKind(brsCActionResult& act_rslt, CActionData& act_dat, ActCalcInfo& calc,
                                   NEW_ACTION_INFO& made) {
    if (act_dat.IsDamageAction())
        return DamageAction(NewDamageResult(act_rslt, made), act_dat, calc, 0.0f, DMG_BASE, -1.0f, false);
    if (act_dat.IsHealAction())
        return HealAction(NewHealResult(act_rslt, made), act_dat, calc, 0.0f, DMG_BASE, act_dat.IsHealFullAction());
    if (act_dat.IsRevivalAction()) return RevivalAction(NewRevivalResult(act_rslt, made), act_dat, calc);
    if (act_dat.IsCallFamilyAction()) return CallFamilyAction(NewCallFamilyResult(act_rslt, made), act_dat, calc);
    if (act_dat.IsCallFriendAction()) return CallFriendAction(NewCallFriendResult(act_rslt, made), act_dat, calc);
    if (act_dat.IsMetamorphoseAction()) return MetamorphoseAction(NewMetamorphoseResult(act_rslt, made), act_dat, calc);
    if (act_dat.IsEscapeAction()) return EscapeAction(NewEscapeResult(act_rslt, made), calc);

    // The status group: a status change, a death and a seed may each come of one action.
    const float chance = GetStatusChangeProb(act_dat, calc);
    // One roll serves both the status change and the death, so an action with both does not roll
    // twice.
    bool ok = btl_calc::bcalcProbability(*m_pGenRand, chance);
    bool recorded = false;
    if (act_dat.IsStatusOnOffAction()) {
        brsCAction& result = NewStatusOnOffResult(act_rslt, made);
        if (int status = 0; act_dat.IsStatusOnAction(status)) {
            const ACTION_STATUS* status_record = nullptr;
            const ACTION_SUBSTATUS* substatus_record = nullptr;
            // The monster AI can still veto a status that the roll allowed, and it is not asked
            // when the roll failed. Because ok is shared, a veto here also makes a death part of
            // the same action fail.
            ok = ok && kx_battle::monsterAI().statIsPossibleChg(calc.GetTarget()->GetCharaInfo(), status,
                                                                act_dat.GetActionID(), status_record, substatus_record);
        }
        // The outcome has to be in the record before StatusOnOffAction receives it.
        if (brsCStatus* part = result.GetStatusResult()) part->SetResult(ok, chance);
        if (const int r = StatusOnOffAction(result, act_dat, calc); r < 0) return r;
        recorded = true;
    }
    if (act_dat.IsDeathAction()) {
        brsCAction& result = NewDeathResult(act_rslt, made);
        if (brsCStatus* part = result.GetStatusResult()) part->SetResult(ok, chance);
        if (const int r = DeathAction(result, calc, false); r < 0) return r;
        recorded = true;
    }
    if (act_dat.IsSpecialItemAction()) {
        const int r = UseSpecialItem(act_rslt, act_dat, calc, made);
        if (r < 0) return r;
        recorded = recorded || r != NO_RESULT;
    }
    // An action that fitted no kind still leaves one plain record, applied directly through
    // UpdateData.
    if (!recorded) UpdateData(NewResult(act_rslt, made, brsACT_ETC), calc);
    return NO_ERROR;
}

// Meant to follow a hit, since it reads the damage points which that hit left in counter. Only a
// living target of a damage action in battle mode, with at least 1 point in counter, can change
// form.
int CBtlActionAnalyze::SpecialReaction(brsCActionResult& act_rslt, CActionData& act_dat, BTL_TARGET_INFO& /*actor*/,
                                       BTL_TARGET_INFO& target, BTL_EXTRA_INFO& /*extra*/,
                                       const CounterActionInfo& counter) {
    if (!IsBattleMode() || !act_dat.GetActionData() || !act_dat.IsDamageAction() || target.IsDead() ||
        counter.dmg_pts < 1)
        return NO_ERROR;
    const int becomes = HurtForm(target.GetUnitID());
    if (becomes == 0) return NO_ERROR;

    // A separate extra record keeps this change out of the counts of the action that caused it.
    BTL_EXTRA_INFO extra;
    extra.CreateCounterInfo();
    ActCalcInfo calc;
    // The hurt unit is both actor and target, because UpdateData transforms the actor of a
    // metamorphosis record.
    calc.SetInfo(&target, &target, &extra);
    calc.SetGenRnd(m_pGenRand);
    NEW_ACTION_INFO made;
    made.SetInfo(&act_dat, &calc);
    brsCAction& result = NewMetamorphoseResult(act_rslt, made);
    brsCMetamorphose* change = result.GetMetamorphoseResult();
    if (!change) return ERR_ILLEGAL_DATA;
    change->SetNewUnitID(becomes);
    change->SetMetamorphosePattern(kHurtFormPattern);
    // Without this success mark UpdateData would skip the change, so the record is filled
    // completely before it is applied.
    change->SetResult(true, 0.0f);
    UpdateData(result, calc);
    return NO_ERROR;
}

}  // namespace kx
