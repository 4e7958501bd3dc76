#pragma once

#include "port/mg_camera.hpp"

namespace kx {

/// How the field camera keeps to what it follows, in game units.
struct CameraParam : CppClass {
    float min_dist = 100.0f;  // horizontal distance from the look-at point
    float max_dist = 160.0f;
    float mndst_h = 18.0f;  // height above the look-at point at min_dist
    float mxdst_h = 10.0f;  // and at max_dist
    /// Added to the height of the distance; the player's vertical drag moves it.
    float height_offset = -15.0f;
    float max_height = 40.0f;
    /// Also the lowest the camera goes above the look-at point when there is no ground under it.
    float min_height = -15.0f;
    float max_def_height = 20.0f;
    float min_def_height = -15.0f;
    /// Kept between the camera and the ground.
    float grd_height = 25.0f;

    void CopyFrom(const CameraParam& other) { *this = other; }
    /// The height at a horizontal distance, by the line through the two ends; not clamped outside them.
    float CalcDistHeight(float dist) const;
};

/// A scene camera. It keeps where it is and where it should go, and each step covers a fixed share of the way.
/// The pose is rebuilt on a step only while the camera is under control, so that an event can hold its own.
class CCamera : public mgCCamera {
public:
    CCamera();

    virtual void SetHeight(float /*height*/) {}
    /// Through SetHeight, so nothing on a plain camera.
    virtual void AddHeight(float height) { SetHeight(GetHeight() + height); }
    /// Of the next position above the next look-at point.
    virtual float GetHeight() const { return NextPos.y - NextRef.y; }
    virtual void SetDistance(float /*dist*/) {}
    virtual float GetDistance() const { return 0.0f; }
    /// The point and the next look-at point; `y_offset` raises the former only.
    virtual void SetFollow(Vec3 point, float y_offset);
    virtual Vec3 GetFollow() const { return FollowPos; }
    /// Both the present and the next position.
    virtual void SetPos(Vec3 position) { NowPos = NextPos = position; }
    virtual void SetRef(Vec3 target) { NowRef = NextRef = target; }
    /// The next points become the present ones.
    virtual void Stay() { NextPos = NowPos, NextRef = NowRef; }
    /// The argument is not read.
    virtual void Step(float step);
    /// A step over `frames` of a whole frame (0 to 1): the points cover the share of the way that they would cover
    /// over that time at one fixed fraction a frame. A whole frame is the plain step.
    void StepFor(float frames);
    /// The share of the way that a fixed fraction a frame covers over `frames` of a frame.
    static float EaseFor(float fraction, float frames);
    /// Gives the other camera this one's parameters.
    virtual void CopyParam(CCamera& other) const { other.Param = Param; }

    void InitStatus() {}
    void SetPos(float x, float y, float z) { SetPos(Vec3(x, y, z)); }
    void SetRef(float x, float y, float z) { SetRef(Vec3(x, y, z)); }
    void SetNextRef(Vec3 p) { NextRef = p; }
    void SetNextPos(Vec3 p) { NextPos = p; }
    void SetNowRef(Vec3 p) { NowRef = p; }
    void SetNowPos(Vec3 p) { NowPos = p; }
    Vec3 GetPos() const { return NowPos; }
    Vec3 GetNowPos() const { return NowPos; }
    Vec3 GetRef() const { return NowRef; }
    Vec3 GetNowRef() const { return NowRef; }
    Vec3 GetNextPos() const { return NextPos; }
    Vec3 GetNextRef() const { return NextRef; }
    Vec3 GetDir() const { return NowRef - NowPos; }
    /// The present points jump to the next ones.
    void MoveNextPos() { NowPos = NextPos, NowRef = NextRef; }

    /// The live records; callers change them in place.
    CameraParam& GetParam() { return Param; }
    CameraParam& GetDefParam() { return DefParam; }
    void FixParam() { DefParam = Param; }
    void RetDefParam() { Param = DefParam; }

    /// Turns the next position about the vertical through the next look-at point.
    void Rotate(float angle);
    /// Puts the next position at an absolute yaw about the next look-at point, keeping distance and height.
    void SetRotate(float angle);
    /// The yaw of the present pose, as SetRotate sets it.
    float GetAngleY() const;

    /// Takes over from wherever the camera stands now, without a jump.
    void ControlOn();
    /// Builds the pose a last time, and leaves it to whoever drives the view.
    void ControlOff();
    bool IsControl() const { return ControlFlag; }
    /// Each step covers 1/speed of the way; a negative look-at speed takes the position's. 0 counts as 1.
    void SetSpeed(float position, float reference);

    Vec3 FollowPos;
    Vec3 NextRef;
    Vec3 NextPos;
    float PosSpeed = 8.0f;
    float RefSpeed = 2.0f;
    bool ControlFlag = true;
    CameraParam DefParam;
    CameraParam Param;
};

}  // namespace kx
