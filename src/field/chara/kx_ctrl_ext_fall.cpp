/*
 * Decides when a step leads over a drop, eases the camera during the fall, and bends the velocity
 * of a character on slippery ground. CheckFallCharacter probes the map and stores the landing
 * point and drop in the one State that the fall functions share; BootFallAction reads that point,
 * so a successful check has to come first. While the fall flag is up, further checks return false
 * at once, until InitFallControl or SetFallType lowers it. kxSlipCtrl stands apart: what it
 * remembers between calls is in its caller's CCTRL_SLIP.
 */
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/object/collision/move.hpp"
#include "port/conversion.hpp"

namespace kx::kx_ctrl_ext {
namespace {

constexpr float kProbeDepth = 1040.0f;  // nothing further below counts as ground to fall onto
// For a unit normal, 0.5 accepts landing slopes of up to 60 degrees.
constexpr float kWalkableY = 0.5f;
constexpr float kCameraLift = 25.0f;  // the fall camera looks at this much above the feet
constexpr float kCameraRise = 80.0f;
constexpr float kCameraNear = 20.0f;
constexpr float kSlipRun = 3.6f, kSlipTop = 9.4f;

constexpr auto kMap = STAGE_COL_FLAG::Map;

struct State {
    std::int8_t chara_fall_flg = 0;
    std::int16_t chara_fall_cnt = 0;
    float chara_fall_height = 0.0f;
    Vec3 chara_fall_pos;
    Vec3 chara_fall_vec;
    std::int8_t chara_fall_camera_rothokan = 0;
    std::int8_t fall_camera_type = 0;
    int chara_slip_down = 0;
    Vec3 chara_slip_vec;
};

State& state() { return engine::Immortal<State>(); }

/// Scales the x and z of a vector down to `length` when they are longer.
Vec3 LimitXZ(Vec3 v, float length) {
    const float xz = std::hypot(v.x, v.z);
    // The height neither counts nor changes: (6, -1, 8) limited to 5 becomes (3, -1, 4).
    if (xz > length) v.x *= length / xz, v.z *= length / xz;
    return v;
}

Vec3 WithLength(Vec3 v, float length) { return engine::Normalized(v) * length; }

}  // namespace

// Keeps the landing point, the camera type and the slip-down values.
void InitFallControl() {
    State& s = state();
    s.chara_fall_flg = 0;
    s.chara_fall_cnt = 0;
    s.chara_fall_height = 0.0f;
}

bool IsNowFall() { return state().chara_fall_flg > 0; }
int IsNowFallType() { return state().chara_fall_flg; }
// Held in eight bits, so a type must fit -128 to 127; zero or less reads as not falling.
void SetFallType(int type) { state().chara_fall_flg = static_cast<std::int8_t>(type); }
float GetFallHeight() { return state().chara_fall_height; }
Vec3 GetFallPosition() { return state().chara_fall_pos; }
int GetSlipDown() { return state().chara_slip_down; }
Vec3 GetSlipDownVector() { return state().chara_slip_vec; }
void ClearSlipDown() {
    state().chara_slip_down = 0;
    state().chara_slip_vec = {};
}

bool CheckFallCharacter(kxCScene* scene, CCharacter* chara, Vec3 old_pos, Vec3 next_pos) {
    State& s = state();
    if (!scene || !chara || IsNowFall()) return false;
    const Vec3 knee(0.0f, FALL_VEC_H, 0.0f);
    RaycastHit hit;
    // A wall between the two spots rules out a fall. This exit precedes the reset below, so
    // GetFallHeight still gives the previous drop.
    if (move::StageCheckHit(COL_SELECT::CHARA, kMap, old_pos + knee, next_pos + knee, hit, false,
                            COLATR_CHARA_PASS::NONE)) {
        return false;
    }
    s.chara_fall_height = 0.0f;
    if (move::StageCheckHit(COL_SELECT::CHARA, kMap, next_pos, next_pos - knee, hit, false,
                            COLATR_CHARA_PASS::CTRLCHR)) {
        return false;
    }
    const Vec3 deep(0.0f, kProbeDepth, 0.0f);
    if (move::StageCheckHit(COL_SELECT::CHARA, kMap, next_pos, next_pos - deep, hit, true,
                            COLATR_CHARA_PASS::CTRLCHR)) {
        const CCPoly poly(hit);
        const Vec3 point = Conversion::ToKX3Pos(hit.point);
        const float drop = next_pos.y - point.y;
        // With the feet at 100, walkable ground at 30 gives a drop of 70 and a fall; ground at 60
        // gives 40, so the height stays 0 and the result is false.
        if (poly.normal().y >= kWalkableY && drop >= FALL_HEIGHT) {
            s.chara_fall_height = drop;
            s.chara_fall_pos = point;
            s.chara_fall_vec = chara->GetVelo();
        }
    }
    s.chara_slip_down = 0;
    return s.chara_fall_height > 0.0f;
}

void BootFallAction(kxCScene& scene, CCharacter& chara) {
    State& s = state();
    s.chara_slip_down = 0;
    s.chara_fall_flg = 1;
    s.chara_fall_cnt = 0;
    s.chara_fall_camera_rothokan = 0;
    chara.SetMotion("落ちＬ", MTN::PLAY);
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    if (s.fall_camera_type == 0 && camera) {
        RaycastHit hit;
        if (move::StageCheckHit(COL_SELECT::CAMERA, kMap, camera->GetPos(), s.chara_fall_pos, hit, true,
                                COLATR_CHARA_PASS::CTRLCHR)) {
            s.chara_fall_camera_rothokan = 1;
        }
    }
}

void CharaFallCamera(kxCScene& scene, CCameraControl& camera) {
    State& s = state();
    ++s.chara_fall_cnt;
    const Ref<CCharacter2> chara = scene.GetControlChara();
    if (!chara) return;
    const Vec3 p = chara->GetPosition();
    camera.SetRef(p + Vec3(0.0f, kCameraLift, 0.0f));
    const Vec3 q = camera.GetPos();
    Vec3 next(q.x + (p.x - q.x) / 6.0f, q.y, q.z + (p.z - q.z) / 6.0f);
    // Sideways the camera closes a sixth of the gap per call, 10 of 60; its height follows only
    // once it was within 20 of the character, towards 105 above the feet.
    if (std::hypot(p.x - q.x, p.z - q.z) < kCameraNear) next.y = q.y + (p.y + kCameraLift + kCameraRise - q.y) / 6.0f;
    camera.SetPos(next);
}

int CheckFallCameraType() { return state().fall_camera_type; }

bool IsUsedFallCamera() {
    const State& s = state();
    return s.fall_camera_type == 0 || (s.fall_camera_type == 1 && s.chara_fall_camera_rothokan == 1);
}

void kxSlipCtrl(int attribute, CCTRL_SLIP& slip, Vec3& velocity, int motion) {
    if (attribute != static_cast<int>(COLATR_CHARA_ATARI::SLIP_GROUND)) {
        slip.slip_vec = slip.old_vec = {};
        slip.prev_slip = 0;
        return;
    }
    // The first call on slip ground starts the slide from the velocity the character arrives with.
    if (slip.prev_slip == 0) {
        slip.slip_rate = 0.0f;
        slip.slip_vec = velocity;
    }
    const float a = std::hypot(velocity.x, velocity.z);
    // Cosine of the turn since the last call; below 0.95, about 18 degrees, it counts as a change
    // of direction and costs grip.
    const float c = glm::dot(engine::Normalized(slip.old_vec), engine::Normalized(velocity));
    Vec3 t;
    if (motion != SLIP_MOT_WALK) {
        // Uses the rate from before the update. From 0.5, a straight run raises it to 0.54, a turn
        // lowers it to 0.29.
        const Vec3 w = WithLength(velocity, kSlipRun) * slip.slip_rate;
        if (a > 0.0f)
            slip.slip_rate = std::min(slip.slip_rate * (c < 0.95f ? 0.5f : 1.0f) + 0.04f, 1.0f);
        else
            slip.slip_rate *= 0.55f;
        t = w + slip.slip_vec;
        if (glm::length(t) > kSlipTop) t = WithLength(t, kSlipTop);
    } else {
        t = 2.0f * slip.slip_vec;
        slip.slip_rate *= c < 0.95f ? 0.4f : 0.9f;
        slip.slip_vec *= 0.8f;
    }
    const Vec3 n = kx_ctrl::main_ctrl_info().g_MoveInfo_his.fpoly->normal();
    // Steeper than about 18 degrees the slope takes over: a normal of (0.6, 0.8, 0) adds 6 to the
    // x velocity and replaces the stored slide.
    if (std::abs(n.y) < 0.95f) {
        velocity = {velocity.x + 10.0f * n.x, -6.2f, velocity.z + 10.0f * n.z};
        slip.slip_vec = {3.0f * n.x, -1.0f, 3.0f * n.z};
    } else {
        t += Vec3(n.x, -n.y, n.z);
        if (a > 0.0f) {
            slip.slip_vec += velocity * (motion == SLIP_MOT_RUN ? 0.05f : 0.0f);
            slip.slip_vec.y = -1.0f;
        } else {
            slip.slip_vec *= 0.94f;
            t = slip.slip_vec - Vec3(0.0f, 1.0f, 0.0f);
        }
        t = LimitXZ(t, kSlipTop);
        // Walking on level slip ground keeps the velocity that came in.
        if (motion == SLIP_MOT_RUN) velocity = t;
        slip.old_vec = velocity;
    }
    slip.slip_vec = LimitXZ(slip.slip_vec, kSlipRun);
    slip.prev_slip = 1;
}

bool CheckCharaSlipDown(kxCScene& /*scene*/, Vec3 /*velocity*/, Vec3 /*next*/) { return false; }

}  // namespace kx::kx_ctrl_ext
