/*
 * Stores what an action did to its target and lets other code read it back by type. `InitData`
 * gives a `brsCAction` one result object of the requested kind, and the typed getters return it or
 * null, so a caller can probe for the kind it handles. The target's values before and after the
 * action are kept beside the result; both must be filled in before `CheckEffective` compares them.
 * `brsCActionResult` holds the actions in a list and can print them as text.
 */
#include "battle/action/result/brs_action.hpp"

#include <fmt/format.h>

#include "battle/action/result/btl_rslt.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/kx_battle.hpp"

namespace kx {

namespace {

/// The sub-status slot of a status; a kind outside the two slots reads as kind 0.
int SubStatusSlot(int status_id) {
    const ACTION_STATUS* const status = kx_battle::monsterAI().getActionStatusDataPtr(status_id);
    const int kind = status ? status->action_substatustype_id : 0;
    // The value indexes `m_SubStatus` directly, so this range test is what keeps a missing or odd
    // record inside the array.
    return kind >= 0 && kind < ACTION_SUBSTATUSTYPE_E::COUNT_C ? kind : 0;
}

// Two tests guard each getter: the object must answer to the type number, and it must really be a
// `T`. The pointer returned is only a view; the action keeps ownership, so it is valid until the
// result is replaced.
template <class T>
T* View(const std::unique_ptr<brsCBase>& result, int type) {
    if (!result || !result->Interface(type)) return nullptr;
    return dynamic_cast<T*>(result.get());
}

// Returns the base pointer so that every case in `InitData` can assign to the same variable.
template <class T>
std::unique_ptr<brsCBase> Make() {
    return std::make_unique<T>();
}

}  // namespace

brsCCallFamily::brsCCallFamily() {
    for (CALL_UNIT_INFO& slot : m_CallUnitList) {
        // Each slot receives its own vector of `CALLED_MAX` null pointers, so entries can be
        // filled by index without growing it.
        slot = CALL_UNIT_INFO(0, GROUP_ID::NONE, 0, false, false, 0, std::vector<BTL_CHARA_INFO*>(CALLED_MAX));
    }
}

CALL_UNIT_INFO& brsCCallFamily::GetCallUnitInfo(int slot) { return m_CallUnitList.at(slot); }

ACTION_SUBSTATUS_E brsCTargetInfo::GetSubStatus(int status_id) const { return m_SubStatus[SubStatusSlot(status_id)]; }

// Statuses of the same kind share a slot, so setting one overwrites what was stored for another of
// that kind.
void brsCTargetInfo::SetSubStatus(int status_id, ACTION_SUBSTATUS_E value) {
    m_SubStatus[SubStatusSlot(status_id)] = value;
}

// `m_SubStatus` takes no part, so two records that differ only there are equal, and
// `CheckEffective` sees no change between them.
bool brsCTargetInfo::operator==(const brsCTargetInfo& o) const {
    return m_HP == o.m_HP && m_MaxHPOrg == o.m_MaxHPOrg && m_MaxHP == o.m_MaxHP && m_MP == o.m_MP &&
           m_MaxMPOrg == o.m_MaxMPOrg && m_MaxMP == o.m_MaxMP && m_Tame == o.m_Tame && m_Status == o.m_Status &&
           m_DefPts == o.m_DefPts && m_AgiPtsOrg == o.m_AgiPtsOrg && m_AgiPts == o.m_AgiPts && m_IsDead == o.m_IsDead &&
           m_StrPtsOrg == o.m_StrPtsOrg && m_StrPts == o.m_StrPts && m_StaPtsOrg == o.m_StaPtsOrg &&
           m_StaPts == o.m_StaPts && m_WisPtsOrg == o.m_WisPtsOrg && m_WisPts == o.m_WisPts;
}

// The new object is built in a local pointer first, so the current result stays in place until a
// valid type has been found.
void brsCAction::InitData(int type, mgCStack* /*stack*/) {
    std::unique_ptr<brsCBase> made;
    switch (type) {
        case brsACT_DAMAGE: made = Make<brsCDamage>(); break;
        case brsACT_HEAL: made = Make<brsCHeal>(); break;
        case brsACT_MP_DMG: made = Make<brsCMpDamage>(); break;
        case brsACT_MP_HEAL: made = Make<brsCMpHeal>(); break;
        case brsACT_TAME: made = Make<brsCTame>(); break;
        case brsACT_ST_ONOFF: made = Make<brsCStatusOnOff>(); break;
        case brsACT_ETC: made = Make<brsCEtc>(); break;
        case brsACT_DEATH: made = Make<brsCDeath>(); break;
        case brsACT_REVIVAL: made = Make<brsCRevival>(); break;
        case brsACT_CALL_FAMILY: made = Make<brsCCallFamily>(); break;
        case brsACT_CALL_FRIEND: made = Make<brsCCallFriend>(); break;
        case brsACT_METAMORPHOSE: made = Make<brsCMetamorphose>(); break;
        case brsACT_FAILED: made = Make<brsCFailed>(); break;
        case brsACT_NOACTION: made = Make<brsCNoAction>(); break;
        case brsACT_NG: made = Make<brsCNG>(); break;
        case brsACT_ESCAPE: made = Make<brsCEscape>(); break;
        case brsACT_STEAL: made = Make<brsCSteal>(); break;
        case brsACT_PARAM_UP: made = Make<brsCParamUp>(); break;
        // An unlisted type leaves the former result as it was; the getters then still answer for
        // that one.
        default: return;
    }
    // Destroys the former result, so pointers obtained earlier from the getters must not be used
    // after this.
    m_result = std::move(made);
}

brsCDamage* brsCAction::GetDamageResult() const { return View<brsCDamage>(m_result, brsACT_DAMAGE); }
brsCHeal* brsCAction::GetHealResult() const { return View<brsCHeal>(m_result, brsACT_HEAL); }
brsCMpDamage* brsCAction::GetMpDamageResult() const { return View<brsCMpDamage>(m_result, brsACT_MP_DMG); }
brsCMpHeal* brsCAction::GetMpHealResult() const { return View<brsCMpHeal>(m_result, brsACT_MP_HEAL); }
brsCTame* brsCAction::GetTameResult() const { return View<brsCTame>(m_result, brsACT_TAME); }
// `InitData` has no case for `brsACT_STATUS`. A result made there comes back from this getter only
// if its `Interface` accepts that number and its class derives from `brsCStatus`.
brsCStatus* brsCAction::GetStatusResult() const { return View<brsCStatus>(m_result, brsACT_STATUS); }
brsCStatusOnOff* brsCAction::GetStatusOnOffResult() const { return View<brsCStatusOnOff>(m_result, brsACT_ST_ONOFF); }
brsCEtc* brsCAction::GetEtcResult() const { return View<brsCEtc>(m_result, brsACT_ETC); }
brsCDeath* brsCAction::GetDeathResult() const { return View<brsCDeath>(m_result, brsACT_DEATH); }
brsCRevival* brsCAction::GetRevivalResult() const { return View<brsCRevival>(m_result, brsACT_REVIVAL); }
brsCCallFamily* brsCAction::GetCallFamilyResult() const { return View<brsCCallFamily>(m_result, brsACT_CALL_FAMILY); }
brsCCallFriend* brsCAction::GetCallFriendResult() const { return View<brsCCallFriend>(m_result, brsACT_CALL_FRIEND); }
brsCMetamorphose* brsCAction::GetMetamorphoseResult() const {
    return View<brsCMetamorphose>(m_result, brsACT_METAMORPHOSE);
}
brsCFailed* brsCAction::GetFailedResult() const { return View<brsCFailed>(m_result, brsACT_FAILED); }
brsCNoAction* brsCAction::GetNoActionResult() const { return View<brsCNoAction>(m_result, brsACT_NOACTION); }
brsCNG* brsCAction::GetNGResult() const { return View<brsCNG>(m_result, brsACT_NG); }
brsCEscape* brsCAction::GetEscapeResult() const { return View<brsCEscape>(m_result, brsACT_ESCAPE); }
brsCSteal* brsCAction::GetStealResult() const { return View<brsCSteal>(m_result, brsACT_STEAL); }
brsCParamUp* brsCAction::GetParamUpResult() const { return View<brsCParamUp>(m_result, brsACT_PARAM_UP); }

bool brsCAction::CheckEffective() {
    // Judged by the recorded values alone, whatever the result object says. A heal that leaves HP
    // at 50 before and 50 after, with all else equal, counts as having no effect.
    m_EffectiveFlag = m_BeforeInfo != m_AfterInfo;
    return m_EffectiveFlag;
}

// The reference is to the entry inside the list, so the caller fills it in place and has nothing
// to add afterwards.
brsCAction& brsCActionResult::NewAction() { return *m_ActionList.NewList(0, {}); }

void brsCActionResult::PrintResult() {
    std::string text = "------------- PrintResult -------------\n";
    GetEnd();
    GetStart();
    // `Get` takes no position, so the walk relies on one kept by the object. Calling this in the
    // middle of another walk over the same result would disturb that walk.
    while (const brsCAction* action = Get()) {
        text += fmt::format("{} -> {} act {} call {} type {}", action->GetActorUnitID(), action->GetTargetUnitID(),
                            static_cast<int>(action->GetActionID()), action->GetActionCallCnt(), action->GetActType());
        // Only results derived from `brsCValue` carry a number. The cast gives null for other
        // kinds and for an action without a result, and the line is then printed without a value.
        if (const auto* value = dynamic_cast<const brsCValue*>(action->GetResult())) {
            text += fmt::format(" value {} ({})", value->GetOrignValue(), value->GetResultValue());
        }
        text += fmt::format(" hp {} -> {}\n", action->GetBeforeInfo().GetHP(), action->GetAfterInfo().GetHP());
    }
    GetEnd();
    text += "------------------------------------\n";
    // The text is gathered in full and handed over in one call, so the report goes out as a single
    // piece.
    btl_rslt::brsPrintf(text);
}

}  // namespace kx
