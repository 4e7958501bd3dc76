#pragma once

#include "event/sequence/path_points.hpp"

namespace kx {

/// Carries an object along a curve at an even speed, facing the way that it goes.
class CCharaPas {
public:
    static constexpr int CHARA_PAS_MAX = PathPoints::kCapacity;

    void Initialize();
    void Copy(const CCharaPas& other) { *this = other; }

    // As the operations of PathPoints: 0, or 1 when refused.
    int AddCharaPas(Vec3 point) { return mPos.Add(point); }
    int InsCharaPas(int no, Vec3 point) { return mPos.Insert(no, point); }
    int SetCharaPas(int no, Vec3 point) { return mPos.Set(no, point); }
    int GetCharaPas(int no, Vec3& point) const { return mPos.Get(no, point); }
    int DelCharaPas(int no) { return mPos.Delete(no); }
    int GetPointNum() const { return mPos.count(); }
    void SetFrame(int frames) { mFrame = frames; }
    int GetFrame() const { return mFrame; }
    C3DSpline& GetCSpline() { return mSpline; }

    /// Builds the curve; 1 when there is no point.
    int Setup();
    /// A path without points does not start.
    void Run() { mRunFlag |= GetPointNum() > 0; }
    /// One frame, from the first point to the last. A vertical stretch leaves the yaw alone.
    void Step(Vec3& position, float& yaw);
    bool CheckEnd() const { return !mRunFlag; }

private:
    PathPoints mPos;
    int mFrame = 0;
    C3DSpline mSpline;
    bool mRunFlag = false;
    /// The curve, which runs a frame ahead of the object, has ended.
    bool mEndFlag = false;
};

}  // namespace kx
