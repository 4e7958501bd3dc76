// The effect actions: every result of a hit other than plain damage. Each fills the part of a result record that the
// caller made and headed, and applies it.

#include <algorithm>
#include <array>

#include "app/field/kx_main_save.hpp"
#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/calc/btl_calc.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_param.hpp"
#include "engine/core/numbers.hpp"

namespace kx {

namespace {

/// Once this story flag is set, a party member's rise to top tension succeeds one time in three.
constexpr int kHardTensionFlag = 12;
/// The top tension level, which a tension action may lower by its `max_mod`.
constexpr int kTameCap = 4;
/// The most living combatants that a group is counted up to.
constexpr int kGroupCountMax = 32;

// One shared empty combatant takes the place of a missing actor, so that readers need no null
// check. It is const because every call returns the same object.
const BTL_TARGET_INFO& Nobody() {
    static const BTL_TARGET_INFO nobody;
    return nobody;
}
const BTL_TARGET_INFO& Actor(const ActCalcInfo& calc) { return calc.GetActor() ? *calc.GetActor() : Nobody(); }
// The caller supplies the fallback because the reference returned can be written through, which
// rules out a shared empty object. The fallback must outlive the reference.
BTL_TARGET_INFO& Target(ActCalcInfo& calc, BTL_TARGET_INFO& fallback) {
    return calc.GetTarget() ? *calc.GetTarget() : fallback;
}

/// An amount that starts from the action's base (start 0) or from the given one.
bool TakesBase(CBtlActionAnalyze::DMG_START start) { return start == CBtlActionAnalyze::DMG_BASE; }
// This relies on the order of DMG_START: DMG_DIRECT and every value after it count as direct, so a
// new enumerator's position decides how healing and MP loss treat it.
bool IsDirect(CBtlActionAnalyze::DMG_START start) { return start >= CBtlActionAnalyze::DMG_DIRECT; }

/// The memory check of a call: on for a monster whose data say it has no wits.
bool MemoryCheck(const BTL_TARGET_INFO& actor) {
    // A unit without monster data gets no memory check.
    const BTL_MONSTER_PARAM* param = btl_act::bactGetMonsterParam(actor.GetUnitID());
    return param && param->intelligence == INTELLIGENCE::FOOL;
}

/// How many of the asked-for monsters can be called, with the slots as they were afterwards.
int CountCallable(const CActionData& act, const BTL_TARGET_INFO& actor, int entries, std::span<CALL_UNIT_INFO> calls) {
    const bool memory = MemoryCheck(actor);
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    // The push and the pop enclose the trial, so whatever it does to the slots is undone. No
    // return may come between them.
    slots.PushCharaInfo();
    const int callable = kx_battle::monsterAI().CanCallMonsters(act.GetActionID(), actor.GetUnitID(),
                                                                static_cast<GROUP_ID>(actor.GetGroupID()),
                                                                actor.GetGroupListID(), entries, calls, memory, memory);
    slots.PopCharaInfo();
    return callable;
}

/// Takes monsters off the call, one at a time from the two entries in turn, until no more are asked for or an
/// entry runs dry. Once trimming starts it runs to one of those ends, even past what can be called.
void TrimCalls(std::span<CALL_UNIT_INFO> calls, int callable, int& asked) {
    // Nothing is trimmed when all can come. Otherwise `asked` and the entries shrink together.
    // With entries of 3 and 2, 5 asked and 4 callable, the entries go 2, 1, 1, 0 in turn and
    // `asked` ends at 1. The span must hold at least two entries, as the loop switches between 0
    // and 1.
    if (callable >= asked) return;
    for (size_t entry = 0;; entry ^= 1) {
        CALL_UNIT_INFO& call = calls[entry];
        if (call.num >= 1) {
            --call.num;
            --asked;
        }
        if (asked <= 0 || call.num <= 0) return;
    }
}

}  // namespace

// Hit points and MP.

int CBtlActionAnalyze::HealAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc, float cur_pts,
                                  DMG_START start, bool full_heal) {
    brsCHeal* const heal = result.GetHealResult();
    if (!heal || !act_dat.GetActionData() || calc.IsNull()) return ERR_ILLEGAL_DATA;
    // The base comes from the same calculation as damage, so healing amounts follow the record of
    // the action's damage type.
    float h = TakesBase(start) ? GetBaseDamage(act_dat, calc) : cur_pts;
    // A direct amount skips both tension and the full heal, so `full_heal` has no effect on it.
    if (!IsDirect(start)) {
        h = ModifyDamageMulActorTame(h, act_dat, calc);
        // A full heal replaces the amount with the target's whole maximum, not the part that is
        // missing, and so also discards the tension bonus. The limit below still applies to it.
        if (full_heal) h = static_cast<float>(calc.GetTarget()->GetMaxHP());
    }
    h = DamageLimit(h, act_dat, calc);
    heal->SetOriginValue(btl_calc::bcalcDamageFtoI(h));
    UpdateData(result, calc);
    return NO_ERROR;
}

int CBtlActionAnalyze::MpDamageAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc, float cur_pts,
                                      DMG_START start) {
    brsCMpDamage* const damage = result.GetMpDamageResult();
    if (!damage || !act_dat.GetActionData() || calc.IsNull()) return ERR_ILLEGAL_DATA;
    float amount = TakesBase(start) ? GetBaseDamage(act_dat, calc) : cur_pts;
    // MP loss grows with tension as healing does, but it does not go through DamageLimit.
    if (!IsDirect(start)) amount = ModifyDamageMulActorTame(amount, act_dat, calc);
    damage->SetOriginValue(btl_calc::bcalcDamageFtoI(amount));
    UpdateData(result, calc);
    return NO_ERROR;
}

int CBtlActionAnalyze::MpHealAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc, float cur_pts,
                                    DMG_START start) {
    brsCMpHeal* const heal = result.GetMpHealResult();
    if (!heal || !act_dat.GetActionData() || calc.IsNull()) return ERR_ILLEGAL_DATA;
    // Restored MP takes neither tension nor a limit. Apart from DMG_BASE, every start gives the
    // caller's amount.
    const float amount = TakesBase(start) ? GetBaseDamage(act_dat, calc) : cur_pts;
    heal->SetOriginValue(btl_calc::bcalcDamageFtoI(amount));
    UpdateData(result, calc);
    return NO_ERROR;
}

// Revival and death.

int CBtlActionAnalyze::RevivalAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc) {
    // This form takes the chance and the HP share from the action's data, rolls, and leaves the
    // rest to the form that takes a share. The roll has to be stored first, because that form may
    // overrule it.
    brsCRevival* const revival = result.GetRevivalResult();
    if (!revival || !act_dat.GetActionData() || calc.IsNull()) return ERR_ILLEGAL_DATA;
    float chance = 0.0f, hp_share = 0.0f;
    act_dat.GetRevivalActionParam(chance, hp_share);
    // The analyzer's own random source goes before the calculation's when it is set. The form
    // below that is given a chance uses the calculation's source.
    bcalcRand& rnd = m_pGenRand ? *m_pGenRand : *calc.GetGenRnd();
    revival->SetResult(btl_calc::bcalcProbability(rnd, chance), chance);
    return RevivalAction(result, hp_share, calc);
}

// This form makes no roll. For a dead target it keeps the success already in the record, so a
// caller has to set that beforehand.
int CBtlActionAnalyze::RevivalAction(brsCAction& result, float hp_rate, ActCalcInfo& calc) {
    brsCRevival* const revival = result.GetRevivalResult();
    if (!revival || calc.IsNull()) return ERR_ILLEGAL_DATA;
    // A living target cannot be revived, so an earlier success is replaced by a failure with
    // chance 0, and the record notes that the target was alive.
    if (!calc.GetTarget()->IsDead()) {
        revival->SetResult(false, 0.0f);
        revival->SetTargetAlive(true);
    }
    // The share is stored for failures too; the success mark tells whether it counts.
    revival->SetHealHpRate(hp_rate);
    UpdateData(result, calc);
    return NO_ERROR;
}

int CBtlActionAnalyze::RevivalAction(brsCAction& result, float prob, float hp_rate, ActCalcInfo& calc) {
    brsCRevival* const revival = result.GetRevivalResult();
    if (!revival || calc.IsNull()) return ERR_ILLEGAL_DATA;
    // The roll is made even for a living target, whose result the next call then overrules.
    revival->SetResult(btl_calc::bcalcProbability(*calc.GetGenRnd(), prob), prob);
    return RevivalAction(result, hp_rate, calc);
}

// Death is not rolled for here: by the time of this call the outcome is decided, and the record
// just gets the instant death effect and the `zibaku` mark.
int CBtlActionAnalyze::DeathAction(brsCAction& result, ActCalcInfo& calc, bool zibaku) {
    brsCDeath* const death = result.GetDeathResult();
    if (!death) return ERR_ILLEGAL_DATA;
    death->SetEffectInfo(ACTION_EFFECT_E::SOKUSHI, ACTION_SUBEFFECT_E::NULL_);
    death->SetZibakuFlag(zibaku);
    UpdateData(result, calc);
    return NO_ERROR;
}

// Statuses.

int CBtlActionAnalyze::StatusOnOffAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc) {
    if (!act_dat.GetActionData()) return ERR_ILLEGAL_DATA;
    // The action is broken down into plain values so that the other form can also serve a caller
    // that has no action data. The mark of 1 says that tension may strengthen a rise.
    return StatusOnOffAction(result, act_dat.GetEffectType(), act_dat.GetDamageType(), act_dat.GetSubEffect(), calc,
                             act_dat.GetTameEffect() == ACTION_TAME::UPDMG ? 1 : 0);
}

int CBtlActionAnalyze::StatusOnOffAction(brsCAction& result, ACTION_EFFECT_E effect, ACTION_DAMAGE_E damage,
                                         ACTION_SUBEFFECT_E sub_effect, ActCalcInfo& calc, int tame_mark) {
    brsCStatusOnOff* const status = result.GetStatusOnOffResult();
    if (!status || calc.IsNull()) return ERR_ILLEGAL_DATA;
    // The effect is set for every status. The percentages below are filled in just for those that
    // change defence or agility, and are otherwise not written.
    status->SetEffectInfo(effect, sub_effect);

    // A defence or agility change takes its percentage from the damage record; only a rise grows with tension.
    int defence = 0, agility = 0;
    const ACTION_DAMAGE* record = btl_act::bactGetActionDamage(damage);
    if (record && btl_act::bactChangeStatusParam(static_cast<int>(effect), defence, agility)) {
        const BTL_TARGET_INFO& actor = Actor(calc);
        // One roll serves both percentages, so an effect that changes defence and agility moves
        // them by the same basic amount. The -1 leaves wisdom out of it.
        const float amount =
            btl_calc::bcalcSpellDamage(*calc.GetGenRnd(), *record, calc.GetTarget()->IsPlayerSide(), -1);
        const float rate =
            tame_mark ? btl_calc::bcalcActorTameRate(actor.GetEffectiveTameLevel(), actor.IsPlayerSide()) : 1.0f;
        // The sign of the direction gives a rise or a fall. With an amount of 20 and a rate of
        // 1.5, a rise gives 30, a fall -20 and direction 0 gives 0.
        const auto percent = [&](int direction) {
            if (direction > 0) return engine::ToInt(amount * rate);
            return direction < 0 ? -engine::ToInt(amount) : 0;
        };
        status->SetChgDefPer(percent(defence));
        status->SetChgAgiPer(percent(agility));
    }
    UpdateData(result, calc);
    return NO_ERROR;
}

// Results that only need applying.

int CBtlActionAnalyze::FailedAction(brsCAction& result, ActCalcInfo& calc, BTL_TARGET_STAT cause) {
    brsCFailed* const failed = result.GetFailedResult();
    if (!failed) return ERR_ILLEGAL_DATA;
    // The cause is all that a failure carries, and it must be set before the result is applied.
    failed->SetFailedCause(cause);
    UpdateData(result, calc);
    return NO_ERROR;
}

int CBtlActionAnalyze::EscapeAction(brsCAction& result, ActCalcInfo& calc) {
    // The escape record has no values to fill in here; its presence is all that is checked.
    if (!result.GetEscapeResult()) return ERR_ILLEGAL_DATA;
    UpdateData(result, calc);
    return NO_ERROR;
}

// This works for a result of any kind, needs no particular record and cannot fail.
int CBtlActionAnalyze::EtcAction(brsCAction& result, ActCalcInfo& calc) {
    UpdateData(result, calc);
    return NO_ERROR;
}

// Calls and transformation.

static_assert(ACTION_LIST_E::YOBI_DOUSHU_6 == 381 && ACTION_LIST_E::YOBI_ISHU_13 == 384);

int CBtlActionAnalyze::CallFamilyAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc) {
    brsCCallFamily* const call = result.GetCallFamilyResult();
    if (!call || !act_dat.GetActionData() || calc.IsNull()) return ERR_ILLEGAL_DATA;
    const BTL_TARGET_INFO& actor = Actor(calc);
    int asked = static_cast<int>(act_dat.GetGeneralParameter(0));
    call->SetCallUnitID(actor.GetUnitID(), 0);
    // The caller's own unit and group are asked for, with free groups denied and used ones
    // allowed, so the newcomers join the caller's group.
    call->SetCallGroupID(static_cast<GROUP_ID>(actor.GetGroupID()), 0);
    call->SetCallNum(asked, 0);
    call->SetDenyToCallToFreeGroup(true, 0);
    call->SetDenyToCallToUsedGroup(false, 0);

    // The span is a view of the record's own entries, so counting and trimming change what the
    // result will call.
    std::span<CALL_UNIT_INFO> calls = call->GetCallUnitInfo();
    const int callable = CountCallable(act_dat, actor, 1, calls);
    TrimCalls(calls, callable, asked);
    // One callable monster is enough for success; the request need not be met in full.
    call->SetResult(callable > 0, 0.0f);
    UpdateData(result, calc);
    return NO_ERROR;
}

int CBtlActionAnalyze::CallFriendAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc) {
    brsCCallFriend* const call = result.GetCallFriendResult();
    if (!call || !act_dat.GetActionData() || calc.IsNull()) return ERR_ILLEGAL_DATA;
    const int id = act_dat.GetActionID();
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    // These two calls clear dead monsters away before anything is counted, so that the count
    // already sees the slots without them.
    if (id == ACTION_LIST_E::YOBI_ISHU_14 || id == ACTION_LIST_E::YOBI_ISHU_15) slots.PurgeDeadMonstersAll();

    const BTL_TARGET_INFO& actor = Actor(calc);
    const int own_group = actor.GetGroupID();
    int asked = 0;
    int filled = 0;
    // The action's parameters come in pairs of monster and number: pair 0 reads parameters 0 and
    // 1, pair 1 reads 2 and 3.
    for (int pair = 0; pair < brsCCallFamily::CALL_SLOTS; ++pair) {
        const int monster_id = static_cast<int>(act_dat.GetGeneralParameter(2 * pair));
        const int number = static_cast<int>(act_dat.GetGeneralParameter(2 * pair + 1));
        // The sum takes in every pair, even one that is skipped below, while `filled` counts just
        // the entries written.
        asked += number;
        const int unit_id = kx_battle_data::btlMonsterParam().MonsterIDtoUnitID(monster_id);
        if (unit_id <= 0 || number <= 0) continue;
        // Entries are filled without gaps: if pair 0 is skipped, pair 1 goes into entry 0. The
        // group chosen below goes by the entry, not the pair.
        const int entry = filled++;
        call->SetCallUnitID(unit_id, entry);
        call->SetCallNum(number, entry);
        // The deny marks are always entry 0's, whichever entry is being filled.
        call->SetDenyToCallToFreeGroup(false, 0);
        call->SetDenyToCallToUsedGroup(false, 0);
        switch (id) {
            case ACTION_LIST_E::YOBI_DOUSHU_6:
                call->SetDenyToCallToUsedGroup(true, 0);
                call->SetCallGroupID(entry == 0 ? GROUP_ID::MONSTERS2 : GROUP_ID::MONSTERS3, entry);
                break;
            case ACTION_LIST_E::YOBI_ISHU_13:
            case ACTION_LIST_E::YOBI_ISHU_16: {
                // Into the emptier of the two groups beside the caller's.
                const int x = own_group < 3 ? 3 : 2;
                // A caller in group 2 gets 3 and 4 to choose from, one in group 3 gets 2 and 4,
                // and one in group 4 gets 2 and 3.
                const int y = own_group <= 3 ? 4 : 3;
                const auto living = [&](int group) {
                    return slots.ChooseGroup(group, {}, kGroupCountMax, true, false, false, -1, false);
                };
                // On a tie the group in `x`, the lower number, is taken, because `y` must have
                // strictly fewer living members.
                call->SetCallGroupID(static_cast<GROUP_ID>(living(y) < living(x) ? y : x), entry);
                if (id == ACTION_LIST_E::YOBI_ISHU_13) call->SetDenyToCallToUsedGroup(true, 0);
                break;
            }
            default: break;
        }
    }

    std::span<CALL_UNIT_INFO> calls = call->GetCallUnitInfo();
    const int callable = CountCallable(act_dat, actor, filled, calls);
    // Trimming lowers `asked`, so the full number is kept here for the test of whether everyone
    // can come.
    const int total = asked;
    TrimCalls(calls, callable, asked);
    // These calls succeed only when every monster asked for can come.
    const bool whole = (id >= ACTION_LIST_E::YOBI_DOUSHU_6 && id <= ACTION_LIST_E::YOBI_ISHU_13) ||
                       id == ACTION_LIST_E::YOBI_ISHU_9 || id == ACTION_LIST_E::YOBI_ISHU_10;
    // With 3 asked for and 2 callable, a call that needs everyone fails, while another goes ahead
    // with what trimming left, provided that is more than 0. The range of ids in `whole` covers
    // the four from 381 to 384, which the static_assert holds in place at both ends.
    const bool ok = callable > 0 && (!whole || callable >= total) && asked > 0;
    call->SetResult(ok, 0.0f);
    UpdateData(result, calc);
    // These four clear the dead away after the result is applied, not before the count, so the
    // dead were still present when it was decided who could come.
    if (id == ACTION_LIST_E::YOBI_ISHU_11 || id == ACTION_LIST_E::YOBI_ISHU_12 || id == ACTION_LIST_E::YOBI_ISHU_9 ||
        id == ACTION_LIST_E::YOBI_ISHU_10) {
        slots.PurgeDeadMonstersAll();
    }
    return NO_ERROR;
}

int CBtlActionAnalyze::MetamorphoseAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc) {
    brsCMetamorphose* const change = result.GetMetamorphoseResult();
    if (!change || !act_dat.GetActionData()) return ERR_ILLEGAL_DATA;
    const int monster_id = static_cast<int>(act_dat.GetGeneralParameter(0));
    // The parameter holds a monster number, which must be turned into a unit number before it is
    // stored. The change is not rolled for and is marked as a success.
    change->SetNewUnitID(kx_battle_data::btlMonsterParam().MonsterIDtoUnitID(monster_id));
    change->SetResult(true, 0.0f);
    UpdateData(result, calc);
    return NO_ERROR;
}

// Tension.

int CBtlActionAnalyze::TameAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc, int add, int max_mod) {
    brsCTame* const tame = result.GetTameResult();
    if (!tame || calc.IsNull()) return ERR_ILLEGAL_DATA;
    BTL_TARGET_INFO& target = *calc.GetTarget();
    // A target whose state does not allow tension is a valid outcome, not an error: the amount is
    // 0 and both failure flags are set. The second flag separates this refusal from a failed rise.
    if (!target.TameOkStatus()) {
        tame->SetOriginValue(0);
        tame->SetTameFailFlag(true);
        tame->SetTameStatusFailFlag(true);
        UpdateData(result, calc);
        return NO_ERROR;
    }
    // A monster gathering its own strength stops a level short of the top.
    if (act_dat.GetActionID() == ACTION_LIST_E::ACCMULATE && max_mod == 0 && !target.IsPlayer()) max_mod = -1;

    const int level = target.GetTameLevel();
    const int most = target.GetTameMax();
    // `max_mod` shifts the top level of 4, so -1 gives a cap of 3. The target's own maximum
    // replaces the cap when it is no higher.
    int cap = max_mod + kTameCap;
    if (most <= cap) {
        cap = most;
    } else if (level + add > cap) {
        // The rise is cut to what fits below the cap: from level 2 with 2 added and a cap of 3, 1
        // remains. A level already above the cap gives 0, not a drop.
        add = std::max(cap - level, 0);
    }
    bool failed = false;
    // Just a rise can fail. When nothing is added or tension is lowered, the flag stays false.
    if (add >= 1) {
        failed = level == cap;
        // The extra check is for a player character about to reach the full level of 4. Monsters,
        // and rises under a lower cap, skip it.
        if (cap == kTameCap && level + add >= kTameCap && target.IsPlayer()) {
            // Declared outside the choice below because `rnd` may refer to it until the check is
            // done. Before the story flag is set, the check draws from this and not from the
            // calculation's random source.
            bcalcRandEver1 sure;
            bcalcRand& rnd = kx_main::SaveData().GetBitFlag(kHardTensionFlag) ? *calc.GetGenRnd() : sure;
            if (!btl_calc::bcalcSHTensionCheck(rnd)) {
                if (level < 3) add = 3 - level;  // the tension stops at 3
                // From level 1 with 3 added, a failed check still gives 2 levels and no failure.
                // At level 3 there is no smaller rise left to give, so the rise is reported as
                // failed.
                if (level > 2) failed = true;
            }
        }
    }
    if (add < 1) failed = false;
    tame->SetOriginValue(add);
    tame->SetTameFailFlag(failed);
    tame->SetTameStatusFailFlag(false);
    UpdateData(result, calc);
    return NO_ERROR;
}

int CBtlActionAnalyze::TameResetAction(brsCAction& result, ActCalcInfo& calc) {
    brsCTame* const tame = result.GetTameResult();
    if (!tame) return ERR_ILLEGAL_DATA;
    // Without a target the reset still completes, reading its level from an empty one.
    BTL_TARGET_INFO fallback;
    const BTL_TARGET_INFO& target = Target(calc, fallback);
    // TAME_RESET takes the place of an amount, so that the record stands for a reset and not for a
    // number of levels gained.
    tame->SetOriginValue(brsCTame::TAME_RESET);
    tame->SetEffectiveTame(0);
    tame->SetTensionVolume(0);
    // The top level reads 4 when reached this turn and 6 when held from before.
    const bool top = (target.GetTensionLevel() | 2) == 6;
    // Setting bit 2 turns 4 into 6 and leaves 6 alone, while 5 becomes 7 and 2 stays 2, so exactly
    // 4 and 6 pass. Just a target at the top has that state to switch off.
    tame->SetSHTensionStatus(top ? SUPER_HIGH_TENSION::OFF : SUPER_HIGH_TENSION::NONE);
    UpdateData(result, calc);
    return NO_ERROR;
}

// Theft.

int CBtlActionAnalyze::StealItemAction(brsCAction& result, ActCalcInfo& calc, float prob_rate) {
    brsCSteal* const steal = result.GetStealResult();
    if (!steal || calc.IsNull()) return ERR_ILLEGAL_DATA;
    const BTL_TARGET_INFO& target = *calc.GetTarget();
    bool sure_class = false;
    // The drop judgement takes a whole percentage, so a rate of 0.25 is passed as 25. It runs
    // before the target is checked for an earlier theft.
    const int item = btl_act::bactJudgeDropItem(target.GetUnitID(), engine::ToInt(prob_rate * 100.0f), sure_class);
    if (item < 1) {
        steal->SetResult(false, prob_rate);
    } else if (target.AlreadyStealItem()) {
        // The chance stored tells the failures apart: 0 when the target was already robbed, the
        // real rate when no item came up.
        steal->SetResult(false, 0.0f);
    } else {
        steal->SetResult(true, prob_rate);
        steal->StealItem(item);
    }
    UpdateData(result, calc);
    return NO_ERROR;
}

int CBtlActionAnalyze::StealGoldAction(brsCAction& result, ActCalcInfo& calc, float gold_rate, int max_gold) {
    brsCSteal* const steal = result.GetStealResult();
    if (!steal || calc.IsNull()) return ERR_ILLEGAL_DATA;
    int amount = 0;
    if (const BTL_MONSTER_PARAM* param = btl_act::bactGetMonsterParam(calc.GetTarget()->GetUnitID())) {
        // Rounding up lets even a small share yield a coin: 15 gold at 0.25 is 3.75 and becomes 4,
        // which a `max_gold` of 3 cuts to 3. Without monster data the amount stays 0 and the theft
        // fails.
        amount = std::min(max_gold, engine::CeilToInt(static_cast<float>(param->gold) * gold_rate));
    }
    if (amount < 1) {
        steal->SetResult(false, 1.0f);
    } else {
        steal->SetResult(true, 1.0f);
        steal->StealGold(amount);
    }
    UpdateData(result, calc);
    return NO_ERROR;
}

// Here the amount is settled by the caller and taken in full, without looking at the target's
// gold, so the theft is recorded as a success.
int CBtlActionAnalyze::StealGoldAction(brsCAction& result, ActCalcInfo& calc, int max_gold) {
    brsCSteal* const steal = result.GetStealResult();
    if (!steal) return ERR_ILLEGAL_DATA;
    steal->SetResult(true, 1.0f);
    steal->StealGold(max_gold);
    UpdateData(result, calc);
    return NO_ERROR;
}

// The parameter seeds.

int CBtlActionAnalyze::UseSpecialItem(brsCActionResult& act_rslt, CActionData& act_dat, ActCalcInfo& calc,
                                      NEW_ACTION_INFO& info) {
    using Setter = void (brsCParamUp::*)(int);
    // The action picks which parameter to raise before anything else happens, so one that is not a
    // seed returns NO_RESULT without leaving a record behind.
    Setter raise = nullptr;
    switch (act_dat.GetActionID()) {
        case ACTION_LIST_E::SEED_POWER: raise = &brsCParamUp::SetStr; break;
        case ACTION_LIST_E::SEED_SPEED: raise = &brsCParamUp::SetAgi; break;
        case ACTION_LIST_E::SEED_SUTAMINA: raise = &brsCParamUp::SetSta; break;
        case ACTION_LIST_E::SEED_IQ: raise = &brsCParamUp::SetWis; break;
        case ACTION_LIST_E::SEED_HP: raise = &brsCParamUp::SetMhp; break;
        case ACTION_LIST_E::SEED_MP: raise = &brsCParamUp::SetMmp; break;
        default: return NO_RESULT;
    }
    // The amount comes from the seed's own damage record, by the same base calculation as damage
    // and healing.
    const int amount = btl_calc::bcalcDamageFtoI(GetBaseDamage(act_dat, calc));
    // Unlike the actions above, which fill a record their caller made, this one adds its own to
    // the action's results, and does so after the seed is known.
    brsCAction& result = NewParamUpResult(act_rslt, info);
    brsCParamUp* const up = result.GetParamUpResult();
    if (!up) return ERR_ILLEGAL_DATA;
    (up->*raise)(amount);
    UpdateData(result, calc);
    return NO_ERROR;
}

}  // namespace kx
