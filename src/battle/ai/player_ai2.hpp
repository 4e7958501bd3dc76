#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/calc/bcalc_rand.hpp"
#include "battle/action/result/brs_action.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/core/battle_def.hpp"
#include "battle/core/chara/btl_target_info.hpp"
#include "port/mg_memory.hpp"
#include "save/party_def.hpp"
#include "save/user_param.hpp"

namespace kx {

class CCalcStack;
class CMonsterAI;
struct CPlayerAICalc;
struct CPlayerAIFlow;
struct CPlayerAIAction;

/// One candidate of the party AI: an action on a target, and its score.
struct KX_AI_THINK_PARAM {
    ACTION_LIST_E action_id = ACTION_LIST_E::NONE;
    GROUP_ID target_group_id = GROUP_ID::HEROES;
    int32_t target_group_list_id = 0;
    int32_t scene_id = -1;
    ACTION_CHAR_LIST* pTarCharInfo = nullptr;
    /// The ranking key of the special-target selection.
    int32_t select_priority = 0;
    /// The trial's damage on the target.
    int32_t dmg = 0;
    int32_t use_item_id = 0;  // 0: no item
    int32_t use_have_item_id = 0;
    float score = 0.0f;
    bool fail_second_check = false;
    bool heal_dying_chara = false;  // set for heals on the weakest member or a group; nothing reads it

    void Init() { *this = {}; }
    // Candidates compare by score only.
    bool operator>(const KX_AI_THINK_PARAM& o) const { return score > o.score; }
    bool operator>=(const KX_AI_THINK_PARAM& o) const { return score >= o.score; }
    bool operator<(const KX_AI_THINK_PARAM& o) const { return score < o.score; }
    bool operator<=(const KX_AI_THINK_PARAM& o) const { return score <= o.score; }
};

/// Up to ten candidates in descending score order. The decision empties it and puts nothing in it.
struct KX_AI_THINK_LIST {
    static constexpr int THINK_RESULT_MAX = 10;

    std::array<KX_AI_THINK_PARAM, THINK_RESULT_MAX> list{};
    int32_t think_list_num = 0;

    void Init() { think_list_num = 0; }
    /// After the last entry that scores at least as well; dropped when that is the tenth.
    void InsertThinkList(const KX_AI_THINK_PARAM& candidate);
    /// At `position`; a full list loses its last entry first.
    void InsertThinkList(const KX_AI_THINK_PARAM& candidate, int position);
};

/// A combatant counted by the decision's census.
struct AI_CHAR_INFO {
    ACTION_CHAR_LIST* pCharList = nullptr;
    BTL_CHARA_INFO* pCharInfo = nullptr;
    int32_t scene_id = 0;
    int32_t same_group_num = 0;
    bool can_action = false;

    void Init() { *this = {}; }
};

/// One decision of a party member under tactics. The member walks its tactic's flow from the party-AI file; every
/// action a node offers is tried on every possible target in a trial of the real battle rules with averaged chances,
/// each trial result is scored, and the best-scoring action and target win. Trials leave the battle as it was.
///
/// Make one per decision: construct, `SetArgs`, then `CalcBestAct2` or `CalcReserveAct`.
class CPlayerAI2 {
public:
    static constexpr int AI_CHARA_NUM = 32;
    /// Candidates gathered for one offered action.
    static constexpr int kCandidateMax = 32;

    CPlayerAI2();
    virtual ~CPlayerAI2() = default;

    /// The acting lists' head and the member's AI action table, which must outlive the decision. Seeds the party AI's
    /// random source from the game's generator.
    void SetArgs(mgCStack* stack, ACTION_CHAR_LIST* head, const user_param::KX_AI_PARAM* ai_table);
    /// The full decision; the best candidate, with action -1 when nothing was chosen.
    const KX_AI_THINK_PARAM& CalcBestAct2(BTL_CHARA_INFO* actor);
    /// A badly hurt member of the life-first tactic who cannot heal may guard instead; action -1 otherwise.
    const KX_AI_THINK_PARAM& CalcReserveAct(BTL_CHARA_INFO* actor);

    void ActFlow(PLAYER_AI_TYPE tactic);
    bool Judge(int calc_id);
    void CalcSituationTurn();
    /// The trial: the analysis of the actor's order in AI mode, with averaged chances, into `ActRslt`. Virtual, so that
    /// a test can stand in for the analysis.
    virtual void GetActionResult(BTL_CHARA_INFO* actor);
    /// Null outside 0 to 31.
    AI_CHAR_INFO* GetAICharInfo(int index);
    /// Whether the member's vote stands for the sceptre of the barrier battle: undecided and alive, or decided on it.
    bool is_pray_skybird_sceptre(int unit_id);
    /// The score that one trial result adds to its candidate.
    float CalcScoreInternal_TOUCH(CCalcStack& stack, const CPlayerAICalc& calc, const KX_AI_THINK_PARAM& candidate,
                                  const brsCAction& result);
    /// Monsters of the acting list without any of the status bits, alive or not.
    int GetNotStatusNumInGroup(int64_t mask) const;

    KX_AI_THINK_PARAM best_act;
    KX_AI_THINK_LIST think_list;
    const user_param::KX_AI_PARAM* p_ai_param = nullptr;
    user_param::KX_AI_PARAM m_nowflow_action_list;
    CBtlActionAnalyze ActAna;
    brsCActionResult ActRslt;
    ActionEtcResult etc_rslt;
    bcalcRandAvg rndavg{0};
    ACTION_CHAR_LIST* m_action_char_list = nullptr;
    ACTION_CHAR_LIST* m_act_char = nullptr;
    BTL_CHARA_INFO* pActCharInfo = nullptr;
    BTL_ORDER_INFO order_info;
    std::array<AI_CHAR_INFO, AI_CHARA_NUM> ai_char_info{};
    int32_t party_num = 0;
    int32_t enemy_num = 0;
    int32_t ai_char_num = 0;
    int32_t actor_no = 0;  // nothing reads it
    int32_t min_hp = 0xFFFF;
    bool is_only_metal = false;  // nothing reads it
    /// The Battle AI whose second checks and action records the decision uses; the battle's own unless a test
    /// stands in for it.
    CMonsterAI* m_pMonsterAI = nullptr;

private:
    void OfferActions(PLAYER_AI_TYPE tactic, const CPlayerAIFlow& node, const CPlayerAIAction& select,
                      CCalcStack& stack);
    /// The candidates of the offered action at `offered` of the node's list; their number.
    int GatherTargets(const ACTION_DATA& d, int offered, std::span<KX_AI_THINK_PARAM> candidates);
    bool PassesSecondCheck(const ACTION_DATA& d, KX_AI_THINK_PARAM& candidate);
    void ScoreTrial(CCalcStack& stack, const CPlayerAICalc& score, const ACTION_DATA& d, KX_AI_THINK_PARAM& candidate);
    void Select(const ACTION_DATA& d, const CPlayerAIFlow& node, std::span<KX_AI_THINK_PARAM> candidates);
};

}  // namespace kx
