#pragma once

#include "app/camera_id.hpp"
#include "field/chara/camera.hpp"
#include "field/object/collision/attributes.hpp"
#include "save/suspend_data.hpp"

namespace kx {

class CCPoly;
class CPadControl;

/// How strongly the camera answers the pad's drags.
struct CCameraPadControlParam : CppClass {
    float roth_analog = 0.075f;
    float rotv_analog = 3.0f;
    float roth_lr = 0.075f;

    virtual ~CCameraPadControlParam() = default;
    virtual void Memcpy(const CCameraPadControlParam& other) {
        roth_analog = other.roth_analog, rotv_analog = other.rotv_analog, roth_lr = other.roth_lr;
    }
    void DefaultParam() { *this = CCameraPadControlParam(); }
};

/// The last ten moves of the followed point, which tell whether it climbs.
struct CameraSampler {
    static constexpr int SAMPLE_BUFFER_NUM = 10;
    /// A shorter move is not recorded.
    static constexpr float kMinMove = 5.0f;

    void Clear() { *this = CameraSampler(); }
    /// Whether the point was recorded.
    bool Sampling(Vec3 point);
    /// The way from the present point back to where it was up to ten moves ago.
    Vec3 GetSamplingVec() const { return diffTotal; }

    std::array<Vec3, SAMPLE_BUFFER_NUM> sampleBuffer{};
    int sampleIndex = 0;
    int sampleNum = 0;
    Vec3 oldSample{0.0f};
    Vec3 diffTotal{0.0f};
};

/// Drawing settings of a camera that nothing in the field reads.
struct CCameraDrawInfo : CppClass {
    int group_no = -1;
    int ctrl = 0;

    void Initialize() { *this = CCameraDrawInfo(); }
};

/// The camera that follows the player on the field. Each control step turns it by the player's drags, keeps it within
/// its distances and heights, turns it back behind the character on request, and keeps walls from hiding the player.
/// It starts uncontrolled.
class CCameraControl : public CCamera {
public:
    /// What the player asks of the camera in one step.
    struct Control {
        float roth = 0.0f;  // radians about the vertical
        float rotv = 0.0f;  // a vertical drag
        /// Turn back behind the character.
        bool rot_back = false;

        void Clear() { *this = {}; }
    };

    /// Bits of `CameraRotFlag`: what the camera ignores.
    enum RotFlag : int { NOT_ROT_BTN = 1, NOT_ROT_ALG = 2, NOT_ROT_BACK = 64, NOT_AUTO_ROT = 128 };

    /// The steps that still count as turning back once the turn has ended.
    static constexpr int kRotBackAfterSteps = 11;
    /// The selection and flag that the player's loop passes.
    static constexpr COL_SELECT kSelect = COL_SELECT::CAMERA;
    static constexpr auto kFlag = static_cast<STAGE_COL_FLAG>(97);

    CCameraControl();
    void InitStatus();
    void SetUserStop(bool stop);
    bool GetUserStop() const { return userStop; }
    void SaveSuspendData(CSuspendData::CameraInfo& info) const;
    void LoadSuspendData(const CSuspendData::CameraInfo& info);

    /// One control step; always -1. `rotation` is the followed character's, of which only the yaw is read.
    int MoveCamera(const Control& control, Vec3 rotation, COL_SELECT select, STAGE_COL_FLAG flag);
    /// The same with the drags of the touch controls, which it clears. Without a pad the drags are dropped.
    int MoveCamera(const CPadControl* pad, Vec3 rotation, COL_SELECT select, STAGE_COL_FLAG flag);
    /// A control step and a camera step at once, in place of this frame's regular step.
    void MoveCameraStep(const CPadControl* pad, Vec3 rotation, COL_SELECT select, STAGE_COL_FLAG flag);

    void RotBack(float angle);
    void CancelRotBack() { RotBackFlag = false, RotBackAfterFrame = 0; }
    /// Turning back, or just done with it.
    bool IsRotBack() const { return RotBackFlag || RotBackAfterFrame > 0; }
    bool IsRotBackFlag() const { return RotBackFlag; }
    /// The horizontal distance kept while turning back; 0 keeps the present one.
    void SetRotBackDist(float dist) { RotBackDistance = dist; }
    /// SetRotate with a given horizontal distance.
    void SetRotateDist(float angle, float dist);
    void SetRotCameraCancel(int bits) { CameraRotFlag = bits; }
    int GetRotCameraCancel() const { return CameraRotFlag; }
    void SetStepCancel(bool cancel) { StepCanselFlag = cancel; }
    bool GetStepCancel() const { return StepCanselFlag; }

    /// The straight distance between the next points.
    float GetDistance() const override;
    /// Along the yaw of the present pose, keeping the height.
    void SetDistance(float dist) override;
    /// A minimum distance that an event lowers, and that follows the camera out until it reaches the real one.
    void SetMindistBypass(int dist) { min_dist_bypass = static_cast<float>(dist); }
    int GetMindistBypass() const { return static_cast<int>(min_dist_bypass); }
    /// With the flag, the distances close in on 0.7 of the default minimum; without, they go back to the defaults.
    void ActiveDistControl(bool special);
    void ResetControlHeight() { control_height = DefParam.height_offset; }
    /// Forgets the slope that the followed point was climbing or descending: the height it added no longer lifts or
    /// lowers the camera.
    void ForgetSlope() {
        sampler.Clear();
        sample_height = 0.0f;
    }
    /// Puts the camera at a place and takes the height it stands at there as the one to keep, so that the next
    /// control step does not pull it to a height that belonged somewhere else (a room's ceiling, say).
    void PlaceKeepingHeight(Vec3 position, Vec3 target);
    /// The heights come from the parameters.
    void SetHeight(float /*height*/) override {}

    void SetOffsetOfs(Vec3 offset) { OffsetOfs = offset; }
    Vec3 GetOffsetOfs() const { return OffsetOfs; }
    void ResetOffsetOfs() { OffsetOfs = Vec3(0.0f); }
    /// Shrinks the offset by `ratio` while it is longer than the root of `radius2`, and then drops it.
    void StepOffsetOfs(float radius2, float ratio);
    void SetOldRef(Vec3 point) { old_camera_ref = point; }
    /// A separate look-at point for the tests against the map.
    void SetCheckRef(Vec3 point) { CheckRef = point, use_check_ref = true; }

    /// Null restores the defaults.
    void SetPadCtrlParam(const CCameraPadControlParam* param);
    void SetPadCtrlParam(std::nullptr_t) { SetPadCtrlParam(static_cast<const CCameraPadControlParam*>(nullptr)); }
    void SetPadCtrlParam_roth_analog(float value) { PadCtrlParam.roth_analog = value; }
    float GetPadCtrlParam_roth_analog() const { return PadCtrlParam.roth_analog; }

    /// How much of the fixed frame the last frame took, at most 1 (the engine cuts longer frames to it). What the
    /// camera does in a frame, it does over that share: a shorter frame eases, turns and shrinks it less.
    static float FrameShare();

    /// Skipped once after MoveCameraStep. A negative step snaps the target to the turn-back yaw first.
    void Step(float step) override;
    void Step(COL_SELECT select, STAGE_COL_FLAG flag, float step);
    void BaseStep(float step) { CCamera::Step(step); }

    // Against the map. Always -1.
    int CheckCollision(COL_SELECT select, STAGE_COL_FLAG flag);
    /// Turns away from walls close beside the camera; true when it turned.
    bool AutoMove(COL_SELECT select, STAGE_COL_FLAG flag);
    void CheckGround(COL_SELECT select, STAGE_COL_FLAG flag);
    /// A wall that has pulled the camera in close to the look-at point lifts it, at the same yaw, until it stands its
    /// nearest distance (a share of the minimum distance, or of an event's lowered one) from that point or meets a
    /// ceiling: a player backed against a wall is seen from above rather than from inside his head. Where it cannot
    /// rise even halfway to that distance without looking down too steeply, as with the player pressed into a
    /// corner, or for what hangs over it, as under a crown of leaves, it goes round at its nearest distance, down and
    /// then further to either side unless `turn` is false, to the first place from which it sees the point; without
    /// one it rises as far as it may. A non-zero `firstWay`, where the player turns or turned it, keeps it from rising
    /// there to look down on the top of his head, also while `turn` is false because his finger still drags: it turns
    /// it to the side of its sign, as a positive turn of `Rotate` goes, and to the other side only where nothing on
    /// that one sees the point. `still`, where the followed point has stopped, as the player who backed into the wall
    /// stands against it, keeps a rise only where it stands well clear of his head, and, where it may turn, only where
    /// it looks down on him no more steeply than a half right angle: up the face of a tall thing behind him it goes
    /// round the thing instead, at its nearest distance and its own slope, where it can.
    void KeepNearest(COL_SELECT select, STAGE_COL_FLAG flag, bool turn = true, float firstWay = 0.0f,
                     bool still = false);
    /// The straight distance that KeepNearest keeps, as a share of the minimum distance.
    static constexpr float kNearestShare = 0.8f;
    /// The steepest that KeepNearest lets the camera look down, in radians: in a room's field of view of 60 degrees
    /// the lower edge of the picture then looks straight down, and never back through the wall behind the camera.
    static constexpr float kSteepestLook = mg_calc::PI / 3.0f;
    /// The yaw that a turn back behind the player, towards `yaw`, ends at: `yaw` itself where the camera, at its
    /// distance and height, sees the look-at point from there or is stopped no nearer than KeepNearest's distance;
    /// else, as where his back is to a ledge's face, the nearest yaw round from it, each way, from which it is (on the
    /// side the camera stands on where both are as near), so that it turns round to beside him rather than into the
    /// face and down onto his head. Without one, `yaw`.
    float TurnBackYaw(float yaw, COL_SELECT select, STAGE_COL_FLAG flag) const;
    /// The first hit from p0 to p1 that is not a pillar; without one, false with no polygon and a zero point.
    static bool StageCheckHit_PillarSkip(COL_SELECT select, STAGE_COL_FLAG flag, Vec3 p0, Vec3 p1,
                                         COLATR_CHARA_PASS pass, bool sort, Ref<CCPoly>& poly, Vec3& point);
    /// Which of three edge lengths is longest; ties go to the later one.
    static int CHECK_POLYSIDES(float a, float b, float c);
    /// Nothing of the map stands between the two points, not even a pillar.
    static bool SeesFrom(Vec3 ref, Vec3 point, COL_SELECT select, STAGE_COL_FLAG flag);

    bool sample_flag = true;
    float control_height = 0.0f;
    bool userStop = false;

    CameraID CameraId = CameraID::None;
    /// -1, 0 no door, 1 passing one, 2 leaving it.
    int DoorPass = 0;
    int DoorPassCount = 0;
    Vec3 DoorPassOri{0.0f};
    Vec3 old_camera_ref{0.0f};
    float DoorPassDist = 0.0f;
    float min_dist_bypass = -1.0f;
    bool StepCanselFlag = false;
    Vec3 OffsetOfs{0.0f};
    bool old_avoid_param = false;
    int CameraRotFlag = 0;
    bool RotBackFlag = false;
    float RotBackAngle = 0.0f;
    std::int8_t RotBackAfterFrame = 0;
    float RotBackDistance = 0.0f;
    Vec3 CheckRef{0.0f};
    bool use_check_ref = false;
    CCameraPadControlParam PadCtrlParam;
    CameraSampler sampler;
    float sample_height = 0.0f;
    /// The player has turned the camera himself, and the followed point has not moved away from where it stood then
    /// (`turned_at`): where his turn has taken it in too close to rise clear, KeepNearest turns it on the way he
    /// turned it (`turned_way`, the sign of his last turn), and back only where nothing on that way sees the point
    /// and it could not rise out of his head.
    bool turned_by_player = false;
    /// Whether the view stands as the player turned it, `turned_by_player` above, or a turn back behind the hero runs.
    bool TurnedByPlayer() const { return turned_by_player || RotBackFlag; }
    Vec3 turned_at{0.0f};
    float turned_way = 0.0f;
    /// How far the followed point moves, across, before the camera may turn by itself again after the player's turn.
    static constexpr float kTurnHeldMove = 5.0f;
    /// The followed point at the last control step, and how far it moves across in a whole step, at most, while it
    /// stands still for KeepNearest.
    Vec3 last_follow{0.0f};
    static constexpr float kStillMove = 1.0f;

private:
    Vec3 TestRef() const { return use_check_ref ? CheckRef : NextRef; }
    void PassDoor(Vec3 ref, Vec3 probe, Vec3 contact, const CCPoly* first, STAGE_COL_FLAG flag, COL_SELECT select);
    void AvoidPillars(Vec3 ref, COL_SELECT select, STAGE_COL_FLAG flag);
};

/// What the touch controls of the field ask of the camera.
namespace camctrl {

/// The drags since the last control step, which reads and clears them.
inline CCameraControl::Control stageControl;
/// The field's eye button, read and cleared by the player's control.
inline bool stageControlEye = false;

}  // namespace camctrl

}  // namespace kx
