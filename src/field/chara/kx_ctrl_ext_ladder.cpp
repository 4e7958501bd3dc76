/*
 * Carries the player through a ladder, from pushing against it to standing at the other end.
 * CheckLadderFunctionPoint counts how long he pushes into a ladder point and fills an event;
 * InitLadder turns that event into standing points, facing, sounds and a camera spot;
 * LadderControl then advances a numbered step on each call until EndLadder hands the camera and
 * party back. All of them work on the one LADDER_INFO in State, which CreateCtrlInfo must have set
 * up first. CheckLadderMode tells whether a climb is under way.
 */
#include "app/field/kx_main_save.hpp"
#include "app/game_delta_frame.hpp"
#include "app/input/pad_control.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/core/clock.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "field/object/collision/move.hpp"
#include "field/object/gimmick/func_point.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/debug.hpp"

namespace kx::kx_ctrl_ext {
namespace {

using HideRequest = FieldGUIManager::HideRequestPatturn;

constexpr float kReach = 14.0f;     // how near a ladder point must be to count
constexpr float kStandOff = 10.0f;  // the standing points before and behind the point
// Compared with the velocity's part along the point's forward axis. The velocity is taken as
// given, so its length counts as well as its direction.
constexpr float kFootPush = -0.8f;  // how straight the player must push into a foot point
constexpr float kHeadPush = 0.8f;
// The first detection only records the direction. With one active map, a foot point therefore
// answers on the sixth detection in a row, when the count reaches 5, and a head point on the
// second.
constexpr int kFootHold = 4;  // detections in a row beyond which a foot point takes the player
constexpr int kHeadHold = 1;
constexpr float kRungSpeed = 0.8f;
constexpr float kLookLift = 25.0f;
constexpr float kFollowLift = 30.0f;
constexpr float kTurn = 0.3f;
constexpr int kDescentBarredFlag = 492;
// Tried in this order, in the ladder's own axes. The first one also serves as the fallback when
// the others are blocked too.
constexpr std::array<Vec3, 5> kCameraOffsets{Vec3(60, 0, 100), Vec3(-30, 0, 80), Vec3(40, 0, 80), Vec3(-40, 0, 80),
                                             Vec3(30, 0, 60)};
constexpr Vec3 kFirstCamera = kCameraOffsets[0];
constexpr Vec3 kNarrowRoomCamera{30, 0, 80};

// Motions of the ladder.
constexpr MTN kBlend = MTN::PLAY;
constexpr MTN kCut = MTN::NO_INT;
constexpr auto kRung = static_cast<MTN>(6);  // once, without blending

struct State {
    LADDER_INFO LadderInfo;
    Mat4 R{1.0f};
    // The foot point whose hold is building up, its forward axis, and the frame whose detection last counted it.
    Vec3 holdAt;
    Vec3 holdAxis;
    // Two frames before frame 0, so that no hold appears to exist before the first detection.
    int holdFrame = -2;
};

State& state() { return engine::Immortal<State>(); }

float Wrap(float angle) { return mg_calc::mgAngleLimit(angle); }

/// The point's orientation with normalised axes.
Mat4 Orientation(const Mat4& m) {
    // Without unit axes, a scaled point would stretch the offsets that Turn rotates. The
    // translation column stays, and Turn ignores it by using a w of 0.
    Mat4 r = m;
    for (int i = 0; i < 3; ++i) r[i] = Vec4(engine::Normalized(Vec3(m[i])), 0.0f);
    return r;
}

Vec3 Turn(Vec3 offset) { return Vec3(state().R * Vec4(offset, 0.0f)); }

void Restart(CCharacter2& chara, std::string_view motion) {
    // The reset lets the same motion play again from its start for each new rung.
    chara.ResetMotion();
    chara.SetMotion(motion, kRung);
}

bool MotionOver(const CCharacter2& chara, std::string_view name) { return kx_ctrl::MotionEnded(chara, name); }

void FootStep(kxCScene& scene, Vec3 at) { scene.SePlayFoot(state().LadderInfo.LdrSound, 0, at); }

/// A footstep whenever the motion passes one of its marks in this frame.
void FootMarks(kxCScene& scene, const CCharacter2& chara, float climbMark, Vec3 at) {
    // OldMtnRate is stored at the end of LadderControl. Going from 0.50 to 0.58 passes the mark at
    // 0.55 and sounds once; after a restart the value drops, and nothing sounds.
    const float before = state().LadderInfo.OldMtnRate;
    const float now = chara.GetNowFrameWait();
    for (const float mark : {climbMark, 0.55f}) {
        if (before <= mark && mark < now) FootStep(scene, at);
    }
}

}  // namespace

void CreateCtrlInfo() {
    state().LadderInfo = {};
    // Clearing the record also drops its point, so an empty one is made anew.
    state().LadderInfo.FuncPoint = MakeRef<CFuncPoint>();
    GetPushCtrlInfo() = {};
    GetThrowCtrlInfo() = {};
}

LADDER_INFO& GetLadderInfo() { return state().LadderInfo; }
bool CheckLadderMode() { return state().LadderInfo.LadderMode > 0; }

bool CheckLadderFunctionPoint(kxCScene* scene, CSceneEventData* event, Vec3 position, Vec3 velocity) {
    if (!scene) return false;
    LADDER_INFO& ladder = state().LadderInfo;
    // Clears a ladder event left in the caller's record, so that it cannot pass for a new
    // detection when this call finds nothing.
    if (event && (event->param.type == EventTypeFlag::EV_LADDER_B || event->param.type == EventTypeFlag::EV_LADDER_T)) {
        event->Initialize();
    }
    std::array<Ref<CMap>, CScene::MapNum> maps;
    const int count = scene->GetActiveMap(maps);
    // A stored direction of 0 stands for no hold.
    const auto reset = [&] { ladder.LdrOldInputRot = 0.0f, ladder.LdrInputTime = 0; };
    for (int m = 0; m < count; ++m) {
        MapEventInfo info;
        const Ref<CFuncPoint> point = maps[m]->GetEvent(position, CMap::ACTION, info);
        const Link<CFuncEventData> data = point ? point->event_data() : nullptr;
        const Vec3 at = Vec3(info.mat[3]);
        if (!data || glm::distance(at, position) > kReach ||
            !HasAny(data->type, EventTypeFlag::EV_LADDER_B | EventTypeFlag::EV_LADDER_T)) {
            reset();
            continue;
        }
        const bool foot = HasAny(data->type, EventTypeFlag::EV_LADDER_B);
        const float d = glm::dot(velocity, engine::Normalized(Vec3(info.mat[2])));
        // A foot point is entered against its forward axis and a head point along it: -0.9 passes
        // at the foot, 0.9 at the head.
        if ((foot && d > kFootPush) || (!foot && d < kHeadPush)) {
            reset();
            continue;
        }
        // Recorded before the hold is complete, because HoldsAtLadderFoot needs the spot while the
        // count is still rising.
        state().holdAt = at;
        state().holdAxis = engine::Normalized(Vec3(info.mat[2]));
        state().holdFrame = engine::clock::FrameCount();
        if (ladder.LdrOldInputRot == 0.0f) {
            ladder.LdrOldInputRot = d;
            ladder.LdrInputTime = 0;
            continue;
        }
        // The thresholds make foot pushes negative and head pushes positive, so a change of sign
        // means that the other kind of point was found; its hold starts over.
        if ((d < 0.0f) != (ladder.LdrOldInputRot < 0.0f) || d == 0.0f) {
            reset();
            continue;
        }
        ++ladder.LdrInputTime;
        if (!(foot ? ladder.LdrInputTime > kFootHold : ladder.LdrInputTime >= kHeadHold)) continue;
        // Without a record to fill, the answer alone is given and the stored point stays as it
        // was.
        if (!event) return true;
        ladder.FuncPoint = point;
        CSceneEventData fresh;
        fresh.info.Copy(info);
        fresh.SetFuncPoint(point);
        fresh.pos = point->GetFuncPos();
        fresh.rot = point->GetFuncRot();
        fresh.scale = point->GetFuncScale();
        fresh.param = *data;
        *event = fresh;
        return true;
    }
    return false;
}

bool HoldsAtLadderFoot(Vec3 position, Vec3 velocity) {
    const State& s = state();
    // A hold that no detection has counted since the frame before is not building up any more.
    if (s.LadderInfo.LdrOldInputRot >= 0.0f || engine::clock::FrameCount() - s.holdFrame > 1) return false;
    // These limits must match those of CheckLadderFunctionPoint; otherwise the player could be
    // held at a spot where the count no longer rises.
    return glm::distance(s.holdAt, position) <= kReach && glm::dot(velocity, s.holdAxis) <= kFootPush;
}

void InitLadder(int mode, kxCScene& scene, const CSceneEventData& event) {
    Debug::Log("ハシゴモード開始");
    if (const auto gui = FieldGUIManager::Get()) gui->HideRequest(HideRequest::LadderMode);
    State& s = state();
    LADDER_INFO& l = s.LadderInfo;
    l.LadderMode = static_cast<std::int8_t>(mode);
    l.EventData = event;
    l.LadderStep = 0;
    l.LdrPos = event.matPos();
    l.SpMode = l.CtrlNum = l.EndMode = 0;
    // Read once per climb. While SpMode is set, step 7 ignores a push down, so the player can hang
    // on the ladder or climb but not descend.
    if (kx_mapjump::GetNowMapNo() == kx_mapinfo::SearchMapNo("d07") &&
        !kx_main::SaveData().Scenario.GetBitFlag(kDescentBarredFlag)) {
        l.SpMode = 1;
    }
    // Must precede the calls of Turn below, which rotate by this matrix.
    s.R = Orientation(event.info.mat);
    const CFuncEventData& param = event.param;
    l.LdrSound = param.param2;
    const Ref<CCharacter2> chara = scene.GetControlChara();
    // Taken before the climb changes the foot sound, as it belongs to the ground at the end where
    // the player starts; param3 gives the sound for the other end.
    const int startFoot = chara ? chara->GetFootSeNo() : -1;
    l.LdrTopPos = l.LdrPos + Turn({0, 0, -kStandOff});
    l.LdrBottomPos = l.LdrPos + Turn({0, 0, kStandOff});
    l.LdrCamPos = l.LdrPos + Turn(kFirstCamera);
    // The event point lies at the end where the climb starts, and param1 is the height to the
    // other end. For a point at height 0 and a param1 of 100, climbing up puts the top at 100; for
    // a point at 100, climbing down puts the bottom at 0.
    if (mode == LADDER_UP) {
        l.StdPos = l.LdrBottomPos;
        l.LdrTopPos.y += static_cast<float>(param.param1);
        l.LdrBtmFoot = startFoot;
        l.LdrTopFoot = param.param3;
    } else {
        l.StdPos = l.LdrTopPos;
        l.LdrBottomPos.y -= static_cast<float>(param.param1);
        l.LdrBtmFoot = param.param3;
        l.LdrTopFoot = startFoot;
    }
    l.LdrTopWalk = l.LdrTopPos + Turn({0, 0, -kStandOff});
    // Faces the player against the point's forward axis: an unrotated point gives a yaw of pi.
    l.LdrRot = Wrap(std::numbers::pi_v<float> - std::atan2(s.R[0][2], s.R[2][2]));
    l.OldMtnRate = 0.0f;
    l.Camera = scene.GetActiveCamera();
    l.LdrCamPos.y = l.LdrTopPos.y;

    std::array<Ref<CMap>, CScene::MapNum> maps;
    const int count = scene.GetActiveMap(maps);
    // A named point decides the camera position; the first active map that has it wins. If none
    // has it, the default spot at the height of the top remains.
    if (!param.str.empty()) {
        for (int m = 0; m < count; ++m) {
            if (const Ref<CFuncPoint> named = maps[m]->FuncPointMngr.Search(param.str)) {
                l.LdrCamPos = named->GetFuncPos();
                break;
            }
        }
    } else {
        // Half way up the ladder, so that the sight line is tested against walls beside the climb
        // instead of the floor.
        const float h = l.LdrBottomPos.y + static_cast<float>(param.param1) * 0.5f;
        for (const Vec3 offset : kCameraOffsets) {
            const Vec3 b = Turn(offset);
            RaycastHit hit;
            // Anything between the ladder and the candidate rules it out. When all are blocked,
            // the position set before the search stays.
            if (move::StageCheckHit(COL_SELECT::CAMERA, STAGE_COL_FLAG::Map, {l.LdrBottomPos.x, h, l.LdrBottomPos.z},
                                    {l.LdrPos.x + b.x, h, l.LdrPos.z + b.z}, hit, true, COLATR_CHARA_PASS::NONE)) {
                continue;
            }
            l.LdrCamPos = {l.LdrPos.x + b.x, l.LdrTopPos.y, l.LdrPos.z + b.z};
            // This map swaps the free candidate for its own offset, at mid-height and without a
            // sight test of its own.
            if (kx_mapjump::GetMainMapNo() == kx_mapinfo::SearchMapNo("t01i08")) {
                l.LdrCamPos = l.LdrPos + Turn(kNarrowRoomCamera);
                l.LdrCamPos.y = h;
            }
            break;
        }
    }
    // EndLadder sets this back, so each climb begun here has to finish there.
    scene.SetPartyNPCStepFlag(false);
}

void LadderControl(kxCScene& scene, CPadControl& pad) {
    LADDER_INFO& l = state().LadderInfo;
    const Ref<CCharacter2> chara = scene.GetControlChara();
    // Without a character there is nobody to move, so the ladder mode is closed at once instead of
    // staying on.
    if (!chara) {
        EndLadder(scene);
        return;
    }
    Vec3 p = chara->GetPosition();
    float yaw = chara->GetRotation().y;
    Vec3 look;
    chara->GetEntryObjectPos(1, look);
    look.y += kLookLift;
    if (l.Camera) l.Camera->SetRef(look);

    const int bits = DbgGetScePad(0.5f);
    // Up is negative here. The digital bits of the stick come first, and the pad's analog value is
    // read only when neither is set.
    const float stick = (bits & 0x1000) != 0 ? -0.5f : (bits & 0x4000) != 0 ? 0.5f : pad.Analog(4);
    const bool up = stick<-0.1f, down = stick> 0.1f;
    const float v = GameDeltaFrame::MOTSPEED_ADJUSTRATE(kRungSpeed);
    const int chara_id = scene.GetControlCharaID();

    bool ended = false;
    // Steps 0 and 1 bring the player to the ladder, 2 to 5 play the mounting motion, 7 waits for
    // input, 8 and 9 climb one rung up or down, 10 and 11 play the dismounting motion, and 12 and
    // 13 fall to the default, which ends the climb.
    switch (l.LadderStep) {
        case 0:
            l.LadderStep = 1;
            if (!l.FixCameraFlag && l.Camera) l.Camera->SetPos(l.LdrCamPos);
            chara->SetMotion("立ち", kBlend);
            [[fallthrough]];
        case 1: {
            const Vec3 d = l.StdPos - p;
            const float length = glm::length(d);
            // Snaps to the spot when less than a stride is left, so that he does not overshoot:
            // from 3 away he moves 1.1, 1.1 and then the last 0.8.
            p = length <= LADDER_WALK ? l.StdPos : p + d * (LADDER_WALK / length);
            yaw = Wrap(yaw + std::clamp(Wrap(l.LdrRot - yaw), -kTurn, kTurn));
            // Both the spot and the facing must be reached, since the mounting motion starts from
            // an exact pose.
            if (glm::distance(p, l.StdPos) < 0.1f && std::abs(Wrap(l.LdrRot - yaw)) < 0.01f) {
                if (l.LadderMode == LADDER_UP) {
                    l.LadderStep = 2;
                    chara->SetMotion("はしごのぼり始", kRung);
                    p = l.LdrPos;
                } else {
                    l.LadderStep = 4;
                    // The descent starts 40 below the point, the same offset at which step 8 hands
                    // over to the final motion at the top.
                    p = l.LdrPos - Vec3(0.0f, LADDER_DOWN_HEIGHT, 0.0f);
                    chara->SetMotion("はしご降り始", kRung);
                    scene.SetStatus(SCNID::CHARA, chara_id, SCN_ST::SHADOW_OFF);
                }
            } else {
                chara->SetMotion("歩き", kBlend);
            }
            break;
        }
        case 2:
            if (chara->GetNowFrameWait() < 1.0f) chara->SetFootSeNo(l.LdrSound);
            if (MotionOver(*chara, "はしごのぼり始")) {
                chara->SetFootSeNo(-1);
                l.LadderStep = 3;
            }
            break;
        case 3:
            scene.SetStatus(SCNID::CHARA, chara_id, SCN_ST::SHADOW_OFF);
            l.LadderStep = 7;
            break;
        case 4:
            chara->SetFootSeNo(l.LdrSound);
            if (MotionOver(*chara, "はしご降り始")) l.LadderStep = 5;
            break;
        case 5: l.LadderStep = 7; break;
        case 7:
            if (up) {
                Restart(*chara, "はしごのぼりＬ");
                // A rung is 16 high and is finished once begun; the stick is asked again only when
                // this height is reached. At an unadjusted speed of 0.8 that takes about twenty
                // moves.
                l.LdrNext = p.y + LADDER_UP_HEIGHT;
                p.y += v;
                l.LadderStep = 8;
            } else if (down && l.SpMode == 0) {
                Restart(*chara, "はしご降りＬ");
                l.LdrNext = p.y - LADDER_UP_HEIGHT;
                p.y -= v;
                l.LadderStep = 9;
            }
            break;
        case 8:
            // The height waits while the motion has this status.
            if (chara->GetNowMotionStatus() == MTN_ST_INT) break;
            p.y += v;
            // The height is truncated first, so with the top at 100 the end comes at 61 or above,
            // not at 60.8, and the player is then set back to 60.
            if (l.LdrTopPos.y - LADDER_DOWN_HEIGHT < std::trunc(p.y)) {
                p.y = l.LdrTopPos.y - LADDER_DOWN_HEIGHT;
                chara->SetMotion("はしごのぼり終", kRung);
                l.LadderStep = 11;
                ended = true;
            } else if (p.y >= l.LdrNext) {
                p.y = l.LdrNext;
                // Letting go stops him at a rung; holding on starts the next one within the same
                // call, without a pause in step 7.
                if (!up) {
                    l.LadderStep = 7;
                } else {
                    Restart(*chara, "はしごのぼりＬ");
                    l.LdrNext = p.y + LADDER_UP_HEIGHT;
                    p.y += v;
                    FootStep(scene, look);
                }
            }
            // Skipped once the final motion has been set, because the stored rate belongs to the
            // climbing motion.
            if (!ended) FootMarks(scene, *chara, 0.95f, look);
            break;
        case 9:
            if (chara->GetNowMotionStatus() == MTN_ST_INT) break;
            p.y -= v;
            // Tested before the rung, so a last rung that would reach below the ground is cut
            // short at the bottom.
            if (l.LdrBottomPos.y >= p.y) {
                p.y = l.LdrBottomPos.y;
                chara->SetMotion("はしご降り終", kRung);
                l.LadderStep = 10;
                ended = true;
            } else if (p.y <= l.LdrNext) {
                p.y = l.LdrNext;
                if (!down) {
                    l.LadderStep = 7;
                } else if (l.SpMode == 0) {
                    Restart(*chara, "はしご降りＬ");
                    l.LdrNext = p.y - LADDER_UP_HEIGHT;
                    p.y -= v;
                    FootStep(scene, look);
                }
            }
            if (!ended) FootMarks(scene, *chara, 0.94f, look);
            break;
        case 10:
            // The sound changes from ladder to ground part way through the motion, as the feet
            // leave the rungs.
            if (chara->GetNowFrameWait() > 0.4f) chara->SetFootSeNo(l.LdrBtmFoot);
            if (MotionOver(*chara, "はしご降り終")) {
                // The motion ends away from the standing point, so the position jumps here and the
                // standing motion is set with kCut.
                p = l.LdrBottomPos;
                chara->SetMotion("立ち", kCut);
                l.EndMode = 10;
                l.LadderStep = 13;
            }
            break;
        case 11:
            chara->SetFootSeNo(chara->GetNowFrameWait() < 0.7f ? l.LdrSound : l.LdrTopFoot);
            if (MotionOver(*chara, "はしごのぼり終")) {
                p = l.LdrTopPos;
                chara->SetMotion("立ち", kCut);
                l.EndMode = 11;
                l.LadderStep = 12;
            }
            break;
        default:
            // Undoes the hidden shadow from the mounting steps.
            scene.ResetStatus(SCNID::CHARA, chara_id, SCN_ST::SHADOW_OFF);
            EndLadder(scene);
            break;
    }
    // The steps change only the local position and yaw; these are written back once, also on the
    // call that ended the climb.
    chara->SetPosition(p);
    chara->SetRotation(0.0f, yaw, 0.0f);
    l.OldMtnRate = chara->GetNowFrameWait();
}

void EndLadder(kxCScene& scene) {
    LADDER_INFO& l = state().LadderInfo;
    // Remains the camera target if there is no character to follow.
    Vec3 follow(0.0f, kFollowLift, 0.0f);
    float yaw = 0.0f;
    if (const Ref<CCharacter2> chara = scene.GetControlChara()) {
        chara->GetEntryObjectPos(1, follow);
        follow.y += kFollowLift;
        yaw = chara->GetRotation().y;
    }
    scene.SetPartyNPCStepFlag(true);
    if (const Ref<CCameraControl> camera = scene.GetActiveCamera()) {
        camera->SetFollow(follow, 0.0f);
        camera->SetOldRef(follow);
        // Puts the camera 100 behind the player's facing and 10 above the followed spot, replacing
        // the fixed ladder view.
        Vec3 behind = follow + kx_ctrl::GetRotVector(Wrap(yaw + std::numbers::pi_v<float>), 100.0f);
        behind.y = follow.y + 10.0f;
        camera->SetPos(behind);
        camera->Step(-1.0f);
    }
    l.LadderMode = 0;
    l.FixCameraFlag = 0;
    // A count left over from the last climb would let the next push into a ladder succeed without
    // a new hold.
    l.LdrOldInputRot = 0.0f;
    l.LdrInputTime = 0;
    kx_ctrl::InitCtrlRotAngle(scene);
    if (const auto gui = FieldGUIManager::Get()) gui->RestoreRequest(HideRequest::LadderMode);
    Debug::Log("ハシゴモード終了");
}

}  // namespace kx::kx_ctrl_ext
