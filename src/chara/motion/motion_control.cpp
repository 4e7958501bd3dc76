/*
 * Holds a part's motion data in a list and runs the time line of the motion that plays. SetMotion
 * only stores a request; StepMotion takes it through TakeRequest, which either switches at once or
 * opens a change. A step then moves either the change or, through Advance, the local key.
 * NowMotion, NextMotion and setMotion refer to nodes of the list, so removing a node must also
 * reset those that point to it.
 */
#include "chara/motion/motion_control.hpp"

namespace kx {

// Lookups stop at the first node with an id, so a second one with the same id would never be
// found. AddList makes no such check.
Ref<CMotionData> CMotionControl::NewMotion(int data_id, DELETE_KEY del_key) {
    return SearchMotionList(data_id) ? nullptr : AppendNew(MotionList, data_id, del_key);
}

int CMotionControl::DeleteMotion(DELETE_KEY del_key) {
    int removed = 0;
    for (const Node& node : Nodes(MotionList)) {
        if (node->DelKey != del_key) continue;
        RemoveList(node);
        ++removed;
        // This clears the next motion and the request too, so the two tests below then find
        // nothing.
        if (node == NowMotion) ResetMotion();
        if (node == NextMotion) ResetNextMotion();
        if (node == setMotion) Reset_setMotion();
    }
    return removed;
}

// Removes all data that share the delete key, not just this id. If ids 1 and 2 have the same key,
// deleting id 1 removes both and returns 2.
int CMotionControl::DeleteMotionAtDataID(int data_id) {
    // The key of an absent id, 0, is also that of the first motion ever built.
    return SearchMotionList(data_id) ? DeleteMotion(GetDeleteKey(data_id)) : 0;
}

DELETE_KEY CMotionControl::GetDeleteKey(int data_id) const {
    const Node node = SearchMotionList(data_id);
    return node ? node->DelKey : DELETE_KEY();
}

// Copies the data, not what is playing. With a stack, ids that `dst` already has are skipped and
// keep their data there.
void CMotionControl::CopyMotionData(CMotionControl& dst, const mgCStack* stack) const {
    if (!stack) {
        dst.MotionList = MotionList;
        return;
    }
    for (const Node& node : Nodes(MotionList)) {
        if (const auto data = dst.NewMotion(node->ID, node->DelKey)) data->CopyFrom(*node->data);
    }
}

Ref<CMotionData> CMotionControl::SearchMotion(int data_id) const {
    const Node node = SearchMotionList(data_id);
    return node ? node->data : nullptr;
}

int CMotionControl::SearchMotionName(std::string_view name, int& data_id) const {
    for (const Node& node : Nodes(MotionList)) {
        data_id = node->ID;
        if (const int mid = node->data->GetMotionKeyIdx(name); mid >= 0) return mid;
    }
    data_id = 0;
    return -1;
}

std::optional<std::string> CMotionControl::GetMotionName(int motion_id) const {
    return MotionList ? MotionList->data->GetMotionName(motion_id) : std::nullopt;
}

std::optional<std::string> CMotionControl::GetMotionName(int data_id, int motion_id) const {
    const auto data = SearchMotion(data_id);
    return data ? data->GetMotionName(motion_id) : std::nullopt;
}

// An invalid request is ignored and leaves an earlier one standing.
void CMotionControl::SetMotion(const Node& node, int motion_id, MTN type) {
    if (!node || !node->data->CheckMotionID(motion_id)) return;
    setMotion = node;
    setMotionID = motion_id;
    setMotionType = type;
    NowStepKey = 0.0f;
}

void CMotionControl::SetMotion(int data_id, std::string_view name, MTN type) {
    if (const Node node = SearchMotionList(data_id)) SetMotion(node, node->data->GetMotionKeyIdx(name), type);
}

void CMotionControl::SetMotion(std::string_view name, MTN type) {
    int data_id = 0;
    const int motion_id = SearchMotionName(name, data_id);
    // An absent name gives motion id -1, which is refused even if data id 0 exists.
    SetMotion(data_id, motion_id, type);
}

void CMotionControl::StepMotion(float step) {
    const Node request = setMotion;
    const int motion_id = setMotionID;
    const MTN type = setMotionType;
    // Cleared before it is taken, so one request acts in one step only.
    Reset_setMotion();
    // Checked again, as the key table may have been replaced since the request was made.
    if (request && request->data->CheckMotionID(motion_id)) TakeRequest(request, motion_id, type);
    if (!NowMotion) return;

    if (ChangeMotion) {
        NowMotionStatus = MTN_ST_INT;
        // With a ChangeStep of 0.25 and steps of 1, the fourth step switches, counting the one
        // that took the request.
        NowChangeRate += ChangeStep * step;
        if (NowChangeRate >= 1.0f) SwitchTo(NextMotion, NextMotionID, NextMotionKey);
        return;
    }
    // A stopped motion still goes through Advance with 0 keys, which sets its status.
    const float keys = HasAny(NowMotionType, MTN::STOP) ? 0.0f : GetStepRate() * step;
    Advance(HasAny(type, MTN::REVERSE) ? -keys : keys);
}

void CMotionControl::TakeRequest(const Node& node, int motion_id, MTN type) {
    // Stored before the test for the same motion, so a repeated request can change the flags
    // without a restart.
    NowMotionType = type;
    const bool same =
        ChangeMotion ? node == NextMotion && motion_id == NextMotionID : node == NowMotion && motion_id == NowMotionID;
    if (same) return;

    ResetExchgStep();
    const float startRate = HasAny(type, MTN::REVERSE) ? 1.0f : 0.0f;
    const bool playing = NowMotion && NowMotion->data->CheckMotionID(NowMotionID);
    // With nothing valid to blend from, the switch is immediate, as it is with NO_INT. CONT has no
    // effect here.
    if (!playing || HasAny(type, MTN::NO_INT))
        return SwitchTo(node, motion_id, RateToLocalKey(node, motion_id, startRate));

    NextMotion = node;
    NextMotionID = motion_id;
    // CONT starts at the share already played: halfway through the old motion, a next one of 40
    // keys starts at 20.
    NextMotionKey = RateToLocalKey(node, motion_id, HasAny(type, MTN::CONT) ? GetMotionRate() : startRate);
    ChangeMotion = true;
    NowChangeRate = 0.0f;
}

// Takes the node by value, because ResetNextMotion clears NextMotion, which may be what was
// passed. Both keys are set alike, so the jump does not count as movement.
void CMotionControl::SwitchTo(Node node, int motion_id, float key) {
    NowMotion = std::move(node);
    NowMotionID = motion_id;
    NowMotionKey = OldMotionKey = key;
    ResetNextMotion();
}

void CMotionControl::Advance(float keys) {
    OldMotionKey = NowMotionKey;
    NowStepKey = keys;
    NowMotionKey += keys;
    const float length = GetLoaclEndKey(NowMotion, NowMotionID);
    const bool loops = !HasAny(NowMotionType, MTN::NO_LOOP);

    // Stands unless a case below replaces it, so a looping motion also reports the end in the step
    // that wraps.
    NowMotionStatus = MTN_ST_END;
    if (keys == 0.0f) {
        if (length != 0.0f) NowMotionStatus = MTN_ST_STOP;
    } else if (NowMotionKey >= length) {
        // With length 30, key 28 and a step of 5, the key reaches 33 and loops to 3, or stays at
        // 30 without looping. An overshoot of a whole length or more restarts at 0.
        const float over = NowMotionKey - length;
        NowMotionKey = !loops ? length : over < length ? over : 0.0f;
    } else if (NowMotionKey > 0.0f) {
        NowMotionStatus = MTN_ST_LOOP;
    } else {
        // Backwards, key 2 with a step of -5 gives -3, which loops to 27, or stops at 0 without
        // looping.
        const float fromEnd = length + NowMotionKey;
        NowMotionKey = !loops ? 0.0f : fromEnd > 0.0f ? fromEnd : length;
    }
}

// Only the list and the iteration cursor survive. The request is dropped, and ChangeStep returns
// to its default of 0.2.
void CMotionControl::ResetMotion() {
    const Node list = MotionList, cursor = m_pGetNow;
    InitMotionControl();
    MotionList = list;
    m_pGetNow = cursor;
}

void CMotionControl::Reset_setMotion() {
    setMotion = nullptr;
    setMotionID = -1;
    setMotionType = MTN::PLAY;
}

void CMotionControl::ResetNextMotion() {
    NextMotion = nullptr;
    NextMotionID = -1;
    NextMotionKey = NowChangeRate = 0.0f;
    ChangeMotion = false;
}

float CMotionControl::GetStepRate() const {
    const float own = NowMotion ? NowMotion->data->GetStep(NowMotionID) : 1.0f;
    switch (ExchgStepFlag) {
        case motion::MTN_STEP_EXCHG: return ExchgStepVal;
        case motion::MTN_STEP_EXCHG_RATE:
            // The value is a share of the motion's length: 0.1 of 60 keys is 6 keys a frame.
            return NowMotion ? RateToLocalKey(NowMotion, NowMotionID, ExchgStepVal) : ExchgStepVal;
        case motion::MTN_STEP_DEF_RATE: return own * ExchgStepVal;
        default: return own;
    }
}

void CMotionControl::SetMotionRate(float rate) {
    if (rate >= 0.0f && rate <= 1.0f) NowMotionKey = OldMotionKey = RateToLocalKey(NowMotion, NowMotionID, rate);
}

std::optional<std::string> CMotionControl::GetRequestedMotionName() const {
    if (!setMotion) return std::nullopt;
    const auto key = setMotion->data->GetMotionKey(setMotionID);
    return key ? std::optional(key->name) : std::nullopt;
}

bool CMotionControl::GetNowMotion(MotionKeyInfo& info) const {
    // Clears the other fields, so an idle part gives only its status and type, with data id -1.
    info = {.motion_statue = NowMotionStatus, .motion_type = NowMotionType};
    if (!NowMotion) return false;

    const CMotionData& data = *NowMotion->data;
    info.data_id = NowMotion->ID;
    info.motion = data.GetMotionKey(NowMotionID);
    info.change_flag = ChangeMotion;
    info.motion_key = data.LocalKeyToKey(NowMotionID, NowMotionKey);
    info.old_motion_key = ChangeMotion ? info.motion_key : data.LocalKeyToKey(NowMotionID, OldMotionKey);
    info.motion_step = ChangeMotion ? 0.0f : NowStepKey;
    info.motion_rate = data.GetKeyNormalFrame(NowMotionID, info.motion_key);
    info.old_motion_rate = data.GetKeyNormalFrame(NowMotionID, info.old_motion_key);
    info.motion_step_rate = data.GetStepRate(NowMotionID, info.motion_step);
    return true;
}

void CMotionControl::GetNowMotionInfo(MotionInfo& info) const {
    const float rest = 1.0f - NowChangeRate;
    // The blend starts fast and eases out: a change rate of 0.5 gives 1 - 0.5 * 0.5 = 0.75.
    info = {.change_motion = ChangeMotion, .change_alpha = 1.0f - rest * rest};
    if (NowMotion) {
        info.now_motion = NowMotion->data;
        info.now_key = info.now_motion->LocalKeyToKey(NowMotionID, NowMotionKey);
    }
    if (NextMotion) {
        info.next_motion = NextMotion->data;
        info.next_key = info.next_motion->LocalKeyToKey(NextMotionID, NextMotionKey);
    }
}

float CMotionControl::LocalKeyToRate(const Node& node, int mid, float key) {
    return node ? node->data->GetLocalKeyNormalFrame(mid, key) : 0.0f;
}

}  // namespace kx
