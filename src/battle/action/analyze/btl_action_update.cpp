// Applying a filled result record to the combatants, and the MP that an action spends.

#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/ai/kx_monster_ai.hpp"
#include "battle/ai/kx_player_ai.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/ai/player_ai_param.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"

namespace kx {

namespace {

using namespace ai_param;
using namespace kx_action_data;

constexpr int kStatusCount = 39;  // status bits 0 to 38
/// The statuses that take a combatant's turn away; a change of one of them settles its end status again.
constexpr int64_t kTurnStatuses = BTL_STATUS_PARALYSIS | BTL_STATUS_SLEEP | BTL_STATUS_SKIPTURN;
/// `AdjustStatusAll`'s mark for "no earlier status word".
constexpr int64_t kEveryStatus = 2147483647;
constexpr int kFirstHero = 1000;  // party member index = unit id - 1000

/// The copies that a test result is applied to. The Battle AI tries hundreds of actions a decision, so the two
/// records are made once and copied over for each result; nothing keeps them past the result.
struct TestCopies {
    BTL_CHARA_INFO actor, target;
};
// Every caller gets the same pair, so a second result overwrites the first.
TestCopies& Scratch() {
    static TestCopies copies;
    return copies;
}

/// How a tension change moved the top level (4).
SUPER_HIGH_TENSION SuperHighTension(int before, int after) {
    constexpr int kTop = 4;
    // Only level 4 matters: 3 to 4 is ON, 4 to 4 is ALREADY, 4 to 0 is OFF, and 1 to 3 is NONE.
    if (after == before) return before == kTop ? SUPER_HIGH_TENSION::ALREADY : SUPER_HIGH_TENSION::NONE;
    if (after > before) return after == kTop ? SUPER_HIGH_TENSION::ON : SUPER_HIGH_TENSION::NONE;
    return before == kTop ? SUPER_HIGH_TENSION::OFF : SUPER_HIGH_TENSION::NONE;
}

// Damage ends in one of three ways: reflected, held in reserve, or taken from the target's HP.
// Only the last can set death, and the caller acts on that flag later.
void ApplyDamage(brsCDamage& part, BTL_TARGET_INFO& target, BTL_EXTRA_INFO& extra, CounterActionInfo& counter,
                 CBtlActionAnalyze& analyser, bool& death) {
    extra.SetKaishinFlag(part.GetKaishinFlag());
    // A reflected hit leaves the target's HP alone; its points go into the counter record for the
    // caller to use.
    if (part.IsDmgReflect()) {
        counter.dmg_pts = part.GetValue();
        counter.dmg_reflect = true;
        return;
    }
    if (part.IsReserveDmg()) {
        analyser.AddReserveDmg(static_cast<float>(part.GetValue()));
        return;
    }
    int change = 0;
    // AddHp takes a signed amount and reports the change that really happened, so damage is
    // negated on the way in and again on the way out. If 50 damage meets 30 HP and the change
    // comes back as -30, the record and the counter both get 30.
    const int hp = target.AddHp(-part.GetValue(), change);
    part.SetResultValue(-change);
    counter.dmg_pts = -change;
    if (hp < 1) {
        death = true;
        part.SetRecoverSleep(false);
        return;
    }
    // The wake-up mark survives only if sleepRecovery really cleared something; otherwise it is
    // withdrawn, so the record does not report a waking that never took place.
    if (!part.IsRecoverSleep()) return;
    const int64_t cleared = kx_battle::monsterAI().sleepRecovery(target.GetCharaInfo());
    if (cleared != 0) {
        part.SetClrStatus(cleared);
    } else {
        part.SetRecoverSleep(false);
    }
}

// Handles a reset, a failed gain and a normal gain, then measures the outcome from the level
// itself.
void ApplyTension(brsCTame& part, BTL_TARGET_INFO& target) {
    const int before = target.GetTameLevel();
    if (part.GetValue() == brsCTame::TAME_RESET) {
        target.ResetTameLevel();
    } else if (part.GetTameFailFlag()) {
        target.AddTameFailed(part.GetValue());
    } else {
        int change = 0;
        target.AddTame(part.GetValue(), change);
    }
    // The level is read again instead of trusting the requested value: going from 1 to 3 records
    // 2, and a reset from 3 to 0 records -3.
    const int after = target.GetTameLevel();
    part.SetResultValue(after - before);
    part.SetSHTensionStatus(SuperHighTension(before, after));
    part.SetEffectiveTame(after);
    part.SetTensionVolume(target.GetTensionVolume(after));
}

/// The party AI remembers which of its members' defence and attack spells took.
void CountForPartyAI(ACTION_EFFECT_E effect, const BTL_TARGET_INFO& actor, const BTL_TARGET_INFO& target) {
    CPlayerAIParam& memory = kx_player_ai::PlayerAIParam();
    if (actor.IsPlayer()) {
        // The counters are indexed by party member, so unit 1002 becomes member 2.
        const int member = actor.GetUnitID() - kFirstHero;
        if (effect == ACTION_EFFECT_E::EMPOWER) memory.AddEffectiveEmpowCount(member);
        if (effect == ACTION_EFFECT_E::DEFENCE_UP) memory.AddEffectiveHardenCount(member);
        if (effect == ACTION_EFFECT_E::DEFENCE_DOWN) memory.AddEffectiveSoftenCount(member);
    }
    // This clears the count of the member who was struck, whoever the actor was.
    if (effect == ACTION_EFFECT_E::ITETSUKU_HADOU && target.IsPlayer())
        memory.ResetEffectiveHardenCount(target.GetUnitID() - kFirstHero);
}

void ApplyStatus(brsCAction& result, brsCStatus& part, BTL_TARGET_INFO& actor, BTL_TARGET_INFO& target, bool ai_test) {
    CMonsterAI& ai = kx_battle::monsterAI();
    const ACTION_EFFECT_E effect = part.GetEffectType();
    // An id below 1 marks an effect that only removes statuses, described by a bit mask. Any other
    // effect turns on a single status.
    const int status_id = btl_act::bactGetChangeStatusID(effect);
    if (status_id < 1) {
        const int64_t off = btl_act::bactGetStatusOffFlag(effect);
        part.SetOffStatus(off);
        for (int bit = 0; bit < kStatusCount; ++bit) {
            const int64_t mask = int64_t{1} << bit;
            // Statuses the target does not have are skipped, so statTurnOff runs only for a bit
            // that is both named in the mask and set.
            if (!(off & mask) || !target.CheckStatus(mask)) continue;
            // The word is read afresh on each pass, because the pass before may have changed it.
            int64_t word = target.GetStatus();
            int sub = 0;
            ai.statTurnOff(target.GetCharaInfo(), bit, ai_test, word, sub);
            if (ai_test) target.SetStatus(word);
        }
    } else {
        int64_t word = target.GetStatus();
        int sub = 0;
        const STATUS_EFFECT_TYPE how =
            result.GetSpellReflect() ? STATUS_EFFECT_TYPE::REFLECT : STATUS_EFFECT_TYPE::NORMAL;
        const bool took = ai.statTurnOn(target.GetCharaInfo(), result.GetActionID(), effect, part.GetSubEffect(),
                                        actor.GetCharaInfo(), how, ai_test, word, sub);
        // In a test the new status word comes back through word and is stored on the copy here.
        if (ai_test) target.SetStatus(word);
        int64_t on = 0, off = 0;
        kx_monster_ai::GetStatusOnOff(status_id, on, off);
        part.SetOnStatus(on);
        part.SetOffStatus(off);
        // The roll may have succeeded and the status still be refused; the record is then turned
        // into a failure. The party AI's memory counts only changes that took, and never those of
        // a test.
        if (!took) {
            part.SetResult(false, 0.0f);
        } else if (!ai_test) {
            CountForPartyAI(effect, actor, target);
        }
    }
    // Tension goes with its status: once the change has left the target without ACCUMULATE, the
    // level is reset as well.
    if (!target.CheckStatus(BTL_STATUS_ACCUMULATE)) target.ResetTameLevel();

    // The sign picks the direction and the amount is passed as positive, so -25 becomes
    // DownDefense(25); 0 also takes the lowering path. Agility below works the same way.
    const int def = part.GetChgDefPer();
    part.SetChgDef(def > 0 ? target.UpDefense(def) : target.DownDefense(-def));
    const int agi = part.GetChgAgiPer();
    part.SetChgAgi(agi > 0 ? target.UpAgility(agi) : target.DownAgility(-agi));

    if (ai_test) return;
    // Compares with the snapshot taken before the change, so UpdateData must have filled the
    // before-info by now. If none of the turn-taking statuses moved, nothing needs settling.
    const int64_t before = result.GetBeforeInfo().GetStatus() & kTurnStatuses;
    const int64_t now = target.GetStatus() & kTurnStatuses;
    if (before == now) return;
    // True if statuses were only lost. Sleep to nothing leaves no new bit and gives true; sleep to
    // paralysis adds a bit and gives false.
    const bool only_cleared = (now & ~before) == 0;
    if (BTL_CHARA_INFO* chara = target.GetCharaInfo()) chara->AdjustStatusAll(kEveryStatus, true, true, only_cleared);
}

void ApplyParamUp(brsCParamUp& part, BTL_TARGET_INFO& target) {
    using Raise = int (BTL_TARGET_INFO::*)(int&);
    // Each row ties a requested raise to the call that applies it and the setter that stores what
    // was gained, so all six parameters share one loop.
    struct Row {
        int (brsCParamUp::*get)() const;
        Raise raise;
        void (brsCParamUp::*actual)(int);
    };
    static constexpr Row kRows[] = {
        {&brsCParamUp::GetStr, &BTL_TARGET_INFO::ParamUpStrength, &brsCParamUp::SetActualStr},
        {&brsCParamUp::GetAgi, &BTL_TARGET_INFO::ParamUpAgility, &brsCParamUp::SetActualAgi},
        {&brsCParamUp::GetSta, &BTL_TARGET_INFO::ParamUpStamina, &brsCParamUp::SetActualSta},
        {&brsCParamUp::GetWis, &BTL_TARGET_INFO::ParamUpWisdom, &brsCParamUp::SetActualWis},
        {&brsCParamUp::GetMhp, &BTL_TARGET_INFO::ParamUpMaxHP, &brsCParamUp::SetActualMhp},
        {&brsCParamUp::GetMmp, &BTL_TARGET_INFO::ParamUpMaxMP, &brsCParamUp::SetActualMmp},
    };
    for (const Row& row : kRows) {
        // The raise call takes add by reference and may alter it; whatever it holds afterwards is
        // stored as the actual gain. A parameter with no raise is skipped, and its actual value is
        // not written.
        int add = (part.*row.get)();
        if (add == 0) continue;
        (target.*row.raise)(add);
        (part.*row.actual)(add);
    }
}

/// Steals, seeds, calls, transformations, escapes and refusals: what only the real battle sees.
void ApplyOther(brsCAction& result, BTL_TARGET_INFO& actor, BTL_TARGET_INFO& target, BTL_EXTRA_INFO& extra) {
    // The first part found in the record decides the kind, and the function returns after handling
    // it. A failed steal, call or transformation changes nothing.
    const int action_id = result.GetActionID();
    if (brsCSteal* steal = result.GetStealResult()) {
        if (!steal->Success()) return;
        // Item and gold are checked separately, so one steal can bring both.
        if (steal->GetStealItemNo() > 0) {
            extra.StealItemNo(steal->GetStealItemNo(), result.GetTargetUnitID());
            target.StealItem();
        }
        if (steal->GetStealGold() > 0) extra.StealGold(steal->GetStealGold());
        return;
    }
    if (brsCParamUp* seed = result.GetParamUpResult()) {
        ApplyParamUp(*seed, target);
        return;
    }
    if (brsCCallFriend* call = result.GetCallFriendResult()) {
        if (call->Success()) actor.CallFriend(action_id, call->GetCallUnitInfo());
        return;
    }
    if (brsCCallFamily* call = result.GetCallFamilyResult()) {
        if (call->Success()) actor.CallFamily(action_id, call->GetCallUnitInfo(0));
        return;
    }
    if (brsCMetamorphose* change = result.GetMetamorphoseResult()) {
        if (!change->Success()) return;
        int pattern = change->GetMetamorphosePattern();
        int joined_count = 0;
        // Sized up front to the limit that Metamorphose is given, then moved into the record
        // together with the count.
        std::vector<BTL_CHARA_INFO*> joined(brsCMetamorphose::JOINED_CHARA_MAX);
        actor.Metamorphose(change->GetNewUnitID(), action_id, pattern, joined_count, joined,
                           brsCMetamorphose::JOINED_CHARA_MAX);
        change->SetNoVisual((pattern & MET_PAT_SILENT) != 0);
        change->SetJoinedCharaInfo(joined_count, std::move(joined));
        return;
    }
    if (result.GetEscapeResult()) {
        // The target is the one who leaves; the actor is only passed along.
        target.Escape(action_id, actor);
        return;
    }
    if (brsCNG* ng = result.GetNGResult()) {
        // These three refusals leave a mark on the target; any other cause stays in the record
        // alone.
        switch (ng->GetNGCasue()) {
            case BTL_CHECK_ACTSTS::NGMP: target.SetBattleFlag(BATTLE_FLAGS_NG_MP); break;
            case BTL_CHECK_ACTSTS::ODORIHUJI: target.SetBattleFlag(BATTLE_FLAGS_NG_ODORIFUUJI); break;
            case BTL_CHECK_ACTSTS::HUSH: target.SetBattleFlag(BATTLE_FLAGS_NG_HUSH); break;
            default: break;
        }
    }
}

/// The marks an action leaves on whoever it struck, which the battle AI reads.
void SetStruckFlags(int action_id, BTL_TARGET_INFO& target) {
    // The record carries only the action's id, so its data is looked up again here. An id without
    // data leaves no marks, while an action with several of the effects sets several flags.
    CActionData act;
    act.SetActionData(action_id);
    if (!act.GetActionData()) return;
    static constexpr std::pair<uint32_t, uint32_t> kFlags[] = {
        {EFFECT_ACTION_BREATHWARD, BATTLE_FLAGS_GOT_BREATHWARD},
        {EFFECT_ACTION_ODORIFUUJI, BATTLE_FLAGS_GOT_ODORIFUUJI},
        {EFFECT_ACTION_HUSH, BATTLE_FLAGS_GOT_SPELL},
        {EFFECT_ACTION_FIRE_SHIELD, BATTLE_FLAGS_GOT_FIRE_BREATH},
        {EFFECT_ACTION_ICE_SHIELD, BATTLE_FLAGS_GOT_ICE_BREATH},
    };
    for (const auto& [effect, flag] : kFlags)
        if (act.CheckEffectFlag(effect)) target.SetBattleFlag(flag);
}

}  // namespace

// Copies a combatant's values into a snapshot. UpdateData takes one of the actor and one of the
// target before the change, and another of the target after it.
void CBtlActionAnalyze::SetTargetInfo(brsCTargetInfo& snapshot, const BTL_TARGET_INFO& chara) {
    int max = 0;
    // GetHP and GetMP return the current value and put the maximum into max, so each pair must be
    // stored before max is reused.
    int now = chara.GetHP(max);
    snapshot.SetHP(now, max);
    now = chara.GetMP(max);
    snapshot.SetMP(now, max);
    snapshot.SetTame(chara.GetTameLevel());
    snapshot.SetStatus(chara.GetStatus());
    for (const int status : {ACTION_STATUS_E::NULL_, ACTION_STATUS_E::SKIPTURN})
        snapshot.SetSubStatus(status, static_cast<ACTION_SUBSTATUS_E>(chara.GetSubStatus(status)));
    snapshot.SetMaxHPOrg(chara.GetMaxHPOrg());
    snapshot.SetMaxMPOrg(chara.GetMaxMPOrg());
    snapshot.SetDefPts(chara.GetNowDefensePts());
    snapshot.SetAgiPtsOrg(chara.GetAgilityPtsOrg());
    snapshot.SetAgiPts(chara.GetNowAgilityPts());
    // Crossed: the snapshot's base strength holds the base stamina, and the other way round.
    snapshot.SetStrPtsOrg(chara.GetStaminaPtsOrg());
    snapshot.SetStrPts(chara.GetNowStrengthPts());
    snapshot.SetStaPtsOrg(chara.GetStrengthPtsOrg());
    snapshot.SetStaPts(chara.GetNowStaminaPts());
    snapshot.SetWisPtsOrg(chara.GetWisdomPtsOrg());
    snapshot.SetWisPts(chara.GetNowWisdomPts());
    if (chara.IsDead()) snapshot.Dead();
    snapshot.SetActionCnt(chara.GetActionCnt(), chara.GetActionCntMax());
}

// Runs in a fixed order: choose real combatants or copies, take the before snapshots, apply the
// one part the record holds, take the after snapshot, then count the effect. Only outside a test
// do the struck flags and the death follow.
void CBtlActionAnalyze::UpdateData(brsCAction& result, ActCalcInfo& calc) {
    BTL_TARGET_INFO* actor = calc.GetActor();
    BTL_TARGET_INFO* target = calc.GetTarget();
    BTL_EXTRA_INFO* extra = calc.GetExtra();
    CounterActionInfo* counter = &calc.GetCounterInfo();
    // Without all three the record is left unapplied and its snapshots stay unfilled.
    if (!actor || !target || !extra) return;

    // A test works on copies, and counts on records that nobody reads.
    BTL_TARGET_INFO test_actor, test_target;
    BTL_EXTRA_INFO test_extra;
    CounterActionInfo test_counter;
    // From here on the local pointers decide what is changed, so the code below serves a test and
    // a real action alike. Actor and target get separate copies even when they are the same
    // combatant.
    if (m_AiTest) {
        TestCopies& copies = Scratch();
        if (const BTL_CHARA_INFO* chara = actor->GetCharaInfo()) {
            copies.actor.Copy(*chara);
            test_actor.SetCharaInfo(&copies.actor);
        }
        if (const BTL_CHARA_INFO* chara = target->GetCharaInfo()) {
            copies.target.Copy(*chara);
            test_target.SetCharaInfo(&copies.target);
        }
        actor = &test_actor;
        target = &test_target;
        extra = &test_extra;
        counter = &test_counter;
    }

    // Must come before any change, since both the record and the status code compare against these
    // values.
    SetTargetInfo(result.GetActorInfo(), *actor);
    SetTargetInfo(result.GetBeforeInfo(), *target);

    bool death = false;
    bool failed_revival_on_dead = false;
    if (brsCDamage* damage = result.GetDamageResult()) {
        ApplyDamage(*damage, *target, *extra, *counter, *this, death);
    } else if (brsCHeal* heal = result.GetHealResult()) {
        int change = 0;
        target->AddHp(heal->GetValue(), change);
        heal->SetResultValue(change);
    } else if (brsCMpDamage* mp_damage = result.GetMpDamageResult()) {
        int change = 0;
        // Signs work as for HP damage: the loss goes in negative and is recorded as a positive
        // number of points.
        target->AddMp(-mp_damage->GetValue(), change);
        mp_damage->SetResultValue(-change);
        counter->mpdmg_pts = -change;
    } else if (brsCMpHeal* mp_heal = result.GetMpHealResult()) {
        int change = 0;
        target->AddMp(mp_heal->GetValue(), change);
        mp_heal->SetResultValue(change);
        counter->mpheal_pts = change;
    } else if (brsCTame* tension = result.GetTameResult()) {
        ApplyTension(*tension, *target);
    } else if (brsCDeath* dying = result.GetDeathResult()) {
        if (dying->Success()) {
            int change = 0;
            // Takes off the whole maximum, which covers any current HP. The rest of the dying is
            // left to Die at the end.
            target->AddHp(-target->GetMaxHP(), change);
            death = true;
        }
    } else if (brsCRevival* revival = result.GetRevivalResult()) {
        if (revival->Success()) {
            target->Revive(revival->GetHealHpRate());
        } else {
            // A revival that failed on a dead target is still counted as effective below; one
            // tried on a living target gets no such credit.
            failed_revival_on_dead = !revival->TargetIsAlive();
        }
    } else if (brsCStatusOnOff* status = result.GetStatusOnOffResult()) {
        if (status->Success()) ApplyStatus(result, *status, *actor, *target, m_AiTest);
    } else if (!m_AiTest) {
        ApplyOther(result, *actor, *target, *extra);
    }

    // Taken before Die runs, so the after-info shows the direct result of the action and not what
    // Die does to the target.
    SetTargetInfo(result.GetAfterInfo(), *target);
    if (result.CheckEffective() || failed_revival_on_dead) extra->AddEffectiveCnt(1);
    // A test stops here: its outcome stays in the record, and the combatants keep their flags and
    // lives.
    if (m_AiTest) return;

    SetStruckFlags(result.GetActionID(), *target);
    if (death) target->Die(result.GetActionID(), *actor);
}

// A refused action has no target of its own, so the actor stands in for both sides. The extra
// record is local, so effects counted on it are discarded on return.
void CBtlActionAnalyze::UpdateDataFailedAction(brsCAction& result, BTL_TARGET_INFO& actor) {
    BTL_EXTRA_INFO extra;
    ActCalcInfo calc;
    calc.SetInfo(&actor, &actor, &extra);
    calc.SetGenRnd(m_pGenRand);
    UpdateData(result, calc);
}

// MP is spent when the action goes ahead and also in the three listed cases where it is stopped or
// has no effect; any other outcome costs 0. A test reports the full cost without taking it from
// the actor.
int CBtlActionAnalyze::UpdateDataUseMP(BTL_CHECK_ACTSTS actsts, int use_mp, BTL_TARGET_INFO& actor) {
    switch (actsts) {
        case BTL_CHECK_ACTSTS::OK:
        case BTL_CHECK_ACTSTS::HUSH:
        case BTL_CHECK_ACTSTS::NOT_SPELL_EFFECTIVE:
        case BTL_CHECK_ACTSTS::ODORIHUJI: return m_AiTest ? use_mp : actor.UseMP(use_mp);
        default: return 0;
    }
}

}  // namespace kx
