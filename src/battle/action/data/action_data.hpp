#pragma once

#include <cstdint>

#include "battle/ai/action_def.hpp"

namespace kx {

/// A handle on one action's record, through which the analysis and the damage code ask about it. It owns nothing:
/// the record belongs to the battle AI's tables. No query is valid before `SetActionData` has found a record.
class CActionData {
public:
    /// Stores the identifier and its record (record 0 for an identifier without one); leaves the handle as it was
    /// while no table is loaded.
    void SetActionData(int action_id);
    int GetActionID() const { return m_ActionID; }
    const ACTION_DATA* GetActionData() const { return m_ActionData; }

    int GetUseMP() const { return m_ActionData->usedMP; }
    int GetMagicSort() const { return m_ActionData->magicSort; }
    int GetModStatusKind() const { return GetMagicSort(); }
    int GetMagicType() const { return m_ActionData->magicType; }
    int GetModStatusType() const { return GetMagicType(); }
    ACTION_DAMAGE_E GetDamageType() const { return m_ActionData->damageType; }
    ACTION_EFFECT_E GetEffectType() const { return m_ActionData->effectType; }
    ACTION_SUBEFFECT_E GetSubEffect() const { return m_ActionData->subEffectType; }
    ACTION_TAME GetTameEffect() const { return m_ActionData->tameEffecive; }
    TARGET_SELECT GetTargetSelectType() const { return m_ActionData->selectType; }
    /// Parameter 0 to 3; -1 for any other number.
    int64_t GetGeneralParameter(int n) const;

    bool IsDamageAction() const { return IsEffect(ACTION_EFFECT_E::DAMAGE); }
    bool IsHealAction() const { return IsEffect(ACTION_EFFECT_E::KAIFUKU) || IsHealFullAction(); }
    bool IsHealFullAction() const { return IsEffect(ACTION_EFFECT_E::ZENKAIFUKU); }
    bool IsMpDamageAction() const { return IsEffect(ACTION_EFFECT_E::MP_SUB); }
    bool IsMpHealAction() const { return IsEffect(ACTION_EFFECT_E::MP_ADD); }
    bool IsDeathAction() const { return IsEffect(ACTION_EFFECT_E::SOKUSHI); }
    bool IsRevivalAction() const { return IsEffect(ACTION_EFFECT_E::FUKKATSU); }
    bool IsCallFamilyAction() const { return IsEffect(ACTION_EFFECT_E::DOUSHU_NAKAMA_YOBI); }
    bool IsCallFriendAction() const { return IsEffect(ACTION_EFFECT_E::ISHU_NAKAMA_YOBI); }
    bool IsMetamorphoseAction() const { return IsEffect(ACTION_EFFECT_E::PARAMETER_HENKA); }
    /// An item whose use has no effect of its own (a seed, for one).
    bool IsSpecialItemAction() const {
        return m_ActionData->actionType == ACTION_TYPE::ITEM && IsEffect(ACTION_EFFECT_E::NULL_);
    }
    bool IsSeedItem() const { return false; }
    bool IsEscapeAction() const;
    bool IsZibakuAction() const;

    bool CheckEffectFlag(uint32_t bits) const { return (m_ActionData->effect_flags & bits) != 0; }
    bool CheckWeaponEffect(uint32_t bits) const { return CheckEffectFlag(bits); }
    bool CheckMiscFlag(uint32_t bits) const { return (m_ActionData->misc_flags & bits) != 0; }
    bool CheckRadiusFlag(ACTION_RADIUS bits) const { return HasAny(m_ActionData->actionRadius, bits); }
    /// Whether using the action uses its item up, in battle or outside.
    bool NoEffectNotUse(bool in_battle) const {
        return CheckRadiusFlag(in_battle ? ACTION_RADIUS::CONSUME_ON_BATTLE : ACTION_RADIUS::CONSUME_ON_FIELD);
    }
    bool CheckTameBitInfo(uint8_t bits) const { return (m_ActionData->tameBit & bits) != 0; }
    bool CheckMagicSortBit(uint32_t bits) const;

    /// The status that the action puts on (0 for none); true when there is one.
    bool IsStatusOnAction(int& status) const;
    /// The statuses that the action clears; true when there are any.
    bool IsStatusOffAction(int64_t& mask) const;
    bool IsStatusOnOffAction() const;
    /// The defence and agility steps of the action; true for the four effects that change them.
    bool IsChangeParamAction(int& defence, int& agility) const;
    /// A revival's chance and share of HP; both 0 for an action that revives nobody.
    void GetRevivalActionParam(float& chance, float& hp_share) const;

private:
    bool IsEffect(ACTION_EFFECT_E effect) const { return m_ActionData->effectType == effect; }

    int m_ActionID = ACTION_LIST_E::NULL_;
    const ACTION_DATA* m_ActionData = nullptr;
};

}  // namespace kx
