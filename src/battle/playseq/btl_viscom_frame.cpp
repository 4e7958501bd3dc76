/*
 * Helper steps for building visual command entries: they walk a tally's results, create entries,
 * and fill target records through the writers in btl_viscom. A builder typically tries the
 * short-cuts, reads results through a pass, makes an entry for one, then takes or fills a record
 * in it. The tally is the shared state: entries and records are created through it, and a
 * spill-over entry with nothing to tell is removed through it.
 */
#include "battle/playseq/btl_viscom_frame.hpp"

#include "battle/action/result/brs_action.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/btl_viscom.hpp"
#include "port/debug.hpp"

namespace kx::btl_viscom_frame {

Pass::Pass(ActionResultSum& sum, int count) : m_list(sum.act_rslt), m_left(count) {
    m_list.GetEnd();
    m_list.GetStart();
}

Pass::~Pass() {
    if (!m_keep) m_list.GetEnd();
}

// Null means either that the count is used up or that the results ran out; only the second sets
// `m_list_ended`. With a count of 3 and two results, the third call returns null, leaving `m_read`
// at 2 and `m_list_ended` true.
brsCAction* Pass::Next() {
    if (m_left <= 0) return nullptr;
    brsCAction* r = m_list.Get();
    if (!r) {
        m_list_ended = true;
        // Zeroing the count keeps later calls from reading the list again.
        m_left = 0;
        return nullptr;
    }
    --m_left;
    ++m_read;
    return r;
}

bool ShortCuts(ActionResultSum& sum) {
    // The order matters: when the no-action short-cut has built its entry, the NG one is not
    // tried.
    return btl_viscom::CreateVisCommand_NoActionResult(sum) || btl_viscom::CreateVisCommand_NGResult(sum);
}

brsCAction* FirstResult(ActionResultSum& sum) {
    Pass pass(sum, 1);
    return pass.Next();
}

BTL_CHARA_INFO* TargetOf(const brsCAction& r) {
    return kx_battle::btlChrMan().GetCharaInfoPtrScene(r.GetTargetInfoID());
}

bool IsStandby(const brsCAction& r) {
    const BTL_CHARA_INFO* chara = TargetOf(r);
    // A result whose target has no combatant counts as standing aside, so false also guarantees
    // that `TargetOf` found one.
    return !chara || chara->is_standby;
}

bool SameSideAsActor(const ActionResultSum& sum, const brsCAction& r) {
    const BTL_CHARA_INFO* target = TargetOf(r);
    // Without an actor the comparison falls back to side 0.
    const int actor_side = sum.p_act_chara_info ? sum.p_act_chara_info->IsSide() : 0;
    return target && target->IsSide() == actor_side;
}

Ref<VIS_COMMAND_OBJ> Entry(ActionResultSum& sum, brsCAction* r, int target_num, int selfreaction_num) {
    Ref<VIS_COMMAND_OBJ> obj = sum.CreateVISObj(r, target_num, selfreaction_num, true);
    if (!obj) Debug::Assert(false, "btl_viscom: no entry");
    return obj;
}

Ref<VIS_COMMAND_OBJ> MemberEntry(ActionResultSum& sum, brsCAction* r, bool for_member) {
    Ref<VIS_COMMAND_OBJ> obj = Entry(sum, r, 1, 0);
    if (!obj) return nullptr;
    obj->action_count = obj->action_count_max = 1;
    obj->threaten = THREATEN::NONE;
    obj->hide_action_msg = true;
    // The result's target becomes the entry's actor, so `r` must not be null here.
    if (for_member) {
        BTL_CHARA_INFO* member = TargetOf(*r);
        obj->act_scene_id = static_cast<int16_t>(r->GetTargetInfoID());
        obj->unit_id = static_cast<int16_t>(r->GetTargetUnitID());
        obj->p_chara_info = member;
    }
    return obj;
}

Ref<VIS_COMMAND_OBJ> SpillOverEntry(ActionResultSum& sum, brsCAction* r, bool for_member) {
    Ref<VIS_COMMAND_OBJ> obj = MemberEntry(sum, r, for_member);
    if (obj) obj->is_okobore = true;
    return obj;
}

BTL_ACTION_TARGETINFO* Take(ActionResultSum& sum, VIS_COMMAND_OBJ* obj, brsCAction* r) {
    const Ref<BTL_ACTION_TARGETINFO> t = sum.CreateVISTarget(obj, r);
    if (!t) Debug::Assert(false, "btl_viscom: no target record");
    // The entry's record array owns the record for the rest of the round.
    return t.get();
}

BTL_ACTION_TARGETINFO* Fill(ActionResultSum& sum, VIS_COMMAND_OBJ* obj, brsCAction* r,
                            ActionParam::AP_TARGET_TYPE type) {
    BTL_ACTION_TARGETINFO* t = Take(sum, obj, r);
    if (!t) return nullptr;
    ActionParam ap(obj, t);
    ap.CurrentTargetType = type;
    btl_viscom::SetVisAction_All(sum, ap, r);
    return t;
}

bool FillSpillOver(ActionResultSum& sum, const Ref<VIS_COMMAND_OBJ>& obj, brsCAction* r, bool hide_msg) {
    if (!obj) return false;
    BTL_ACTION_TARGETINFO* t = Fill(sum, obj.get(), r);
    // Hiding the message leaves `is_success` alone, so it does not decide whether the entry stays.
    if (t && hide_msg) t->msg_info->hide_msg = true;
    // An entry that could not take its record has nothing to tell either.
    if (!t || !t->msg_info->is_success) sum.RemoveVISObj(obj.get());
    // True says a record was made, even when the entry was then removed for lack of success.
    return t != nullptr;
}

void MessageOnly(VIS_COMMAND_OBJ& obj, const VIS_COMMAND_OBJ* under) {
    obj.delete_reserved = true;
    if (under) obj.msg_info_act.special_msg_unique_id = under->unique_id;
}

void NarrateByChosenAction(const ActionResultSum& sum, VIS_COMMAND_OBJ& obj) {
    obj.msg_info_act.action_id_msg = static_cast<int16_t>(sum.action_id_org);
    obj.msg_info_act.is_use_action_id_msg = true;
}

}  // namespace kx::btl_viscom_frame
