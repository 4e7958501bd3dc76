#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "battle/action/result/brs_results.hpp"
#include "battle/ai/action_list.hpp"
#include "port/list.hpp"
#include "port/mg_memory.hpp"

namespace kx {

/// A snapshot of a unit's values, taken before and after an action.
class brsCTargetInfo : public CppClass {
public:
    int GetHP() const { return m_HP; }
    int GetMaxHP() const { return m_MaxHP; }
    int GetMaxHPOrg() const { return m_MaxHPOrg; }
    int GetMP() const { return m_MP; }
    int GetMaxMP() const { return m_MaxMP; }
    int GetMaxMPOrg() const { return m_MaxMPOrg; }
    int64_t GetStatus() const { return m_Status; }
    int GetDefensePts() const { return m_DefPts; }
    int GetAgilityPts() const { return m_AgiPts; }
    int GetAgiPtsOrg() const { return m_AgiPtsOrg; }
    int GetStrPts() const { return m_StrPts; }
    int GetStrPtsOrg() const { return m_StrPtsOrg; }
    int GetStaPts() const { return m_StaPts; }
    int GetStaPtsOrg() const { return m_StaPtsOrg; }
    int GetWisPts() const { return m_WisPts; }
    int GetWisPtsOrg() const { return m_WisPtsOrg; }
    int GetTame() const { return m_Tame; }
    bool IsDead() const { return m_IsDead; }
    int GetActionCnt() const { return m_ActionCnt; }
    int GetActionCntMax() const { return m_ActionCntMax; }

    void SetHP(int hp, int max_hp) {
        m_HP = hp;
        m_MaxHP = max_hp;
    }
    void SetMP(int mp, int max_mp) {
        m_MP = mp;
        m_MaxMP = max_mp;
    }
    void SetMaxHPOrg(int v) { m_MaxHPOrg = v; }
    void SetMaxMPOrg(int v) { m_MaxMPOrg = v; }
    void SetTame(int v) { m_Tame = v; }
    void SetStatus(int64_t bits) { m_Status = bits; }
    void SetDefPts(int v) { m_DefPts = v; }
    void SetAgiPtsOrg(int v) { m_AgiPtsOrg = v; }
    void SetAgiPts(int v) { m_AgiPts = v; }
    void SetStrPtsOrg(int v) { m_StrPtsOrg = v; }
    void SetStrPts(int v) { m_StrPts = v; }
    void SetStaPtsOrg(int v) { m_StaPtsOrg = v; }
    void SetStaPts(int v) { m_StaPts = v; }
    void SetWisPtsOrg(int v) { m_WisPtsOrg = v; }
    void SetWisPts(int v) { m_WisPts = v; }
    void SetActionCnt(int count, int max) {
        m_ActionCnt = count;
        m_ActionCntMax = max;
    }
    /// There is no way back.
    void Dead() { m_IsDead = true; }

    /// The sub-status of the kind that the status's record names; kind 0 for a status without a record.
    ACTION_SUBSTATUS_E GetSubStatus(int status_id) const;
    void SetSubStatus(int status_id, ACTION_SUBSTATUS_E value);

    /// Sub-statuses and action counts take no part.
    bool operator==(const brsCTargetInfo& other) const;
    bool op_Equality(const brsCTargetInfo& other) const { return *this == other; }
    bool op_Inequality(const brsCTargetInfo& other) const { return !(*this == other); }

    int32_t m_HP = 0, m_MaxHPOrg = 0, m_MaxHP = 0;
    int32_t m_MP = 0, m_MaxMPOrg = 0, m_MaxMP = 0;
    int64_t m_Status = 0;
    /// By sub-status kind.
    std::array<ACTION_SUBSTATUS_E, ACTION_SUBSTATUSTYPE_E::COUNT_C> m_SubStatus{};
    int32_t m_DefPts = 0;
    int32_t m_AgiPtsOrg = 0, m_AgiPts = 0, m_WisPtsOrg = 0, m_WisPts = 0;
    int32_t m_StrPtsOrg = 0, m_StrPts = 0, m_StaPtsOrg = 0, m_StaPts = 0;
    int32_t m_Tame = 0;
    bool m_IsDead = false;
    int32_t m_ActionCnt = 0, m_ActionCntMax = 0;
};

/// One result of an action on one target: who acted on whom, the target before and after, and the typed result.
class brsCAction : public CppClass {
public:
    brsCAction() = default;
    brsCAction(const brsCAction&) = delete;
    brsCAction& operator=(const brsCAction&) = delete;

    ACTION_LIST_E GetActionID() const { return m_act_id; }
    int GetActionCallCnt() const { return m_act_call; }
    void SetActId_CallNum(ACTION_LIST_E id, int call) {
        m_act_id = id;
        m_act_call = call;
    }
    int GetActorInfoID() const { return m_act_info_id; }
    int GetTargetInfoID() const { return m_tgt_info_id; }
    void SetInfoID(int actor, int target) {
        m_act_info_id = actor;
        m_tgt_info_id = target;
    }
    int GetActorUnitID() const { return m_act_unit_id; }
    int GetTargetUnitID() const { return m_tgt_unit_id; }
    void SetUnitID(int actor, int target) {
        m_act_unit_id = actor;
        m_tgt_unit_id = target;
    }
    int GetTargetGroupNum() const { return m_TargetGroupNum; }
    int GetTargetGroupOffset() const { return m_TargetGroupOffset; }
    void SetTargetGroupNum(int num, int offset) {
        m_TargetGroupNum = num;
        m_TargetGroupOffset = offset;
    }
    int GetGroupActNum() const { return m_GroupActNum; }
    int GetGroupActCnt() const { return m_GroupActCnt; }
    void SetGroupActNum(int num, int count) {
        m_GroupActNum = num;
        m_GroupActCnt = count;
    }
    bool GetCounterFlag() const { return m_CounterFlag; }
    void SetCounterFlag(bool flag) { m_CounterFlag = flag; }
    bool GetSpellReflect() const { return m_SpellReflect; }
    void SetSpellRelect(bool flag) { m_SpellReflect = flag; }
    bool IsEffectiveAction() const { return m_EffectiveFlag; }
    int GetCntActorInfoID() const { return m_CntActorInfoID; }
    void SetCntActorInfoID(int id) { m_CntActorInfoID = id; }
    int GetCntActorUnitID() const { return m_CntActorUnitID; }
    void SetCntActorUnitID(int id) { m_CntActorUnitID = id; }
    brsCTargetInfo* GetCntActorInfo() const { return m_CntActorInfo; }
    /// The analysis points it at this record's own after-snapshot.
    void SetCntActorInfo(brsCTargetInfo* info) { m_CntActorInfo = info; }
    brsCTargetInfo& GetBeforeInfo() { return m_BeforeInfo; }
    brsCTargetInfo& GetAfterInfo() { return m_AfterInfo; }
    brsCTargetInfo& GetActorInfo() { return m_ActorInfo; }
    const brsCTargetInfo& GetBeforeInfo() const { return m_BeforeInfo; }
    const brsCTargetInfo& GetAfterInfo() const { return m_AfterInfo; }
    const brsCTargetInfo& GetActorInfo() const { return m_ActorInfo; }
    THREATEN GetOdokasuReaction() const { return m_threaten; }
    void SetOdokasuReaction(THREATEN reaction) { m_threaten = reaction; }
    int GetTeamTechNum() const { return m_TeamTechNum; }
    int GetTeamTechCnt() const { return m_TeamTechCnt; }
    /// Member index first, then the number of members.
    void SetTeamTechInfo(int count, int num) {
        m_TeamTechCnt = count;
        m_TeamTechNum = num;
    }
    int GetCauseItemNo() const { return m_cause_itemno; }
    void SetCauseItemNo(int item) { m_cause_itemno = item; }

    /// The kind of the typed result; 0 without one.
    int GetActType() const { return m_result ? m_result->GetType() : brsACT_NOT; }
    brsCBase* GetResult() const { return m_result.get(); }
    /// Makes the typed result of a kind, in place of an earlier one. Kinds without a class (0, 1, 4, 8 and any
    /// unknown value) change nothing. The stack plays no part.
    void InitData(int type, mgCStack* stack = nullptr);

    // Typed views: null unless the result is of that kind.
    brsCDamage* GetDamageResult() const;
    brsCHeal* GetHealResult() const;
    brsCMpDamage* GetMpDamageResult() const;
    brsCMpHeal* GetMpHealResult() const;
    brsCTame* GetTameResult() const;
    /// Any record of the status family.
    brsCStatus* GetStatusResult() const;
    brsCStatusOnOff* GetStatusOnOffResult() const;
    brsCEtc* GetEtcResult() const;
    brsCDeath* GetDeathResult() const;
    brsCRevival* GetRevivalResult() const;
    /// Also a call-friend record.
    brsCCallFamily* GetCallFamilyResult() const;
    brsCCallFriend* GetCallFriendResult() const;
    brsCMetamorphose* GetMetamorphoseResult() const;
    brsCFailed* GetFailedResult() const;
    brsCNoAction* GetNoActionResult() const;
    brsCNG* GetNGResult() const;
    brsCEscape* GetEscapeResult() const;
    brsCSteal* GetStealResult() const;
    brsCParamUp* GetParamUpResult() const;

    /// Whether the action changed the target: the before and after snapshots differ.
    bool CheckEffective();

    ACTION_LIST_E m_act_id = ACTION_LIST_E::NULL_;
    /// The running count of records that one action made for one target.
    int32_t m_act_call = 0;
    int32_t m_act_info_id = -1, m_tgt_info_id = -1;  // scene ids
    int32_t m_act_unit_id = -1, m_tgt_unit_id = -1;
    int32_t m_TargetGroupNum = 0, m_TargetGroupOffset = 0;
    int32_t m_GroupActNum = 0, m_GroupActCnt = 0;
    bool m_CounterFlag = false;  // a counter or added effect of another unit's action
    bool m_SpellReflect = false;
    bool m_EffectiveFlag = false;
    int32_t m_CntActorInfoID = -1, m_CntActorUnitID = -1;
    brsCTargetInfo m_BeforeInfo, m_AfterInfo, m_ActorInfo;
    brsCTargetInfo* m_CntActorInfo = nullptr;
    THREATEN m_threaten = THREATEN::NONE;
    int32_t m_TeamTechNum = 0, m_TeamTechCnt = 0;
    std::unique_ptr<brsCBase> m_result;
    int32_t m_cause_itemno = -1;
};

/// The results of one turn in their order of creation, with one reading cursor: `GetStart`, `Get` until null,
/// `GetEnd`.
class brsCActionResult : public CppClass {
public:
    /// A new record at the end; clears the cursor.
    brsCAction& NewAction();
    /// Puts the cursor on the first record, but only while it is clear.
    void GetStart() { m_ActionList.GetStart(); }
    /// The record under the cursor, which moves on; null when the cursor is clear.
    brsCAction* Get() { return m_ActionList.Get().get(); }
    /// One record back; from past the end to the last record; the first record stays.
    void Back() { m_ActionList.Back(); }
    void GetEnd() { m_ActionList.GetEnd(); }
    int GetNum() const { return m_ActionList.GetNum(); }
    void Reset() { m_ActionList.AllRemove(); }
    /// A debug dump of the turn, which goes nowhere. Leaves the cursor clear.
    void PrintResult();

    CListMan<brsCAction> m_ActionList;
};

}  // namespace kx
