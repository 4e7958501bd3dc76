/*
 * Picks a party member's action by walking a table-driven flow and keeping the highest-scoring
 * trial in `best_act`. `SetArgs` must come first, since it supplies the acting list, the action
 * table and the random sources. `CalcBestAct2` then takes a census, and `ActFlow` hands the
 * actions of each node to `OfferActions`, which gathers targets, checks them, runs a trial, scores
 * it and lets `Select` compare the outcome with `best_act`. A trial order is written into the
 * actor's own `ai_params`, so each step that changes them puts a saved copy back. `CalcReserveAct`
 * is a separate, smaller decision that walks no flow.
 */
#include "battle/ai/player_ai2.hpp"

#include <algorithm>

#include "battle/action/data/btl_act_data.hpp"
#include "battle/ai/kx_monster_ai.hpp"
#include "battle/ai/kx_player_ai.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/ai/player_ai_calc_stack.hpp"
#include "battle/ai/player_ai_param.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/monster_param.hpp"
#include "battle/core/playerai_data.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "port/c_runtime.hpp"

namespace kx {
namespace {

using A = ACTION_LIST_E;

// The `priorityQueue` value of the node that ends the target walks in `GatherTargets` and
// `PassesSecondCheck`; the census does not test for it.
constexpr uint16_t kSideOrderTail = 0xFFFF;
constexpr int kGroups = static_cast<int>(GROUP_ID::NUM);
/// The barrier battle, where the whole party may raise the sceptre together.
constexpr int kSceptreBattle = 9035;
constexpr int kSceptreItem = 373;  // DEF_ITEMLIST_SHINTYOU_TUE
constexpr float kSceptreScore = 10000.0f;
/// A flow walks each step at most a few times; a walk longer than this has met a loop of branches.
constexpr int kLongestFlowWalk = 4096;
constexpr float kChanceScale = 10000.0f;  // the chance of a step is in ten-thousandths
constexpr int kIntelligenceGod = 2;

// The ranking of the special-target selection, highest first.
constexpr int32_t kPassedSecondCheck = 0x100000;
// Each flag outweighs all the lower ones together with the damage part, so the tests rank strictly
// in this order: 0x80000 + 0x40000 + 0x20000 + 0xFFFF is still below 0x100000.
constexpr int32_t kNotParalysed = 0x80000;
constexpr int32_t kNotConfused = 0x40000;
constexpr int32_t kFells = 0x20000;
// Added to damage minus HP for a target that survives, so that less remaining HP ranks higher and
// the sum stays below `kFells`. With 30 damage, a target at 50 HP gets 65515 and one at 100 HP
// gets 65465.
constexpr int32_t kUnfelledBase = 0xFFFF;

constexpr int kHeroUnitTop = 1000;

bool IsHealEffect(ACTION_EFFECT_E e) { return e == ACTION_EFFECT_E::KAIFUKU || e == ACTION_EFFECT_E::ZENKAIFUKU; }

// A unit without a monster record counts as not metal.
bool IsMetalMonster(int unit_id) {
    const BTL_MONSTER_PARAM* monster = btl_act::bactGetMonsterParam(unit_id);
    return monster && (monster->series & SERIES_FLAGS::METAL) != 0;
}

/// How an action's direction and range decide the candidates it is tried on.
struct Reach {
    bool one_per_group = false;
    bool omit_self = false;
    bool single_entry = false;
    bool special = false;

    // GROUP yields one candidate for each run of neighbours in the same group, ALL a single
    // candidate that stands for everyone, and other ranges one for each qualifying character.
    explicit Reach(const ACTION_DATA& d) {
        switch (d.range) {
            case TARGET_RANGE::GROUP: one_per_group = true; break;
            case TARGET_RANGE::GROUP_OMIT_SELF: one_per_group = omit_self = true; break;
            case TARGET_RANGE::ALL: single_entry = true; break;
            case TARGET_RANGE::ALL_OMIT_SELF: single_entry = omit_self = true; break;
            default: break;
        }
        // Comes after the switch because a self-directed action needs one entry whatever its range
        // says.
        if (d.direction == TARGET_DIR::ME) single_entry = true;
        special = d.direction == TARGET_DIR::ENEMY && d.range == TARGET_RANGE::ONE &&
                  (d.effect_flags & kx_action_data::EFFECT_ACTION_TOKUSYU);
    }
};

}  // namespace

// Scans from the lowest score upwards, so a newcomer lands behind its equals: with 9, 7, 7, 3 in
// the list, another 7 goes to position 3.
void KX_AI_THINK_LIST::InsertThinkList(const KX_AI_THINK_PARAM& candidate) {
    for (int slot = think_list_num - 1; slot >= 0; --slot) {
        if (list[static_cast<size_t>(slot)].score >= candidate.score) {
            if (slot == THINK_RESULT_MAX - 1) return;
            InsertThinkList(candidate, slot + 1);
            return;
        }
    }
    InsertThinkList(candidate, 0);
}

void KX_AI_THINK_LIST::InsertThinkList(const KX_AI_THINK_PARAM& candidate, int position) {
    position = std::clamp(position, 0, THINK_RESULT_MAX - 1);
    // Dropping the count to nine first lets the shift below overwrite the tenth entry instead of
    // writing past the array.
    if (think_list_num >= THINK_RESULT_MAX) think_list_num = THINK_RESULT_MAX - 1;
    // A position beyond the end becomes an append, which keeps the used entries free of gaps.
    position = std::min(position, think_list_num);
    // Runs from the back so that no entry is overwritten before it has been copied.
    for (int i = think_list_num; i > position; --i) list[static_cast<size_t>(i)] = list[static_cast<size_t>(i) - 1];
    list[static_cast<size_t>(position)] = candidate;
    ++think_list_num;
}

CPlayerAI2::CPlayerAI2() : m_pMonsterAI(&kx_battle::monsterAI()) {}

// The head and the table are kept as plain pointers. `m_pMonsterAI` is handed to the analysis
// here, so a replacement for it has to be in place before this call.
void CPlayerAI2::SetArgs(mgCStack* /*stack*/, ACTION_CHAR_LIST* head, const user_param::KX_AI_PARAM* ai_table) {
    m_action_char_list = head;
    p_ai_param = ai_table;
    think_list.Init();
    kx_player_ai::s_AIRnd().Init(static_cast<uint32_t>(Conversion::rand()));
    ActAna.SetRand(rndavg);
    ActAna.SetBattleCharaMan(kx_battle::btlChrMan());
    ActAna.SetActionParamMan(*m_pMonsterAI);
}

AI_CHAR_INFO* CPlayerAI2::GetAICharInfo(int index) {
    return engine::HasIndex(ai_char_info, index) ? &ai_char_info[static_cast<size_t>(index)] : nullptr;
}

// A unit that is not found votes no, which is enough to stop the joint prayer. The HP test applies
// to undecided members; one that has already chosen the sceptre counts without it.
bool CPlayerAI2::is_pray_skybird_sceptre(int unit_id) {
    const BTL_CHARA_INFO* member = kx_battle::btlChrMan().SearchFirstUnit(unit_id);
    if (!member) return false;
    const int action = member->ai_params.action_id;
    if (action == -1 || action == 0) return member->GetHp() > 0;
    return action == A::SINCHOU_TSUE;
}

// The result is a reference to `best_act`, which the next decision on this object overwrites.
// Without a loaded AI file it is returned in its initial state.
const KX_AI_THINK_PARAM& CPlayerAI2::CalcBestAct2(BTL_CHARA_INFO* actor) {
    const BTL_AI_PARAM saved = actor->ai_params;
    best_act.Init();
    if (!playerai_data::PlayerAIFile().file) {
        Debug::AssertMsg(false, "AIのデータが正しく読み込まれていません！！！\n");
        return best_act;
    }
    CalcSituationTurn();
    // The first entry of the action table counts as the member's normal action, or ATTACK when the
    // table is missing or empty. The value is static, so it has to be set again for each decision;
    // `OfferActions` and `ScoreTrial` compare against it.
    CCalcStack::normal_action_id =
        p_ai_param && p_ai_param->action_num > 0 ? static_cast<ACTION_LIST_E>(p_ai_param->action_id[0]) : A::ATTACK;
    pActCharInfo = actor;
    // The actor's node in the acting list, which the formulas need in place of the bare character.
    m_act_char = kx_player_ai::SearchActionCharList(m_action_char_list, actor);
    think_list.Init();

    PLAYER_AI_TYPE tactic = actor->ai_params.playerAIType;
    // The field keeps the last event battle's record after it ends, so only a running one counts.
    if (kx_ctrl_ext::IsRunEventBattle() && kx_ctrl_ext::GetEventBattleMonsterGroupID() == kSceptreBattle) {
        // Asks for the units from 1000 upwards, `MEMBER_NUM` of them, and stops at the first that
        // votes no.
        bool all_pray = true;
        for (int member = 0; member < CPlayerAIParam::MEMBER_NUM && all_pray; ++member) {
            all_pray = is_pray_skybird_sceptre(kHeroUnitTop + member);
        }
        if (all_pray) {
            // Returns without walking the flow. The target fields keep their initial values, and
            // no trial has touched `ai_params` by this point.
            best_act.action_id = A::SINCHOU_TSUE;
            best_act.score = kSceptreScore;
            best_act.use_item_id = best_act.use_have_item_id = kSceptreItem;
            return best_act;
        }
        // As long as one member cannot join in, the life-first flow replaces the member's own
        // tactic in this battle.
        tactic = PLAYER_AI_TYPE::LIFE;
    }
    ActFlow(tactic);
    actor->ai_params = saved;
    return best_act;
}

// Fills `ai_char_info` in list order. Fallen party members are counted, while fallen monsters and
// party-side characters of the NPC group are left out.
void CPlayerAI2::CalcSituationTurn() {
    kx_player_ai::PlayerAIParam().InitTurn(m_action_char_list);
    for (AI_CHAR_INFO& info : ai_char_info) info.Init();
    party_num = enemy_num = 0;
    std::array<int, kGroups> in_group{};
    // Starts above the HP values it is meant to compare, and the fallen are skipped below, so it
    // ends as the lowest HP among living party members. `OfferActions` compares single-target
    // heals with it.
    min_hp = 0xFFFF;
    if (!m_action_char_list) return;
    int steps = 0;
    // Begins behind the head and ends at the first node without a character; the step limit stops
    // a list that loops back on itself.
    for (ACTION_CHAR_LIST* n = m_action_char_list->nextQueue; n && n->pCharInfo && steps < kLongestFlowWalk;
         n = n->nextQueue, ++steps) {
        BTL_CHARA_INFO& c = *n->pCharInfo;
        const bool monster = c.IsSide() == 1;
        if (monster ? kx_monster_ai::_g_getCurrentHP(&c) < 1 : c.group_id == GROUP_ID::NPC) continue;
        const int i = party_num + enemy_num;
        // The table holds 32 characters, and those further down the list are not counted.
        if (i >= AI_CHARA_NUM) break;
        if (monster) {
            ++enemy_num;
        } else {
            const int hp = kx_monster_ai::_g_getCurrentHP(&c);
            if (hp > 0 && hp <= min_hp) min_hp = hp;
            if (&c == pActCharInfo) actor_no = i;
            ++party_num;
        }
        ai_char_info[static_cast<size_t>(i)] = {n, &c, c.scene_id, 0, false};
        const int group = static_cast<int>(c.group_id);
        if (group >= 0 && group < kGroups) ++in_group[static_cast<size_t>(group)];
    }
    ai_char_num = party_num + enemy_num;
    kx_player_ai::AI_PRINTF("調査：味方の数", party_num, ", 敵の数", enemy_num, "\n");
    // Needs a second pass because the group sizes are known once the whole list has been read:
    // three living monsters in one group each get `same_group_num` 3.
    for (int i = 0; i < ai_char_num; ++i) {
        AI_CHAR_INFO& info = ai_char_info[static_cast<size_t>(i)];
        const int group = static_cast<int>(info.pCharInfo->group_id);
        info.same_group_num = group >= 0 && group < kGroups ? in_group[static_cast<size_t>(group)] : 0;
        info.can_action = info.pCharInfo->CanAction(false, true);
    }
    // Stays true when no monster was counted. The range takes the party to stand ahead of the
    // monsters in the list.
    is_only_metal = true;
    for (int i = party_num; i < ai_char_num && is_only_metal; ++i) {
        const BTL_CHARA_INFO* c = ai_char_info[static_cast<size_t>(i)].pCharInfo;
        is_only_metal = c->IsSide() == 1 && IsMetalMonster(c->unit_id);
    }
}

// Evaluates a condition formula with the actor as both actor and target and without a trial
// result. Anything but 0 is true, and an empty formula leaves 0, so it is false.
bool CPlayerAI2::Judge(int calc_id) {
    const CPlayerAIFileMngr& manager = playerai_data::PlayerAIFile();
    const CPlayerAICalc* calc = manager.calclist ? manager.calclist->GetCalc(calc_id) : nullptr;
    if (!calc) {
        Debug::Assert(false);
        return false;
    }
    CCalcStack stack;
    return stack.Calc(calc->data, calc->length, m_action_char_list, m_act_char, m_act_char, nullptr).GetFloat() != 0.0f;
}

// Starts at the tactic's first node and ends at a node whose progress is 0 or less, at a satisfied
// ACTION or SELECT node, or at the step limit. `best_act` carries over from node to node, so later
// nodes have to beat what earlier ones found.
void CPlayerAI2::ActFlow(PLAYER_AI_TYPE tactic) {
    const CPlayerAIFileHeader* file = playerai_data::PlayerAIFile().file.get();
    if (!file || file->GetFlowTop().empty()) return;
    const int tactic_index = static_cast<int>(tactic);
    const CPlayerAIFlow* node = file->GetFlow(tactic_index);
    int index = file->GetFlowOffset(tactic_index);
    best_act.Init();
    CCalcStack stack;
    for (int steps = 0; node && node->progress > 0 && steps < kLongestFlowWalk; ++steps) {
        bool judge = true;
        // A judge id below 1 means the node has no condition and counts as true.
        if (node->calc_judge < 1) {
            kx_player_ai::AI_PRINTF("Flow ID:", node->ID, "\n");
        } else {
            judge = Judge(node->calc_judge);
            kx_player_ai::AI_PRINTF("Flow:", node->ID, " JudgeID:", node->calc_judge, judge ? " true\n" : " false\n");
        }
        // Settled before the random draw, so a node skipped by chance still follows the branch its
        // condition chose.
        int next = judge ? node->next_true : node->next_false;
        const float draw = kx_player_ai::s_AIRnd().fGet();
        // With `rnd_rate` 2500 the node is skipped when the draw is above 0.25; a rate of 10000
        // skips nothing as long as draws stay within 1.
        if (draw > static_cast<float>(node->rnd_rate) / kChanceScale) {
            kx_player_ai::AI_PRINTF("Flow ID:", node->ID, " Random Skipped\n");
        } else if (judge && (node->progress == CCalcStack::KX_PLAYERAI_PROGRESS_ACTION ||
                             node->progress == CCalcStack::KX_PLAYERAI_PROGRESS_ADDLIST)) {
            const CPlayerAIAction* select = file->GetPlayerAIAction(node->action);
            if (!select) {
                Debug::Assert(false);
                return;
            }
            OfferActions(tactic, *node, *select, stack);
            // An ACTION node ends the walk once there is any choice, even one found by an earlier
            // ADDLIST node. An ADDLIST node lets the walk go on collecting.
            if (node->progress == CCalcStack::KX_PLAYERAI_PROGRESS_ACTION && best_act.action_id > 0) return;
        } else if (judge && node->progress == CCalcStack::KX_PLAYERAI_PROGRESS_SELECT) {
            // A SELECT node offers nothing itself: it accepts the best so far if that exceeds its
            // `allow_score`, and otherwise the walk continues.
            if (best_act.score > static_cast<float>(node->allow_score)) return;
        }
        // A link below 1 means the following entry: from index 7, a link of 0 leads to 8 and a
        // link of 12 to 12.
        index = next >= 1 ? next : index + 1;
        node = file->GetFlowAt(index);
    }
}

// The caller puts the trial order into the actor's `ai_params` beforehand and clears `ActRslt`
// once it has been scored. The start and end calls are nested and have to stay paired in this
// order.
void CPlayerAI2::GetActionResult(BTL_CHARA_INFO* actor) {
    ActAna.StartAI();
    ActAna.StartOrder(*m_pMonsterAI);
    ActAna.GetOrderAI(order_info, actor);
    ActAna.ActionAnalyze(ActRslt, order_info, etc_rslt);
    ActAna.EndOrder();
    ActAna.EndAI();
}

// `offered` indexes `m_nowflow_action_list`, from which the action and item ids are copied into
// each candidate. A return of 0 makes the caller pass over the action.
int CPlayerAI2::GatherTargets(const ACTION_DATA& d, int offered, std::span<KX_AI_THINK_PARAM> candidates) {
    const Reach reach(d);
    int count = 0;
    int steps = 0;
    for (ACTION_CHAR_LIST* n = m_action_char_list; n && steps < kLongestFlowWalk; ++steps) {
        // Taken from the node just before, so one candidate per group relies on the members of a
        // group standing next to each other: groups 1, 1, 2 give two candidates.
        const int previous_group = n->pCharInfo ? static_cast<int>(n->pCharInfo->group_id) : -1;
        n = n->nextQueue;
        if (!n || n->priorityQueue == kSideOrderTail || !n->pCharInfo) break;
        const BTL_CHARA_INFO& c = *n->pCharInfo;
        if (reach.one_per_group && static_cast<int>(c.group_id) == previous_group) continue;
        if (reach.omit_self && c.scene_id == pActCharInfo->scene_id) continue;
        bool qualifies = false;
        switch (d.direction) {
            case TARGET_DIR::ENEMY: qualifies = c.IsSide() == 1 && kx_monster_ai::_g_getCurrentHP(&c) > 0; break;
            // There is no HP test on the party's side, so fallen members remain possible targets,
            // as an action that revives needs.
            case TARGET_DIR::SIDE: qualifies = c.IsSide() != 1; break;
            case TARGET_DIR::BOTH: qualifies = true; break;
            case TARGET_DIR::ME: qualifies = c.scene_id == pActCharInfo->scene_id; break;
            default: break;
        }
        if (!qualifies) continue;
        // The caller's array sets the limit; further targets are left out.
        if (count >= static_cast<int>(candidates.size())) break;
        KX_AI_THINK_PARAM& candidate = candidates[static_cast<size_t>(count++)];
        candidate.Init();
        candidate.action_id = static_cast<ACTION_LIST_E>(m_nowflow_action_list.action_id[static_cast<size_t>(offered)]);
        candidate.scene_id = c.scene_id;
        candidate.target_group_id = c.group_id;
        candidate.target_group_list_id = c.group_list_id;
        candidate.pTarCharInfo = n;
        candidate.use_item_id = m_nowflow_action_list.use_item_no[static_cast<size_t>(offered)];
        candidate.use_have_item_id = m_nowflow_action_list.use_have_item_no[static_cast<size_t>(offered)];
        // The first qualifying character stands for the whole range, so the action is tried once.
        if (reach.single_entry) break;
    }
    return count;
}

// Relies on the `mark` of the list nodes as it stands after the check. A single-target action
// needs the mark on its own target; a wider one needs one marked character within its reach.
bool CPlayerAI2::PassesSecondCheck(const ACTION_DATA& d, KX_AI_THINK_PARAM& candidate) {
    BTL_AI_PARAM& p = pActCharInfo->ai_params;
    const BTL_AI_PARAM before = p;
    const int checked = m_pMonsterAI->SecondCheck(pActCharInfo, kIntelligenceGod);
    // Restored before the marks are read, so the order set by `OfferActions` is intact for the
    // trial that follows.
    p = before;
    if (!checked) return false;
    if (d.range == TARGET_RANGE::ONE) return candidate.pTarCharInfo && candidate.pTarCharInfo->mark;
    const Reach reach(d);
    int steps = 0;
    for (ACTION_CHAR_LIST* n = m_action_char_list ? m_action_char_list->nextQueue : nullptr;
         n && n->priorityQueue != kSideOrderTail && steps < kLongestFlowWalk; n = n->nextQueue, ++steps) {
        if (!n->mark || !n->pCharInfo) continue;
        // A mark in another group does not help a group action aimed at this one.
        if (reach.one_per_group && n->pCharInfo->group_id != candidate.target_group_id) continue;
        if (reach.omit_self && n->pCharInfo == pActCharInfo) continue;
        return true;
    }
    return false;
}

void CPlayerAI2::OfferActions(PLAYER_AI_TYPE tactic, const CPlayerAIFlow& node, const CPlayerAIAction& select,
                              CCalcStack& stack) {
    // Stands in for a missing action table, because `ListAction` is given a reference.
    static const user_param::KX_AI_PARAM kNoActions{};
    kx_player_ai::ListAction(pActCharInfo, m_nowflow_action_list, p_ai_param ? *p_ai_param : kNoActions, select,
                             tactic);
    const CPlayerAICalc* score = playerai_data::PlayerAIFile().file->GetCalc(node.calc_score);
    BTL_AI_PARAM& p = pActCharInfo->ai_params;
    for (int k = 0; k < m_nowflow_action_list.action_num; ++k) {
        const int action = m_nowflow_action_list.action_id[static_cast<size_t>(k)];
        const ACTION_DATA* d = m_pMonsterAI->getActionDataPtr(action);
        if (!d) {
            Debug::Assert(false);
            continue;
        }
        // Static as well, and set here for each action so that it is current before any of the
        // action's trials is scored.
        CCalcStack::ai_used_mp = pActCharInfo->GetUseMp(d->usedMP);
        std::array<KX_AI_THINK_PARAM, kCandidateMax> candidates;
        const int count = GatherTargets(*d, k, candidates);
        if (count == 0) continue;
        // Every way out of a trial below puts this copy back, so no trial starts from the order of
        // the one before.
        const BTL_AI_PARAM s = p;
        for (int j = 0; j < count; ++j) {
            KX_AI_THINK_PARAM& c = candidates[static_cast<size_t>(j)];
            p.action_id = action;
            p.p_action_data = d;
            p.direction = d->direction;
            p.range = d->range;
            p.target_group_id = c.target_group_id;
            p.target_group_list_id = c.target_group_list_id;
            if (IsHealEffect(d->effectType)) {
                c.heal_dying_chara = d->range != TARGET_RANGE::ONE ||
                                     kx_monster_ai::_g_getCurrentHP(c.pTarCharInfo->pCharInfo) == min_hp;
            }
            if (!PassesSecondCheck(*d, c)) {
                kx_player_ai::AI_PRINTF("act:", action, " target:", static_cast<int>(c.target_group_id), "-",
                                        c.target_group_list_id, " セカンドチェック失敗\n");
                c.fail_second_check = true;
                // The node's action entry decides whether a failed check rules the candidate out.
                // The normal action is exempt and is tried regardless. A candidate that is ruled
                // out keeps score 0 and still reaches `Select`, where 0 cannot beat the initial
                // best score.
                if (select.second_check != 0 && action != CCalcStack::normal_action_id) {
                    kx_player_ai::AI_PRINTF("セカンドチェック失敗につき省略\n");
                    p = s;
                    continue;
                }
            }
            GetActionResult(pActCharInfo);
            if (!score) {
                Debug::Assert(false);
                kx_player_ai::AI_PRINTF("CPlayerAIFileHeader.GetCalc() Error!\n");
                p = s;
                ActAna.ClearResult(ActRslt);
                break;
            }
            ScoreTrial(stack, *score, *d, c);
            p = s;
            // The next trial writes into the same result object, so this one has to be emptied
            // first.
            ActAna.ClearResult(ActRslt);
            kx_player_ai::AI_PRINTF("act:", action, " target:", static_cast<int>(c.target_group_id), "-",
                                    c.target_group_list_id, " score:", c.score, "\n");
        }
        Select(*d, node, std::span(candidates).first(static_cast<size_t>(count)));
    }
}

// Adds up the scores of all results of one trial: an attack on three targets worth 10, 20 and 5
// gives the candidate 35.
void CPlayerAI2::ScoreTrial(CCalcStack& stack, const CPlayerAICalc& score, const ACTION_DATA& d,
                            KX_AI_THINK_PARAM& candidate) {
    // A damage action hits some targets more than once; each target is scored on its first result only.
    std::array<bool, kCandidateMax> seen{};
    bool first = true;
    ActRslt.GetStart();
    while (const brsCAction* r = ActRslt.Get()) {
        const int offset = r->GetTargetGroupOffset();
        // An offset outside the array cannot be remembered, so such results are all scored.
        const bool tracked = engine::HasIndex(seen, offset);
        if (d.effectType == ACTION_EFFECT_E::DAMAGE && tracked && seen[static_cast<size_t>(offset)]) {
            kx_player_ai::AI_PRINTF("重複");
            continue;
        }
        if (tracked) seen[static_cast<size_t>(offset)] = true;
        const float add = CalcScoreInternal_TOUCH(stack, score, candidate, *r);
        if (add != 0.0f) candidate.score += add;
        // `dmg` comes from the first result or not at all: if that one carries no damage, a later
        // one does not fill it in.
        if (first) {
            first = false;
            if (const brsCDamage* damage = r->GetDamageResult()) {
                int value = damage->GetResultValue();
                // The normal attack counts for at least 1, so that `Select` sees a target with 1
                // HP as one it can fell.
                if (value <= 1 && candidate.action_id == CCalcStack::normal_action_id) {
                    value = 1;
                } else if (value <= 1 && candidate.action_id == A::METAL_GIRI) {
                    const BTL_CHARA_INFO* target = kx_battle::btlChrMan().GetCharaInfoPtrScene(r->GetTargetInfoID());
                    // On a metal monster an averaged 0 or 1 is raised to 2, which places this
                    // action above the normal attack's floor of 1. Against others the value stays
                    // as it is.
                    if (target && IsMetalMonster(target->unit_id)) value = 2;
                }
                candidate.dmg = value;
            }
        }
    }
    ActRslt.GetEnd();
}

// The score has to be strictly above both the best so far and the node's `allow_score`, so on a
// tie the earlier candidate stays.
void CPlayerAI2::Select(const ACTION_DATA& d, const CPlayerAIFlow& node, std::span<KX_AI_THINK_PARAM> candidates) {
    const float allow = static_cast<float>(node.allow_score);
    if (!Reach(d).special) {
        for (const KX_AI_THINK_PARAM& c : candidates) {
            if (c.score > best_act.score && c.score > allow) best_act = c;
        }
        return;
    }
    // A single blow of the special kind goes where it can fell something, then to the weakest that it cannot.
    size_t best = 0;
    for (size_t j = 0; j < candidates.size(); ++j) {
        KX_AI_THINK_PARAM& c = candidates[j];
        const BTL_CHARA_INFO* t = c.pTarCharInfo ? c.pTarCharInfo->pCharInfo : nullptr;
        const int hp = t ? t->GetHp() : 0;
        if (!c.fail_second_check) c.select_priority += kPassedSecondCheck;
        if (t && !t->CheckState(ai_param::BTL_STATUS_PARALYSIS)) c.select_priority += kNotParalysed;
        if (t && !t->CheckState(ai_param::BTL_STATUS_CONFUSE)) c.select_priority += kNotConfused;
        // Equality counts as felling: 40 damage on 40 HP earns the flag. Among targets that would
        // fall, the larger damage ranks higher.
        const bool fells = hp <= c.dmg;
        if (fells) c.select_priority += kFells;
        c.select_priority += fells ? c.dmg : c.dmg - hp + kUnfelledBase;
        // A strict comparison, so the earlier of two equal targets is kept.
        if (j > 0 && c.select_priority > candidates[best].select_priority) best = j;
    }
    // The ranking settles the target and the score then settles whether the action wins; if this
    // one falls short, no other target of the action is tried. At least one candidate is needed,
    // which `OfferActions` ensures.
    const KX_AI_THINK_PARAM& chosen = candidates[best];
    if (chosen.score > best_act.score && chosen.score > allow) best_act = chosen;
}

// Leaves the action unset unless all conditions hold: the life-first tactic, less than half HP, no
// usable heal, no useful revival, and a lucky draw.
const KX_AI_THINK_PARAM& CPlayerAI2::CalcReserveAct(BTL_CHARA_INFO* actor) {
    const BTL_AI_PARAM saved = actor->ai_params;
    best_act.Init();
    if (actor->ai_params.playerAIType == PLAYER_AI_TYPE::LIFE) {
        const float rate = static_cast<float>(kx_monster_ai::_g_getCurrentHP(actor)) /
                           static_cast<float>(kx_monster_ai::_g_getMaxHP(actor));
        if (rate < 0.5f && !kx_player_ai::CanUseHeal(actor, p_ai_param, true)) {
            // Being able to revive matters here just when somebody is down; with the whole party
            // alive it does not prevent guarding.
            const bool may_revive = kx_player_ai::CanUseRevive(actor, p_ai_param, true) &&
                                    kx_player_ai::GetAlivePartyCharaNum() < kx_player_ai::GetPartyCharaNum();
            if (!may_revive) {
                // Below a tenth of its HP a member guards one time in ten; otherwise almost never.
                const float threshold = rate < 0.1f ? 0.1f : 0.0f;
                if (!(kx_player_ai::s_AIRnd().fGet() > threshold)) {
                    // Takes the stronger claim first: GUARD_3 when the member can use it, plain
                    // GUARD otherwise.
                    best_act.action_id =
                        kx_player_ai::CanUseAction(actor, A::GUARD_3, p_ai_param, true) ? A::GUARD_3 : A::GUARD;
                    best_act.target_group_id = actor->group_id;
                    best_act.target_group_list_id = actor->group_list_id;
                }
            }
        }
    }
    actor->ai_params = saved;
    return best_act;
}

// Walks from the head itself, so a node without a character is passed over and does not end the
// count.
int CPlayerAI2::GetNotStatusNumInGroup(int64_t mask) const {
    int count = 0;
    int steps = 0;
    for (const ACTION_CHAR_LIST* n = m_action_char_list; n && steps < kLongestFlowWalk; n = n->nextQueue, ++steps) {
        if (n->pCharInfo && n->pCharInfo->IsSide() == 1 && !n->pCharInfo->CheckState(mask)) ++count;
    }
    return count;
}

}  // namespace kx
