/*
 * Passes motion requests, steps and queries on to the motion controls, which hold the playing
 * state of the parts. Calls for one part find its control through SearchMotionCtrl, and calls for
 * all parts walk the chain with ForEachPart. A part has to be added, by NewMotionCtrl,
 * CreateMotionData or AddList, before a request can reach it, because requests for an absent part
 * are dropped without a sign. Data is found in two stages, first the part and then the data id
 * within it.
 */
#include "chara/motion/motion_manager.hpp"

#include "chara/stage_character.hpp"

namespace kx {

void CMotionManager::Copy(CMotionManager& dst, const mgCStack* stack) const {
    if (!stack) {
        // The assignment takes over ID and the position of a Get walk along with the chain. As
        // both managers then hold the same controls, stepping both in one frame moves the motions
        // twice.
        dst = *this;
        return;
    }
    // The parts that `dst` had are dropped first, so copies never join a chain it shares with
    // another manager. ID goes back to -1 and is not copied.
    dst.InitMotionManager();
    for (const Node& part : Nodes(PartsMotion)) {
        part->data->CopyMotionData(*AppendNew(dst.PartsMotion, part->ID, part->DelKey), stack);
    }
}

Ref<CMotionControl> CMotionManager::NewMotionCtrl(int parts_id, DELETE_KEY del_key) {
    const auto control = SearchMotionCtrl(parts_id);
    // `del_key` counts only for a new part; one that exists keeps the key it was made with.
    return control ? control : AppendNew(PartsMotion, parts_id, del_key);
}

Ref<CMotionData> CMotionManager::CreateMotionData(int parts_id, int data_id, DELETE_KEY del_key) {
    return NewMotionCtrl(parts_id, del_key)->NewMotion(data_id, del_key);
}

CMotionManager::Node CMotionManager::SearchMotionCtrlList(int parts_id) const {
    // In an empty manager the first node is null, so the top selector then gives the same result
    // as an unknown part.
    return parts_id == motion::MOTION_PARTS_TOP ? PartsMotion : FindNode(PartsMotion, parts_id);
}

Ref<CMotionControl> CMotionManager::SearchMotionCtrl(int parts_id) const {
    const Node part = SearchMotionCtrlList(parts_id);
    return part ? part->data : nullptr;
}

Ref<CMotionData> CMotionManager::SearchMotionData(int parts_id, int data_id) const {
    const auto control = SearchMotionCtrl(parts_id);
    return control ? control->SearchMotion(data_id) : nullptr;
}

Ref<MOTION_KEY> CMotionManager::SearchMotionKeyInfo(std::string_view name, int& parts_id, int& data_id) {
    // This ends a walk begun with GetStart, so a search between two calls of Get cuts that walk
    // short.
    GetEnd();
    for (const Node& part : Nodes(PartsMotion)) {
        parts_id = part->ID;
        const int mid = part->data->SearchMotionName(name, data_id);
        // The index `mid` belongs to the data that SearchMotionName has just written to `data_id`,
        // so the two have to be used together.
        if (mid >= 0) return part->data->SearchMotion(data_id)->GetMotionKey(mid);
    }
    // The search has written to `parts_id` on the way, so both ids are cleared after a miss. The
    // null result tells a miss, not the zeros.
    parts_id = data_id = 0;
    return nullptr;
}

std::optional<std::string> CMotionManager::GetMotionName(int motion_id) const {
    return PartsMotion ? PartsMotion->data->GetMotionName(motion_id) : std::nullopt;
}

std::optional<std::string> CMotionManager::GetMotionName(int data_id, int motion_id) const {
    return PartsMotion ? PartsMotion->data->GetMotionName(data_id, motion_id) : std::nullopt;
}

int CMotionManager::DeleteMotion(DELETE_KEY del_key) {
    int removed = 0;
    // Only data is removed here. The control stays in the chain even when nothing is left in it,
    // so the part can still be found and IsEnableData stays true.
    ForEachPart([&](CMotionControl& part) { removed += part.DeleteMotion(del_key); });
    return removed;
}

int CMotionManager::DeleteMotionDataID(int data_id) {
    int removed = 0;
    ForEachPart([&](CMotionControl& part) { removed += part.DeleteMotionAtDataID(data_id); });
    return removed;
}

int CMotionManager::DeletePartsMotion(int parts_id, DELETE_KEY del_key) {
    const auto control = SearchMotionCtrl(parts_id);
    return control ? control->DeleteMotion(del_key) : 0;
}

int CMotionManager::DeletePartsMotionAtDataID(int parts_id, int data_id) {
    const auto control = SearchMotionCtrl(parts_id);
    return control ? control->DeleteMotionAtDataID(data_id) : 0;
}

int CMotionManager::DeleteAllMotion() {
    ForEachPart([](CMotionControl& part) { part.DeleteAllMotion(); });
    // The result is 0 however much was removed, while the overload for one part passes on what its
    // control returns.
    return 0;
}

int CMotionManager::DeleteAllMotion(int parts_id) {
    const auto control = SearchMotionCtrl(parts_id);
    return control ? control->DeleteAllMotion() : 0;
}

// This has to run before the data itself is deleted, because the clip names are read from its
// motion keys; afterwards SearchMotion finds nothing and the clips stay in the model. The result
// is 1 even when nothing was removed.
int CMotionManager::DeleteStageAnimationClip(int data_id, StageCharacter* stage_character) const {
    ForEachPart([&](CMotionControl& part) {
        const auto data = part.SearchMotion(data_id);
        if (!data || !stage_character) return;
        for (const Ref<MOTION_KEY>& key : data->GetMotionKeyTable()) stage_character->RemoveMotion(data_id, key->name);
    });
    return 1;
}

void CMotionManager::SetPartsMotion(int parts_id, int data_id, std::string_view name, MTN type) {
    if (const auto control = SearchMotionCtrl(parts_id)) control->SetMotion(data_id, name, type);
}

void CMotionManager::SetPartsMotion(int parts_id, int data_id, int motion_id, MTN type) {
    if (const auto control = SearchMotionCtrl(parts_id)) control->SetMotion(data_id, motion_id, type);
}

void CMotionManager::SetPartsMotion(int parts_id, std::string_view name, MTN type) {
    if (const auto control = SearchMotionCtrl(parts_id)) control->SetMotion(name, type);
}

void CMotionManager::SetAllMotion(int data_id, std::string_view name, MTN type) {
    ForEachPart([&](CMotionControl& part) { part.SetMotion(data_id, name, type); });
}

void CMotionManager::SetAllMotion(int data_id, int motion_id, MTN type) {
    ForEachPart([&](CMotionControl& part) { part.SetMotion(data_id, motion_id, type); });
}

void CMotionManager::SetAllMotion(std::string_view name, MTN type) {
    ForEachPart([&](CMotionControl& part) { part.SetMotion(name, type); });
}

void CMotionManager::SetAllMotionID(int motion_id, MTN type) {
    ForEachPart([&](CMotionControl& part) { part.SetMotionID(motion_id, type); });
}

void CMotionManager::StepMotion(float step) {
    ForEachPart([&](CMotionControl& part) { part.StepMotion(step); });
}

void CMotionManager::ResetMotion() {
    ForEachPart([](CMotionControl& part) { part.ResetMotion(); });
}

void CMotionManager::SetPartsMotionRate(int parts_id, float rate) {
    if (const auto control = SearchMotionCtrl(parts_id)) control->SetMotionRate(rate);
}

void CMotionManager::SetAllMotionRate(float rate) {
    ForEachPart([&](CMotionControl& part) { part.SetMotionRate(rate); });
}

float CMotionManager::GetPartsMotionRate(int parts_id) const {
    const auto control = SearchMotionCtrl(parts_id);
    // 0 also stands for an absent part, so a caller that must know whether the part exists has to
    // ask SearchMotionCtrl.
    return control ? control->GetMotionRate() : 0.0f;
}

void CMotionManager::SetChangeStep(int parts_id, float s) {
    if (const auto control = SearchMotionCtrl(parts_id)) control->SetChangeStep(s);
}

float CMotionManager::GetChangeStep(int parts_id) const {
    const auto control = SearchMotionCtrl(parts_id);
    return control ? control->GetChangeStep() : 0.0f;
}

void CMotionManager::ExchgStep(int parts_id, float value, int mode) {
    if (const auto control = SearchMotionCtrl(parts_id)) control->ExchgStep(value, mode);
}

float CMotionManager::GetStepRate(int parts_id) const {
    const auto control = SearchMotionCtrl(parts_id);
    return control ? control->GetStepRate() : 0.0f;
}

MTN_ST CMotionManager::GetNowMotionStatus(int parts_id) const {
    const auto control = SearchMotionCtrl(parts_id);
    return control ? control->GetNowMotionStatus() : MTN_ST_NOT;
}

bool CMotionManager::CheckMotionNot(int parts_id) const {
    const auto control = SearchMotionCtrl(parts_id);
    // An absent part gives false here, although GetNowMotionStatus gives MTN_ST_NOT for it, so one
    // check cannot replace the other.
    return control && control->CheckMotionNot();
}

std::optional<std::string> CMotionManager::GetRequestedMotionName(int parts_id) const {
    const auto control = SearchMotionCtrl(parts_id);
    return control ? control->GetRequestedMotionName() : std::nullopt;
}

bool CMotionManager::GetNowMotion(int parts_id, CMotionControl::MotionKeyInfo& info) const {
    // Clearing first keeps a reused `info` from showing the values of an earlier call when the
    // part is absent.
    info = {};
    const auto control = SearchMotionCtrl(parts_id);
    return control && control->GetNowMotion(info);
}

void CMotionManager::GetNowMotionInfo(int parts_id, CMotionControl::MotionInfo& info) const {
    info = {};
    if (const auto control = SearchMotionCtrl(parts_id)) control->GetNowMotionInfo(info);
}

int CMotionManager::DriveCameraMotion(int camera_id, mgCCamera* camera) const {
    ForEachPart([&](CMotionControl& part) {
        CMotionControl::MotionInfo info;
        part.GetNowMotionInfo(info);
        // A part with change_motion set is passed over and does not drive the camera in that call.
        // The others act on the same camera one after another, in chain order.
        if (!info.change_motion) motion::DriveCameraMotion(camera_id, camera, info.now_motion.get(), info.now_key);
    });
    return 1;
}

}  // namespace kx
