/*
 * Walks two curves in step, one for the camera's position and one for its target. Points and frame
 * count must be set before Setup, then Run; Step plays until both curves have ended.
 */
#include "event/sequence/camera_pas.hpp"

namespace kx {

void CCameraPas::Initialize() {
    mCmrPos = mCmrRef = {};
    mFrame = 0;
    mRunFlag = false;
    mSplinePos.Initialize();
    mSplineRef.Initialize();
}

int CCameraPas::Setup() {
    if (GetPointNum() < 1) return 1;
    mCmrPos.SetUpCurve(mSplinePos, mFrame);
    mCmrRef.SetUpCurve(mSplineRef, mFrame);
    return 0;
}

void CCameraPas::Step(Vec3& pos, Vec3& refer) {
    if (!mRunFlag) return;
    const bool posEnded = mSplinePos.StepS();
    const bool refEnded = mSplineRef.StepS();
    mRunFlag = !(posEnded && refEnded);
    pos = mSplinePos.GetNowXYZ();
    refer = mSplineRef.GetNowXYZ();
}

}  // namespace kx
