/*
 * Joins a model to its enabled switch and draw flags: a draw step measures the camera distance,
 * clips and fades by it, then runs the engine-side hook.
 */
#include "port/frame/model_object.hpp"

#include "port/mglib.hpp"

namespace kx {

void CModelObject::InitModelObject() {
    InitModel();
    Enable();
    DrawFlag.InitDrawFlag();
}

void CModelObject::Copy(CModelObject& dest) const {
    mgCModel::Copy(dest);
    dest.EnableFlag = EnableFlag;
    dest.SetDrawFlag(DrawFlag);
}

float CModelObject::GetClipDist() {
    if (!DrawFlag.DistClipFlag) return 0.0f;
    // The position is relative to RefFrame, so that frame has to turn it into a world position
    // first.
    const Vec3 position = RefFrame ? RefFrame->GetWorldPosition(GetPosition()) : GetPosition();
    return mglib::mgGetDrawManager().GetDistFromCamera(position);
}

void CModelObject::DrawStep(float step) {
    DrawFlag.DrawStep(GetClipDist(), step);
    StageDrawStep();
}

}  // namespace kx
