/*
 * Lets the controlled character walk up to a movable part and push or pull it step by step.
 * SearchEnablePushObj finds candidates, InitPushCtrl fixes the geometry and sets mode 1, and
 * PushCtrlLoop then runs once a frame until it returns 1. Mode 1 walks up, 2 plays the lead-in, 3
 * waits for the stick, 5 to 8 carry out a step and return to 3, and 4 plays the way out. Alongside
 * the mode, cNaviWin::navi_use counts from 1002 to 1005 in step with the prompt window. Both the
 * mode data and the step data sit in one shared State, so one push can run at a time.
 */
#include "app/field/kx_main.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "event/ev_boot.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/navigator.hpp"
#include "field/map/map.hpp"
#include "field/object/collision/kx_move.hpp"
#include "field/object/collision/move.hpp"
#include "field/object/geometry/usk.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/debug.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::kx_ctrl_ext {

// Shared with the search for liftable objects.
std::vector<Ref<CMapParts>>& MapPartsListForSearch();

namespace {

using HideRequest = FieldGUIManager::HideRequestPatturn;

constexpr float kPi = std::numbers::pi_v<float>;
// The number after the name is the count of sides the part can be pushed from; -1 marks a free
// push, which goes along the line from the character to the part and slides on the map instead of
// keeping to a grid.
const std::array<PUSHPARTS_OBJECTINFO, PUSHPARTS_OBJINFO_NUM> push_objinfo{{
    {"p18_kenshi", 4, 0.0f},
    {"p18a_kenshi2", 4, 0.0f},
    {"p01_t03zou", -1, kPi / 3.0f},
    {"p21_majin_move", -1, kPi / 3.0f},
}};
constexpr std::string_view push_obj_ngname0 = "p18_kenshi-0";
constexpr std::string_view push_obj_ngname1 = "p18_kenshi-2";
constexpr std::array<NAME_SE_, 5> push_se_table{
    {{"d03", 109}, {"t03", 134}, {"t03i01", 134}, {"x05", 134}, {nullptr, 0}}};
constexpr int kPushEvent = 253;
constexpr float kReachRay = 25.0f;
constexpr float kRayLift = 10.0f;
constexpr float kCharaRadius = 13.0f;
constexpr float kStepShare = 0.05f;  // of the motion, in each frame of a step
constexpr float kStick = 0.6f;
constexpr float kArrived = 0.1f;       // from the spot the push is taken up at
constexpr float kBlockedGain = 0.05f;  // a step of the walk up that gains less on that spot is stopped
constexpr auto kOnce = static_cast<MTN>(6);

struct State {
    PUSHCTRL_INFO PushCtrlInfo;
    Vec3 add_dir;
    int fast_in = 0;
    std::int16_t walk_count = 0;
    std::string now_drive_mot;
    Vec3 step;  // of the part in one frame
};

State& state() { return engine::Immortal<State>(); }

float Wrap(float angle) { return mg_calc::mgAngleLimit(angle); }

/// A hit without a parent counts as something else than the part.
bool HitsOther(const RaycastHit& hit, std::string_view parts) {
    const Link<engine::Object> object = hit.object();
    const Link<engine::Object> parent = object ? object->parent() : nullptr;
    return !parent || parent->name != parts;
}

/// A motion asked for is taken up by the character's next motion step: until then what he plays, and whether it has
/// ended, is the motion before, as the one that led into the step or the last step's, which has run to its end.
bool MotionOver(const CCharacter2& chara, std::string_view name) {
    return !chara.GetRequestedMotionName() && kx_ctrl::MotionEnded(chara, name);
}

// Entry 0 leads in, 1 is the step itself and 2 leads out. StartStep spells out the texts of entry
// 1 itself, so a change here has to be made there too.
const std::array<std::string_view, 3>& MotionRow(int push_type) {
    static constexpr std::array<std::string_view, 3> kPush{"押す入り", "押す", "押す戻り"};
    static constexpr std::array<std::string_view, 3> kPull{"引く入り", "引く", "引く戻り"};
    return push_type == 0 ? kPush : kPull;
}

void RestoreOnHold() {
    if (const auto gui = FieldGUIManager::Get()) gui->RestoreRequest(HideRequest::PadTouchOnHold);
}

/// The end of a step, moved or blocked: the part may have set something off.
void EndStep(PUSHCTRL_INFO& info) {
    info.mode = 3;
    snd_mngr::sndSeStop(info.snd_id, info.snd_se_no);
    kx_main::EvBoot().SetBootTask(MAINCHECK_BOOTTASK::TYPE_EVENT, kPushEvent);
}

void StartStep(kxCScene& scene, PUSHCTRL_INFO& info, CCharacter2& chara, Vec3& c, Vec3& o, Vec3 stick);
void MoveStep(kxCScene& scene, PUSHCTRL_INFO& info, CCharacter2& chara, CMapParts& parts, Vec3& c, Vec3& o, Vec3 stick);

}  // namespace

PUSHCTRL_INFO& GetPushCtrlInfo() { return state().PushCtrlInfo; }
bool IsPushControl() { return state().PushCtrlInfo.mode > 0; }
bool IsFreePush() { return state().PushCtrlInfo.info.div == -1; }

// Fills the shared list with every part in reach and returns the last one found, which need not be
// the nearest. The list is cleared first, even when scene or chara is null, so results of the
// search for liftable objects do not survive this call. The reach is range times 20: a range of
// 1.5 takes parts less than 30 away.
Ref<CMapParts> SearchEnablePushObj(kxCScene* scene, CCharacter* chara, Vec3 /*position*/, Vec3 /*velocity*/,
                                   float range) {
    std::vector<Ref<CMapParts>>& list = MapPartsListForSearch();
    list.clear();
    if (!scene || !chara) return nullptr;
    std::array<const char*, PUSHPARTS_OBJINFO_NUM> files{};
    for (int i = 0; i < PUSHPARTS_OBJINFO_NUM; ++i) files[i] = push_objinfo[i].name.c_str();
    const Vec3 c = chara->GetPosition();
    Ref<CMapParts> last;
    for (const Ref<CMapParts>& parts : CollectPlaceParts(*scene, files)) {
        if (!parts || parts->GetName() == push_obj_ngname0 || parts->GetName() == push_obj_ngname1) continue;
        if (!parts->IsEnable()) continue;
        const Vec3 o = parts->GetPosition();
        if (GetObjSearchObstacle(c, o, parts->GetName(), kRayLift) || glm::distance(c, o) >= range * 20.0f) continue;
        list.push_back(parts);
        last = parts;
    }
    return last;
}

// True when the ray between the two points, both raised by height, meets something that does not
// belong to the named part. Hitting the part itself is expected and does not count.
bool GetObjSearchObstacle(Vec3 chara, Vec3 parts, const std::string& name, float height) {
    const Vec3 lift(0.0f, height, 0.0f);
    RaycastHit hit;
    if (!move::StageCheckHit(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, chara + lift, parts + lift, hit, true,
                             COLATR_CHARA_PASS::CTRLCHR)) {
        return false;
    }
    return HitsOther(hit, name);
}

// Leaves mode at 0 on every early return, which PushCtrlLoop answers by ending the push in its
// first call. Only a part whose name stands in push_objinfo is accepted.
void InitPushCtrl(kxCScene* scene, Vec3 /*unused*/, const Ref<CMapParts>& parts) {
    PUSHCTRL_INFO& info = state().PushCtrlInfo;
    info = {};
    info.snd_id = snd_def::SND_ERROR;
    if (!scene || !parts) return;
    const auto kind = std::ranges::find(push_objinfo, parts->GetPartsName(), &PUSHPARTS_OBJECTINFO::name);
    if (kind == push_objinfo.end()) return;
    const Ref<CCharacter2> chara = scene->GetControlChara();
    if (!chara) return;
    info.info = *kind;
    info.chara = chara;
    info.parts = parts;
    const Vec3 c = chara->GetPosition(), o = parts->GetPosition();
    const float yaw = parts->GetRotation().y;
    const Vec3 high = glm::max(c, o) + Vec3(20.0f, 40.0f, 20.0f);
    const Vec3 low = glm::min(c, o) - Vec3(20.0f);

    // Tests the last 25 units on the character's side of the part; anything else standing there
    // rules the push out.
    const Vec3 from = o + engine::Normalized(c - o) * kReachRay;
    RaycastHit hit;
    const Vec3 lift(0.0f, kRayLift, 0.0f);
    if (move::StageCheckHit(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, from + lift, o + lift, hit, true,
                            COLATR_CHARA_PASS::CTRLCHR) &&
        HitsOther(hit, parts->GetName())) {
        info = {};
        info.snd_id = snd_def::SND_ERROR;
        return;
    }
    info.chr_rad = kCharaRadius;
    info.chr_to_obj_pos = o - c;
    float length = 0.0f;
    if (info.info.div == -1) {
        info.obj_rad = 9.0f;
        info.chr_to_obj_dir = engine::Normalized(info.chr_to_obj_pos);
        length = 21.0f;
    } else {
        info.obj_rad = 10.0f;
        const Vec3 d = info.chr_to_obj_pos;
        // A grid push runs along the axis on which he is farther from the part: an offset of (-8,
        // 0, 3) gives (-1, 0, 0). Equal offsets go to z.
        info.chr_to_obj_dir = std::abs(d.x) > std::abs(d.z) ? Vec3(d.x < 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f)
                                                            : Vec3(0.0f, 0.0f, d.z < 0.0f ? -1.0f : 1.0f);
        length = 20.0f;
    }
    // From here on this is the fixed offset he keeps to the part, 20 or 21 units long, no longer
    // the measured one. The walk up aims at the part's position minus this offset.
    info.chr_to_obj_pos = info.chr_to_obj_dir * length;
    info.pos_nextpos = {};
    info.pos_dir = parts->GetRotation();
    info.mode = 1;
    // Half the box around both positions after widening. With the two 30 apart on x and level on
    // z, this gives 35 on x and 20 on z, and candidate() then lies 13 + 35 = 48 from the part
    // along x.
    info.pos_range = (high - low) * 0.5f;

    const auto candidate = [&](float a) {
        return o + Vec3(std::sin(a) * (info.chr_rad + info.pos_range.x), 0.0f,
                        std::cos(a) * (info.chr_rad + info.pos_range.z));
    };
    if (info.info.div == -1) {
        _push_param_decide(o, candidate(std::atan2(c.x - o.x, c.z - o.z)));
    } else {
        Vec3 best;
        float nearest = 999999.0f;
        // Goes round the part in equal turns, starting from its own yaw, and keeps the spot
        // nearest to him. With 4 sides and yaw 0 the angles are 0, 90, 180 and 270 degrees.
        for (int i = 0; i < info.info.div; ++i) {
            const Vec3 p = candidate(Wrap(yaw + info.info.init_rot +
                                          2.0f * kPi * static_cast<float>(i) / static_cast<float>(info.info.div)));
            if (const float d = glm::distance(p, c); d < nearest) nearest = d, best = p;
        }
        _push_param_decide(o, best);
        // The height is filled in after _push_param_decide has taken the direction, so pos_dir
        // stays level.
        info.chr_start.y = kx_move::GetCharaFootPositionY(scene, info.chr_start, 40.0f);
    }
    // Taken once, before the walk up; StartStep compares the stick with it to tell a push from a
    // pull.
    info.pos_relation = o - c;
    chara->SetChangeStep(0.2f);
    chara->SetMotion("立ち", MTN::PLAY);
    info.snd_id = scene->GetSeBaseID();
    info.snd_se_no = 0;
    const std::optional<std::string> map = scene->GetMainMapName();
    // The row with a null name ends the table. A map that is not listed, or no main map name,
    // leaves sound number 0.
    for (const NAME_SE_& row : push_se_table) {
        if (!row.map_name) break;
        if (map == row.map_name) {
            info.snd_se_no = row.se_no;
            break;
        }
    }
    // The part's id is handed to the event data once, here; EndStep names only the event, not the
    // part.
    if (const Ref<CMap> main = scene->GetMainMap())
        scene->GetEventData().info.parts_id = main->ConvertParts(parts.get());
}

// Stores the starting spot and derives from it the direction towards the part, against which the
// stick is later measured.
void _push_param_decide(Vec3 parts, Vec3 start) {
    PUSHCTRL_INFO& info = state().PushCtrlInfo;
    info.chr_start = start;
    info.pos_dir = engine::Normalized(parts - start);
    info.rot_start = std::atan2(info.pos_dir.x, info.pos_dir.z);
}

// Returns 0 while the push goes on and 1 once it has ended, whether finished or broken off. The
// cases work on the copies c and o, which are written back to the part and the character after the
// switch.
int PushCtrlLoop(kxCScene& scene, CPadControl& /*pad*/) {
    State& s = state();
    PUSHCTRL_INFO& info = s.PushCtrlInfo;
    CCharacter2* chara = info.chara.get();
    CMapParts* parts = info.parts.get();
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    if (info.mode == 0) {
        ExitPushCtrl();
        return 1;
    }
    if (!camera || info.info.name.empty() || !chara || !parts) {
        // A push whose camera, character or part is gone must let the control go.
        ExitPushCtrl();
        return 1;
    }
    Vec3 c = chara->GetPosition(), o = parts->GetPosition();
    // A press only notes the wish to let go. Mode 3 acts on it, so a step already under way runs
    // to its end first.
    if (cNaviWin::UpdatePushing(scene, c, 0) == cNaviWin::NAVI_OK_PRESS && cNaviWin::navi_use == 1003) {
        cNaviWin::navi_use = 1004;
    }
    float fx = 0.0f, fy = 0.0f;
    GetCtrlInputVolume(fx, fy);
    const float yawCam = camera->GetAngleY();
    // Turns the pad input into world directions by the camera's yaw: with the stick straight up
    // (0, 1) and the camera at 90 degrees the result is (1, 0, 0).
    const Vec3 stick(fx * std::cos(yawCam) + fy * std::sin(yawCam), 0.0f,
                     fy * std::cos(yawCam) - fx * std::sin(yawCam));
    const float m = glm::length(stick);

    bool walked = false;
    switch (info.mode) {
        case 1: {
            chara->SetMotion("歩き", MTN::PLAY);
            const Vec3 t = o - info.chr_to_obj_pos;
            const Vec3 d = t - c;
            const float length = glm::length(d);
            // The walk up goes through the map as the pad's does. Where something solid stops it short, the push
            // is taken up from where he stands, at the distance he was stopped at.
            const auto apart = [&t](Vec3 p) { return std::hypot(t.x - p.x, t.z - p.z); };
            // An unhindered last step still has at least 0.1 to gain, twice kBlockedGain, so it is
            // not mistaken for a blocked one.
            if (apart(c) >= kArrived) {
                const std::optional<Vec3> reached =
                    kx_ctrl::WalkStep(*chara, length <= PUSH_WALK ? d : d * (PUSH_WALK / length));
                if (reached && apart(c) - apart(*reached) >= kBlockedGain)
                    c = *reached;
                else
                    info.chr_to_obj_pos = o - c;
            }
            walked = true;
            const float goal = std::atan2(info.chr_to_obj_dir.x, info.chr_to_obj_dir.z);
            const float yaw = chara->GetRotation().y;
            // Turns by at most 0.3 radians a frame: from 0 to a goal of 1.0 he passes 0.3, 0.6 and
            // 0.9 and arrives in the fourth frame.
            const float turned = Wrap(yaw + std::clamp(Wrap(goal - yaw), -0.3f, 0.3f));
            chara->SetRotation(0.0f, turned, 0.0f);
            // Worked out again because a blocked walk has just changed the offset. The spot is
            // then where he stands, and only the turn remains to be finished.
            const Vec3 stop = o - info.chr_to_obj_pos;
            if (std::hypot(stop.x - c.x, stop.z - c.z) < kArrived && std::abs(Wrap(goal - turned)) < 0.01f) {
                chara->SetRotation(0.0f, goal, 0.0f);
                c.x = stop.x, c.z = stop.z;
                chara->SetMotion(MotionRow(0)[0], kOnce);
                chara->SetChangeStep(0.2f);
                // fast_in lies outside PushCtrlInfo and so survives the resets of info. A value
                // left from an earlier push would start a step as soon as mode 3 is reached.
                s.fast_in = 0;
                info.mode = 2;
            }
            break;
        }
        case 2:
            if (!MotionOver(*chara, MotionRow(0)[0])) break;
            info.mode = 3;
            if (cNaviWin::navi_use == 1002) {
                cNaviWin::navi_use = 1003;
                Debug::Log("start push.");
                if (const auto gui = FieldGUIManager::Get()) gui->HideRequest(HideRequest::PadTouchOnHold);
            } else {
                Debug::Log("wrong timing cNaviWin.navi_use=", cNaviWin::navi_use);
            }
            // A stick already held, or a request to let go, is answered in the same frame in which
            // the lead-in ends.
            [[fallthrough]];
        case 3:
            if (cNaviWin::navi_use == 1004) {
                // Mode 4 waits for this same row of motions, so push_type must not change between
                // the two.
                chara->SetMotion(MotionRow(info.push_type)[2], kOnce);
                cNaviWin::navi_use = 1005;
                Debug::Log("end push.");
                RestoreOnHold();
                info.mode = 4;
            } else if (m > kStick || s.fast_in != 0) {
                StartStep(scene, info, *chara, c, o, stick);
            }
            break;
        case 4:
            if (!MotionOver(*chara, MotionRow(info.push_type)[2])) break;
            chara->SetMotion(kx_ctrl::GetStandMotion(), MTN::NO_INT);
            // Back to mode 0. The raw chara and parts pointers came from info, so they must not be
            // used after this line.
            info = {};
            info.snd_id = snd_def::SND_ERROR;
            kx_ctrl::InitCtrlRotAngle(scene);
            if (cNaviWin::navi_use == 1005) cNaviWin::navi_use = 0;
            return 1;
        default: MoveStep(scene, info, *chara, *parts, c, o, stick); break;
    }
    parts->SetPosition(o);
    chara->SetPosition(c);
    if (walked) return 0;  // the walk up stands on the ground it found
    Vec3 foot;
    // Reads a point on the character's model, so the position has to be set before it, and once
    // more after the height is known.
    chara->GetEntryObjectPos(1, foot);
    // The ground height is capped at 10 above the part: with the part at 0 and ground found at 14,
    // he is placed at 10.
    c.y = std::min(kx_move::GetCharaFootPositionY(&scene, foot + Vec3(0.0f, 2.0f, 0.0f), 20.0f), o.y + 10.0f);
    chara->SetPosition(c);
    return 0;
}

namespace {

// Chooses direction, target and mode for one step. A free push makes its first move within this
// call; a grid push first checks that the way is clear and otherwise starts moving in the next
// frame.
void StartStep(kxCScene& scene, PUSHCTRL_INFO& info, CCharacter2& chara, Vec3& c, Vec3& o, Vec3 stick) {
    State& s = state();
    s.walk_count = 0;
    info.push_type = glm::dot(info.pos_relation, stick) <= 0.0f ? 1 : 0;
    float d = glm::dot(info.pos_dir, stick);
    // A direction queued during the last step replaces the stick, so the next step follows even if
    // the stick has been let go since.
    if (s.fast_in != 0) d = s.fast_in < 1 ? -1.0f : 1.0f;
    s.add_dir = engine::Normalized(info.chr_to_obj_dir);
    s.now_drive_mot = "押す";
    if (d < 0.0f) {
        s.add_dir = -s.add_dir;
        s.now_drive_mot = "引く";
    }
    const Vec3 whole = s.add_dir * static_cast<float>(PUSH_MOVE_FRM);
    s.step = whole / static_cast<float>(PUSH_MOVE_FRM);
    info.pos_nextpos = o + whole;
    if (info.info.div == -1) {
        // MoveStep, called just below, raises the count to 0, so the motion starts from its
        // beginning.
        s.walk_count = -1;
        info.mode = d < 0.0f ? 7 : 5;
        chara.SetMotion(s.now_drive_mot, kOnce);
        snd_mngr::sndSePlay(info.snd_id, info.snd_se_no);
        s.fast_in = 0;
        MoveStep(scene, info, chara, *info.parts.get(), c, o, stick);
        return;
    }
    // A grid step ends on a multiple of 10 along its axis.
    const bool alongX = std::abs(s.add_dir.x) >= std::abs(s.add_dir.z);
    float& axis = alongX ? info.pos_nextpos.x : info.pos_nextpos.z;
    // Rounds to the nearest multiple of 10: 47 becomes 50, 44 becomes 40 and -47 becomes -50. The
    // other axis keeps its value.
    axis = std::floor((axis + 5.0f) / 10.0f) * 10.0f;
    const std::string& name = info.parts.get()->GetName();
    // Goes through all hits along the way, not just the first, since the part itself may be hit
    // and must not hide an obstacle behind it.
    const auto clear = [&](Vec3 from) {
        for (const RaycastHit& hit : move::StageCheckHits(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, from, from + whole,
                                                          false, COLATR_CHARA_PASS::CTRLCHR)) {
            if (HitsOther(hit, name)) return false;
        }
        return true;
    };
    // Two rays are needed because part and character move together: one low, starting ahead of the
    // part's centre, and one 20 high, starting ahead of the character's.
    const bool free = clear(o + s.add_dir * info.obj_rad / 2.0f + Vec3(0.0f, 1.0f, 0.0f)) &&
                      clear(c + s.add_dir * info.chr_rad / 2.0f + Vec3(0.0f, 20.0f, 0.0f));
    chara.SetMotion(s.now_drive_mot, kOnce);
    if (free) {
        info.mode = info.push_type == 0 ? 5 : 7;
        // A chained step moves on in the very frame that starts it, so there is no pause between
        // two steps.
        if (s.fast_in != 0) o += s.step, c += s.step;
        snd_mngr::sndSePlay(info.snd_id, info.snd_se_no);
    } else {
        // A blocked step still plays its motion, but without sound. In modes 6 and 8 MoveStep
        // leaves both positions alone, so the step ends when the motion does.
        info.mode = info.push_type == 0 ? 6 : 8;
        s.step = {};
    }
    s.fast_in = 0;
}

// Advances a step by one frame, moving in modes 5 and 7 and only playing the motion in 6 and 8. It
// changes c and o but leaves writing them back to PushCtrlLoop.
void MoveStep(kxCScene& /*scene*/, PUSHCTRL_INFO& info, CCharacter2& chara, CMapParts& parts, Vec3& c, Vec3& o,
              Vec3 stick) {
    State& s = state();
    s.step = s.add_dir * PUSH_MOVE_LONG;
    ++s.walk_count;
    if (glm::length(stick) > kStick && s.walk_count > PUSH_FASTINPUT_WAITFRM) {
        // Input counts for the next step only after the waiting frames, so the push of the stick
        // that began this step does not at once ask for another. While the stick stays over the
        // threshold, later frames overwrite the direction.
        s.fast_in = glm::dot(info.pos_dir, stick) > 0.0f ? 1 : -1;
    }
    // The motion follows the frame count, not its own time: frame 10 stands at 0.5 and frame 20 at
    // the full 1.0.
    chara.SetNowFrameWeight(static_cast<float>(s.walk_count) * kStepShare);
    const bool moving = info.mode == 5 || info.mode == 7;
    if (moving) {
        if (info.info.div != -1) {
            o += s.step;
        } else {
            parts.Disable();
            parts.Enable();
            c.x = o.x - info.chr_to_obj_pos.x;
            c.z = o.z - info.chr_to_obj_pos.z;
            Vec3 v = s.step;
            MoveCheckInfo check;
            check.width = 10.0f;
            const Vec3 before = c;
            // The character is moved first, and only the distance he really gained is passed on to
            // the part's own check. A wall in front of either one therefore holds back both.
            move::StageMoveCheck(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, c, v, c, check, PUSH_COL_PASS_ATTR);
            const Vec3 moved = c - before;
            Vec3 next;
            usk::StageCheckMoveCircle(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, COLATR_CHARA_PASS::CTRLCHR, next, o,
                                      info.obj_rad, moved, 2.0f, 0.96f, 0.002f, parts.GetName());
            o = next;
        }
        // He is always placed from the part's final position, so the gap between them cannot
        // drift. Height is left to the end of PushCtrlLoop.
        c.x = o.x - info.chr_to_obj_pos.x;
        c.z = o.z - info.chr_to_obj_pos.z;
    }
    // Reaching the target or the end of the motion finishes the step, whichever comes first. A
    // grid part is then set exactly on its target, so small errors do not add up over many steps;
    // a free part stays where it got to.
    if ((moving && glm::distance(o, info.pos_nextpos) < 0.1f) || MotionOver(chara, s.now_drive_mot)) {
        if (moving && info.info.div != -1) {
            o = info.pos_nextpos;
            c.x = o.x - info.chr_to_obj_pos.x;
            c.z = o.z - info.chr_to_obj_pos.z;
        }
        EndStep(info);
    }
}

}  // namespace

// Ends a push from any mode without the motion that leads out. The sound is stopped before info is
// cleared, because its numbers are kept there.
void ExitPushCtrl() {
    PUSHCTRL_INFO& info = state().PushCtrlInfo;
    snd_mngr::sndSeStop(info.snd_id, info.snd_se_no);
    info = {};
    info.snd_id = snd_def::SND_ERROR;
    // 1005 is the value left by a regular end; any other is only logged, and the counter goes back
    // to 0 either way.
    if (cNaviWin::navi_use != 1005) {
        Debug::Log("wrong use cNaviWin.navi_use=", cNaviWin::navi_use);
    }
    cNaviWin::navi_use = 0;
    // Ended for him, by an event or by a part or camera gone, the push leaves nothing in hand: the window that asks to
    // let go goes with it, so that what an event says of the push next is not read under a question that no longer
    // holds.
    cNaviWin::ClosePushWindow();
}

}  // namespace kx::kx_ctrl_ext
