#pragma once

#include <array>
#include <cstdint>

#include "battle/action/analyze/kx_dat_def.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "port/cpp_class.hpp"

namespace kx {

class BTL_ORDER_INFO;
class CBattleCharaMan;
class CMonsterAI;
class bcalcRand;
class brsCActionResult;
enum class BTL_CHECK_ACTSTS : int32_t;

/// An item that an action consumes: its number, its holder and its place in the holder's list.
struct USE_ITEM {
    int32_t id = -1;
    int32_t who = 0;
    int32_t pos = 0;
};

/// An item stolen by an action, and from whom.
struct GET_ITEM {
    int32_t id = -1;
    int32_t target_unit_id = -1;

    void Clear() { *this = {}; }
};

/// What one analysed action reports to its caller besides its results.
struct ActionEtcResult : CppClass {
    static constexpr int USE_ITEM_MAX = 32;
    static constexpr int GET_ITEM_MAX = 16;

    float m_AddTensionChild = 0.0f;
    int32_t m_AddTensionMother = 0;
    int32_t m_HittedTameLevel = 0;
    /// A party member acted at tension level 4.
    bool m_SuperHighTension = false;
    int32_t m_EffectiveAction = 0;
    /// The actor passed its check and targets were sought.
    bool m_ActionFlag = false;
    BTL_CHECK_ACTSTS m_ActorStatus{};
    BTL_END_STAT m_ActorEndState = BTL_END_STAT::NONE;
    THREATEN m_OdokasuReaction = THREATEN::NONE;
    int32_t m_UseItemNum = 0;
    std::array<USE_ITEM, USE_ITEM_MAX> m_UseItem{};
    int32_t m_GetItemNum = 0;
    std::array<GET_ITEM, GET_ITEM_MAX> m_GetItem{};
    int32_t m_GetGold = 0;
    bool m_CallTeamSuccess = false;
    kx_dat_def::RESERVED_RESULT_E m_reserved_result = kx_dat_def::RESERVED_RESULT_E::RESERVED_RESULT_UNKNOWN;
    /// The members of a team technique being analysed and the one now analysed; 0 outside one.
    int32_t m_TeamTechNum = 0;
    int32_t m_TeamTechCnt = 0;

    /// Every number, flag and enumeration 0, every booked item -1.
    void Initialize() { *this = ActionEtcResult{}; }
    /// Books an item to consume; dropped once 32 are booked.
    void UseItem(int id, int who, int pos);
    /// Books a stolen item of number 1 or more; dropped once 16 are booked.
    void GetItem(int item_no, int target_unit_id);
    void GetGold(int gold) { m_GetGold += gold; }
};

/// Turns an ordered action into the turn's result records and applies them. The actors come from an order source:
/// the Battle AI's order in battle, the combatant slots for item use in the field, or the full-heal planner.
class CBtlActionAnalyze : public CppClass {
public:
    static constexpr int NO_ERROR = 0;
    static constexpr int LOOP_BREAK = 1;
    static constexpr int NO_RESULT = 2;
    static constexpr int ERR_ILLEGAL_DATA = -1;
    static constexpr int ERR_MEMORY = -2;

    CBtlActionAnalyze() = default;

    // The sources stay the caller's and must outlive the analyser's use of them.
    void SetRand(bcalcRand& rand) { m_pGenRand = &rand; }
    void SetBattleCharaMan(CBattleCharaMan& chr_man) { m_pChrMan = &chr_man; }
    void SetActionParamMan(CMonsterAI& ai) { m_pActionParam = &ai; }

    /// Battle mode: the actors come from the Battle AI's order.
    void StartOrder(CMonsterAI& ai) { w_pAi = &ai; }
    bool IsBattleMode() const { return w_pAi != nullptr; }
    /// Item use in the field: the first combatant with an action left acts.
    void StartUseItem(CBattleCharaMan& chr_man) { w_pUseItem = &chr_man; }
    /// The full heal: the planner's next caster acts.
    void StartMantan(CBattleCharaMan& chr_man) { w_pMantan = &chr_man; }
    /// AI test mode: nothing in the battle changes.
    void StartAI() { m_AiTest = true; }
    /// Binds the order to the next actor; 0 when there is none.
    int GetOrder(BTL_ORDER_INFO& order, int for_team_tech);
    /// Binds the order to a combatant, for a test analysis.
    void GetOrderAI(BTL_ORDER_INFO& order, BTL_CHARA_INFO* chara);
    /// Each clears the three order sources and the AI test mode.
    void EndOrder();
    void EndAI() { EndOrder(); }
    void ClearResult(brsCActionResult& act_rslt);

    /// Analyses the order's action into `act_rslt` and applies it; 0, or a negative error.
    int ActionAnalyze(brsCActionResult& act_rslt, BTL_ORDER_INFO& order, ActionEtcResult& etc);

    CBattleCharaMan* m_pChrMan = nullptr;
    CMonsterAI* m_pActionParam = nullptr;
    bcalcRand* m_pGenRand = nullptr;
    CMonsterAI* w_pAi = nullptr;
    CBattleCharaMan* w_pUseItem = nullptr;
    CBattleCharaMan* w_pMantan = nullptr;
    bool m_AiTest = false;
    int32_t m_ReserveDmgNum = 0;
    float m_ReserveDmgTotal = 0.0f;
};

}  // namespace kx
