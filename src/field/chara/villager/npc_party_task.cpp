#include "field/chara/villager/npc_party_task.hpp"

#include "chara/character2.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/object/collision/move.hpp"
#include "field/object/gimmick/bridge.hpp"
#include "port/mg_calc.hpp"

namespace kx {
namespace {

constexpr float kFullSpeedReach = 43.2f;  // beyond the range, the way to full speed
constexpr float kMoveWidth = 8.0f, kMoveCheckWidth = 4.0f;
constexpr float kFastSwing = 3.0f, kSwingAmp = 0.5f;
constexpr float kGravity = 3.0f, kFastestFall = -10.0f;
constexpr float kTurnDivisor = 6.0f;
constexpr float kStandTurn = mg_calc::PI / 32.0f;
constexpr float kStand = 0.2f, kRun = 2.0f;
constexpr float kSlowWalk = 0.4f;
constexpr float kOnTop = 0.1f;
// A guest this far below the leader with nothing under his feet has walked where the ground is not loaded, or through
// it: he is put back on the leader's trail rather than left to fall.
constexpr float kLostBelow = 200.0f;
// He walks straight at the leader, so a board or a post square across that line holds him where he stands for as long
// as the leader goes on beyond it. Held so this long, and farther off than a guest strays, he is put behind the leader
// as on a new trail.
constexpr int kHeldFrames = 45;
constexpr float kHeadway = 0.5f;  // of his step: less than this taken is no headway

// A map that is not drawn in a frame, as under the field menu or a party talk, leaves no ground to stand on. With none
// under the leader either, the guest waits where he is for the ground to come back rather than fall through the town
// and land on whatever lies below it.
bool GroundUnder(COL_SELECT select, STAGE_COL_FLAG flags, Vec3 feet) {
    Ref<CCPoly> ground;
    Vec3 contact;
    const Vec3 from = feet + Vec3(0.0f, move::HALF_TALL, 0.0f);
    return move::StageGetFootPolyMoveSphere(select, flags, from, move::HALF_TALL + kLostBelow, kMoveCheckWidth, ground,
                                            contact, COLATR_CHARA_PASS::CTRLCHRONLY);
}

// A guest placed anew with no point of the trail to stand on, on a new map or once he was held fast, is put where he
// would stand had he followed: behind the leader, as far off as he stands still, on ground that he walks to from the
// leader without a wall or a post in the way. Failing that, beside the leader on either hand, then before him; with
// no room anywhere he is put on the leader's spot, from which he is pushed clear.
Vec3 PlaceBehind(COL_SELECT select, STAGE_COL_FLAG flags, const CCharacter2& leader) {
    const Vec3 spot = leader.GetPosition();
    const float back = leader.GetRotation().y + mg_calc::PI;
    for (const float turn : {0.0f, mg_calc::PI / 2.0f, -mg_calc::PI / 2.0f, mg_calc::PI}) {
        const Vec3 step = Vec3(std::sin(back + turn), 0.0f, std::cos(back + turn)) * CNPCPartyTask::NPC_TASK_RANGE;
        MoveCheckInfo info;
        info.width = kMoveWidth;
        info.check_width = kMoveCheckWidth;
        Vec3 velocity = step, reached = spot;
        move::StageMoveCheck(select, flags, spot, velocity, reached, info, COLATR_CHARA_PASS::CTRLCHRONLY);
        if (info.foot && velocity == step) return reached;
    }
    return spot;
}

}  // namespace

void CNPCPartyTask::Initialize() {
    npc = {};
    target = {};
    trace_info.clear();
    info_num = cnt_now = cnt_last = last_trace_id = 0;
    init_set = 0;
    held_frames = 0;
    status = 0;
    debug_info = {};
}

void CNPCPartyTask::SetTraceStack(mgCStack& /*stack*/, int num) {
    trace_info.assign(std::max(num, 0), {});
    info_num = static_cast<std::int16_t>(trace_info.size());
    cnt_now = cnt_last = 0;
}

void CNPCPartyTask::Step(COL_SELECT select, STAGE_COL_FLAG flags, float speed, float spacing) {
    if (!npc || !target) return;
    CCharacter2& guest = *npc;
    const Vec3 leader = target->GetPosition();
    const Vec3 leaderVelocity = target->GetVelo();
    Vec3 pos = guest.GetPosition();
    Vec3 velocity = guest.GetVelo();

    // The trail: a new point each time the leader has gone `spacing` from the last. Without a ring there is none.
    if (info_num > 0) {
        if (cnt_now == 0) {
            trace_info[0].pos = leader;
            cnt_now = 1, cnt_last = 0;
        } else if (glm::distance(leader, trace_info[cnt_last].pos) > spacing) {
            cnt_last = static_cast<std::int16_t>((cnt_last + 1) % info_num);
            cnt_now = static_cast<std::int16_t>(std::min<int>(cnt_now + 1, info_num));
            trace_info[cnt_last].pos = leader;
        }
    }

    if (init_set == 0) {
        Vec3 start = leader;
        if (info_num > 0 && cnt_now > 0) {
            int oldest = info_num + cnt_last - cnt_now + 1;
            if (oldest >= info_num) oldest -= info_num;
            const Vec3 point = trace_info[oldest].pos;
            if (glm::distance(point, pos) <= NPC_TASK_ERR_RANGE) start = point;
        }
        if (glm::distance(start, leader) <= kOnTop) start = PlaceBehind(select, flags, *target);
        guest.SetPosition(start);
        guest.Step(1);
        init_set = 1;
        return;
    }

    debug_info = {pos, leader};
    const Vec3 toLeader = leader - pos;
    const float dist = glm::length(toLeader);
    const Vec3 dir = engine::Normalized(toLeader);
    if (speed < 0.0f) speed = NPC_TASK_WALK_SP;
    const float stepLength = std::min(speed, speed * std::max(dist - NPC_TASK_RANGE, 0.0f) / kFullSpeedReach);
    Vec3 move = dir * stepLength;
    move.y += velocity.y;

    // Out of the way of where the leader will be next frame: a unit along the line from the leader, of which only the
    // level part is taken.
    if (glm::distance(pos, leader + leaderVelocity) < 2.0f * (guest.GetWidth() + target->GetWidth())) {
        Vec3 away = engine::Normalized(pos - leader);
        if (glm::distance(pos, leader) <= kOnTop) {
            const float back = target->GetRotation().y + mg_calc::PI;
            away = Vec3(std::sin(back), 0.0f, std::cos(back));
        }
        pos.x += away.x;
        pos.z += away.z;
    }

    MoveCheckInfo& info = npcload::npcMoveInfo();
    info.width = kMoveWidth;
    info.check_width = kMoveCheckWidth;
    Vec3 moved = pos;
    move::StageMoveCheck(select, flags, pos, move, moved, info, COLATR_CHARA_PASS::CTRLCHRONLY);
    if (!info.foot && !GroundUnder(select, flags, leader)) {
        guest.SetVelo(Vec3(0.0f));
        held_frames = 0;
        return;
    }
    guest.SetPosition(moved);
    const bool held =
        stepLength > kStand && glm::length(glm::vec2(moved.x - pos.x, moved.z - pos.z)) < stepLength * kHeadway;
    held_frames = held && dist > NPC_TASK_ERR_RANGE ? static_cast<std::int16_t>(held_frames + 1) : 0;
    if (held_frames >= kHeldFrames) {
        ResetTrace();
        guest.SetVelo(Vec3(0.0f));
        return;
    }

    if (info.foot) {
        velocity.y = 0.0f;
        if (guest.CheckFootEffect() != -1) {
            BRIDGEINFO& record = hanging_bridge::g_hb_bridgeInfo[1];
            record.swing = glm::length(glm::vec2(velocity.x, velocity.z)) > kFastSwing;
            if (record.swing) record.swing_amp = kSwingAmp;
        }
    } else if (moved.y < leader.y - kLostBelow) {
        velocity = Vec3(0.0f);
        init_set = 0;
    } else {
        velocity.y = std::max(velocity.y - kGravity, kFastestFall);
    }
    guest.SetVelo(velocity);

    const float wanted = std::atan2(leader.x - pos.x, leader.z - pos.z);
    Vec3 rotation = guest.GetRotation();
    rotation.y = mg_calc::mgAngleInterpolate(rotation.y, wanted, kTurnDivisor, 1);
    guest.SetRotation(rotation);

    if (stepLength <= kStand) {
        if (std::abs(mg_calc::mgAngleLimit(wanted - rotation.y)) > kStandTurn) {
            guest.SetMotion("歩き", MTN::PLAY);
            guest.SetStep(kSlowWalk);
        } else {
            guest.SetMotion("立ち", MTN::PLAY);
        }
    } else {
        guest.SetMotion(stepLength > kRun ? "走り" : "歩き", MTN::PLAY);
    }
}

}  // namespace kx
