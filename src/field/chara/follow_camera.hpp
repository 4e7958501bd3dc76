#pragma once

#include "field/chara/camera_control.hpp"

namespace kx {

/// A camera that trails a moving point at a set angle, distance and height, closing a sixth of the way to its goals
/// in each step: the look-at point behind the point, the position behind the look-at point. Battle scripts drive it.
///
/// Its height and distance are its own: SetHeight, AddHeight, GetHeight, SetDistance, AddDistance and GetDistance on a
/// follow camera read and write them, while the same calls through a CCamera or a CCameraControl still reach the
/// controller's versions. The extra parameter keeps them from overriding those.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
class CFollowCamera : public CCameraControl {
public:
    /// Marks the follow camera's own operations.
    struct Own {};

    CFollowCamera();

    void SetFollow(Vec3 point, float height_offset) override { FollowBase = point + Vec3(0.0f, height_offset, 0.0f); }
    Vec3 GetFollow() const override { return FollowBase; }
    void SetFollowOffset(float x, float y, float z) { Offset = {x, y, z}; }
    void SetFollowOffset(Vec3 offset) { Offset = offset; }
    void FollowOn() { follow_flag = true; }
    void FollowOff() { follow_flag = false; }

    void SetAngle(float angle) { Angle = angle; }
    void AddAngle(float angle) { Angle += angle; }
    /// Also what GetAngle reports.
    void SetAngleSoon(float angle) { Angle = NowAngle = angle; }
    float GetAngle() const { return NowAngle; }
    float GetSetAngle() const { return Angle; }

    void SetDistance(float distance, Own = {}) { Distance = distance; }
    void AddDistance(float distance, Own = {}) { Distance += distance; }
    float GetDistance(Own = {}) const { return Distance; }
    void SetHeight(float height, Own = {}) { Height = height; }
    void AddHeight(float height, Own = {}) { Height += height; }
    float GetHeight(Own = {}) const { return Height; }

    /// The next point; while not following, the present one too.
    void SetPos(Vec3 position) override;
    void SetRef(Vec3 target) override;
    void Stay() override {}
    void Step(float step) override;

    Vec3 FollowBase;
    Vec3 Offset;
    float Distance = 40.0f;
    float Height = 30.0f;
    float Angle = 0.0f;  // radians about the look-at point
    float NowAngle = 0.0f;
    bool follow_flag = true;
};
#pragma clang diagnostic pop

}  // namespace kx
