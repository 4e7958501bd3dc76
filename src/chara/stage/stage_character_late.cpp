// What StageCharacter does after the frame's animation.
#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "chara/stage_character.hpp"
#include "engine/render/camera.hpp"
#include "event/sequence/scene_cmr_seq.hpp"
#include "field/chara/camera_control.hpp"
#include "port/conversion.hpp"
#include "port/frame/mg_frame.hpp"
#include "script/script_func.hpp"
#include "script/script_function_data.hpp"

namespace kx {
namespace {

// The modes of a following camera. Any other number keeps it at a fixed angle.
constexpr int kTurnsWithObject = 1, kTurnsWithNode = 2, kStaysInPlace = 3;

float FollowAngle(const CSceneCmrSeq& seq) {
    if (seq.mSyncMode != kTurnsWithObject && seq.mSyncMode != kTurnsWithNode) return seq.mSyncAngle;
    Vec3 rotation;
    seq.mEohMother->GetRot(seq.mSyncEohId, rotation);
    const float angle = seq.mSyncAngle + rotation.y;
    return angle > mg_calc::PI ? angle - mg_calc::PI2 : angle <= -mg_calc::PI ? angle + mg_calc::PI2 : angle;
}

void Follow(CSceneCmrSeq& seq) {
    const bool named = !seq.mSyncFname.empty();
    mgCFrame* node = named ? seq.mEohMother->SearchFrame(seq.mSyncEohId, seq.mSyncFname) : nullptr;
    if (named && !node) seq.mSyncMode = kTurnsWithObject;
    Vec3 target;
    if (node) {
        target = node->GetWorldPosition0();
    } else {
        seq.mEohMother->GetPos(seq.mSyncEohId, target);
    }
    seq.mNowRef = target + seq.mSyncOfsRef;
    if (seq.mSyncMode == kStaysInPlace) return;

    const float angle = FollowAngle(seq);
    Vec3 offset(seq.mSyncDist * std::sin(angle), seq.mSyncHeight, seq.mSyncDist * std::cos(angle));
    if (seq.mSyncMode == kTurnsWithNode) {
        const Mat4 world = node ? node->GetLWMatrix() : Mat4(1.0f);
        seq.mNowRef = mg_calc::mgApplyMatrixW0(world, seq.mSyncOfsRef) + (node ? target : Vec3());
        offset = mg_calc::mgApplyMatrixW0(world, offset);
    }
    seq.mNowPos = seq.mNowRef + offset;
}

}  // namespace

void StageCharacter::NodeRotationProc::Update() {
    if (!frame || !frame->stageNode) return;
    frame->stageNode->set_localRotation(frame->stageNode->localRotation() * Conversion::KX3ToStageRot(rot));
}

void StageCharacter::CameraFollowFrameProc::Update() {
    if (!sequence || !sequence->mEohMother) return;
    Follow(*sequence);
    if (const auto camera = App::cameraManager ? App::cameraManager->GetStageCamera(CameraID::EVENT) : nullptr) {
        camera->object().set_position(Conversion::KX3ToStagePos(sequence->mNowPos));
        camera->object().LookAt(Conversion::KX3ToStagePos(sequence->mNowRef));
    }
    if (CCameraControl* camera = ScriptFunc::Data().GetCamera(sequence->mNowCameraID)) {
        camera->SetPos(sequence->mNowPos);
        camera->SetRef(sequence->mNowRef);
    }
}

void StageCharacter::AddLateUpdateProc(Ref<ProcInterface> proc) {
    if (proc) listLateUpdateProc.push_back(std::move(proc));
}

void StageCharacter::OnLateUpdate() {
    TrackMotionTime();
    for (const Ref<ProcInterface>& proc : std::exchange(listLateUpdateProc, {})) proc->Update();
    ApplyLightTint();
}

}  // namespace kx
