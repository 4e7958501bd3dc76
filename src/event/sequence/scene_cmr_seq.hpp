#pragma once

#include <span>
#include <string>

#include "app/camera_id.hpp"
#include "port/types.hpp"

namespace kx {

class ScriptEventObjectHandleMother;

/// One step of a camera sequence.
struct SEN_CMR_SEQ {};

/// Moves the scene's camera through the timed steps of a cut scene.
class CSceneCmrSeq : public engine::Linkable {
public:
    /// Takes its steps from `pool`, which must outlive it, as must `handles`.
    void Initialize(std::span<SEN_CMR_SEQ> pool);
    void SetEventObjectHandleMother(ScriptEventObjectHandleMother* handles);
    /// One game frame.
    void Play();
    bool CheckEnd() const;

    ScriptEventObjectHandleMother* mEohMother = nullptr;
    CameraID mNowCameraID = CameraID::EVENT;
    Vec3 mNowPos, mNowRef;

    // Following an object; see StageCharacter::CameraFollowFrameProc.
    int mSyncEohId = -1;
    /// The node that is followed; empty for the object itself.
    std::string mSyncFname;
    int mSyncMode = 0;
    Vec3 mSyncOfsRef;
    float mSyncAngle = 0.0f, mSyncHeight = 0.0f, mSyncDist = 0.0f;
};

/// The handler of one kind of step: 0 goes on to the next step, 1 stays, 2 goes back to the kept step.
using SCRIPT_CAMERAFUNC = int (*)(SEN_CMR_SEQ& step, CSceneCmrSeq& player);

}  // namespace kx
