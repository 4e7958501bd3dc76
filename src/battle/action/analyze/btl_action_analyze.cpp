/*
 * Plans an ordered action's hits, runs them one by one and books what the action costs and wins.
 * The order yields an action id, the actor is checked and pays MP, the targets go into a table,
 * and a hit plan says how often and at whom to strike. One counters record is shared by the
 * action's own hits, so effective hits and critical marks add up in it, while replies from the
 * targets count on a second record. Equipment scripts work on a context whose calculation can be
 * put in counter mode, where actor and target trade places. Result records are numbered and headed
 * from that same calculation, so its mode must be right before a record is made.
 */
#include "battle/action/analyze/btl_action_analyze.hpp"

#include <array>
#include <numeric>

#include "battle/action/btlitemdata.hpp"
#include "battle/action/calc/btl_calc.hpp"
#include "battle/action/script/btl_actspt.hpp"
#include "battle/action/script/kx_action_effect.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "save/itemdata.hpp"

namespace kx {

namespace {

using namespace kx_action_data;

constexpr int kEquipPlaces = 5;
// Sizes the target table, the chosen list and the eligible list alike; GetActionTarget refuses a
// larger request, which keeps its local array in bounds.
constexpr int kMaxTargets = 32;
/// A chained strike goes on with this chance, up to seven more.
constexpr float kChainChance = 0.7f;
constexpr int kMaxChain = 7;

/// How many hits an action makes on the targets it found, and whether each hit picks its target at random.
struct HitPlan {
    // Without random picks the hit number itself is the index into the target table, so such a
    // plan may not exceed the targets found. Cross Cutter's one extra hit is redirected in the
    // loop for that reason.
    int hits = 0;
    bool random = false;
};

HitPlan PlanHits(TARGET_SELECT select, int targets, int strikes, bcalcRand& rand) {
    using T = TARGET_SELECT;
    // A weapon that strikes more than once against a lone target.
    if (targets == 1 && strikes >= 2) {
        // The strike count only opens this case and does not scale it: a weapon with 3 strikes
        // still gives 2 hits here. The picks are random, but with a single entry to draw from they
        // land on the same target.
        if (select == T::NONE) return {2, true};
        if (select == T::D1P_2T) return {4, true};
    }
    // The counts in this table ignore how many targets were found, so a lone target can take all
    // the hits of a multi-hit action.
    switch (select) {
        case T::D1P_2T: return {2, true};
        case T::D1P_3T: return {3, true};
        case T::D1P_4T: return {4, true};
        case T::D1P_5T: return {5, true};
        case T::D1P_1A2T: return {1 + rand.iGet(2), true};
        case T::D1P_2A3T: return {2 + rand.iGet(2), true};
        case T::D1P_3A4T: return {3 + rand.iGet(2), true};
        case T::D1P_1A4T: return {1 + rand.iGet(4), true};
        case T::D2P_1T: return {2, true};
        case T::D1P_8T: return {8, true};
        case T::D1P_3A10T: {
            // Draws until the first failure: two successes and a failure give 3 + 2 = 5 hits. The
            // limit is tested before the draw, so seven successes give 10 hits without an eighth
            // draw from the random source.
            int more = 0;
            while (more < kMaxChain && btl_calc::bcalcProbability(rand, kChainChance)) ++more;
            return {3 + more, true};
        }
        // One hit for each target in table order. A lone target whose selection type has no
        // double-strike case above also ends here, whatever the weapon.
        default: return {targets, false};
    }
}

/// Runs a script that may give the current damage, and takes its value when it left one.
void RunModifier(CBtlActionAnalyze::ActScriptInfo& info, const BytePtr& program) {
    if (program.isNull()) return;
    btl_actspt::bactRunEquipScript(&info, program);
    // A script that leaves no value keeps the damage as it was. The stored value is what the next
    // script starts from, so the modifiers of several pieces build on one another in order of
    // place.
    if (btl_actspt::bactEquipRetValOK()) info.SetCurrentDmg(btl_actspt::bactGetEquipRetFloat());
}

}  // namespace

// The actor and target pointers stay as they are; the getters swap them according to the mode.
// Entering from self mode forgets it, since leaving goes back to normal.
void ActCalcInfo::SetCounterMode(bool on) {
    if (on) {
        m_mode = MODE::COUNTER;
        // Rebuilt on every entry, also when counter mode is already on, so marks of an earlier
        // counter do not carry over.
        cnt_extra = BTL_EXTRA_INFO();
        cnt_extra.CreateCounterInfo();
    } else if (m_mode == MODE::COUNTER) {
        m_mode = MODE::NORMAL;
    }
}

brsCAction& CBtlActionAnalyze::NewAction(brsCActionResult& list, NEW_ACTION_INFO& info) {
    brsCAction& action = list.NewAction();
    const int id = info.act_dat ? info.act_dat->GetActionID() : ACTION_LIST_E::NULL_;
    action.SetActId_CallNum(static_cast<ACTION_LIST_E>(id), info.call);
    if (ActCalcInfo* calc = info.calc_info) {
        // Stands in for a missing actor or target, so that the ids can still be read without a
        // null test at each use.
        const BTL_TARGET_INFO empty;
        const BTL_TARGET_INFO& actor = calc->GetActor() ? *calc->GetActor() : empty;
        const BTL_TARGET_INFO& target = calc->GetTarget() ? *calc->GetTarget() : empty;
        // Read through the mode-aware getters: a record made in counter mode names the normal
        // target as its actor.
        action.SetInfoID(actor.GetInfoID(), target.GetInfoID());
        action.SetUnitID(actor.GetUnitID(), target.GetUnitID());
        if (const BTL_EXTRA_INFO* extra = calc->GetExtra()) {
            action.SetTargetGroupNum(extra->GetTargetGroupNum(), extra->GetTargetGroupOffset());
            action.SetGroupActNum(extra->GetGroupActNum(), extra->GetGroupActCnt());
            action.SetCounterFlag(extra->GetCounterFlag());
            action.SetCntActorInfoID(extra->GetCounterActorID());
            action.SetCntActorUnitID(extra->GetCounterActorUnitID());
            action.SetCntActorInfo(&action.GetAfterInfo());
            action.SetOdokasuReaction(extra->GetOdokasuReaction());
            action.SetSpellRelect(extra->GetSpellReflect());
            action.SetTeamTechInfo(extra->GetTeamTechCnt(), extra->GetTeamTechNum());
            action.SetCauseItemNo(extra->GetEquipItemNo());
        }
    }
    action.InitData(info.act_type);
    return action;
}

brsCAction& CBtlActionAnalyze::NewResult(brsCActionResult& list, NEW_ACTION_INFO& info, brsACTION_TYPE type) {
    // Raised before use, so the first record from a fresh info has number 1. The kind must also be
    // stored first, because NewAction reads it from the info to initialise the record.
    ++info.call;
    info.act_type = type;
    return NewAction(list, info);
}

// Works through the places in order and, per weapon, from damage changes to added effects to
// healing. False means that the action does not call for these effects, that something needed is
// absent, or that no place holds a weapon with an effect record.
bool CBtlActionAnalyze::RunWeaponScript(ActScriptInfo& info, uint32_t bits, bool pre_action) {
    CActionData* const act = info.GetActData();
    ActCalcInfo* const calc = info.GetCalcInfo();
    if (!act || !act->GetActionData() || !calc || !act->CheckWeaponEffect(bits)) return false;
    BTL_TARGET_INFO* const actor = calc->GetActor();
    BTL_EXTRA_INFO* const extra = calc->GetExtra();
    if (!actor || !extra) return false;

    bool found = false;
    for (int place = 0; place < kEquipPlaces; ++place) {
        const int item = actor->GetEquipItemNo(place);
        if (item < 1) continue;
        const kx_Weapon_Effect* const weapon = kx_action_effect::g_pGetWeaponEffectID(item);
        if (!weapon) continue;
        // NewAction copies this number into the records as the cause item, so it has to be set
        // before the scripts run and cleared after the last weapon.
        extra->SetEquipItemNo(item);
        if (bits & EFFECT_WEAPON_C) RunModifier(info, weapon->bin_modify_dmg);
        // Runs after the modifier above and therefore works on the damage that one left.
        if (bits & EFFECT_WEAPON_D) RunModifier(info, weapon->bin_add_const);
        if (bits & EFFECT_WEAPON_E) {
            btl_actspt::bactRunEquipScript(&info, pre_action ? weapon->bin_add_mae_saseru : weapon->bin_add_saseru);
        }
        if (bits & EFFECT_WEAPON_H) btl_actspt::bactRunEquipScript(&info, weapon->bin_add_omake);
        // The healing of a weapon goes back to its bearer: actor and target change places for it.
        for (const auto& [bit, program] : {std::pair{EFFECT_WEAPON_G, &weapon->bin_add_mp_heal},
                                           std::pair{EFFECT_WEAPON_I, &weapon->bin_add_hp_heal}}) {
            if (!(bits & bit) || program->isNull()) continue;
            calc->SetCounterMode(true);
            // Counter mode has its own fresh counters, which do not know the item yet. The number
            // is cleared again before the mode goes off, while GetExtra still answers that record.
            calc->GetExtra()->SetEquipItemNo(item);
            btl_actspt::bactRunEquipScript(&info, *program);
            calc->GetExtra()->ResetEquipItemNo();
            calc->SetCounterMode(false);
        }
        found = true;
    }
    extra->ResetEquipItemNo();
    return found;
}

int CBtlActionAnalyze::RunArmorScript(ActScriptInfo& info, uint32_t kinds) {
    ActCalcInfo* const calc = info.GetCalcInfo();
    if (!calc || !calc->GetTarget() || !calc->GetExtra()) return 0;
    // Read before any script: a counter script leaves the calculation in counter mode, with the target elsewhere.
    BTL_EXTRA_INFO* const extra = calc->GetExtra();
    // Copied up front because in counter mode GetTarget answers the attacker, whose equipment
    // would otherwise be read for the remaining places.
    std::array<int, kEquipPlaces> items{};
    for (int place = 0; place < kEquipPlaces; ++place) items[place] = calc->GetTarget()->GetEquipItemNo(place);

    int pieces = 0;
    for (const int item : items) {
        if (item < 1) continue;
        const kx_Armor_Effect* const armor = kx_action_effect::g_pGetArmorEffectID(item);
        if (!armor) continue;
        extra->SetEquipItemNo(item);
        if (kinds & AE_MOD_DAMAGE) RunModifier(info, armor->bin_modify_dmg);
        // The mode changes only when a piece really has a counter script, and it then holds for
        // the pieces after it as well. Each such script starts with fresh counters.
        if ((kinds & AE_COUNTER) && !armor->bin_counter.isNull()) {
            calc->SetCounterMode(true);
            btl_actspt::bactRunEquipScript(&info, armor->bin_counter);
        }
        ++pieces;
    }
    extra->ResetEquipItemNo();
    return pieces;
}

}  // namespace kx

namespace kx {

// The first obstacle found is the one reported: an actor who is both short of MP and hushed gets
// NGMP. The status tests apply only to actions that carry the matching effect flag.
BTL_CHECK_ACTSTS CBtlActionAnalyze::ActorCheck(int use_mp, CActionData& act_dat, BTL_TARGET_INFO& actor) {
    using namespace ai_param;
    if (!actor.CheckUseMP(use_mp)) return BTL_CHECK_ACTSTS::NGMP;
    if (act_dat.CheckEffectFlag(EFFECT_ACTION_HUSH) && actor.CheckStatus(BTL_STATUS_HUSH))
        return BTL_CHECK_ACTSTS::HUSH;
    if (act_dat.CheckEffectFlag(EFFECT_ACTION_ODORIFUUJI) &&
        actor.CheckStatus(BTL_STATUS_ODORIFUUJI | BTL_STATUS_TREMBLE))
        return BTL_CHECK_ACTSTS::ODORIHUJI;
    return BTL_CHECK_ACTSTS::OK;
}

// An unusable request and an empty choice both answer 0, which ActionAnalyze turns into
// ERR_ILLEGAL_DATA.
int CBtlActionAnalyze::GetActionTarget(CActionData& act_dat, BTL_ORDER_INFO& order, std::span<BTL_TARGET_INFO> table,
                                       int max_num) {
    if (max_num > kMaxTargets || max_num < 1 || !m_pChrMan || !order.GetCharaInfo()) return 0;
    std::array<BTL_CHARA_INFO*, kMaxTargets> chosen{};
    const int limit = std::min(max_num, static_cast<int>(table.size()));
    const int found = m_pChrMan->ChooseTarget(order.GetCharaInfo(), std::span(chosen).first(limit), limit, false);
    int kept = 0;
    for (int i = 0; i < std::min(found, limit); ++i) {
        BTL_TARGET_INFO target(chosen[i]);
        if (!chosen[i]) continue;
        // In battle, dead targets are dropped here unless the action works on the dead; in the
        // field they stay in the table.
        if (IsBattleMode() && TargetCheckForRemove(act_dat, target) != BTL_TARGET_STAT::OK) continue;
        // Closes the gaps: if A, B and C are chosen and B is dropped, the table holds A, C and the
        // answer is 2.
        table[kept++] = target;
    }
    return kept;
}

int CBtlActionAnalyze::GetActionNumEquip(CActionData& act_dat, BTL_TARGET_INFO& actor) {
    if (!act_dat.CheckWeaponEffect(EFFECT_WEAPON_F)) return 1;
    int strikes = 1;
    for (int place = 0; place < kEquipPlaces; ++place) {
        const int item = actor.GetEquipItemNo(place);
        // The best single piece counts, not the sum: pieces with 2 strikes and 1 strike give 2.
        if (item >= 0) strikes = std::max(strikes, btlitemdata::getItemAttackNum(item));
    }
    return strikes;
}

int CBtlActionAnalyze::ActionAnalyze(brsCActionResult& act_rslt, BTL_ORDER_INFO& order, ActionEtcResult& etc) {
    // A team technique books its held-back damage from its first member to its last.
    if (etc.m_TeamTechCnt == 0) ResetReserveDmg();
    const bool battle = IsBattleMode();
    BTL_END_STAT end_stat = BTL_END_STAT::NONE;
    // Also fills end_stat, which decides below whether the actor acts at all.
    const int action_id = order.GetActionID(end_stat);
    etc.m_ActorEndState = end_stat;
    CActionData act;
    act.SetActionData(action_id);
    if (!act.GetActionData() || !m_pGenRand) return ERR_ILLEGAL_DATA;
    // In battle the null action passes without the battle radius flag; in the field the field flag
    // is required of every action.
    if (battle ? action_id != ACTION_LIST_E::NULL_ && !act.CheckRadiusFlag(ACTION_RADIUS::BATTLE)
               : !act.CheckRadiusFlag(ACTION_RADIUS::FIELD))
        return ERR_ILLEGAL_DATA;

    BTL_EXTRA_INFO action_extra;
    ActCalcInfo action_calc;
    // The order is both actor and target here, since this calculation heads the records about the
    // actor itself: no action, a refusal and the tension reset.
    action_calc.SetInfo(&order, &order, &action_extra);
    action_calc.SetGenRnd(m_pGenRand);
    NEW_ACTION_INFO action_made;
    action_made.SetInfo(&act, &action_calc);

    if (end_stat != BTL_END_STAT::NONE) {
        brsCAction& result = NewNoActionResult(act_rslt, action_made);
        etc.m_OdokasuReaction = THREATEN::NONE;
        brsCNoAction* part = result.GetNoActionResult();
        if (!part) return ERR_ILLEGAL_DATA;
        part->SetNoActionCause(end_stat);
        UpdateDataFailedAction(result, order);
        return NO_ERROR;
    }

    // Members of a team technique pay no MP of their own.
    const int use_mp = etc.m_TeamTechNum >= 1 ? 0 : order.GetUseMP(act.GetUseMP());
    BTL_CHECK_ACTSTS status = ActorCheck(use_mp, act, order);
    etc.m_ActorStatus = status;
    if (action_id == ACTION_LIST_E::TEAM_CALL) {
        if (order.CallTeamOK()) {
            etc.m_CallTeamSuccess = true;
        } else {
            // Replaces the outcome of the actor check, while m_ActorStatus keeps the earlier
            // answer.
            status = BTL_CHECK_ACTSTS::NOT_CALLTEAM;
        }
    }
    // An action whose cost depends on its effect pays once it has had one.
    int used_mp = use_mp;
    // For a cost of 8, an ordinary action pays 8 now and leaves 0 here. An action that is not used
    // up without an effect keeps 8 here and pays after the hits; if it is refused, it returns
    // before paying.
    int deferred_mp = use_mp;
    if (!act.NoEffectNotUse(battle)) {
        used_mp = UpdateDataUseMP(status, use_mp, order);
        deferred_mp = 0;
    }
    if (status != BTL_CHECK_ACTSTS::OK) {
        brsCAction& result = NewNGResult(act_rslt, action_made);
        brsCNG* part = result.GetNGResult();
        if (!part) return ERR_ILLEGAL_DATA;
        part->SetNGCause(status);
        UpdateDataFailedAction(result, order);
        return NO_ERROR;
    }

    etc.m_ActionFlag = true;
    const THREATEN threat = order.GetOdokasuReaction();
    etc.m_OdokasuReaction = threat;

    std::array<BTL_TARGET_INFO, kMaxTargets> targets;
    const int found = GetActionTarget(act, order, targets, kMaxTargets);
    if (found == 0) return ERR_ILLEGAL_DATA;

    const bool cross_cutter = action_id == ACTION_LIST_E::CROSS_CUTTER;
    // Cross Cutter strikes each target in turn and then one more time: 3 targets give 4 hits.
    const HitPlan plan = cross_cutter
                             ? HitPlan{found + 1, false}
                             : PlanHits(act.GetTargetSelectType(), found, GetActionNumEquip(act, order), *m_pGenRand);

    BTL_EXTRA_INFO hits;
    hits.SetGroupNum(found);
    hits.SetGroupActNum(plan.hits);
    hits.SetUsedMP(used_mp);
    hits.SetOdokasuReaction(threat);
    hits.SetTeamTechInfo(etc.m_TeamTechCnt, etc.m_TeamTechNum);
    BTL_EXTRA_INFO counters;
    counters.CreateCounterInfo();
    btl_actspt::bactSetExtCallInfoTable();

    // The targets still eligible for a hit, as entries of the table.
    std::array<int, kMaxTargets> eligible{};
    std::iota(eligible.begin(), eligible.end(), 0);
    int eligible_num = found;
    int tension_hits = 0;
    int loop_result = NO_ERROR;
    for (int i = 0; i < plan.hits; ++i) {
        int entry = i;
        // Random hits draw from the entries still eligible. Planned hits go by position even if
        // that target has died since, and leave the case to the analysis of the single hit.
        if (plan.random) entry = eligible[static_cast<size_t>(m_pGenRand->iGet(eligible_num))];
        // Takes the first entry still eligible: if target 0 of three died in battle, the list is
        // 1, 2 and the last hit goes to target 1.
        if (cross_cutter && i == found) entry = eligible[0];
        BTL_TARGET_INFO& target = targets[static_cast<size_t>(entry)];
        hits.SetGroupOffset(entry);
        hits.SetGroupActCnt(i);
        // Cleared per hit, because the loot is booked after each one and would otherwise be booked
        // again.
        hits.InitStealInfo();
        // The count runs over the whole action, so only a rise across this hit shows that this hit
        // had an effect.
        const int effective_before = hits.GetEffectiveActionCnt();
        CounterActionInfo reply;

        const int hit = ActionAnalyze(act_rslt, act, order, target, hits, &reply, nullptr, 0);
        if (hit < 0) {
            loop_result = hit;
            break;
        }
        const int level = order.GetTameLevel();
        if (hits.GetEffectiveActionCnt() > effective_before && level >= 1 &&
            act.CheckTameBitInfo(ACTION_TAMEBIT_TENSIONOFF)) {
            ++tension_hits;
            if (act.GetTameEffect() != ACTION_TAME::OFF && target.IsMonsterSide() && !m_AiTest)
                target.SetTameHit(order.GetUnitID(), level);
        }
        int victim = -1;
        if (const int item = hits.GetStealItemNo(victim); item >= 1) etc.GetItem(item, victim);
        if (const int gold = hits.GetStealGold(); gold >= 1) etc.GetGold(gold);

        if (reply.act_id >= 1) {
            CActionData counter_act;
            counter_act.SetActionData(reply.act_id);
            counters.SetCounterActorID(target.GetInfoID());
            counters.SetCounterActorUnitID(target.GetUnitID());
            counters.SetCounterActorInfo(target);
            BTL_TARGET_INFO* counter_actor = &target;
            // A reflected action has the original actor on both sides: it acts on itself with its
            // own action.
            if (reply.reflect) {
                counters.SetSpellReflect(true);
                counter_actor = &order;
            }
            CounterActionInfo counter_reply;
            // Passes no incoming counter record, so a counter cannot set off another counter; its
            // report serves only the special reaction below.
            int r = ActionAnalyze(act_rslt, counter_act, *counter_actor, order, counters, nullptr, &counter_reply, 0);
            if (r >= 0) r = SpecialReaction(act_rslt, counter_act, *counter_actor, order, counters, counter_reply);
            if (r < 0) {
                loop_result = r;
                break;
            }
        }
        if (const int r = SpecialReaction(act_rslt, act, order, target, hits, reply); r < 0) {
            loop_result = r;
            break;
        }

        if (battle) {
            // Only the list of indices shrinks, and the target table keeps its order, so entries
            // stay valid. If target 1 of 0, 1, 2 dies, the list becomes 0, 2. A removed entry does
            // not return during this action.
            const auto gone = std::remove_if(eligible.begin(), eligible.begin() + eligible_num, [&](int e) {
                return TargetCheckForRemove(act, targets[static_cast<size_t>(e)]) != BTL_TARGET_STAT::OK;
            });
            eligible_num = static_cast<int>(gone - eligible.begin());
        }
        if (eligible_num == 0 || hit == LOOP_BREAK) break;
    }

    if (battle) {
        // Runs even when the loop stopped on an error; an error from here is then the one
        // returned.
        if (const int r = AfterHits(act_rslt, act, order, hits, action_made, action_calc, tension_hits, etc); r < 0)
            return r;
    }
    etc.m_EffectiveAction = hits.GetEffectiveActionCnt();

    // The item and the deferred MP go when a hit had an effect, when the reserved result is a
    // success, or when the action is of the kind that is spent regardless.
    if (etc.m_EffectiveAction >= 1 || etc.m_reserved_result == kx_dat_def::RESERVED_RESULT_E::RESERVED_RESULT_SUCCESS ||
        !act.NoEffectNotUse(battle)) {
        int who = 0;
        int pos = 0;
        const int item = order.GetUseItemNo(who, pos);
        if (item >= 0 && itemdata::IsItemSpend(item)) etc.UseItem(item, who, pos);
        if (deferred_mp > 0) UpdateDataUseMP(BTL_CHECK_ACTSTS::OK, deferred_mp, order);
    }
    return loop_result;
}

int CBtlActionAnalyze::AfterHits(brsCActionResult& act_rslt, CActionData& act_dat, BTL_ORDER_INFO& order,
                                 BTL_EXTRA_INFO& hits, NEW_ACTION_INFO& made, ActCalcInfo& calc, int tension_hits,
                                 ActionEtcResult& etc) {
    // The self-destruction gets its own counters and its own info, so its death record is numbered
    // from 1 and does not touch the counts of the hits.
    if (act_dat.IsZibakuAction()) {
        BTL_EXTRA_INFO extra;
        extra.CreateCounterInfo();
        ActCalcInfo self;
        self.SetInfo(&order, &order, &extra);
        self.SetGenRnd(m_pGenRand);
        NEW_ACTION_INFO self_made;
        self_made.SetInfo(&act_dat, &self);
        brsCAction& result = NewDeathResult(act_rslt, self_made);
        if (brsCStatus* part = result.GetStatusResult()) part->SetResult(true, 1.0f);
        DeathAction(result, self, true);
    }

    const int level = order.GetTameLevel();
    if (level < 1) return NO_ERROR;
    if (level == 4 && order.IsPlayer()) etc.m_SuperHighTension = true;
    const int action_id = act_dat.GetActionID();
    // These two keep their tension unless they landed without a critical hit.
    const bool spends_on_success = hits.IsEffectiveAction() && !hits.GetKaishinFlag() &&
                                   (action_id == ACTION_LIST_E::ISSEN_DUKI || action_id == ACTION_LIST_E::MAJINGIRI);
    // An action with the tension-off bit spends the tension whether or not it hit.
    if (!act_dat.CheckTameBitInfo(ACTION_TAMEBIT_TENSIONOFF) && !spends_on_success) return NO_ERROR;
    if (act_dat.GetTameEffect() != ACTION_TAME::OFF && order.IsPlayer()) {
        etc.m_AddTensionChild += btl_calc::bcalcActorTameRate(level, order.IsPlayerSide());
        // Level 2 adds 3 to the denominator-like sum, next to the actor's rate in
        // m_AddTensionChild; several actions accumulate in the same result.
        etc.m_AddTensionMother += level + 1;
        if (tension_hits >= 1 && hits.IsEffectiveAction() && etc.m_HittedTameLevel < level)
            etc.m_HittedTameLevel = level;
    }
    // A guarding actor keeps the tension although the bonuses above have been booked.
    if (!order.CheckStatus(ai_param::BTL_STATUS_GUARD)) {
        if (const int r = TameResetAction(NewTameResult(act_rslt, made), calc); r < 0) return r;
    }
    return NO_ERROR;
}

}  // namespace kx
