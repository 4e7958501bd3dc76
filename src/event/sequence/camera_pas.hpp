#pragma once

#include "event/sequence/path_points.hpp"

namespace kx {

/// Carries a camera's position and the point that it looks at along a curve each, both at an even speed.
class CCameraPas {
public:
    static constexpr int CMR_PAS_MAX = PathPoints::kCapacity;

    void Initialize();

    // As the operations of PathPoints: 0, or 1 when refused.
    int AddCameraPas(Vec3 pos, Vec3 refer) { return mCmrPos.Add(pos) | mCmrRef.Add(refer); }
    int InsCameraPas(int no, Vec3 pos, Vec3 refer) { return mCmrPos.Insert(no, pos) | mCmrRef.Insert(no, refer); }
    int SetCameraPas(int no, Vec3 pos, Vec3 refer) { return mCmrPos.Set(no, pos) | mCmrRef.Set(no, refer); }
    int GetCameraPas(int no, Vec3& pos, Vec3& refer) const { return mCmrPos.Get(no, pos) | mCmrRef.Get(no, refer); }
    int DelCameraPas(int no) { return mCmrPos.Delete(no) | mCmrRef.Delete(no); }
    int GetPointNum() const { return mCmrPos.count(); }
    void SetFrame(int frm) { mFrame = frm; }
    int GetFrame() const { return mFrame; }

    /// Builds the curves; 1 when there is no point.
    int Setup();
    void Run() { mRunFlag = true; }
    /// One frame. It writes nothing unless the path is running; the call that ends it still gives the last points.
    void Step(Vec3& pos, Vec3& refer);
    bool CheckEnd() const { return !mRunFlag; }

private:
    PathPoints mCmrPos, mCmrRef;
    int mFrame = 0;
    C3DSpline mSplinePos, mSplineRef;
    bool mRunFlag = false;
};

}  // namespace kx
