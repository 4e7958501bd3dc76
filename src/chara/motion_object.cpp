/*
 * Passes a motion request first to the time line in MotionMngr and then, if `stageModel()` returns
 * one, to the engine-side model, so that both follow the same motion. StepMotion advances the time
 * line and at once poses from it through DriveMotion. The base class has no stage model, so the
 * pointer is tested before use.
 */
#include "chara/motion_object.hpp"

#include "app/app.hpp"
#include "chara/stage_character.hpp"
#include "port/mg_camera.hpp"

namespace kx {

void CMotionObject::InitMotionObject() {
    InitModelObject();
    MotionMngr.InitMotionManager();
}

void CMotionObject::Copy(CMotionObject& obj, const mgCStack* stack) const {
    CModelObject::Copy(obj);
    MotionMngr.Copy(obj.MotionMngr, stack);
}

void CMotionObject::SetMotion(std::string_view name, MTN type) {
    MotionMngr.SetAllMotion(name, type);
    if (StageCharacter* model = stageModel()) model->SetMotion(name, type);
}

void CMotionObject::SetMotion(int motion_id, MTN type) {
    MotionMngr.SetAllMotionID(motion_id, type);
    // The engine-side model takes motions by name only. An id without a name goes to the time line
    // alone.
    const std::optional<std::string> name = MotionMngr.GetMotionName(motion_id);
    if (StageCharacter* model = stageModel(); model && name) model->SetMotion(*name, type);
}

void CMotionObject::StepMotion(float step) {
    MotionMngr.StepMotion(step);
    DriveMotion();
}

void CMotionObject::DriveMotion() {
    for (const auto& part : Nodes(MotionMngr.GetList())) {
        CMotionControl::MotionInfo info;
        part->data->GetNowMotionInfo(info);
        // During a change both motions are passed with their own keys, and `change_alpha` mixes
        // them.
        if (info.change_motion) {
            motion::DriveMotion(this, info.now_motion.get(), info.now_key, info.next_motion.get(), info.next_key,
                                info.change_alpha);
        } else {
            motion::DriveMotion(this, info.now_motion.get(), info.now_key);
        }
    }
}

void CMotionObject::DriveCameraMotion(int camera_id, mgCCamera* camera) {
    if (!camera) return;
    camera->SetTransMatrix(GetPosition(), GetRotation(), GetScale());
    MotionMngr.DriveCameraMotion(camera_id, camera);
}

std::optional<std::string> CMotionObject::GetNowMotionName() const {
    CMotionControl::MotionKeyInfo info;
    MotionMngr.GetNowMotion(motion::MOTION_PARTS_TOP, info);
    return info.motion ? std::optional(info.motion->name) : std::nullopt;
}

void CMotionObject::SetNowMotionRate(float w) {
    MotionMngr.SetAllMotionRate(w);
    if (StageCharacter* model = stageModel()) model->SetNowMotionFrame(w);
}

void CMotionObject::ExchgStep(int parts_id, float s, int flag) {
    MotionMngr.ExchgStep(parts_id, s, flag);
    StageCharacter* model = stageModel();
    if (!model) return;
    const auto ticksPerGameFrame = static_cast<float>(App::FrameRate60);
    // MTN_STEP_DEF puts the model back to speed 1. Otherwise the rate is read back from the
    // manager, so its ExchgStep has to come first.
    model->SetMotionSpeed(flag == motion::MTN_STEP_DEF ? 1.0f : MotionMngr.GetStepRate(parts_id) * ticksPerGameFrame);
}

}  // namespace kx
