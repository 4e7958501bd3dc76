#pragma once

#include "port/mg_camera.hpp"

namespace kx {

/// A scene camera, which moves smoothly from its present points to its next ones.
class CCamera : public mgCCamera {
public:
    Vec3 NextRef, NextPos;

    virtual void SetPos(Vec3 position) { NowPos = NextPos = position; }
    virtual void SetRef(Vec3 target) { NowRef = NextRef = target; }
    Vec3 GetPos() const { return NowPos; }
    Vec3 GetRef() const { return NowRef; }
    virtual void Step(float rate);
};

}  // namespace kx
