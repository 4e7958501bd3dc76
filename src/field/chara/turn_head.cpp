/*
 * Turns a character's head and shoulders toward another character or a point, and lays temporary
 * local poses over scene nodes. For the turn, Step first lets NoticeParam move look_state by mode
 * and distance, then works out target angles, eases the stored ones toward them and adds the
 * result to the neck and waist frames. The turn_head functions are separate and share one list:
 * Regist fills it, Apply records each live node's own pose and overwrites it, and Reset puts that
 * pose back and empties the list. NodeRotListTemSave, called before Reset, carries the entries
 * over to the next Apply.
 */
#include "field/chara/turn_head.hpp"

#include "app/scene/scene.hpp"
#include "chara/character2.hpp"
#include "port/mg_calc.hpp"

namespace kx {
namespace {

using mg_calc::PI;
using mg_calc::PI2;
using CTURN = CTurnHead::CTURN;
using CTURN_AUTO = CTurnHead::CTURN_AUTO;
using CTURN_TYPE = CTurnHead::CTURN_TYPE;

constexpr float kHeadShare = 0.6f;
constexpr float kWideLimit = 1.2566371f;    // 0.4 pi
constexpr float kNarrowLimit = 0.6283186f;  // 0.2 pi, the shoulders' pitch
constexpr float kArrived = PI / 64.0f;
constexpr int kProportional = 1;

float Clamp(float v, float limit) { return std::clamp(v, -limit, limit); }

/// Once into -pi..pi, which is enough for the difference of two folded angles.
float WrapOnce(float a) {
    if (a > PI) return a - PI2;
    if (a < -PI) return a + PI2;
    return a;
}

struct TurnNodes {
    Ref<mgCFrame> head, shoulder;
    const CHRINFO_INDEXOBJ *headObj = nullptr, *shoulderObj = nullptr;
};

// Both joints are needed; if either is missing, Step turns neither.
std::optional<TurnNodes> FindTurnNodes(CCharacter2& chara) {
    const Ref<CHRINFO_INDEXOBJ> head = chara.SearchEntryObject(character::INDEXOBJ_ID_NECK, 0);
    const Ref<CHRINFO_INDEXOBJ> shoulder = chara.SearchEntryObject(character::INDEXOBJ_ID_WAIST, 0);
    if (!head || !shoulder) return std::nullopt;
    TurnNodes nodes{chara.GetFrame(head->frm_id), chara.GetFrame(shoulder->frm_id), head.get(), shoulder.get()};
    if (!nodes.head || !nodes.shoulder) return std::nullopt;
    return nodes;
}

struct State {
    std::vector<turn_head::NODE_ROTATION> nodeRotList, temNodeRotList;
};

State& state() { return engine::Immortal<State>(); }

auto FindNode(std::vector<turn_head::NODE_ROTATION>& list, const engine::Object* node) {
    return std::ranges::find_if(list, [&](const turn_head::NODE_ROTATION& entry) { return entry.node.get() == node; });
}

}  // namespace

// The ids and the distance given to Entry are left as they are.
void CTurnHead::Initialize() {
    look_state = CTURN::OFF;
    auto_mode = CTURN_TYPE::AUTO;
    auto_step = CTURN_AUTO::FAR;
    sub_target_id = -1;
    head_rot = shoulder_rot = target_pos = Vec3();
    notice_null = TURN_HEAD_1;
    ResetHokanRot();
}

void CTurnHead::Entry(int user, int target, float notice) {
    user_id = user;
    target_id = target;
    look_notice = notice;
}

// Going back to FAR lets APP and POINT start a new look, as they act only in that step. look_state
// and the angles stay, so a turn under way goes on from where it is.
void CTurnHead::SetAutoMode(CTURN_TYPE mode) {
    auto_mode = mode;
    auto_step = CTURN_AUTO::FAR;
}

void CTurnHead::SetNoticeNullName(std::string_view name) {
    if (!name.empty()) notice_null = name;
}

void CTurnHead::SetHokanRot(int index, float divisor) {
    if (engine::HasIndex(hokan_rot, index)) hokan_rot[index] = divisor;
}

// The sub target wins when it is 0 or more, and its 0 is a plain id. In target_id, 0 stands for
// the controlled character and a negative value for nobody.
Ref<CCharacter2> CTurnHead::LookedAt(CScene& scene) const {
    if (sub_target_id >= 0) return scene.GetCharacter(sub_target_id);
    if (target_id < 0) return nullptr;
    return scene.GetCharacter(target_id == 0 ? scene.GetControlCharaID() : target_id);
}

void CTurnHead::StepAuto(float distance) {
    switch (auto_step) {
        case CTURN_AUTO::FAR:
            if (distance < kNoticeDistance) {
                notice_time = kNoticeFrames;
                look_state = CTURN::IN;
                auto_step = CTURN_AUTO::NEAR;
                // The frame of noticing already counts as the first of the kNoticeFrames.
                StepNear(distance);
            } else if (look_state == CTURN::IN || look_state == CTURN::LOOK) {
                // Reached when SetAutoMode put the step back to FAR in the middle of a look and
                // the target is not near.
                look_state = CTURN::OUT;
            }
            break;
        case CTURN_AUTO::NEAR: StepNear(distance); break;
        case CTURN_AUTO::WAIT: StepWait(distance); break;
    }
}

void CTurnHead::StepNear(float distance) {
    if (distance > kForgetDistance) {
        look_state = CTURN::OUT;
        auto_step = CTURN_AUTO::FAR;
        return;
    }
    // Tests the value before the decrement: a count of 3 is seen as 3, 2, 1, and the third call
    // ends the look.
    if (notice_time-- > 1) return;
    notice_wait = kIgnoreFrames;
    look_state = CTURN::OUT;
    auto_step = CTURN_AUTO::WAIT;
    StepWait(distance);
}

// Ignores a target that stays near until the count runs out, then returns to FAR, where the next
// call may notice it again. A target that goes beyond kForgetDistance ends the wait at once.
void CTurnHead::StepWait(float distance) {
    const int before = notice_wait--;
    if (distance > kForgetDistance) {
        notice_wait = 0;
    } else if (before > 1) {
        return;
    }
    look_state = CTURN::OUT;
    auto_step = CTURN_AUTO::FAR;
}

void CTurnHead::NoticeParam(CScene& scene) {
    const Ref<CCharacter2> user = scene.GetCharacter(user_id);
    switch (auto_mode) {
        case CTURN_TYPE::AUTO:
            if (const Ref<CCharacter2> looked = LookedAt(scene); looked && user) {
                StepAuto(mg_calc::mgDistVector(looked->GetPosition(), user->GetPosition()));
            }
            break;
        case CTURN_TYPE::OFF:
            // Goes through OUT so that the head eases back; Step sets OFF on arrival.
            if (look_state != CTURN::OFF) look_state = CTURN::OUT;
            break;
        case CTURN_TYPE::APP:
        case CTURN_TYPE::POINT:
            if (!user || (auto_mode == CTURN_TYPE::APP && !LookedAt(scene))) break;
            // Starts the look once. Without the change to NEAR, every frame would throw LOOK back
            // to IN. Distance and timers play no part here.
            if (auto_step == CTURN_AUTO::FAR) {
                look_state = CTURN::IN;
                auto_step = CTURN_AUTO::NEAR;
                notice_wait = 0;
            }
            break;
        case CTURN_TYPE::VILLAGE: break;
    }
}

void CTurnHead::Step(CScene& scene) {
    // Must come before the test for OFF, since this call is what brings look_state out of OFF.
    NoticeParam(scene);
    const Ref<CCharacter2> user = scene.GetCharacter(user_id);
    if (look_state == CTURN::OFF || !user) return;
    const std::optional<TurnNodes> nodes = FindTurnNodes(*user);
    if (!nodes) return;

    const Vec3 p = user->GetPosition();
    const float facing = user->GetRotation().y;
    const Vec3 h = nodes->head->GetWorldPosition0();
    float yaw = 0.0f, pitch = 0.0f;
    // Looking along the body makes all four target angles zero, which brings head and shoulders
    // home.
    if (look_state == CTURN::OUT) yaw = facing;
    if (look_state == CTURN::IN || look_state == CTURN::LOOK) {
        Vec3 t = target_pos;
        if (auto_mode != CTURN_TYPE::POINT) {
            const Ref<CCharacter2> looked = LookedAt(scene);
            const Ref<mgCFrame> node = looked ? looked->GetFrame(notice_null) : nullptr;
            // Without a target node the state and the stored angles are kept, and no rotation is
            // added in this call.
            if (!node) return;
            t = node->GetWorldPosition0();
        }
        // Yaw is a world angle from the character's position, 0 along +z and pi/2 along +x. Pitch
        // is taken from the head and is negative upward: a target 1 higher and 1 away gives -pi/4.
        yaw = std::atan2(t.x - p.x, t.z - p.z);
        pitch = -std::atan2(t.y - h.y, std::hypot(t.x - h.x, t.z - h.z));
    }

    // Nobody turns round to look behind: the automatic mode looks ahead, the others as far round as they can.
    if (auto_mode == CTURN_TYPE::AUTO) {
        if (std::fabs(WrapOnce(yaw - facing)) > PI / 2.0f) yaw = facing, pitch = 0.0f;
    } else if (const float b = mg_calc::mgAngleLimit(yaw - facing); std::fabs(b) > PI / 2.0f) {
        yaw = facing + std::copysign(PI / 2.0f, b);
    }

    const auto& H = nodes->headObj->param;
    const auto& S = nodes->shoulderObj->param;
    const float headYaw = Clamp(mg_calc::mgAngleLimit(yaw - facing) * kHeadShare * H[0], kWideLimit);
    // Works on the yaw left after the head's scale and limit, so a head held back by its param
    // leaves more to the shoulders. With H[0] at 0.5 and S[0] at 1, a turn of 1.0 gives 0.3 and
    // 0.7.
    const float shoulderYaw = Clamp(mg_calc::mgAngleLimit(yaw - (headYaw + facing)) * S[0], kWideLimit);
    const float headPitch = Clamp(pitch * kHeadShare * H[1], kWideLimit);
    const float shoulderPitch = Clamp(mg_calc::mgAngleLimit(pitch - headPitch) * S[1], kNarrowLimit);

    const auto turn = [](float& now, float target, float divisor) {
        now = mg_calc::mgAngleInterpolate(now, target, divisor, kProportional);
        return mg_calc::mgAngleCmp(now, target, kArrived) == 0;
    };
    // Summed rather than joined with &&, which would stop at the first joint still moving and
    // leave the later ones unturned.
    int arrived = 0;
    arrived += turn(head_rot.y, headYaw, hokan_rot[kHeadYaw]);
    arrived += turn(shoulder_rot.y, shoulderYaw, hokan_rot[kShoulderYaw]);
    arrived += turn(head_rot.z, headPitch, hokan_rot[kHeadPitch]);
    arrived += turn(shoulder_rot.z, shoulderPitch, hokan_rot[kShoulderPitch]);
    if (arrived == 4) {
        // LOOK goes on following the target; only the state differs from IN.
        if (look_state == CTURN::IN) look_state = CTURN::LOOK;
        if (look_state == CTURN::OUT) look_state = CTURN::OFF;
    }

    nodes->head->SetAddRotation(0.0f, head_rot.y, head_rot.z);
    nodes->shoulder->SetAddRotation(0.0f, shoulder_rot.y, shoulder_rot.z);
}

namespace turn_head {

void Regist(Link<engine::Object> node, Quat rotation, Vec3 position, bool p_flg) {
    State& s = state();
    // Drops the saved entry for this node, or Apply would append it after the new one and the old
    // pose would win.
    if (const auto kept = FindNode(s.temNodeRotList, node.get()); kept != s.temNodeRotList.end()) {
        s.temNodeRotList.erase(kept);
    }
    auto entry = FindNode(s.nodeRotList, node.get());
    if (entry == s.nodeRotList.end()) entry = s.nodeRotList.insert(entry, NODE_ROTATION{.node = node});
    entry->rot = rotation;
    entry->pos = position;
    entry->p_flg = p_flg;
}

void Apply() {
    State& s = state();
    // Call Reset between NodeRotListTemSave and this, or a node would be listed twice and its
    // second entry would record the overlaid pose as the node's own.
    s.nodeRotList.insert(s.nodeRotList.end(), s.temNodeRotList.begin(), s.temNodeRotList.end());
    s.temNodeRotList.clear();
    for (NODE_ROTATION& entry : s.nodeRotList) {
        engine::Object* node = entry.node;
        if (!node) continue;
        entry.pre_rot = node->localRotation();
        node->set_localRotation(entry.rot);
        if (entry.p_flg) {
            entry.pre_pos = node->localPosition();
            node->set_localPosition(entry.pos);
        }
        entry.applied = true;
    }
}

void Reset() {
    State& s = state();
    for (const NODE_ROTATION& entry : s.nodeRotList) {
        engine::Object* node = entry.node;
        // An entry registered after Apply has no recorded pose to put back. It is still dropped
        // with the rest below, so Regist belongs between Reset and the next Apply.
        if (!node || !entry.applied) continue;
        node->set_localRotation(entry.pre_rot);
        if (entry.p_flg) node->set_localPosition(entry.pre_pos);
    }
    s.nodeRotList.clear();
}

void NodeRotListTemSave() {
    State& s = state();
    // An empty list keeps the earlier saved copy instead of wiping it.
    if (s.nodeRotList.empty()) return;
    s.temNodeRotList.clear();
    for (const NODE_ROTATION& entry : s.nodeRotList) {
        // Copies only the requested pose; the recorded one and the applied mark start afresh, so
        // the next Apply records the node anew.
        if (entry.node)
            s.temNodeRotList.push_back(
                {.node = entry.node, .rot = entry.rot, .pos = entry.pos, .p_flg = entry.p_flg, .c_flg = entry.c_flg});
    }
}

const std::vector<NODE_ROTATION>& NodeRotList() { return state().nodeRotList; }

}  // namespace turn_head
}  // namespace kx
