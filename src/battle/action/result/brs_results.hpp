#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "battle/ai/action_def.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/ai/call_unit_info.hpp"
#include "port/cpp_class.hpp"

// The typed results of one action on one target. Each class answers `GetType` with its own kind and `Interface` with
// true for its kind and for the families above it: a damage is also a value result, a death also a status result.

namespace kx {

struct BTL_CHARA_INFO;

/// The kinds of result. `brsACT_VALUE` and `brsACT_STATUS` name families; `brsACT_HEAL_FULL` is never made.
enum brsACTION_TYPE : int32_t {
    brsACT_NOT = 0,
    brsACT_VALUE = 1,
    brsACT_DAMAGE = 2,
    brsACT_HEAL = 3,
    brsACT_HEAL_FULL = 4,
    brsACT_MP_DMG = 5,
    brsACT_MP_HEAL = 6,
    brsACT_TAME = 7,
    brsACT_STATUS = 8,
    brsACT_ST_ONOFF = 9,
    brsACT_ETC = 10,
    brsACT_DEATH = 11,
    brsACT_REVIVAL = 12,
    brsACT_CALL_FAMILY = 13,
    brsACT_CALL_FRIEND = 14,
    brsACT_METAMORPHOSE = 15,
    brsACT_FAILED = 16,
    brsACT_NOACTION = 17,
    brsACT_NG = 18,
    brsACT_ESCAPE = 19,
    brsACT_STEAL = 20,
    brsACT_PARAM_UP = 21,
    brsACT_NUM = 22,
};

/// Why an action failed on its target.
enum class BTL_TARGET_STAT : int32_t {
    OK,
    NOT_EXIST,
    DEAD,
    IRONHIDE,
    KABAU_BRUMO,  // Brumo took the blow in the target's place
    SPELLMIRROR,
    MIKAWASHI,  // sidestepped
    MISS,
    JUDGE,  // the action's judgement script said no
    DARK_BARRIER,
};

/// Why an action could not be made at all.
enum class BTL_CHECK_ACTSTS : int32_t { OK, NGMP, HUSH, NOT_SPELL_EFFECTIVE, NOT_CALLTEAM, ODORIHUJI };

/// How a result changed the top tension level (4).
enum class SUPER_HIGH_TENSION : int32_t { NONE, ON, ALREADY, OFF };

/// Bits: what a metamorphosis does besides changing the unit.
enum MET_PAT : int32_t {
    MET_PAT_UNKNOWN = 0,
    MET_PAT_SILENT = 1,
    MET_PAT_CHANGE_POWER = 2,
    MET_PAT_RESET_STATUS = 4,
    MET_PAT_CONTINUE_ACTION = 8,
    MET_PAT_ONCE_MORE_ACTION = 16,
    MET_PAT_RECOVER_HPMP = 32,
};

/// No result; the base of all of them.
class brsCBase : public CppClass {
public:
    virtual ~brsCBase() = default;
    virtual int GetType() const { return brsACT_NOT; }
    virtual bool Interface(int type) const { return type == brsACT_NOT; }
};

/// An amount: damage, healing, an MP change or a tension change.
class brsCValue : public brsCBase {
public:
    int GetType() const override { return brsACT_VALUE; }
    bool Interface(int type) const override { return type == brsACT_VALUE || brsCBase::Interface(type); }

    int GetValue() const { return m_Value; }
    int GetOrignValue() const { return m_Value; }
    int GetResultValue() const { return m_ValueResult; }
    /// Sets both the computed and the applied amount.
    void SetOriginValue(int value) { m_Value = m_ValueResult = value; }
    void SetResultValue(int value) { m_ValueResult = value; }

    /// As the analysis computed it.
    int32_t m_Value = 0;
    /// As it was applied to the target.
    int32_t m_ValueResult = 0;
};

class brsCDamage : public brsCValue {
public:
    int GetType() const override { return brsACT_DAMAGE; }
    bool Interface(int type) const override { return type == brsACT_DAMAGE || brsCValue::Interface(type); }

    void SetKaishinFlag(bool flag) { m_kaishin = flag; }
    bool GetKaishinFlag() const { return m_kaishin; }
    void SetRecoverSleep(bool flag) { m_recover_sleep = flag; }
    bool IsRecoverSleep() const { return m_recover_sleep; }
    void SetClrStatus(int64_t bits) { m_clr_status = bits; }
    int64_t GetClrStatus() const { return m_clr_status; }
    void SetDmgReflect(bool flag) { m_reflect = flag; }
    bool IsDmgReflect() const { return m_reflect; }
    void SetReserveDmg(bool flag) { m_ReserveDmg = flag; }
    bool IsReserveDmg() const { return m_ReserveDmg; }

    bool m_kaishin = false;        // critical hit
    bool m_recover_sleep = false;  // the hit woke the target
    bool m_reflect = false;
    bool m_ReserveDmg = false;  // held back and applied later in the turn
    int64_t m_clr_status = 0;   // status bits that the hit cleared
};

class brsCHeal : public brsCValue {
public:
    int GetType() const override { return brsACT_HEAL; }
    bool Interface(int type) const override { return type == brsACT_HEAL || brsCValue::Interface(type); }
};

class brsCMpDamage : public brsCValue {
public:
    int GetType() const override { return brsACT_MP_DMG; }
    bool Interface(int type) const override { return type == brsACT_MP_DMG || brsCValue::Interface(type); }
};

class brsCMpHeal : public brsCValue {
public:
    int GetType() const override { return brsACT_MP_HEAL; }
    bool Interface(int type) const override { return type == brsACT_MP_HEAL || brsCValue::Interface(type); }
};

class brsCTame : public brsCValue {
public:
    /// A tension change of this value resets the target's tension to none.
    static constexpr int32_t TAME_RESET = -9999999;

    int GetType() const override { return brsACT_TAME; }
    bool Interface(int type) const override { return type == brsACT_TAME || brsCValue::Interface(type); }

    void SetEffectiveTame(int level) { m_effective_tame = level; }
    int GetEffectiveTame() const { return m_effective_tame; }
    void SetTensionVolume(int volume) { m_tension_vol = volume; }
    int GetTensionVolume() const { return m_tension_vol; }
    void SetSHTensionStatus(SUPER_HIGH_TENSION status) { m_sh_tension_status = status; }
    SUPER_HIGH_TENSION GetSHTensionStatus() const { return m_sh_tension_status; }
    void SetTameFailFlag(bool flag) { m_tame_fail = flag; }
    bool GetTameFailFlag() const { return m_tame_fail; }
    void SetTameStatusFailFlag(bool flag) { m_status_fail = flag; }
    bool GetTameStatusFailFlag() const { return m_status_fail; }

    bool m_tame_fail = false;
    int32_t m_effective_tame = 0;  // level after the result
    bool m_status_fail = false;    // failed because of a status
    int32_t m_tension_vol = 0;     // volume after the result
    SUPER_HIGH_TENSION m_sh_tension_status = SUPER_HIGH_TENSION::NONE;
};

/// A status change and the family of results that change a unit's state.
class brsCStatus : public brsCBase {
public:
    int GetType() const override { return brsACT_STATUS; }
    bool Interface(int type) const override { return type == brsACT_STATUS || brsCBase::Interface(type); }

    void SetEffectInfo(ACTION_EFFECT_E effect, ACTION_SUBEFFECT_E sub_effect) {
        m_effectType = effect;
        m_sub_effect = sub_effect;
    }
    ACTION_EFFECT_E GetEffectType() const { return m_effectType; }
    ACTION_SUBEFFECT_E GetSubEffect() const { return m_sub_effect; }
    void SetResult(bool success, float prob) {
        m_Success = success;
        m_Prob = prob;
    }
    bool Success() const { return m_Success; }
    float GetProb() const { return m_Prob; }
    void SetOnStatus(int64_t bits) { m_StatusOn = bits; }
    int64_t GetStatusOnFlag() const { return m_StatusOn; }
    void SetOffStatus(int64_t bits) { m_StatusOff = bits; }
    int64_t GetStatusOffFlag() const { return m_StatusOff; }
    void SetChgDefPer(int percent) { m_ChgDefPer = percent; }
    int GetChgDefPer() const { return m_ChgDefPer; }
    void SetChgAgiPer(int percent) { m_ChgAgiPer = percent; }
    int GetChgAgiPer() const { return m_ChgAgiPer; }
    void SetChgDef(int points) { m_ChgDef = points; }
    int GetChgDef() const { return m_ChgDef; }
    void SetChgAgi(int points) { m_ChgAgi = points; }
    int GetChgAgi() const { return m_ChgAgi; }

    ACTION_EFFECT_E m_effectType = ACTION_EFFECT_E::NULL_;
    ACTION_SUBEFFECT_E m_sub_effect = ACTION_SUBEFFECT_E::NULL_;
    bool m_Success = false;
    float m_Prob = 0.0f;  // 0 to 1
    // Bit n is status n of `ACTION_STATUS_E`.
    int64_t m_StatusOn = 0;
    int64_t m_StatusOff = 0;
    int32_t m_ChgDefPer = 0, m_ChgAgiPer = 0;  // percent
    int32_t m_ChgDef = 0, m_ChgAgi = 0;        // points
};

class brsCStatusOnOff : public brsCStatus {
public:
    int GetType() const override { return brsACT_ST_ONOFF; }
    bool Interface(int type) const override { return type == brsACT_ST_ONOFF || brsCStatus::Interface(type); }
};

class brsCDeath : public brsCStatus {
public:
    int GetType() const override { return brsACT_DEATH; }
    bool Interface(int type) const override { return type == brsACT_DEATH || brsCStatus::Interface(type); }

    void SetZibakuFlag(bool flag) { m_zibaku = flag; }
    bool GetZibakuFlag() const { return m_zibaku; }

    bool m_zibaku = false;  // the actor destroyed itself
};

class brsCRevival : public brsCStatus {
public:
    int GetType() const override { return brsACT_REVIVAL; }
    bool Interface(int type) const override { return type == brsACT_REVIVAL || brsCStatus::Interface(type); }

    void SetHealHpRate(float rate) { m_HpRate = rate; }
    float GetHealHpRate() const { return m_HpRate; }
    void SetTargetAlive(bool alive) { m_TargetIsAlive = alive; }
    bool TargetIsAlive() const { return m_TargetIsAlive; }

    float m_HpRate = 1.0f;  // share of the maximum HP restored
    bool m_TargetIsAlive = false;
};

class brsCCallFamily : public brsCStatus {
public:
    static constexpr int CALL_SLOTS = 2;
    static constexpr int CALLED_MAX = 8;

    brsCCallFamily();
    int GetType() const override { return brsACT_CALL_FAMILY; }
    bool Interface(int type) const override { return type == brsACT_CALL_FAMILY || brsCStatus::Interface(type); }

    std::array<CALL_UNIT_INFO, CALL_SLOTS>& GetCallUnitInfo() { return m_CallUnitList; }
    /// `slot` is 0 or 1; another throws.
    CALL_UNIT_INFO& GetCallUnitInfo(int slot);
    void SetCallUnitID(int unit_id, int slot) { GetCallUnitInfo(slot).unit_id = unit_id; }
    void SetCallGroupID(GROUP_ID group, int slot) { GetCallUnitInfo(slot).group_id = group; }
    void SetCallNum(int num, int slot) { GetCallUnitInfo(slot).num = num; }
    void SetDenyToCallToFreeGroup(bool deny, int slot) { GetCallUnitInfo(slot).deny_to_call_to_free_group = deny; }
    void SetDenyToCallToUsedGroup(bool deny, int slot) { GetCallUnitInfo(slot).deny_to_call_to_used_group = deny; }

    std::array<CALL_UNIT_INFO, CALL_SLOTS> m_CallUnitList;
};

/// Calls units of another kind.
class brsCCallFriend : public brsCCallFamily {
public:
    int GetType() const override { return brsACT_CALL_FRIEND; }
    bool Interface(int type) const override { return type == brsACT_CALL_FRIEND || brsCCallFamily::Interface(type); }
};

class brsCMetamorphose : public brsCStatus {
public:
    static constexpr int JOINED_CHARA_MAX = 8;

    int GetType() const override { return brsACT_METAMORPHOSE; }
    bool Interface(int type) const override { return type == brsACT_METAMORPHOSE || brsCStatus::Interface(type); }

    void SetNewUnitID(int unit_id) { m_NewUnitID = unit_id; }
    int GetNewUnitID() const { return m_NewUnitID; }
    void SetMetamorphosePattern(int pattern) { m_MetamorphosePattern = pattern; }
    int GetMetamorphosePattern() const { return m_MetamorphosePattern; }
    void SetNoVisual(bool flag) { m_IsNoVisual = flag; }
    bool IsNoVisual() const { return m_IsNoVisual; }
    int GetJoinedCharaCount() const { return m_JoinedCharaCount; }
    const std::vector<BTL_CHARA_INFO*>& GetJoinedCharaInfo() const { return m_JoinedCharaInfo; }
    /// Takes the caller's table in place of the record's own.
    void SetJoinedCharaInfo(int count, std::vector<BTL_CHARA_INFO*> joined) {
        m_JoinedCharaCount = count;
        m_JoinedCharaInfo = std::move(joined);
    }

    int32_t m_NewUnitID = -1;
    int32_t m_MetamorphosePattern = MET_PAT_UNKNOWN;  // `MET_PAT` bits
    bool m_IsNoVisual = false;
    int32_t m_JoinedCharaCount = 0;
    /// The units merged into this one. They live in the combatant slots for the whole game.
    std::vector<BTL_CHARA_INFO*> m_JoinedCharaInfo = std::vector<BTL_CHARA_INFO*>(JOINED_CHARA_MAX);
};

class brsCFailed : public brsCBase {
public:
    int GetType() const override { return brsACT_FAILED; }
    bool Interface(int type) const override { return type == brsACT_FAILED || brsCBase::Interface(type); }

    void SetFailedCause(BTL_TARGET_STAT cause) { m_trget_stat = cause; }
    BTL_TARGET_STAT GetFailedCause() const { return m_trget_stat; }

    BTL_TARGET_STAT m_trget_stat = BTL_TARGET_STAT::OK;
};

class brsCNoAction : public brsCBase {
public:
    int GetType() const override { return brsACT_NOACTION; }
    bool Interface(int type) const override { return type == brsACT_NOACTION || brsCBase::Interface(type); }

    void SetNoActionCause(BTL_END_STAT cause) { m_end_stat = cause; }
    BTL_END_STAT GetNoActionCasue() const { return m_end_stat; }

    BTL_END_STAT m_end_stat = BTL_END_STAT::NONE;
};

class brsCNG : public brsCBase {
public:
    int GetType() const override { return brsACT_NG; }
    bool Interface(int type) const override { return type == brsACT_NG || brsCBase::Interface(type); }

    void SetNGCause(BTL_CHECK_ACTSTS cause) { m_act_stat = cause; }
    BTL_CHECK_ACTSTS GetNGCasue() const { return m_act_stat; }

    BTL_CHECK_ACTSTS m_act_stat = BTL_CHECK_ACTSTS::OK;
};

class brsCEscape : public brsCBase {
public:
    int GetType() const override { return brsACT_ESCAPE; }
    bool Interface(int type) const override { return type == brsACT_ESCAPE || brsCBase::Interface(type); }
};

/// An action that only shows a message or an effect.
class brsCEtc : public brsCBase {
public:
    int GetType() const override { return brsACT_ETC; }
    bool Interface(int type) const override { return type == brsACT_ETC || brsCBase::Interface(type); }
};

class brsCSteal : public brsCBase {
public:
    int GetType() const override { return brsACT_STEAL; }
    bool Interface(int type) const override { return type == brsACT_STEAL || brsCBase::Interface(type); }

    void StealItem(int item_no) { m_item_no = item_no; }
    int GetStealItemNo() const { return m_item_no; }
    void StealGold(int gold) { m_gold = gold; }
    int GetStealGold() const { return m_gold; }
    void SetResult(bool success, float prob) {
        m_Success = success;
        m_Prob = prob;
    }
    bool Success() const { return m_Success; }
    float GetProb() const { return m_Prob; }

    bool m_Success = false;
    float m_Prob = 0.0f;
    int32_t m_item_no = -1;
    int32_t m_gold = 0;
};

/// Raises of the base parameters, as granted and as applied under the caps.
class brsCParamUp : public brsCBase {
public:
    int GetType() const override { return brsACT_PARAM_UP; }
    bool Interface(int type) const override { return type == brsACT_PARAM_UP || brsCBase::Interface(type); }

    int GetStr() const { return m_Str; }
    void SetStr(int v) { m_Str = v; }
    int GetAgi() const { return m_Agi; }
    void SetAgi(int v) { m_Agi = v; }
    int GetSta() const { return m_Sta; }
    void SetSta(int v) { m_Sta = v; }
    int GetWis() const { return m_Wis; }
    void SetWis(int v) { m_Wis = v; }
    int GetMhp() const { return m_Mhp; }
    void SetMhp(int v) { m_Mhp = v; }
    int GetMmp() const { return m_Mmp; }
    void SetMmp(int v) { m_Mmp = v; }
    int GetActualStr() const { return m_ActualStr; }
    void SetActualStr(int v) { m_ActualStr = v; }
    int GetActualAgi() const { return m_ActualAgi; }
    void SetActualAgi(int v) { m_ActualAgi = v; }
    int GetActualSta() const { return m_ActualSta; }
    void SetActualSta(int v) { m_ActualSta = v; }
    int GetActualWis() const { return m_ActualWis; }
    void SetActualWis(int v) { m_ActualWis = v; }
    int GetActualMhp() const { return m_ActualMhp; }
    void SetActualMhp(int v) { m_ActualMhp = v; }
    int GetActualMmp() const { return m_ActualMmp; }
    void SetActualMmp(int v) { m_ActualMmp = v; }

    int32_t m_Str = 0, m_Agi = 0, m_Sta = 0, m_Wis = 0, m_Mhp = 0, m_Mmp = 0;
    int32_t m_ActualStr = 0, m_ActualAgi = 0, m_ActualSta = 0, m_ActualWis = 0, m_ActualMhp = 0, m_ActualMmp = 0;
};

/// Added damage with a status; nothing makes one.
struct BTL_ACT_ADDDMGINFO {
    int16_t dmg = 0;
    int16_t status = 0;
};

}  // namespace kx
