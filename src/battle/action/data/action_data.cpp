/*
 * Binds a handle to one action record and answers questions about it, mostly by passing the
 * record's effect type or the action's number to the `btl_act` lookups. The queries use the record
 * pointer without a test, so `SetActionData` must have succeeded first.
 */
#include "battle/action/data/action_data.hpp"

#include "battle/action/data/btl_act_data.hpp"

namespace kx {

void CActionData::SetActionData(int action_id) {
    // Number and record change together or not at all, so they keep describing the same action.
    if (const ACTION_DATA* record = btl_act::bactGetActionData(action_id)) {
        m_ActionID = action_id;
        m_ActionData = record;
    }
}

int64_t CActionData::GetGeneralParameter(int n) const {
    // The cast turns a negative number into a huge one, so one comparison rejects both ends.
    if (static_cast<unsigned>(n) >= m_ActionData->general_parameter.size()) return -1;
    return m_ActionData->general_parameter[static_cast<size_t>(n)];
}

bool CActionData::IsEscapeAction() const { return btl_act::bactIsEscapeAction(m_ActionID); }

bool CActionData::IsZibakuAction() const { return btl_act::bactIsZibakuAction(m_ActionID); }

bool CActionData::CheckMagicSortBit(uint32_t bits) const {
    return btl_act::bactCheckMagicSortBit(m_ActionData->magicSort, bits);
}

bool CActionData::IsStatusOnAction(int& status) const {
    status = btl_act::bactGetChangeStatusID(m_ActionData->effectType);
    // `status` is written even when the answer is false.
    return status > 0;
}

bool CActionData::IsStatusOffAction(int64_t& mask) const {
    mask = btl_act::bactGetStatusOffFlag(m_ActionData->effectType);
    return mask != 0;
}

bool CActionData::IsStatusOnOffAction() const {
    int status = 0;
    int64_t mask = 0;
    return IsStatusOnAction(status) || IsStatusOffAction(mask);
}

bool CActionData::IsChangeParamAction(int& defence, int& agility) const {
    return btl_act::bactChangeStatusParam(m_ActionData->effectType, defence, agility);
}

void CActionData::GetRevivalActionParam(float& chance, float& hp_share) const {
    // Cleared first, so both outputs are defined on the early return.
    chance = hp_share = 0.0f;
    if (!IsRevivalAction()) return;
    const bool rouse = m_ActionID == ACTION_LIST_E::ROUSE;
    chance = rouse ? 0.6f : 1.0f;
    hp_share = rouse ? 0.5f : 1.0f;
}

}  // namespace kx
