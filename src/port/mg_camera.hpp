#pragma once

#include "port/cpp_class.hpp"
#include "port/mg_calc.hpp"

namespace kx {

/// A camera given by a position and the point that it looks at. The setters take effect at the next `CreatePose`.
class mgCCamera : public CppClass, public engine::Linkable {
public:
    /// Degrees.
    float Fov = 0.0f;
    /// The camera's x, y and z axes and its position. The z axis points away from what it looks at.
    Mat4 Pose{0.0f};
    Vec3 NowRef;
    Vec3 NowPos;
    float RollAng = 0.0f;
    /// The roll that the engine's camera gets; it is not part of `Pose`.
    float stageRollAng = 0.0f;
    /// Applied to both points before the pose is built.
    Mat4 TransMatrix{1.0f};

    virtual ~mgCCamera() = default;
    virtual void CreatePose() { SetPose(NowPos, NowRef, RollAng); }
    virtual void InitCamera() { TransMatrix = Mat4(1.0f); }

    void SetCameraPos(Vec3 p) { NowPos = p; }
    void SetCameraRef(Vec3 p) { NowRef = p; }
    Vec3 GetCameraPos() const { return NowPos; }
    Vec3 GetCameraRef() const { return NowRef; }
    void SetRoll(float ang) { RollAng = ang; }
    float GetRoll() const { return RollAng; }
    /// Adds to the engine's roll until the next pose.
    void Roll(float ang) { stageRollAng += ang; }
    float GetStageRoll() const { return stageRollAng; }
    void SetFov(float fov) { Fov = fov; }
    float GetFov() const { return Fov; }
    float GetFovRad() const { return Fov * mg_calc::kDegToRad; }

    /// Looking straight up or down gives zero x and y axes.
    void SetPose(Vec3 pos, Vec3 ref, float roll);
    /// The orientation alone.
    Mat4 GetPose() const { return {Pose[0], Pose[1], Pose[2], Vec4(0.0f, 0.0f, 0.0f, 1.0f)}; }
    Vec3 GetPosition() const { return Pose[3]; }
    void GetPosition(Vec4& out) const { out = Pose[3]; }
    /// Points away from the direction of view.
    Vec3 GetCameraDir() const { return Pose[2]; }
    /// From the world to the view.
    Mat4 GetCameraMatrix() const;

    void SetTransMatrix(const Mat4& m) { TransMatrix = m; }
    void SetTransMatrix(Vec3 pos, Vec3 rot, Vec3 scale) {
        TransMatrix = mg_calc::mgvu0CreateMatrixSRT(scale, rot, pos);
    }
    const Mat4& GetTransMatrix() const { return TransMatrix; }
};

}  // namespace kx
