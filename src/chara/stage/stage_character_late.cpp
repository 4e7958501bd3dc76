// What StageCharacter does after the frame's animation.
#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "chara/stage_character.hpp"
#include "engine/render/camera.hpp"
#include "event/sequence/scene_cmr_seq.hpp"
#include "event/sequence/sequence_math.hpp"
#include "field/chara/camera_control.hpp"
#include "port/conversion.hpp"
#include "port/frame/mg_frame.hpp"
#include "script/script_func.hpp"
#include "script/script_function_data.hpp"

namespace kx {
namespace {

using namespace CSceneCmrSeqFunc;

// Finishes a frame's pose and event camera once the clips have moved the nodes. OnLateUpdate runs
// the queued procs in the order they were added: one adds a turn to an animated node, the other
// works out a sequence's camera position and reference point and hands them to the cameras. The
// angle here gains the followed object's own turn in the two local modes and is otherwise the
// stored one.
float FollowAngle(const CSceneCmrSeq& seq) {
    if (seq.mSyncMode != CMRSSCM_LOCAL && seq.mSyncMode != CMRSSCM_LOCAL2) return seq.mSyncAngle;
    Vec3 rotation;
    seq.mEohMother->GetRot(seq.mSyncEohId, rotation);
    return WrapOnce(seq.mSyncAngle + rotation.y);
}

void Follow(CSceneCmrSeq& seq) {
    const bool named = seq.mSyncFname.has_value();
    mgCFrame* node = named ? seq.mEohMother->SearchFrame(seq.mSyncEohId, *seq.mSyncFname) : nullptr;
    // This changes the sequence itself, so the mode stays local in later frames even if the node
    // turns up then.
    if (named && !node) seq.mSyncMode = CMRSSCM_LOCAL;
    Vec3 target;
    if (node) {
        target = node->GetWorldPosition0();
    } else {
        seq.mEohMother->GetPos(seq.mSyncEohId, target);
    }
    seq.mNowRef = target + seq.mSyncOfsRef;
    // This mode moves the reference point alone and leaves mNowPos as it was.
    if (seq.mSyncMode == CMRSSCM_CAMREF) return;

    Vec3 offset = OrbitOffset(FollowAngle(seq), seq.mSyncHeight, seq.mSyncDist);
    // Here both offsets turn with the node's matrix, and the node's place is added separately.
    if (seq.mSyncMode == CMRSSCM_LOCAL2) {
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
    // Following may have ended since this was queued.
    if (!sequence || !sequence->mEohMother || !sequence->mSyncFlg) return;
    Follow(*sequence);
    if (const auto camera = App::cameraManager ? App::cameraManager->GetStageCamera(CameraID::EVENT) : nullptr) {
        // The engine's camera takes converted stage coordinates, while the script's camera below
        // takes the game's own.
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
    // The list is emptied before the procs run, so a proc that queues another does not disturb
    // this loop, and the new one waits for the next late update.
    for (const Ref<ProcInterface>& proc : std::exchange(listLateUpdateProc, {})) proc->Update();
    ApplyLightTint();
}

}  // namespace kx
