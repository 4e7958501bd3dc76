#pragma once

#include "port/mg_camera.hpp"

namespace kx {

/// How a camera keeps to what it follows.
struct CameraParam {
    float min_dist = 100.0f, max_dist = 100.0f;
};

/// A scene camera, which moves smoothly from its present points to its next ones.
class CCamera : public mgCCamera {
public:
    Vec3 NextRef, NextPos;
    CameraParam Param;

    virtual void SetPos(Vec3 position) { NowPos = NextPos = position; }
    virtual void SetRef(Vec3 target) { NowRef = NextRef = target; }
    Vec3 GetPos() const { return NowPos; }
    Vec3 GetRef() const { return NowRef; }
    virtual void Step(float rate);
    /// A negative speed for the look-at point takes the position's.
    void SetSpeed(float position, float reference);
    CameraParam& GetParam() { return Param; }
};

}  // namespace kx
