/*
 * Tests whether a status can be put on a combatant, puts it on or takes it off, and looks up the
 * names and marks of statuses. The checked ways of putting one on ask statIsPossibleChg first,
 * which joins the rules on effects and sub-statuses with those on the flags already held, and then
 * pass the records it found to one statTurnOn that does the work. The flags, timer, sub-status,
 * cause and causer all live in the combatant's ai_params and are changed together. In test mode
 * the outcome is reported and the combatant stays as it was.
 */
#include <algorithm>

#include "battle/ai/monster_ai.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "port/c_runtime.hpp"

namespace kx {
namespace {

using S = ACTION_STATUS_E;

constexpr int kHeroSlot = 0;  // the hero's scene slot; the sub-effects that spare or single out "the hero" mean it

// Guards the arrays indexed by status. Flags does no range check itself, so this has to be asked
// first.
bool IsStatus(int status) { return status >= 0 && status < S::COUNT_C; }

const SET_STATUS_FLAGS& Flags(int status) { return kx_monster_ai::g_aStatusFlags()[static_cast<size_t>(status)]; }

// A sub-effect of the story of love shows differently on each of the party; another sub-effect keeps its own.
ACTION_SUBEFFECT_E AdjustedSubEffect(const BTL_CHARA_INFO& chara, ACTION_SUBEFFECT_E subeffect) {
    // Scene ids 0 and 3 keep the sub-effect, 1 laughs, and the remaining ids get UTTORI2.
    if (subeffect == ACTION_SUBEFFECT_E::AI_NO_MONOGATARI) {
        if (chara.scene_id == 0 || chara.scene_id == 3) return subeffect;
        return chara.scene_id == 1 ? ACTION_SUBEFFECT_E::WARAI : ACTION_SUBEFFECT_E::UTTORI2;
    }
    if (subeffect == ACTION_SUBEFFECT_E::ODOROKI)
        return chara.IsHero() ? ACTION_SUBEFFECT_E::ODOROKI2 : ACTION_SUBEFFECT_E::ODOROKI3;
    return subeffect;
}

}  // namespace

// Both results are written on each call, possibly as null, even when the answer is no. Missing
// records do not forbid the effect: the answer starts as yes, and only the hero rules and a
// sub-status already held can turn it to no.
bool CMonsterAI::judgeEffect(const BTL_CHARA_INFO* pCharInfo, ACTION_EFFECT_E action_effect_id,
                             ACTION_SUBEFFECT_E action_subeffect_id, const ACTION_STATUS*& ret_action_status,
                             const ACTION_SUBSTATUS*& ret_action_substatus) const {
    const ACTION_EFFECT* effect = getActionEffectDataPtr(action_effect_id);
    const ACTION_SUBEFFECT* subeffect = getActionSubEffectDataPtr(action_subeffect_id);
    const ACTION_STATUS* status = effect ? getActionStatusDataPtr(effect->action_status_id) : nullptr;
    const ACTION_SUBSTATUS* substatus = nullptr;
    if (subeffect) {
        int substatus_id = subeffect->action_substatus_id;
        if (pCharInfo) {
            const ACTION_SUBEFFECT_E adjusted = AdjustedSubEffect(*pCharInfo, subeffect->action_subeffect_id);
            if (adjusted != subeffect->action_subeffect_id) {
                // The adjusted sub-effects and their sub-statuses share their numbers.
                substatus_id = adjusted;
                subeffect = getActionSubEffectDataPtr(adjusted);
            }
        }
        substatus = getActionSubStatusDataPtr(substatus_id);
    }

    // A sub-effect counts only if it belongs to this effect, and its sub-status only if it is of
    // the type that the status uses. A sub-status that fails this is handed back as null, so it
    // cannot be stored with the wrong status.
    const bool subeffect_applies = effect && subeffect && subeffect->action_effect_id == effect->action_effect_id;
    const bool substatus_applies = subeffect_applies && status && substatus &&
                                   status->action_substatustype_id == substatus->action_substatustype_id;
    ret_action_status = status;
    ret_action_substatus = substatus_applies ? substatus : nullptr;

    bool result = true;
    if (subeffect_applies && pCharInfo) {
        // The two hero rules are joined: a sub-effect carrying both would apply to nobody.
        if (HasAny(subeffect->subeffect_type, SUBEFFECT_TYPE::EFFECTIVE_OMIT_HERO))
            result = pCharInfo->scene_id != kHeroSlot;
        if (HasAny(subeffect->subeffect_type, SUBEFFECT_TYPE::EFFECTIVE_ONLY_HERO))
            result = result && pCharInfo->scene_id == kHeroSlot;
    }
    if (substatus_applies && pCharInfo) {
        const auto& held = pCharInfo->ai_params.substatus;
        const int kind = substatus->action_substatustype_id;
        // Each type has one place, holding the sub-status in force. A value below 1 means none,
        // and then there is nothing to compare.
        const int current = engine::HasIndex(held, kind) ? held[static_cast<size_t>(kind)] : 0;
        if (current >= 1) {
            const ACTION_SUBSTATUS* current_record = getActionSubStatusDataPtr(current);
            const int current_priority = current_record ? current_record->priority : 0;
            // A held sub-status of priority 2 keeps out one of priority 1 and gives way to one of
            // priority 3. At equal priority a different one may replace it, but the same one may
            // not be renewed.
            if (current_priority > substatus->priority) {
                result = false;
            } else if (current_priority == substatus->priority) {
                result = result && substatus->action_substatus_id != current;
            }
        }
    }
    return result;
}

bool CMonsterAI::judgeEffect(const BTL_CHARA_INFO* pCharInfo, int action_id, const ACTION_STATUS*& ret_action_status,
                             const ACTION_SUBSTATUS*& ret_action_substatus) const {
    const ACTION_DATA* action = getActionDataPtr(action_id);
    // An action without full records is allowed and the results are left untouched, so callers set
    // them to null beforehand.
    if (!action || !getActionEffectDataPtr(action->effectType) || !getActionSubEffectDataPtr(action->subEffectType))
        return true;
    return judgeEffect(pCharInfo, action->effectType, action->subEffectType, ret_action_status, ret_action_substatus);
}

bool CMonsterAI::judgeStatusOn(const BTL_CHARA_INFO* pCharInfo, int iStatus) const {
    // Nobody to put the status on: as the change itself, it cannot be made.
    if (!pCharInfo || !IsStatus(iStatus)) return false;
    const SET_STATUS_FLAGS& flags = Flags(iStatus);
    // The mask picks the flags that matter and the condition says how they must stand. With mask
    // 0b110 and condition 0b010, flags 0b011 pass, while 0b111 fail because the third bit is set.
    return (pCharInfo->ai_params.status_flag & flags.mask) == flags.condition;
}

bool CMonsterAI::statIsPossibleChg(const BTL_CHARA_INFO* pCharInfo, ACTION_EFFECT_E action_effect_id,
                                   ACTION_SUBEFFECT_E action_subeffect_id, const ACTION_STATUS*& ret_action_status,
                                   const ACTION_SUBSTATUS*& ret_action_substatus) const {
    const ACTION_EFFECT* effect = getActionEffectDataPtr(action_effect_id);
    // Unknown records mean no here, whereas the form that takes an action id says yes to them.
    if (!effect || !getActionSubEffectDataPtr(action_subeffect_id)) return false;
    return judgeEffect(pCharInfo, action_effect_id, action_subeffect_id, ret_action_status, ret_action_substatus) &&
           judgeStatusOn(pCharInfo, effect->action_status_id);
}

bool CMonsterAI::statIsPossibleChg(const BTL_CHARA_INFO* pCharInfo, int iStatus, int actionID,
                                   const ACTION_STATUS*& ret_action_status,
                                   const ACTION_SUBSTATUS*& ret_action_substatus) const {
    if (!judgeStatusOn(pCharInfo, iStatus)) return false;
    // Without an action there is no sub-effect to judge, so the flags alone decide. The results
    // stay as the caller set them.
    if (actionID <= 0) return true;
    const ACTION_DATA* action = getActionDataPtr(actionID);
    if (!action || !getActionEffectDataPtr(action->effectType) || !getActionSubEffectDataPtr(action->subEffectType))
        return true;
    return judgeEffect(pCharInfo, action->effectType, action->subEffectType, ret_action_status, ret_action_substatus);
}

// Does the actual change and does not ask whether it is allowed; callers that care must have
// asked. It fails only for a missing combatant or a status out of range.
bool CMonsterAI::statTurnOn(BTL_CHARA_INFO* pCharInfo, int iStatus, int actionID, BTL_CHARA_INFO* actionChara,
                            STATUS_EFFECT_TYPE status_effect_type, const ACTION_STATUS* action_status,
                            const ACTION_SUBSTATUS* action_substatus, bool is_test, int64_t& result_status,
                            int& result_substatus) {
    if (!pCharInfo || !IsStatus(iStatus)) return false;
    BTL_AI_PARAM& ai = pCharInfo->ai_params;
    const size_t slot = static_cast<size_t>(iStatus);

    // How many turns: from the status's record, or the sub-status's when it names one.
    if (!action_status) action_status = getActionStatusDataPtr(iStatus);
    int min = 0, max = 0;
    if (action_status && action_status->action_status_id >= 1)
        std::tie(min, max) = std::pair<int, int>(action_status->turn_count_min, action_status->turn_count_max);
    if (action_substatus && action_substatus->action_substatus_id >= 1)
        std::tie(min, max) = std::pair<int, int>(action_substatus->turn_count_min, action_substatus->turn_count_max);
    // Both ends of the range can come up: a minimum of 2 and a maximum of 4 give a span of 2 and a
    // draw of 2, 3 or 4. If the maximum is below the minimum, the minimum is used.
    const int span = std::max(max - min, 0);
    int turns = span >= 1 ? min + Conversion::rand() % (span + 1) : min;
    // A status given to oneself lasts a turn longer, since the turn it was given in counts; a bounced sleep, paralysis
    // or confusion does not.
    if (pCharInfo == actionChara && turns >= 1) {
        const bool bounced_stop = iStatus == S::PARALYSIS || iStatus == S::SLEEP || iStatus == S::CONFUSE;
        if (status_effect_type == STATUS_EFFECT_TYPE::NORMAL ||
            (status_effect_type == STATUS_EFFECT_TYPE::REFLECT && !bounced_stop))
            ++turns;
    }

    const SET_STATUS_FLAGS& flags = Flags(iStatus);
    const int64_t before = ai.status_flag;
    // The flags to clear go first and the new ones are added after, so a bit in both sets ends up
    // on. From 0b0110, with on 0b0001 and off 0b0100, the result is 0b0011.
    const int64_t after = flags.on | (before & ~flags.off);
    const bool substatus_valid = action_substatus && action_substatus->action_substatustype_id >= 1 &&
                                 action_substatus->action_substatus_id >= 1 &&
                                 engine::HasIndex(ai.substatus, action_substatus->action_substatustype_id);
    // Filled in before the test returns, so a trial run reports the same flags and sub-status as a
    // real one would.
    result_status = after;
    result_substatus = substatus_valid ? action_substatus->action_substatus_id : 0;
    if (is_test) return true;

    ai.status_flag = after;
    // Stored as a negative number because statRecover counts it upward: 3 turns become -3. Putting
    // on a status that is already held starts its count afresh.
    ai.status_timer[slot] = -turns;
    if (substatus_valid)
        ai.substatus[static_cast<size_t>(action_substatus->action_substatustype_id)] =
            action_substatus->action_substatus_id;
    ai.cause_stat_chg[slot] = actionID;
    // Only a pointer to the causer is kept, not a copy, so it is good only as long as that
    // combatant's record exists.
    ai.stat_chg_by[slot] = actionChara;

    if (iStatus == S::DARK_SONG) pCharInfo->CalcDefence();
    // Putting on one status can push out others. Those that had altered defence, agility or
    // tension need the value restored too, since clearing their flag alone would leave the altered
    // value behind.
    if (flags.off & StatusBit(S::CHG_DEFENCE)) pCharInfo->RecoverDefense();
    if (flags.off & StatusBit(S::CHG_AGILITY)) pCharInfo->RecoverAgility();
    if (flags.off & StatusBit(S::ACCUMULATE)) pCharInfo->ResetTameLevel();
    // Comes last, with the old flags passed in, when the new flags and the restored values are
    // already in place.
    pCharInfo->AdjustStatusAll(before, false, false, false);
    return true;
}

// Goes straight to the change without asking whether the status is possible. The form without a
// status_effect_type does ask, so adding that argument to a call also drops the check.
bool CMonsterAI::statTurnOn(BTL_CHARA_INFO* pCharInfo, int iStatus, int actionID, BTL_CHARA_INFO* actionChara,
                            STATUS_EFFECT_TYPE status_effect_type) {
    int64_t status = 0;
    int substatus = 0;
    return statTurnOn(pCharInfo, iStatus, actionID, actionChara, status_effect_type, nullptr, nullptr, false, status,
                      substatus);
}

bool CMonsterAI::statTurnOn(BTL_CHARA_INFO* pCharInfo, int actionID, ACTION_EFFECT_E action_effect_id,
                            ACTION_SUBEFFECT_E action_subeffect_id, BTL_CHARA_INFO* actionChara,
                            STATUS_EFFECT_TYPE status_effect_type, bool is_test, int64_t& result_status,
                            int& result_substatus) {
    const ACTION_STATUS* status = nullptr;
    const ACTION_SUBSTATUS* substatus = nullptr;
    // An effect may be possible and still name no status record; that too counts as nothing put
    // on.
    if (!statIsPossibleChg(pCharInfo, action_effect_id, action_subeffect_id, status, substatus) || !status)
        return false;
    return statTurnOn(pCharInfo, status->action_status_id, actionID, actionChara, status_effect_type, status, substatus,
                      is_test, result_status, result_substatus);
}

bool CMonsterAI::statTurnOn(BTL_CHARA_INFO* pCharInfo, int actionID, ACTION_EFFECT_E action_effect_id,
                            ACTION_SUBEFFECT_E action_subeffect_id, BTL_CHARA_INFO* actionChara) {
    return statTurnOn(pCharInfo, actionID, action_effect_id, action_subeffect_id, actionChara,
                      STATUS_EFFECT_TYPE::NORMAL);
}

bool CMonsterAI::statTurnOn(BTL_CHARA_INFO* pCharInfo, int actionID, ACTION_EFFECT_E action_effect_id,
                            ACTION_SUBEFFECT_E action_subeffect_id, BTL_CHARA_INFO* actionChara,
                            STATUS_EFFECT_TYPE status_effect_type) {
    int64_t status = 0;
    int substatus = 0;
    return statTurnOn(pCharInfo, actionID, action_effect_id, action_subeffect_id, actionChara, status_effect_type,
                      false, status, substatus);
}

// Asks first, then changes. If the action supplies no status record, the null is passed on and the
// record is looked up by the status number for the turn count.
bool CMonsterAI::statTurnOn(BTL_CHARA_INFO* pCharInfo, int iStatus, int actionID, BTL_CHARA_INFO* actionChara,
                            STATUS_EFFECT_TYPE status_effect_type, bool is_test, int64_t& result_status,
                            int& result_substatus) {
    const ACTION_STATUS* status = nullptr;
    const ACTION_SUBSTATUS* substatus = nullptr;
    if (!pCharInfo || !statIsPossibleChg(pCharInfo, iStatus, actionID, status, substatus)) return false;
    return statTurnOn(pCharInfo, iStatus, actionID, actionChara, status_effect_type, status, substatus, is_test,
                      result_status, result_substatus);
}

bool CMonsterAI::statTurnOn(BTL_CHARA_INFO* pCharInfo, int iStatus, int actionID, BTL_CHARA_INFO* actionChara) {
    int64_t status = 0;
    int substatus = 0;
    return statTurnOn(pCharInfo, iStatus, actionID, actionChara, STATUS_EFFECT_TYPE::NORMAL, false, status, substatus);
}

// The return value tells whether anything changed, so switching off a status that is not held
// gives false, as an invalid argument does. The two results hold the state after the change, or
// the present state if there is none.
bool CMonsterAI::statTurnOff(BTL_CHARA_INFO* pCharInfo, int iStatus, bool is_test, int64_t& result_status,
                             int& result_substatus) {
    if (!pCharInfo || !IsStatus(iStatus)) return false;
    BTL_AI_PARAM& ai = pCharInfo->ai_params;
    const size_t slot = static_cast<size_t>(iStatus);
    const int64_t bit = Flags(iStatus).on;
    const int64_t before = ai.status_flag;
    const int kind = convStatusToSubStatusType(iStatus);
    // A status whose type has no place in the array simply has no sub-status to report or clear.
    const bool has_kind = kind >= 1 && engine::HasIndex(ai.substatus, kind);
    const int substatus_before = has_kind ? ai.substatus[static_cast<size_t>(kind)] : 0;

    result_status = before;
    result_substatus = substatus_before;
    // A sub-status is cleared only along with its status. If the flag is not set, it stays as it
    // is.
    if (before & bit) {
        result_status = before & ~bit;
        result_substatus = 0;
        if (!is_test) {
            ai.status_flag = result_status;
            // Values the status had altered are restored after the flag is cleared and before
            // AdjustStatusAll runs on the old flags.
            if (iStatus == S::CHG_DEFENCE) pCharInfo->RecoverDefense();
            if (iStatus == S::CHG_AGILITY) pCharInfo->RecoverAgility();
            if (iStatus == S::ACCUMULATE) pCharInfo->ResetTameLevel();
            // The timer, cause and causer are reset with the flag so that nothing of this status
            // is carried into a later one.
            ai.status_timer[slot] = 0;
            if (has_kind) ai.substatus[static_cast<size_t>(kind)] = ACTION_SUBSTATUS_E::NULL_;
            ai.cause_stat_chg[slot] = 0;
            ai.stat_chg_by[slot] = nullptr;
            pCharInfo->AdjustStatusAll(before, false, false, false);
        }
    }
    return result_status != before || result_substatus != substatus_before;
}

// The everyday form. Recovery uses its result to learn whether a status really was held.
bool CMonsterAI::statTurnOff(BTL_CHARA_INFO* pCharInfo, int iStatus) {
    int64_t status = 0;
    int substatus = 0;
    return statTurnOff(pCharInfo, iStatus, false, status, substatus);
}

int CMonsterAI::convStatusToSubStatusType(int iStatus) const {
    const ACTION_STATUS* record = getActionStatusDataPtr(iStatus);
    return record ? record->action_substatustype_id : ACTION_SUBSTATUSTYPE_E::NULL_;
}

std::optional<std::string> CMonsterAI::GetStatusName(int status_id) {
    const auto& names = kx_monster_ai::action_status_name();
    const auto found = std::ranges::find(names, status_id, &ACTION_STATUS_NAME::status_id);
    return found == names.end() ? std::nullopt : std::optional(found->name);
}

std::optional<std::string> CMonsterAI::GetSubstatusName(int status_id, int substatus_id) {
    // A static function has no object of its own, so it asks the battle's shared instance for the
    // type.
    const int kind = kx_battle::monsterAI().convStatusToSubStatusType(status_id);
    for (const ACTION_SUBSTATUS_NAME& entry : kx_monster_ai::action_substatus_name())
        if (entry.substatustype_id == kind && entry.substatus_id == substatus_id) return entry.name;
    return std::nullopt;
}

std::string CMonsterAI::GetStatusMarkAll(int64_t status) {
    std::string marks;
    const auto& names = kx_monster_ai::action_status_name();
    // Walks the table backwards, so the marks of later entries come first. If the first and third
    // entries match and both have marks, the third's mark leads. Entries without a mark add
    // nothing.
    for (auto entry = names.rbegin(); entry != names.rend(); ++entry)
        if ((status & entry->status) != 0 && entry->mark) marks += *entry->mark;
    return marks;
}

}  // namespace kx
