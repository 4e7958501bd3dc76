#pragma once

#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

class CScene;

/// Turns a character's head and shoulders toward a target.
class CTurnHead {
public:
    enum class CTURN_TYPE : int { OFF, APP, AUTO, VILLAGE, POINT };
    enum class CTURN : int { OFF, IN, LOOK, OUT };
    /// The interpolation divisors.
    static constexpr int kHeadYaw = 0, kHeadPitch = 1, kShoulderYaw = 2, kShoulderPitch = 3;

    CTURN look_state = CTURN::OFF;

    void SetAutoMode(CTURN_TYPE mode);
    void SetSubTarget(int charaId);
    void SetTargetPos(Vec3 position);
    void SetHokanRot(int index, float divisor);
    void ResetHokanRot();
    void Step(CScene& scene);
};

/// Poses that are laid over the animation of models, each for one frame.
namespace turn_head {

/// Takes back what Apply did in the last frame.
void Reset();
void Apply();
/// Has Apply give the node this local rotation and, with `p_flg`, this local position; replaces an earlier record.
void Regist(Link<engine::Object> node, Quat rotation, Vec3 position, bool p_flg);

}  // namespace turn_head
}  // namespace kx
