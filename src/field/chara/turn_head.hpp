#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/object.hpp"
#include "port/cpp_class.hpp"
#include "port/types.hpp"

namespace kx {

class CCharacter2;
class CScene;

/// Turns a character's head and shoulders toward a target, on top of the motion that plays. The owner calls `Step`
/// once a frame. Angles are in radians; positions in game units.
///
/// The head node is the character's entry object of kind 5 and the shoulder node that of kind 6; their first two
/// numbers are that node's shares of yaw and pitch.
class CTurnHead : public CppClass {
public:
    enum class CTURN_TYPE : int {
        OFF = 0,
        APP = 1,      // turn to the target at once
        AUTO = 2,     // turn when the target comes near
        VILLAGE = 3,  // leave the look state as it is
        POINT = 4,    // turn to `target_pos`
    };
    enum class CTURN_AUTO : int { FAR = 0, NEAR = 1, WAIT = 2 };
    enum class CTURN : int { OFF = 0, IN = 1, LOOK = 2, OUT = 3 };

    /// The interpolation divisors.
    static constexpr int kHeadYaw = 0, kHeadPitch = 1, kShoulderYaw = 2, kShoulderPitch = 3;
    static constexpr float kDefaultHokan = 8.0f;
    /// The nodes of the target that can be looked at: the head, and the shoulders.
    static constexpr std::string_view TURN_HEAD_1 = "C3", TURN_HEAD_2 = "C2";

    // The automatic mode: a target nearer than this is looked at for a while, then ignored for a while; one that
    // goes beyond the far distance ends either phase.
    static constexpr float kNoticeDistance = 40.0f, kForgetDistance = 100.0f;
    static constexpr int kNoticeFrames = 120, kIgnoreFrames = 150;

    /// y is the share of yaw, z that of pitch; x stays 0.
    Vec3 head_rot, shoulder_rot;
    Vec3 target_pos;
    Vec3 head_buf, shoulder_buf;
    std::array<float, 4> hokan_rot{};
    std::string notice_null{TURN_HEAD_1};
    CTURN_TYPE auto_mode = CTURN_TYPE::AUTO;
    CTURN_AUTO auto_step = CTURN_AUTO::FAR;
    int16_t notice_wait = 0, notice_time = 0;
    CTURN look_state = CTURN::OFF;
    float look_notice = 0.0f;
    /// Scene character ids. A target of 0 is whoever the player controls; a negative one is nobody.
    int user_id = 0, target_id = -1;
    /// Looked at instead of the target when not negative.
    int sub_target_id = -1;

    CTurnHead() { Initialize(); }

    void Initialize();
    void Entry(int user, int target, float notice);
    void SetAutoMode(CTURN_TYPE mode);
    CTURN_TYPE GetAutoMode() const { return auto_mode; }
    void SetSubTarget(int charaId) { sub_target_id = charaId; }
    void ResetSubTarget() { sub_target_id = -1; }
    /// An empty name leaves the node as it was.
    void SetNoticeNullName(std::string_view name);
    void ResetNoticeNullName() { notice_null = TURN_HEAD_1; }
    void SetTargetPos(float x, float y, float z) { target_pos = {x, y, z}; }
    void SetTargetPos(float x, float y, float z, float /*w*/) { SetTargetPos(x, y, z); }
    void SetTargetPos(Vec3 position) { target_pos = position; }
    /// An index outside 0 to 3 is ignored.
    void SetHokanRot(int index, float divisor);
    void ResetHokanRot() { hokan_rot.fill(kDefaultHokan); }

    /// Decides whether to turn toward the target, look, or turn back.
    void NoticeParam(CScene& scene);
    /// NoticeParam, then one frame of turning.
    void Step(CScene& scene);

private:
    Ref<CCharacter2> LookedAt(CScene& scene) const;
    void StepAuto(float distance);
    void StepNear(float distance);
    void StepWait(float distance);
};

/// Poses that are laid over the animation of models, each for one frame: registered during the frame, applied after
/// the animation has posed the nodes, and taken back at the start of the next frame.
namespace turn_head {

struct NODE_ROTATION {
    Link<engine::Object> node;
    Quat rot;
    Vec3 pos;
    bool p_flg = false;
    bool c_flg = false;
    /// What the node had before Apply, and whether Apply has been here.
    Quat pre_rot;
    Vec3 pre_pos;
    bool applied = false;
};

/// Takes back what Apply did in the last frame, for the nodes that still exist.
void Reset();
void Apply();
/// Has Apply give the node this local rotation and, with `p_flg`, this local position; replaces an earlier record.
void Regist(Link<engine::Object> node, Quat rotation, Vec3 position, bool p_flg);
/// Keeps the records over to the next Apply.
void NodeRotListTemSave();
/// The records of this frame, in order.
const std::vector<NODE_ROTATION>& NodeRotList();

}  // namespace turn_head
}  // namespace kx
