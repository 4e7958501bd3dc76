#pragma once

#include <cstdint>
#include <span>

#include "battle/ai/btl_ai_param.hpp"
#include "port/cpp_class.hpp"

namespace kx {

struct BTL_CHARA_INFO;
struct CALL_UNIT_INFO;

/// The handle through which the action analysis and the action scripts read and change one combatant. Every
/// operation works on an empty handle too and then answers a fixed neutral value, so that scripts need not test
/// for missing targets. The handle owns nothing: the records live in the combatant slots.
class BTL_TARGET_INFO : public CppClass {
public:
    BTL_TARGET_INFO() = default;
    explicit BTL_TARGET_INFO(BTL_CHARA_INFO* record) : m_pCharaInfo(record) {}

    void SetCharaInfo(BTL_CHARA_INFO* record) { m_pCharaInfo = record; }
    BTL_CHARA_INFO* GetCharaInfo() const { return m_pCharaInfo; }
    bool IsValidData() const { return m_pCharaInfo != nullptr; }
    friend bool operator==(const BTL_TARGET_INFO& a, const BTL_TARGET_INFO& b) {
        return a.m_pCharaInfo == b.m_pCharaInfo;
    }

    // Identity and side. An empty handle is on the monster side, but on neither side by `IsSide`.
    int GetUnitID() const;
    int GetInfoID() const;
    int GetGroupID() const;
    int GetGroupListID() const;
    bool IsPlayerSide() const;
    bool IsPlayer() const;
    bool IsMonsterSide() const;
    /// 1 for the monster groups, 0 for the others, -1 for an empty handle.
    int IsSide() const;
    bool IsStandby() const;

    // Values.
    int GetNowLevel() const;
    int GetHP(int& max_hp) const;
    int GetHP() const;
    int GetMaxHP() const;
    int GetMaxHPOrg() const;
    int GetMP(int& max_mp) const;
    int GetMP() const;
    int GetMaxMP() const;
    int GetMaxMPOrg() const;
    bool IsDead() const;
    int GetNowAttackPts() const;
    int GetNowDefensePts() const;
    int GetStrengthPtsOrg() const;
    int GetNowStrengthPts() const;
    int GetStaminaPtsOrg() const;
    int GetNowStaminaPts() const;
    int GetWisdomPtsOrg() const;
    int GetNowWisdomPts() const;
    int GetAgilityPtsOrg() const;
    int GetNowAgilityPts() const;
    int GetSpellDefense(int spell_kind) const;
    int GetEquipItemNo(int place) const;
    int GetUseItemNo(int& who, int& pos) const;
    int GetGuardActID() const;
    int GetActionCnt() const;
    int GetActionCntMax() const;
    THREATEN GetOdokasuReaction() const;
    bool IsExtendedRangeOfAttack() const;
    bool CheckRace(uint32_t race) const;
    int GetTameDefense() const;
    float GetSkillKaishinProb() const;
    float GetSkillMikawashiProb(const BTL_TARGET_INFO& actor) const;
    bool AlreadyStealItem() const;

    // Status and tension.
    int64_t GetStatus() const;
    bool CheckStatus(int64_t status_bit) const;
    int GetSubStatus(int status_id) const;
    void StatusOn(int64_t bits);
    void StatusOff(int64_t bits);
    void SetStatus(int64_t word);
    /// Iron hide, paralysis, sleep, a skipped turn or frost; death alone does not count.
    bool CantMoveStatus() const;
    bool TameOkStatus() const;
    void SetBattleFlag(uint32_t flag);
    int GetTameLevel() const;
    int GetEffectiveTameLevel() const;
    int GetEffectiveTameLevel(int level) const;
    int GetTensionLevel() const;
    int GetTensionLevel(int level) const;
    int GetTensionVolume() const;
    int GetTensionVolume(int level) const;
    int GetTameMax() const;
    /// Returns the new level; `change` is new minus old.
    int AddTame(int add, int& change);
    /// Only the counts move; returns the level.
    int AddTameFailed(int add);
    void ResetTameLevel();
    void SetTameHit(int unit_id, int tame_level);

    // Changes.
    int AddHp(int dmg, int& add_rslt);
    int AddMp(int dmg, int& add_rslt);
    bool CheckUseMP(int use_mp) const;
    int GetUseMP(int use_mp) const;
    int UseMP(int use_mp);
    int UpDefense(int percent);
    int DownDefense(int percent);
    int RecoverDefense();
    int UpAgility(int percent);
    int DownAgility(int percent);
    int RecoverAgility();
    int ParamUpStrength(int& add);
    int ParamUpAgility(int& add);
    int ParamUpStamina(int& add);
    int ParamUpWisdom(int& add);
    int ParamUpMaxHP(int& add);
    int ParamUpMaxMP(int& add);
    void Die(int cause_act_id, const BTL_TARGET_INFO& caused_by);
    void Escape(int cause_act_id, const BTL_TARGET_INFO& caused_by);
    void Revive(float hp_rate);
    void StealItem();
    int CallFamily(int action_id, CALL_UNIT_INFO& info);
    int CallFriend(int action_id, std::span<CALL_UNIT_INFO> list);
    /// 1 on success; a failure leaves the new unit in place.
    int Metamorphose(int new_unit_id, int action_id, int& pattern, int& joined_chara_count,
                     std::span<BTL_CHARA_INFO*> joined_chara_info, int joined_chara_max);

protected:
    BTL_CHARA_INFO* m_pCharaInfo = nullptr;
};

/// The handle of the combatant whose turn it is, and whether that turn may call the monster team.
class BTL_ORDER_INFO : public BTL_TARGET_INFO {
public:
    BTL_ORDER_INFO() = default;

    BTL_AI_PARAM* GetAIParam() const;
    int GetActionID(BTL_END_STAT& end_stat) const;
    bool CallTeamOK() const { return m_TeamCallOK; }
    void SetCallTeamOK(bool ok) { m_TeamCallOK = ok; }
    int GetCallTeamID() const { return m_CallTeamID; }
    void SetCallTeamID(int id) { m_CallTeamID = id; }

    bool m_TeamCallOK = false;
    int32_t m_CallTeamID = 0;  // 0 or 1
};

/// The counters of one hit of an action that the analysis and the scripts share.
class BTL_EXTRA_INFO : public CppClass {
public:
    void InitStealInfo() {
        m_StealItemNo = 0;
        m_StealTargetUid = -1;
        m_StealGold = 0;
    }
    /// A counter-attack on one target.
    void CreateCounterInfo() {
        m_CounterFlag = true;
        m_GroupNum = 1;
        m_GroupOffset = 0;
        m_GroupActNum = 1;
        m_GroupActCnt = 0;
    }

    void SetGroupNum(int total_num) { m_GroupNum = total_num; }
    void SetGroupOffset(int ofs) { m_GroupOffset = ofs; }
    void SetGroupActNum(int num) { m_GroupActNum = num; }
    void SetGroupActCnt(int cnt) { m_GroupActCnt = cnt; }
    int GetTargetGroupNum() const { return m_GroupNum; }
    int GetTargetGroupOffset() const { return m_GroupOffset; }
    int GetGroupActNum() const { return m_GroupActNum; }
    int GetGroupActCnt() const { return m_GroupActCnt; }
    bool IsFirstAction() const { return m_GroupActCnt == 0; }
    bool IsFirstTarget() const { return m_GroupActCnt == 0; }
    bool IsLastTarget() const { return m_GroupActNum == m_GroupActCnt + 1; }

    void SetTeamTechInfo(int cnt, int num) {
        m_TeamTechCnt = cnt;
        m_TeamTechNum = num;
    }
    int GetTeamTechNum() const { return m_TeamTechNum; }
    int GetTeamTechCnt() const { return m_TeamTechCnt; }
    bool IsFirstTechAct() const { return m_TeamTechNum != 0 && m_TeamTechCnt == 0; }
    bool IsLastTechAct() const { return m_TeamTechNum != 0 && m_TeamTechNum == m_TeamTechCnt + 1; }

    void SetCounterFlag(bool flag) { m_CounterFlag = flag; }
    bool GetCounterFlag() const { return m_CounterFlag; }
    void SetCounterActorID(int id) { m_CounterActorID = id; }
    int GetCounterActorID() const { return m_CounterActorID; }
    void SetCounterActorUnitID(int id) { m_CounterActorUnitID = id; }
    int GetCounterActorUnitID() const { return m_CounterActorUnitID; }
    void SetCounterActorInfo(const BTL_TARGET_INFO& info) { m_CounterActorInfo = info; }
    const BTL_TARGET_INFO& GetCounterActorInfo() const { return m_CounterActorInfo; }

    void SetSpellReflect(bool flag) { m_SpellReflect = flag; }
    bool GetSpellReflect() const { return m_SpellReflect; }

    void SetEffectiveCnt(int cnt) { m_EffectiveCnt = cnt; }
    void AddEffectiveCnt(int add) { m_EffectiveCnt += add; }
    int GetEffectiveActionCnt() const { return m_EffectiveCnt; }
    bool IsEffectiveAction() const { return m_EffectiveCnt > 0; }

    void SetUsedMP(int mp) { m_UsedMp = mp; }
    int GetUsedMP() const { return m_UsedMp; }
    void SetOdokasuReaction(THREATEN reaction) { m_threaten = reaction; }
    THREATEN GetOdokasuReaction() const { return m_threaten; }

    void StealItemNo(int no, int t_uid) {
        m_StealItemNo = no;
        m_StealTargetUid = t_uid;
    }
    int GetStealItemNo(int& t_uid) const { return t_uid = m_StealTargetUid, m_StealItemNo; }
    void StealGold(int gold) { m_StealGold = gold; }
    int GetStealGold() const { return m_StealGold; }

    void SetEquipItemNo(int no) { m_EquipItemNo = no; }
    void ResetEquipItemNo() { m_EquipItemNo = -1; }
    int GetEquipItemNo() const { return m_EquipItemNo; }
    void SetKaishinFlag(bool flag) { m_KaishinFlag = flag; }
    bool GetKaishinFlag() const { return m_KaishinFlag; }

    int32_t m_GroupNum = 1;
    int32_t m_GroupOffset = 0;
    int32_t m_GroupActNum = 1;
    int32_t m_GroupActCnt = 0;
    bool m_CounterFlag = false;
    bool m_SpellReflect = false;
    int32_t m_CounterActorID = -1;
    int32_t m_CounterActorUnitID = 0;
    BTL_TARGET_INFO m_CounterActorInfo;
    int32_t m_EffectiveCnt = 0;
    int32_t m_UsedMp = 0;
    THREATEN m_threaten = THREATEN::NONE;
    int32_t m_StealItemNo = 0;
    int32_t m_StealTargetUid = -1;
    int32_t m_StealGold = 0;
    int32_t m_TeamTechNum = 0;
    int32_t m_TeamTechCnt = 0;
    int32_t m_EquipItemNo = -1;
    bool m_KaishinFlag = false;
};

}  // namespace kx
