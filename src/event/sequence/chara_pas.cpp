/*
 * Moves an object along a curve that runs one step ahead, so the yaw comes from the way to the
 * next point. After the curve ends, one more Step delivers the last point.
 */
#include "event/sequence/chara_pas.hpp"

#include "event/sequence/sequence_math.hpp"

namespace kx {

void CCharaPas::Initialize() {
    mPos = {};
    mFrame = 0;
    mSpline.Initialize();
    mRunFlag = mEndFlag = false;
}

int CCharaPas::Setup() {
    if (GetPointNum() < 1) return 1;
    mPos.SetUpCurve(mSpline, mFrame);
    return 0;
}

void CCharaPas::Step(Vec3& position, float& yaw) {
    if (!mRunFlag) return;
    position = mSpline.GetNowXYZ();
    if (mEndFlag) {
        mRunFlag = mEndFlag = false;
        return;
    }
    mEndFlag = mSpline.StepS();
    yaw = YawOf(mSpline.GetNowXYZ() - position).value_or(yaw);
}

}  // namespace kx
