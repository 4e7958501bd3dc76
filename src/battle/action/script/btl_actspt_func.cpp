// The battle functions that action scripts call, and their binding tables.

#include <algorithm>

#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/calc/btl_calc.hpp"
#include "battle/action/script/btl_actspt.hpp"
#include "engine/core/text.hpp"

namespace kx {

namespace {

using Info = CBtlActionAnalyze::ActScriptInfo;
using DMG = CBtlActionAnalyze::DMG_START;

// What a battle function returns to its caller. The script's value travels separately, through the
// stack: `GiveInt` and `GiveFloat` set it and then answer `kDone`, while the checks here that
// answer `kNotDone` leave no value behind.
constexpr int kDone = 0;
constexpr int kNotDone = -1;

// ---- reaching the context

Info* s_get_param(const EXT_CALL_ARG& arg) { return dynamic_cast<Info*>(arg.param); }

/// An empty handle answers every question with its neutral value.
const BTL_TARGET_INFO& Empty() {
    // Built on the first call and kept for the rest of the program, so the reference handed out
    // stays valid.
    static const BTL_TARGET_INFO empty;
    return empty;
}

// The fallback is one shared const object whose constness is cast away to fit the return type.
// Callers may read through this reference but must not write, since a change would reach every
// later query that has no target or actor.
BTL_TARGET_INFO& s_get_target(Info& info) {
    ActCalcInfo* calc = info.GetCalcInfo();
    return calc && calc->GetTarget() ? *calc->GetTarget() : const_cast<BTL_TARGET_INFO&>(Empty());
}

BTL_TARGET_INFO& s_get_actor(Info& info) {
    ActCalcInfo* calc = info.GetCalcInfo();
    return calc && calc->GetActor() ? *calc->GetActor() : const_cast<BTL_TARGET_INFO&>(Empty());
}

// Falls back to a default-built record when the calculation or its extra data is absent, so
// `Counters` can read without a null test.
const BTL_EXTRA_INFO& s_get_extra(Info& info) {
    static const BTL_EXTRA_INFO fresh;
    ActCalcInfo* calc = info.GetCalcInfo();
    return calc && calc->GetExtra() ? *calc->GetExtra() : fresh;
}

// The base record is a separate one from that of `s_get_extra`. The first and last queries read
// this one, the target count and the used MP the other.
const BTL_EXTRA_INFO& s_get_base_extra(Info& info) {
    static const BTL_EXTRA_INFO fresh;
    ActCalcInfo* calc = info.GetCalcInfo();
    return calc && calc->GetBaseExtra() ? *calc->GetBaseExtra() : fresh;
}

// Null without a calculation. Each function that rolls must test for it and give up with
// `kNotDone`.
bcalcRand* s_get_rnd(Info& info) { return info.GetCalcInfo() ? info.GetCalcInfo()->GetGenRnd() : nullptr; }

// Points into the calculation itself, not at a copy, which is what lets `_call_cntdmg_ref_off`
// change the counter's state.
CounterActionInfo* s_get_counter_info(Info& info) {
    return info.GetCalcInfo() ? &info.GetCalcInfo()->GetCounterInfo() : nullptr;
}

bool s_TargetIsDead(Info& info) { return s_get_target(info).IsDead(); }

// ---- arguments and results

float ArgFloat(const EXT_CALL_ARG& arg, int k) { return arg.pstack->pop_float(k); }
// `k` is the argument's place, counted from 0. Reading does not use an argument up:
// `_call_st_change` reads argument 0 and `_call_st_sub` then reads it once more. Callers compare
// `arg_num` first, so that `k` stays below it.
int ArgInt(const EXT_CALL_ARG& arg, int k) { return arg.pstack->pop_int(k); }
// Converted because the tables that the `s_Get` functions search hold UTF-16 text.
std::u16string ArgText(const EXT_CALL_ARG& arg, int k) { return engine::ToUtf16(arg.pstack->pop_string(k)); }

int GiveInt(const EXT_CALL_ARG& arg, int value) {
    arg.pstack->ret_int(value);
    return kDone;
}
int GiveFloat(const EXT_CALL_ARG& arg, float value) {
    arg.pstack->ret_float(value);
    return kDone;
}

/// A query of the context: nothing without one.
template <class Query>
int Ask(EXT_CALL_ARG& arg, Query query) {
    // The cast gives null for a missing context and also for one of another class. Past this test
    // the context exists, but its parts may still be null, so a query that needs the analysis, the
    // action or the calculation tests for it itself.
    Info* info = s_get_param(arg);
    if (!info) return kNotDone;
    return query(*info);
}

/// What every effect function needs: the analysis, the action, the calculation and the result list, and for most a
/// living target.
struct Effect {
    // All references, so a body needs no null tests. They are good for the one call that `Act`
    // makes, and a body must not keep them.
    Info& info;
    CBtlActionAnalyze& ana;
    CActionData& act;
    ActCalcInfo& calc;
    brsCActionResult& list;
    NEW_ACTION_INFO& made;
};

// The common gate of the functions that produce a result. All its tests come before the body, so a
// refused call adds no entry to the result list. `living` is false for revival, rousing, failure
// and the steals, which therefore go ahead on a dead target too.
template <class Body>
int Act(EXT_CALL_ARG& arg, bool living, Body body) {
    Info* info = s_get_param(arg);
    if (!info || !info->ResultOK()) return kNotDone;
    CActionData* act = info->GetActData();
    ActCalcInfo* calc = info->GetCalcInfo();
    if (!act || !calc) return kNotDone;
    if (living && s_TargetIsDead(*info)) return kNotDone;
    // The analysis, the result list and the new-action record are dereferenced here on the
    // strength of `ResultOK`, which is why that test comes first.
    Effect e{*info, *info->GetActAna(), *act, *calc, *info->GetActRsult(), *info->GetNewActInfo()};
    return body(e);
}

// ---- target queries

int _call_get_base_dmg(EXT_CALL_ARG& arg) {
    return Ask(arg, [&](Info& i) {
        // `GetBaseDamage` takes the action and the calculation by reference, so all three parts
        // must exist before the call.
        if (!i.GetActAna() || !i.GetActData() || !i.GetCalcInfo()) return kNotDone;
        return GiveFloat(arg, i.GetActAna()->GetBaseDamage(*i.GetActData(), *i.GetCalcInfo()));
    });
}

int _call_dmg(EXT_CALL_ARG& arg) {
    Info* info = s_get_param(arg);
    // Prefers the damage that `fixed_damage` or `modified_damage` has put into the context, as
    // long as it is enabled, and otherwise works out the base damage. So after a fixed hit of 50 a
    // script that reads `dmg` gets 50, not the action's base. Without a context the fallback ends
    // in `kNotDone`.
    if (info && info->CurrentDmgEnable()) return GiveFloat(arg, info->GetCurrentDmg());
    return _call_get_base_dmg(arg);
}

template <int (BTL_TARGET_INFO::*Value)() const>
int TargetFloat(EXT_CALL_ARG& arg) {
    // The getter is a template argument, so each query names it at compile time. Its integer is
    // handed to the script as a float, which is exact up to 16777216.
    return Ask(arg, [&](Info& i) { return GiveFloat(arg, static_cast<float>((s_get_target(i).*Value)())); });
}

template <int (BTL_TARGET_INFO::*Value)() const>
int ActorFloat(EXT_CALL_ARG& arg) {
    // The same as `TargetFloat`, but for the actor: the names that scripts begin with `a` instead
    // of `t`.
    return Ask(arg, [&](Info& i) { return GiveFloat(arg, static_cast<float>((s_get_actor(i).*Value)())); });
}

template <class Value>
int TargetInt(EXT_CALL_ARG& arg, Value value) {
    // Takes a callable rather than a member pointer, so that a getter with arguments fits as well.
    // A bool becomes 1 or 0.
    return Ask(arg, [&](Info& i) { return GiveInt(arg, static_cast<int>(value(s_get_target(i)))); });
}

int _call_tHP(EXT_CALL_ARG& a) {
    // The cast settles on the const `GetHP` without parameters, the form that `TargetFloat` can
    // call.
    return TargetFloat<static_cast<int (BTL_TARGET_INFO::*)() const>(&BTL_TARGET_INFO::GetHP)>(a);
}
int _call_tMHP(EXT_CALL_ARG& a) { return TargetFloat<&BTL_TARGET_INFO::GetMaxHP>(a); }
int _call_tMMP(EXT_CALL_ARG& a) { return TargetFloat<&BTL_TARGET_INFO::GetMaxMP>(a); }

int _call_tSpellProb(EXT_CALL_ARG& arg) {
    return Ask(arg, [&](Info& i) {
        CBtlActionAnalyze* ana = i.GetActAna();
        ActCalcInfo* calc = i.GetCalcInfo();
        if (!ana || !calc) return kNotDone;
        // The number of arguments picks the question. One is an action's number. Two are a spell
        // kind and a letter: ヒノ with B gives kind 1 and type 1. None, or more than two, asks about
        // the action being carried out.
        if (arg.arg_num == 1) {
            CActionData fresh;
            fresh.SetActionData(ArgInt(arg, 0));
            // An unknown action number answers with a chance of 0 and counts as done, so the
            // script goes on with a usable value.
            if (!fresh.GetActionData()) return GiveFloat(arg, 0.0f);
            return GiveFloat(arg, ana->GetStatusChangeProb(fresh, *calc));
        }
        if (arg.arg_num == 2) {
            const auto sort = static_cast<MAGIC_SORT>(btl_actspt::s_GetMagicSort(ArgText(arg, 0)));
            const auto type = static_cast<MAGIC_TYPE>(btl_actspt::s_GetMagicType(ArgText(arg, 1)));
            // With a kind and a letter there is no action to ask about its tame effect, so `OFF`
            // is passed.
            return GiveFloat(arg, ana->GetStatusChangeProb(sort, type, ACTION_TAME::OFF, *calc));
        }
        CActionData* act = i.GetActData();
        if (!act || !act->GetActionData()) return GiveFloat(arg, 0.0f);
        return GiveFloat(arg, ana->GetStatusChangeProb(*act, *calc));
    });
}

int _call_tIsDead(EXT_CALL_ARG& a) {
    return TargetInt(a, [](const BTL_TARGET_INFO& t) { return t.IsDead(); });
}
int _call_tTame(EXT_CALL_ARG& a) {
    return TargetInt(a, [](const BTL_TARGET_INFO& t) { return t.GetTameLevel(); });
}
// The two bits make the mask 24. `1LL` keeps the shifts in 64 bits, so the same form also holds
// for a status numbered 32 or higher.
int _call_tIsNemuMahi(EXT_CALL_ARG& a) {
    // Paralysis is status 3, sleep status 4.
    return TargetInt(a, [](const BTL_TARGET_INFO& t) { return t.CheckStatus((1LL << 3) | (1LL << 4)); });
}

// The wrappers below exist because a table entry holds a plain function that takes nothing but the
// call's arguments. Each supplies one bit, from 1 to 128, so no two of them ask about the same
// series.
int is_race(EXT_CALL_ARG& a, uint32_t race) {
    return TargetInt(a, [race](const BTL_TARGET_INFO& t) { return t.CheckRace(race); });
}
// The monster series bits.
int _call_tIsDragon(EXT_CALL_ARG& a) { return is_race(a, 1); }
int _call_tIsMetal(EXT_CALL_ARG& a) { return is_race(a, 2); }
int _call_tIsZombi(EXT_CALL_ARG& a) { return is_race(a, 4); }
int _call_tIsFly(EXT_CALL_ARG& a) { return is_race(a, 8); }
int _call_tIsBlorp(EXT_CALL_ARG& a) { return is_race(a, 16); }
int _call_tIsDevil(EXT_CALL_ARG& a) { return is_race(a, 32); }
int _call_tIsMaterial(EXT_CALL_ARG& a) { return is_race(a, 64); }
int _call_tIsBeast(EXT_CALL_ARG& a) { return is_race(a, 128); }

int _call_tSpellDef(EXT_CALL_ARG& arg) {
    // The text is read before the target is looked up and then captured as a number. An unknown
    // kind becomes 0 and asks for the defence of entry 0.
    if (arg.arg_num < 1) return kNotDone;
    const int kind = btl_actspt::s_GetMagicSort(ArgText(arg, 0));
    return TargetInt(arg, [kind](const BTL_TARGET_INFO& t) { return t.GetSpellDefense(kind); });
}

// Compares with a fixed unit number, 1000 to 1003 in the wrappers below. Without a target, the
// number of the empty handle is compared instead.
int check_unit_id(EXT_CALL_ARG& a, int unit) {
    return TargetInt(a, [unit](const BTL_TARGET_INFO& t) { return t.GetUnitID() == unit; });
}
int _call_tIsCorin(EXT_CALL_ARG& a) { return check_unit_id(a, 1000); }
int _call_tIsBrumo(EXT_CALL_ARG& a) { return check_unit_id(a, 1001); }
int _call_tIsTansy(EXT_CALL_ARG& a) { return check_unit_id(a, 1002); }
int _call_tIsOrvel(EXT_CALL_ARG& a) { return check_unit_id(a, 1003); }
int _call_tIsPlayer(EXT_CALL_ARG& a) {
    return TargetInt(a, [](const BTL_TARGET_INFO& t) { return t.IsPlayer(); });
}
int _call_tIsPlayerSide(EXT_CALL_ARG& a) {
    return TargetInt(a, [](const BTL_TARGET_INFO& t) { return t.IsPlayerSide(); });
}
int _call_tIsOkobore(EXT_CALL_ARG& a) {
    return TargetInt(a, [](const BTL_TARGET_INFO& t) { return t.IsStandby(); });
}
int _call_tIsMikata(EXT_CALL_ARG& arg) {
    // Compares the two sides with each other, not with the player's: a monster that targets
    // another monster gets 1, as does an actor that targets itself.
    return Ask(arg, [&](Info& i) { return GiveInt(arg, s_get_target(i).IsSide() == s_get_actor(i).IsSide()); });
}
int _call_tGetUnitID(EXT_CALL_ARG& a) {
    return TargetInt(a, [](const BTL_TARGET_INFO& t) { return t.GetUnitID(); });
}

// ---- position, counters, actor and chances

template <class Value>
int Counters(EXT_CALL_ARG& arg, bool base, Value value) {
    // `base` picks the record: true for the questions about being first or last, false for the
    // target count and the used MP. A missing record is replaced by a default one, so with a
    // context there is always an answer.
    return Ask(arg, [&](Info& i) {
        return GiveInt(arg, static_cast<int>(value(base ? s_get_base_extra(i) : s_get_extra(i))));
    });
}
int _call_TargetNum(EXT_CALL_ARG& a) {
    return Counters(a, false, [](const BTL_EXTRA_INFO& e) { return e.GetTargetGroupNum(); });
}
int _call_IsFirstT(EXT_CALL_ARG& a) {
    return Counters(a, true, [](const BTL_EXTRA_INFO& e) { return e.IsFirstTarget(); });
}
int _call_IsLastT(EXT_CALL_ARG& a) {
    return Counters(a, true, [](const BTL_EXTRA_INFO& e) { return e.IsLastTarget(); });
}
int _call_IsFirstTech(EXT_CALL_ARG& a) {
    return Counters(a, true, [](const BTL_EXTRA_INFO& e) { return e.IsFirstTechAct(); });
}
int _call_IsLastTech(EXT_CALL_ARG& a) {
    return Counters(a, true, [](const BTL_EXTRA_INFO& e) { return e.IsLastTechAct(); });
}

template <class Value>
int Counter(EXT_CALL_ARG& arg, Value value) {
    return Ask(arg, [&](Info& i) {
        CounterActionInfo* counter = s_get_counter_info(i);
        return counter ? value(*counter) : kNotDone;
    });
}
int _call_cntMPdmg(EXT_CALL_ARG& a) {
    return Counter(a, [&](const CounterActionInfo& c) { return GiveFloat(a, static_cast<float>(c.mpdmg_pts)); });
}
int _call_cntHPdmg(EXT_CALL_ARG& a) {
    return Counter(a, [&](const CounterActionInfo& c) { return GiveFloat(a, static_cast<float>(c.dmg_pts)); });
}
int _call_cntMPheal(EXT_CALL_ARG& a) {
    return Counter(a, [&](const CounterActionInfo& c) { return GiveFloat(a, static_cast<float>(c.mpheal_pts)); });
}
int _call_cnt_is_dmg_ref(EXT_CALL_ARG& a) {
    return Counter(a, [&](const CounterActionInfo& c) { return GiveInt(a, c.dmg_reflect); });
}
int _call_cntdmg_ref_off(EXT_CALL_ARG& a) {
    // The comma clears the flag and then yields `kDone`. A later `cntIsダメージ反射` on the same
    // calculation reads the cleared flag, unless something sets it again in between.
    return Counter(a, [](CounterActionInfo& c) { return c.dmg_reflect = false, kDone; });
}

// Both reserve queries need the analysis alone. They do not go through `Act`, so they work on a
// dead target and without a result list.
int _call_total_rdmg(EXT_CALL_ARG& arg) {
    return Ask(arg,
               [&](Info& i) { return i.GetActAna() ? GiveFloat(arg, i.GetActAna()->GetReserveDmgTotal()) : kNotDone; });
}
int _call_ave_rdmg(EXT_CALL_ARG& arg) {
    return Ask(arg,
               [&](Info& i) { return i.GetActAna() ? GiveFloat(arg, i.GetActAna()->GetReserveDmgAve()) : kNotDone; });
}

int _call_aLV(EXT_CALL_ARG& a) { return ActorFloat<&BTL_TARGET_INFO::GetNowLevel>(a); }
int _call_aHP(EXT_CALL_ARG& a) {
    return ActorFloat<static_cast<int (BTL_TARGET_INFO::*)() const>(&BTL_TARGET_INFO::GetHP)>(a);
}
int _call_aMHP(EXT_CALL_ARG& a) { return ActorFloat<&BTL_TARGET_INFO::GetMaxHP>(a); }
// Comes from the extra data, not from the actor's handle, and as an integer, whereas `aMP` and
// `aHP` give floats.
int _call_aUSEDMP(EXT_CALL_ARG& a) {
    return Counters(a, false, [](const BTL_EXTRA_INFO& e) { return e.GetUsedMP(); });
}
int _call_aMP(EXT_CALL_ARG& a) {
    return ActorFloat<static_cast<int (BTL_TARGET_INFO::*)() const>(&BTL_TARGET_INFO::GetMP)>(a);
}
int _call_aAtkPts(EXT_CALL_ARG& a) { return ActorFloat<&BTL_TARGET_INFO::GetNowAttackPts>(a); }

int _call_aTAME_RATE(EXT_CALL_ARG& arg) {
    return Ask(arg, [&](Info& i) {
        CActionData* act = i.GetActData();
        if (!act || !act->GetActionData()) return kNotDone;
        // An action whose tame effect is not `UPDMG` gets the neutral rate 1, so a script can
        // multiply by this without asking first.
        if (act->GetTameEffect() != ACTION_TAME::UPDMG) return GiveFloat(arg, 1.0f);
        const BTL_TARGET_INFO& actor = s_get_actor(i);
        return GiveFloat(arg, btl_calc::bcalcActorTameRate(actor.GetEffectiveTameLevel(), actor.IsPlayerSide()));
    });
}

int _call_prob(EXT_CALL_ARG& arg) {
    // Without an argument the answer is 0, a plain no, and it is given even when there is no
    // context. A missing generator, by contrast, is `kNotDone`.
    if (arg.arg_num < 1) return GiveInt(arg, 0);
    return Ask(arg, [&](Info& i) {
        bcalcRand* rnd = s_get_rnd(i);
        return rnd ? GiveInt(arg, btl_calc::bcalcProbability(*rnd, ArgFloat(arg, 0))) : kNotDone;
    });
}

int _call_prob_range(EXT_CALL_ARG& arg) {
    // Both bounds are needed. With fewer the result is 0, again as a given value and not as a
    // failure.
    if (arg.arg_num < 2) return GiveFloat(arg, 0.0f);
    return Ask(arg, [&](Info& i) {
        bcalcRand* rnd = s_get_rnd(i);
        return rnd ? GiveFloat(arg, btl_calc::bcalcProbRange(*rnd, ArgFloat(arg, 0), ArgFloat(arg, 1))) : kNotDone;
    });
}

int _call_min(EXT_CALL_ARG& arg) {
    if (arg.arg_num < 1) return GiveFloat(arg, 0.0f);
    // Needs no context, just arguments. For 12, 7 and 9 the least goes 12, 7, 7 and the script
    // gets 7; a single argument comes back as it is.
    float least = ArgFloat(arg, 0);
    for (int k = 1; k < arg.arg_num; ++k) least = std::min(least, ArgFloat(arg, k));
    return GiveFloat(arg, least);
}

// ---- damage, healing, revival, MP and tension

int damage(EXT_CALL_ARG& arg, float amount, DMG start) {
    return Act(arg, true, [&](Effect& e) {
        // Both settings hold for one hit. They are read first and then reset, so a second damage
        // call in the same script starts without them. A call that `Act` refuses, such as on a
        // dead target, does not get this far and leaves them for the next one.
        const float kaishin = e.info.GetModKaishinProb();
        const bool reserve = e.info.GetReserveDmgFlag();
        e.info.SetReserveDmgFlag(false);
        e.info.ResetKaishinProb();
        brsCAction& result = CBtlActionAnalyze::NewDamageResult(e.list, e.made);
        return e.ana.DamageAction(result, e.act, e.calc, amount, start, kaishin, reserve);
    });
}

int fixed_damage(EXT_CALL_ARG& arg, DMG start) {
    if (arg.arg_num < 1) return kNotDone;
    const float amount = ArgFloat(arg, 0);
    return Act(arg, true, [&](Effect& e) {
        // The reserve flag is used up here as in `damage`. The kaishin setting is not: -1 is
        // passed in its place, and a pending one waits for the next call of `damage`.
        const bool reserve = e.info.GetReserveDmgFlag();
        e.info.SetReserveDmgFlag(false);
        // Stored before the damage is carried out, so that `_call_dmg` can answer with this amount
        // from then on, including in a script started by that step.
        e.info.SetCurrentDmg(amount);
        brsCAction& result = CBtlActionAnalyze::NewDamageResult(e.list, e.made);
        return e.ana.DamageAction(result, e.act, e.calc, amount, start, -1.0f, reserve);
    });
}

int modified_damage(EXT_CALL_ARG& arg, DMG start) {
    if (arg.arg_num < 1) return kNotDone;
    const float amount = ArgFloat(arg, 0);
    Info* info = s_get_param(arg);
    // Repeats tests that `Act` makes later, because the current damage is overwritten on the next
    // line. Without them a call refused for a dead target would still change what `dmg` answers.
    if (!info || !info->ResultOK() || s_TargetIsDead(*info)) return kNotDone;
    info->SetCurrentDmg(amount);
    return damage(arg, amount, start);
}

// Takes no argument and starts from the base damage. The four after it carry the script's own
// number and differ in the `DMG` value, which tells the analysis where to begin. The two modified
// forms go on through `damage` and so use up the kaishin setting.
int _call_damage(EXT_CALL_ARG& a) { return damage(a, 0.0f, DMG::DMG_BASE); }
int _call_dmg_actmod(EXT_CALL_ARG& a) { return modified_damage(a, DMG::DMG_WEAPON); }
int _call_dmg_defense(EXT_CALL_ARG& a) { return modified_damage(a, DMG::DMG_DEFENSE); }
int _call_dmg_fix(EXT_CALL_ARG& a) { return fixed_damage(a, DMG::DMG_FIX); }
int _call_dmg_direct(EXT_CALL_ARG& a) { return fixed_damage(a, DMG::DMG_DIRECT); }

int heal(EXT_CALL_ARG& arg, float amount, DMG start, bool full) {
    return Act(arg, true, [&](Effect& e) {
        // The heal entry is created while the arguments are evaluated, so it already exists when
        // `HealAction` begins. The MP, tame, steal, failure and escape functions below rely on the
        // same order.
        return e.ana.HealAction(CBtlActionAnalyze::NewHealResult(e.list, e.made), e.act, e.calc, amount, start, full);
    });
}
int _call_hpheal_max(EXT_CALL_ARG& a) { return heal(a, 0.0f, DMG::DMG_BASE, true); }
int _call_hpheal_direct(EXT_CALL_ARG& a) {
    // The number of arguments is tested before argument 0 is read, and a call without one adds
    // nothing to the list.
    return a.arg_num < 1 ? kNotDone : heal(a, ArgFloat(a, 0), DMG::DMG_DIRECT, false);
}
int _call_hpheal(EXT_CALL_ARG& a) { return heal(a, 0.0f, DMG::DMG_BASE, false); }

int _call_revive(EXT_CALL_ARG& arg) {
    // Without an argument the rate is 1.
    const float rate = arg.arg_num >= 1 ? ArgFloat(arg, 0) : 1.0f;
    // `living` has to be false here, since the living test would refuse the dead targets that
    // revival is meant for.
    return Act(arg, false, [&](Effect& e) {
        brsCAction& result = CBtlActionAnalyze::NewRevivalResult(e.list, e.made);
        // Success is recorded as certain, with no roll here, together with the chance kept in the
        // context. The status part can be null and is then skipped.
        if (brsCStatus* status = result.GetStatusResult()) status->SetResult(true, e.info.GetJudgProb());
        return e.ana.RevivalAction(result, rate, e.calc);
    });
}

int _call_rousing(EXT_CALL_ARG& arg) {
    return Act(arg, false, [&](Effect& e) {
        brsCAction& result = CBtlActionAnalyze::NewRevivalResult(e.list, e.made);
        // Both are filled in by the next call, which takes them by reference. The script's
        // arguments are not read, and the `RevivalAction` that takes a chance as well as a rate
        // does the rest.
        float prob = 0.0f, rate = 0.0f;
        btl_calc::bcalcGetRousingProbHpRate(prob, rate);
        return e.ana.RevivalAction(result, prob, rate, e.calc);
    });
}

int mpdamage(EXT_CALL_ARG& arg, DMG start) {
    const float amount = arg.arg_num >= 1 ? ArgFloat(arg, 0) : 0.0f;
    // Without an argument the start is replaced, so both MP damage names do the same thing: amount
    // 0 from `DMG_BASE`. With an argument of 8 they pass 8 and keep their own start, `DMG_DIRECT`
    // or `DMG_FIX`.
    if (arg.arg_num < 1) start = DMG::DMG_BASE;
    return Act(arg, true, [&](Effect& e) {
        return e.ana.MpDamageAction(CBtlActionAnalyze::NewMpDamageResult(e.list, e.made), e.act, e.calc, amount, start);
    });
}
int _call_mpdmg_direct(EXT_CALL_ARG& a) { return mpdamage(a, DMG::DMG_DIRECT); }
int _call_mpdmg(EXT_CALL_ARG& a) { return mpdamage(a, DMG::DMG_FIX); }

int mpheal(EXT_CALL_ARG& arg, float amount, DMG start) {
    // The amount is already settled by the two callers: the direct form insists on an argument,
    // and the plain one passes 0 with `DMG_BASE` and ignores whatever the script gives.
    return Act(arg, true, [&](Effect& e) {
        return e.ana.MpHealAction(CBtlActionAnalyze::NewMpHealResult(e.list, e.made), e.act, e.calc, amount, start);
    });
}
int _call_mpheal_direct(EXT_CALL_ARG& a) {
    return a.arg_num < 1 ? kNotDone : mpheal(a, ArgFloat(a, 0), DMG::DMG_DIRECT);
}
int _call_mpheal(EXT_CALL_ARG& a) { return mpheal(a, 0.0f, DMG::DMG_BASE); }

int _call_tame_add(EXT_CALL_ARG& arg) {
    if (arg.arg_num < 1) return kNotDone;
    const int add = ArgInt(arg, 0);
    // An absent limit is passed on as 0. A script that gives just 2 therefore asks for an addition
    // of 2 with limit 0.
    const int limit = arg.arg_num >= 2 ? ArgInt(arg, 1) : 0;
    return Act(arg, true, [&](Effect& e) {
        return e.ana.TameAction(CBtlActionAnalyze::NewTameResult(e.list, e.made), e.act, e.calc, add, limit);
    });
}

int _call_tame_reset(EXT_CALL_ARG& arg) {
    return Act(arg, true, [&](Effect& e) {
        return e.ana.TameResetAction(CBtlActionAnalyze::NewTameResult(e.list, e.made), e.calc);
    });
}

// ---- status changes

int _call_st_sub(ACTION_EFFECT_E effect, ACTION_DAMAGE_E damage_type, EXT_CALL_ARG& arg) {
    return Act(arg, true, [&](Effect& e) {
        // Without arguments the effect succeeds with no roll, and the chance in the context is
        // recorded. The first argument replaces that chance and is rolled here; the second names a
        // sub-effect. With 0.3 and 呪い the chance is 0.3 and the sub-effect 7, its place in the
        // table.
        float chance = e.info.GetJudgProb();
        bool success = true;
        int sub_effect = 0;
        if (arg.arg_num >= 1) {
            chance = ArgFloat(arg, 0);
            bcalcRand* rnd = s_get_rnd(e.info);
            // Leaves before the result entry is created, so that no half-filled entry stays in the
            // list.
            if (!rnd) return kNotDone;
            success = btl_calc::bcalcProbability(*rnd, chance);
        }
        if (arg.arg_num >= 2) sub_effect = btl_actspt::s_GetSubEffect(ArgText(arg, 1));
        brsCAction& result = CBtlActionAnalyze::NewStatusOnOffResult(e.list, e.made);
        // A lost roll still gets an entry, marked as unsuccessful, and `StatusOnOffAction` runs
        // for it too. The status has to be set before that call, which receives the same entry.
        if (brsCStatus* status = result.GetStatusResult()) status->SetResult(success, chance);
        return e.ana.StatusOnOffAction(result, effect, damage_type, static_cast<ACTION_SUBEFFECT_E>(sub_effect), e.calc,
                                       0);
    });
}

template <ACTION_EFFECT_E Effect_, ACTION_DAMAGE_E Damage = ACTION_DAMAGE_E::NONE>
int Status(EXT_CALL_ARG& arg) {
    // Makes a plain function out of each pair of effect and damage type, so that the table below
    // can hold it without a hand-written wrapper. Effects that need no damage type leave it at
    // `NONE`.
    return _call_st_sub(Effect_, Damage, arg);
}

// Takes its argument as the action whose effect it makes, and the shared routine then reads the same argument as the
// chance: any action but 0 always succeeds. Scripts rely on that.
int _call_st_change(EXT_CALL_ARG& arg) {
    if (arg.arg_num < 1) return kNotDone;
    // A local action that serves to look up the effect and damage type and is then dropped. The
    // tests in `Act` still look at the action in the context. A number without action data ends
    // the call before any result is made.
    CActionData action;
    action.SetActionData(ArgInt(arg, 0));
    if (!action.GetActionData()) return kNotDone;
    return _call_st_sub(action.GetEffectType(), action.GetDamageType(), arg);
}

// ---- death, failure, steals, escape and flags

int death_act(EXT_CALL_ARG& arg, bool zibaku) {
    return Act(arg, true, [&](Effect& e) {
        // The same pattern as in `_call_st_sub`: no argument means success without a roll, one
        // argument is a chance rolled here, and a missing generator leaves before an entry exists.
        // A change to the rule for one probably belongs in both.
        float chance = e.info.GetJudgProb();
        bool success = true;
        if (arg.arg_num >= 1) {
            chance = ArgFloat(arg, 0);
            bcalcRand* rnd = s_get_rnd(e.info);
            if (!rnd) return kNotDone;
            success = btl_calc::bcalcProbability(*rnd, chance);
        }
        brsCAction& result = CBtlActionAnalyze::NewDeathResult(e.list, e.made);
        if (brsCStatus* status = result.GetStatusResult()) status->SetResult(success, chance);
        return e.ana.DeathAction(result, e.calc, zibaku);
    });
}
int _call_death(EXT_CALL_ARG& a) { return death_act(a, false); }
int _call_zibaku(EXT_CALL_ARG& a) { return death_act(a, true); }

int act_failed(EXT_CALL_ARG& arg, BTL_TARGET_STAT cause) {
    // A failure is recorded for a dead target as well. Both script names make the same kind of
    // entry and differ in the cause, `JUDGE` or `MISS`.
    return Act(arg, false, [&](Effect& e) {
        return e.ana.FailedAction(CBtlActionAnalyze::NewFailedResult(e.list, e.made), e.calc, cause);
    });
}
int _call_failed(EXT_CALL_ARG& a) { return act_failed(a, BTL_TARGET_STAT::JUDGE); }
int _call_atk_miss(EXT_CALL_ARG& a) { return act_failed(a, BTL_TARGET_STAT::MISS); }

int _call_steal_ietm(EXT_CALL_ARG& arg) {
    if (arg.arg_num < 1) return kNotDone;
    // Arguments are read ahead of `Act`, so the body captures plain numbers. The target may be
    // dead, as in all three steals.
    const float rate = ArgFloat(arg, 0);
    return Act(arg, false, [&](Effect& e) {
        return e.ana.StealItemAction(CBtlActionAnalyze::NewStealResult(e.list, e.made), e.calc, rate);
    });
}

int _call_steal_gold(EXT_CALL_ARG& arg) {
    // The order matters: the rate comes first as a float, the most gold second as an integer.
    if (arg.arg_num < 2) return kNotDone;
    const float rate = ArgFloat(arg, 0);
    const int most = ArgInt(arg, 1);
    return Act(arg, false, [&](Effect& e) {
        return e.ana.StealGoldAction(CBtlActionAnalyze::NewStealResult(e.list, e.made), e.calc, rate, most);
    });
}

int _call_steal_gold_d(EXT_CALL_ARG& arg) {
    if (arg.arg_num < 1) return kNotDone;
    // Here the amount is argument 0 and there is no rate, which selects the `StealGoldAction`
    // without one.
    const int most = ArgInt(arg, 0);
    return Act(arg, false, [&](Effect& e) {
        return e.ana.StealGoldAction(CBtlActionAnalyze::NewStealResult(e.list, e.made), e.calc, most);
    });
}

int _call_escape(EXT_CALL_ARG& arg) {
    return Act(arg, true, [&](Effect& e) {
        return e.ana.EscapeAction(CBtlActionAnalyze::NewEscapeResult(e.list, e.made), e.calc);
    });
}

template <class Change>
int Flag(EXT_CALL_ARG& arg, Change change) {
    // Answers `kDone` whatever the change does. It needs a context and nothing more, so a flag can
    // be set even when `Act` would refuse an effect.
    return Ask(arg, [&](Info& i) { return change(i), kDone; });
}
int _call_mod_kaishin(EXT_CALL_ARG& arg) {
    if (arg.arg_num < 1) return kNotDone;
    // The setting waits in the context until `damage` reads and resets it, so a script must call
    // this before the hit it is meant for. The fixed and direct hits pass it by.
    return Flag(arg, [&](Info& i) { i.ModKaishinProb(ArgFloat(arg, 0)); });
}
int _call_fin_action(EXT_CALL_ARG& a) {
    return Flag(a, [](Info& i) { i.FinishAction(); });
}
int _call_j_success(EXT_CALL_ARG& a) {
    // Gives a value, so it uses `Ask` directly; `Flag` would return without one.
    return Ask(a, [&](Info& i) { return GiveInt(a, i.GetJudgSuccess()); });
}
int _call_dmg_ref(EXT_CALL_ARG& a) {
    // Sets a flag of the context. `cntダメージ反射OFF` clears a different one, in the counter's record,
    // and so does not undo this.
    return Flag(a, [](Info& i) { i.SetDmgReflectFlag(true); });
}
int _call_dmg_reserve(EXT_CALL_ARG& a) {
    // Holds until the next damage call that gets through, which clears it, or until `ダメージ予約解除`. A
    // script that reserves two hits must therefore set it before each.
    return Flag(a, [](Info& i) { i.SetReserveDmgFlag(true); });
}
int _call_dmg_rreserve(EXT_CALL_ARG& a) {
    return Flag(a, [](Info& i) { i.SetReserveDmgFlag(false); });
}

int _call_is_act_maru(EXT_CALL_ARG& arg) {
    return Ask(arg, [&](Info& i) {
        if (arg.arg_num < 1) return kNotDone;
        CActionData* act = i.GetActData();
        // たたき系 gives bit value 1 and マジミラー有効 gives 4096; another text gives 0 and is still passed
        // to the check. The action and its data are tested first, and without them the answer is
        // 0.
        const int bits = btl_actspt::s_GetActEffectFlag(ArgText(arg, 0));
        return GiveInt(arg, act && act->GetActionData() && act->CheckEffectFlag(static_cast<uint32_t>(bits)));
    });
}

using E = ACTION_EFFECT_E;
using D = ACTION_DAMAGE_E;

// The words that scripts use, entered into the compiler's symbol table by `StartCompile`, which
// stops at the empty name that closes the list. Two names must differ within their first 32 units,
// since the symbol table refuses a second equal key in a scope. A new function needs an id and a
// row at the same place in both tables.
constexpr EXT_CALL_NAME kNames[] = {
    {EXC_GET_CUR_DMG, u"dmg"},
    {EXC_GET_BASEDMG, u"基本dmg"},
    {EXC_GET_tHP, u"tHP"},
    {EXC_GET_tMHP, u"tMHP"},
    {EXC_GET_tMMP, u"tMMP"},
    {EXC_tSPELL_PROB, u"t呪文確率"},
    {EXC_IS_tDEAD, u"tIs死亡"},
    {EXC_GET_tTAME, u"tため回数"},
    {EXC_IS_tNEMU_MAHI, u"tIs眠りマヒ"},
    {EXC_IS_tDRAGON, u"tIsドラゴン系"},
    {EXC_IS_tMETAL, u"tIsメタル系"},
    {EXC_IS_tZOMBI, u"tIsゾンビ系"},
    {EXC_IS_tFLY, u"tIs空系"},
    {EXC_IS_tBLORP, u"tIsBlorp系"},
    {EXC_IS_tDEVIL, u"tIsデビル系"},
    {EXC_IS_tMATERIAL, u"tIs物質系"},
    {EXC_IS_tBEAST, u"tIs獣系"},
    {EXC_tSPELL_DEF, u"t呪文守備値"},
    {EXC_IS_tCORIN, u"tIs主人公"},
    {EXC_IS_tBRUMO, u"tIsBrumo"},
    {EXC_IS_tTANSY, u"tIsTansy"},
    {EXC_IS_tORVEL, u"tIsOrvel"},
    {EXC_IS_tPLAYER, u"tIsプレイヤー"},
    {EXC_IS_tPLAYERSIDE, u"tIsプレイヤーサイド"},
    {EXC_IS_tOKOBORE, u"tIsおこぼれ"},
    {EXC_IS_tMIKATA, u"tIs味方"},
    {EXC_GET_tUNITID, u"tUnitID"},
    {EXC_TARGET_NUM, u"対象者数"},
    {EXC_IS_FIRST_T, u"Is対象最初"},
    {EXC_IS_LAST_T, u"Is対象最後"},
    {EXC_IS_FIRST_TECH, u"Is必殺技最初"},
    {EXC_IS_LAST_TECH, u"Is必殺技最後"},
    {EXC_GET_cntMPdmg, u"cntMPdmg"},
    {EXC_GET_cntHPdmg, u"cntHPdmg"},
    {EXC_GET_cntMPheal, u"cntMPheal"},
    {EXC_cntIS_DMG_REF, u"cntIsダメージ反射"},
    {EXC_cntOFF_DMG_REF, u"cntダメージ反射OFF"},
    {EXC_GET_T_RDMG, u"総予約dmg"},
    {EXC_GET_A_RDMG, u"平予約dmg"},
    {EXC_GET_aLV, u"aLV"},
    {EXC_GET_aHP, u"aHP"},
    {EXC_GET_aMHP, u"aMHP"},
    {EXC_GET_aUSEDMP, u"a消費MP"},
    {EXC_GET_aMP, u"aMP"},
    {EXC_GET_aATK_PTS, u"a攻撃力"},
    {EXC_aTAME_RATE, u"aため倍率"},
    {EXC_PROB, u"確率"},
    {EXC_PROB_RANGE, u"確率範囲"},
    {EXC_MIN, u"min"},
    {EXC_DAMAGE, u"ダメージ"},
    {EXC_DMG_ACTMOD, u"ダメージ修正"},
    {EXC_DMG_DEFENSE, u"ダメージ防修"},
    {EXC_DMG_FIX, u"ダメージ一定"},
    {EXC_DMG_DIRECT, u"ダメージ直"},
    {EXC_HPHEAL_MAX, u"HP全回復"},
    {EXC_REVIVE, u"復活"},
    {EXC_HPHEAL_DIRECT, u"HP回復直"},
    {EXC_HPHEAL, u"HP回復"},
    {EXC_ROUSING, u"ラウズン"},
    {EXC_MPDMG_DIRECT, u"MPダメージ直"},
    {EXC_MPHEAL_DIRECT, u"MP回復直"},
    {EXC_MPDMG, u"MPダメージ"},
    {EXC_MPHEAL, u"MP回復"},
    {EXC_TAME_ADD, u"ためる"},
    {EXC_TAME_RESET, u"ため解除"},
    {EXC_ST_SLEEP, u"眠り"},
    {EXC_ST_PARALYZE, u"マヒ"},
    {EXC_ST_POISON, u"毒"},
    {EXC_ST_D_POISON, u"猛毒"},
    {EXC_ST_SKIP_TURN, u"１ターン休み"},
    {EXC_ST_PANIC, u"混乱"},
    {EXC_ST_MIRAGE, u"ミラージ"},
    {EXC_ST_HUSH, u"ハッシュン"},
    {EXC_ST_DIV_SPELL, u"ディバインスペル"},
    {EXC_ST_BUKIMI, u"ぶきみな光"},
    {EXC_ST_SOFTEN, u"ソフン"},
    {EXC_ST_BREATHWRD, u"ブレスワ"},
    {EXC_ST_MBARRIER, u"マジックバリア"},
    {EXC_ST_SOFTENALL, u"ソフテン"},
    {EXC_ST_HARDENALL, u"ハードン"},
    {EXC_ST_DARK_SONG, u"暗闇の歌"},
    {EXC_RST_POISON, u"毒解除"},
    {EXC_RST_PARALYZE, u"マヒ解除"},
    {EXC_RST_PARA_SLEEP, u"マヒ＆眠り解除"},
    {EXC_RST_PANIC, u"混乱解除"},
    {EXC_ST_CHANGE, u"状態変化"},
    {EXC_DEATH, u"即死"},
    {EXC_ZIBAKU, u"自爆"},
    {EXC_FAILED, u"失敗"},
    {EXC_ATK_MISS, u"攻撃ミス"},
    {EXC_STEAL_ITEM, u"アイテム盗む"},
    {EXC_STEAL_GOLD, u"ゴールド盗む"},
    {EXC_STEAL_GOLD_D, u"ゴールド盗む直"},
    {EXC_ESCAPE, u"逃げる"},
    {EXC_MOD_KAISHIN, u"会心補正"},
    {EXC_FINISH_ACTION, u"行動終了"},
    {EXC_IS_J_SUCCESS, u"Is判定成功"},
    {EXC_DMG_REFLECT, u"ダメージ反射"},
    {EXC_DMG_RESERVE, u"ダメージ予約"},
    {EXC_DMG_RRESERVE, u"ダメージ予約解除"},
    {EXC_IS_ACT_ENABLE, u"actIs○"},
    {},
};

// Bound to every machine by `bactSetExtCallInfoTable`. The rows follow the ids in the same order
// as the names, so the word a script uses and the function that runs meet through the id. The last
// row, without a function, closes the table.
constexpr EXT_CALL_INFO kFunctions[] = {
    {EXC_GET_CUR_DMG, _call_dmg},
    {EXC_GET_BASEDMG, _call_get_base_dmg},
    {EXC_GET_tHP, _call_tHP},
    {EXC_GET_tMHP, _call_tMHP},
    {EXC_GET_tMMP, _call_tMMP},
    {EXC_tSPELL_PROB, _call_tSpellProb},
    {EXC_IS_tDEAD, _call_tIsDead},
    {EXC_GET_tTAME, _call_tTame},
    {EXC_IS_tNEMU_MAHI, _call_tIsNemuMahi},
    {EXC_IS_tDRAGON, _call_tIsDragon},
    {EXC_IS_tMETAL, _call_tIsMetal},
    {EXC_IS_tZOMBI, _call_tIsZombi},
    {EXC_IS_tFLY, _call_tIsFly},
    {EXC_IS_tBLORP, _call_tIsBlorp},
    {EXC_IS_tDEVIL, _call_tIsDevil},
    {EXC_IS_tMATERIAL, _call_tIsMaterial},
    {EXC_IS_tBEAST, _call_tIsBeast},
    {EXC_tSPELL_DEF, _call_tSpellDef},
    {EXC_IS_tCORIN, _call_tIsCorin},
    {EXC_IS_tBRUMO, _call_tIsBrumo},
    {EXC_IS_tTANSY, _call_tIsTansy},
    {EXC_IS_tORVEL, _call_tIsOrvel},
    {EXC_IS_tPLAYER, _call_tIsPlayer},
    {EXC_IS_tPLAYERSIDE, _call_tIsPlayerSide},
    {EXC_IS_tOKOBORE, _call_tIsOkobore},
    {EXC_IS_tMIKATA, _call_tIsMikata},
    {EXC_GET_tUNITID, _call_tGetUnitID},
    {EXC_TARGET_NUM, _call_TargetNum},
    {EXC_IS_FIRST_T, _call_IsFirstT},
    {EXC_IS_LAST_T, _call_IsLastT},
    {EXC_IS_FIRST_TECH, _call_IsFirstTech},
    {EXC_IS_LAST_TECH, _call_IsLastTech},
    {EXC_GET_cntMPdmg, _call_cntMPdmg},
    {EXC_GET_cntHPdmg, _call_cntHPdmg},
    {EXC_GET_cntMPheal, _call_cntMPheal},
    {EXC_cntIS_DMG_REF, _call_cnt_is_dmg_ref},
    {EXC_cntOFF_DMG_REF, _call_cntdmg_ref_off},
    {EXC_GET_T_RDMG, _call_total_rdmg},
    {EXC_GET_A_RDMG, _call_ave_rdmg},
    {EXC_GET_aLV, _call_aLV},
    {EXC_GET_aHP, _call_aHP},
    {EXC_GET_aMHP, _call_aMHP},
    {EXC_GET_aUSEDMP, _call_aUSEDMP},
    {EXC_GET_aMP, _call_aMP},
    {EXC_GET_aATK_PTS, _call_aAtkPts},
    {EXC_aTAME_RATE, _call_aTAME_RATE},
    {EXC_PROB, _call_prob},
    {EXC_PROB_RANGE, _call_prob_range},
    {EXC_MIN, _call_min},
    {EXC_DAMAGE, _call_damage},
    {EXC_DMG_ACTMOD, _call_dmg_actmod},
    {EXC_DMG_DEFENSE, _call_dmg_defense},
    {EXC_DMG_FIX, _call_dmg_fix},
    {EXC_DMG_DIRECT, _call_dmg_direct},
    {EXC_HPHEAL_MAX, _call_hpheal_max},
    {EXC_REVIVE, _call_revive},
    {EXC_HPHEAL_DIRECT, _call_hpheal_direct},
    {EXC_HPHEAL, _call_hpheal},
    {EXC_ROUSING, _call_rousing},
    {EXC_MPDMG_DIRECT, _call_mpdmg_direct},
    {EXC_MPHEAL_DIRECT, _call_mpheal_direct},
    {EXC_MPDMG, _call_mpdmg},
    {EXC_MPHEAL, _call_mpheal},
    {EXC_TAME_ADD, _call_tame_add},
    {EXC_TAME_RESET, _call_tame_reset},
    {EXC_ST_SLEEP, Status<E::NEMURI>},
    {EXC_ST_PARALYZE, Status<E::MAHI>},
    {EXC_ST_POISON, Status<E::DOKU>},
    {EXC_ST_D_POISON, Status<E::MOUDOKU>},
    {EXC_ST_SKIP_TURN, Status<E::PATH_1>},
    {EXC_ST_PANIC, Status<E::KONRAN>},
    {EXC_ST_MIRAGE, Status<E::MIRAGE>},
    {EXC_ST_HUSH, Status<E::HUSH>},
    {EXC_ST_DIV_SPELL, Status<E::DIVINE_SPELL>},
    {EXC_ST_BUKIMI, Status<E::BUKIMI_HIKARI>},
    {EXC_ST_SOFTEN, Status<E::DEFENCE_DOWN, D::SOFTENING>},
    {EXC_ST_BREATHWRD, Status<E::BREATHWARD>},
    {EXC_ST_MBARRIER, Status<E::MAGIC_BARRIER>},
    {EXC_ST_SOFTENALL, Status<E::DEFENCE_DOWN, D::SOFTENALL>},
    {EXC_ST_HARDENALL, Status<E::DEFENCE_UP, D::HARDENALL>},
    {EXC_ST_DARK_SONG, Status<E::DARK_SONG>},
    {EXC_RST_POISON, Status<E::DOKU_KAIJYO>},
    {EXC_RST_PARALYZE, Status<E::MAHI_KAIJYO>},
    {EXC_RST_PARA_SLEEP, Status<E::MAHI_NEMURI_KAIJYO>},
    {EXC_RST_PANIC, Status<E::KONRAN_KAIJO>},
    {EXC_ST_CHANGE, _call_st_change},
    {EXC_DEATH, _call_death},
    {EXC_ZIBAKU, _call_zibaku},
    {EXC_FAILED, _call_failed},
    {EXC_ATK_MISS, _call_atk_miss},
    {EXC_STEAL_ITEM, _call_steal_ietm},
    {EXC_STEAL_GOLD, _call_steal_gold},
    {EXC_STEAL_GOLD_D, _call_steal_gold_d},
    {EXC_ESCAPE, _call_escape},
    {EXC_MOD_KAISHIN, _call_mod_kaishin},
    {EXC_FINISH_ACTION, _call_fin_action},
    {EXC_IS_J_SUCCESS, _call_j_success},
    {EXC_DMG_REFLECT, _call_dmg_ref},
    {EXC_DMG_RESERVE, _call_dmg_reserve},
    {EXC_DMG_RRESERVE, _call_dmg_rreserve},
    {EXC_IS_ACT_ENABLE, _call_is_act_maru},
    {},
};

// 101 functions and the closing row make 102 in each table. This catches a row missing from one of
// them but not two rows in the wrong order, so the order has to be checked by eye.
static_assert(std::size(kNames) == EXC_NUM && std::size(kFunctions) == EXC_NUM);

}  // namespace

// The spans cover the closing rows too and point at constant tables that last as long as the
// program, so the compiler and the machines may keep them.
std::span<const EXT_CALL_NAME> btl_actspt::call_name() { return kNames; }
std::span<const EXT_CALL_INFO> btl_actspt::call_info() { return kFunctions; }

}  // namespace kx
