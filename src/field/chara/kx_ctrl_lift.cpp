/*
 * Lets the controlled character lift, carry and throw a map object. The kx_ctrl_ext half searches
 * for objects within reach and walks the character up to one. The kx_ctrl half is driven by
 * chrsts_mos: a press in navi_use queues the lift as a boot task, repeated calls of StepHandObject
 * take it from LIFTING through HAVING to THROWING by comparing the motion's progress with
 * per-character timings, and ResetTaruHold brings it back to NONE. navi_use, the hand fields of
 * State and the active CTaru describe the same object, so a change to one usually needs the others
 * to follow.
 */
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/input/game_pad.hpp"
#include "app/input/pad_control.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/core/trace.hpp"
#include "event/ev_boot.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/navigator.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "field/object/collision/kx_move.hpp"
#include "field/object/gimmick/func_point.hpp"
#include "field/object/gimmick/kx_taru.hpp"
#include "field/object/gimmick/throw_obj_manager.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/debug.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/front/system_se_call.hpp"

namespace kx::kx_ctrl {
namespace {

// Each table below has one entry per party member, indexed by the id of the controlled character.
// TimingOf gives an id outside the tables the values of the first entry.
constexpr int kPartyMembers = 5;
// Share of the lift motion, from 0 to 1, at which the object counts as being in the hands.
constexpr std::array<float, kPartyMembers> hold_timing{0.45f, 0.315f, 0.26f, 0.292f, 0.45f};
// Share of the throw motion at which the object leaves the hands, unless it collides sooner.
constexpr std::array<float, kPartyMembers> throw_timing{0.306f, 0.306f, 0.383f, 0.383f, 0.497f};
// Share of the lift from which a throw asked for early may begin. The object must be in the hands
// as well, so character 0 throws from 0.45 and not from 0.3, while character 1 holds the object at
// 0.315 and waits until 0.76.
constexpr std::array<float, kPartyMembers> wait_timing{0.3f, 0.76f, 0.8f, 0.8f, 0.5f};
constexpr std::array<float, kPartyMembers> throw_to_hokan_rate_tbl{0.2f, 0.4f, 0.2f, 0.2f, 0.2f};
constexpr float kLiftBlend = 0.2f;
constexpr int kThrowEndFrames = 4;
/// An event that must find the hands full.
constexpr int kWaitingEvent = 600;
constexpr int kWateringCanEvent = 1100;
constexpr int kWateringCanFlag = 27;
constexpr int kWateringCanChapter = 10;

struct Timing {
    float hold, toss, wait, blend;
};

Timing TimingOf(int id) {
    if (!engine::HasIndex(hold_timing, id)) return {hold_timing[0], throw_timing[0], wait_timing[0], 0.2f};
    return {engine::At(hold_timing, id), engine::At(throw_timing, id), engine::At(wait_timing, id),
            engine::At(throw_to_hokan_rate_tbl, id)};
}

// Withdraws the PadTouchOnHold request for hiding the field GUI. It is needed both when StartLift
// refuses a lift and when ResetTaruHold empties the hands.
void RestoreOnHold() {
    if (const auto gui = FieldGUIManager::Get())
        gui->RestoreRequest(FieldGUIManager::HideRequestPatturn::PadTouchOnHold);
}

bool MotionIs(const CCharacter2& chara, std::string_view name) { return chara.GetNowMotionName() == name; }

bool OnMap(std::string_view name) { return kx_mapinfo::GetMapName(kx_mapjump::GetNowMapNo()) == name; }

void QueueEvent(int number) {
    MAINCHECK_BOOTTASK task;
    task.type = MAINCHECK_BOOTTASK::TYPE_EVENT;
    task.main_val = number;
    kx_main::EvBoot().SetBootTask(task);
}

// Turns a press into a queued lift. navi_use goes up by 100, for example from 3 to 103, which
// keeps StepHandObject from starting the same lift again while the task waits. Where no lift comes
// of the press, it goes back to 0.
void StartLift() {
    State& s = state();
    cNaviWin::sNaviInfo info;
    cNaviWin::GetNaviInfo(info, cNaviWin::GetPressNum());
    const Ref<CMapParts> parts = info.mparts;
    if (!parts) {
        // Nothing to lift: give the navigator back.
        cNaviWin::navi_use = 0;
        return;
    }
    s.chrsts_hand_ptr = parts;
    engine::trace::Line(engine::trace::Channel::Find, "the lift of {} starts (navigator {})", parts->GetName(),
                        cNaviWin::navi_use);
    MAINCHECK_BOOTTASK task;
    // A number above 0 is an event that plays in place of the lift; 0 lets the lift go ahead.
    if (const int event = kx_ctrl_ext::IsProhibitThrowObjJyoro(parts.get()); event > 0) {
        task.type = MAINCHECK_BOOTTASK::TYPE_EVENT;
        task.main_val = event;
        cNaviWin::navi_use = 0;
        RestoreOnHold();
    } else {
        task.type = MAINCHECK_BOOTTASK::TYPE_FUNCTION;
        task.val[0] = 1;
        // The motion and the change to LIFTING come when the task runs. Until then chrsts_mos is
        // still NONE.
        task.func_exe = hand_func_start;
        cNaviWin::navi_use += 100;
        if (cNaviWin::navi_use == 103) Debug::Log("I get JYORO");
    }
    // A full queue drops the task, and the navigator must not wait for it.
    const bool full = kx_main::EvBoot().CountTask() >= CEvBoot::MAINCHECK_BOOTTASKNUM;
    // The count has to be read before this call. Read afterwards, a queue whose last place went to
    // this task would look the same as one that dropped it.
    kx_main::EvBoot().SetBootTask(task);
    if (full) cNaviWin::navi_use = 0;
    s.chrsts_hand_throw_fast_input = false;
    s.chrsts_hand_throw_endwait = 0;
}

// True while the watering can being lifted on d04 has its event still to come. StepHandObject then
// refuses the early throw, so that the can is still in the hands when the lift ends and the event
// is queued.
bool WateringCanEvent() {
    const Ref<CMapParts> parts = state().chrsts_hand_ptr;
    return OnMap("d04") && !kx_main::SaveData().GetBitFlag(kWateringCanFlag) && parts &&
           kx_taru::CheckHoldObj(parts.get()) == HoldObjType::Joro &&
           kx_main::SaveData().Scenario.GetChapter(kWateringCanChapter) > 7;
}

}  // namespace

// Advances the hands by one call, in the order start, lift, beginning of a throw, release, end of
// the throw. The lift block can set toss for the block after it, so an early throw begins in the
// same call that finds the lift far enough along.
void StepHandObject(kxCScene& scene, CCharacter2& chara) {
    State& s = state();
    // navi_use from 1 to 99 is a fresh press, 101 to 199 a lift that has been queued, and 201 to
    // 299 a request to throw.
    if (cNaviWin::navi_use >= 1 && cNaviWin::navi_use <= 99 && !KxIsOwnViewMode() && !s.chrsts_hold &&
        s.chrsts_mos == HAND_OBJMODE_NONE) {
        StartLift();
    }

    const Timing timing = TimingOf(scene.GetControlCharaID());
    const Link<CTaru> taru = pGetActiveTaru();
    // This request counts only once the lift is over and the mode is HAVING. A throw asked for
    // during the lift goes through fast_input instead.
    bool toss = ((cNaviWin::navi_use >= 201 && cNaviWin::navi_use <= 299) || s.handobj_automode) && s.chrsts_hand_obj &&
                s.chrsts_mos == HAND_OBJMODE_HAVING;

    if (s.chrsts_mos == HAND_OBJMODE_LIFTING) {
        const bool canEvent = WateringCanEvent();
        // A character without the lift's motion is at its end at once.
        const bool lacking = !HasMotion(chara, "持ち上げ");
        // A progress of 1.0 passes the hold and wait tests for each character, as the largest
        // entry in those two tables is 0.8.
        const float progress = lacking ? 1.0f : chara.GetNowMotionRate();
        // The flag lets the object be taken up once per lift. The motion's name is checked because
        // the rate of some other motion could already be past the threshold.
        if (!s.chrsts_hand_obj && (lacking || MotionIs(chara, "持ち上げ")) && progress >= timing.hold) {
            s.chrsts_hand_obj = true;
            engine::trace::Line(engine::trace::Channel::Find, "{} is taken up at {:.2f} of the lift",
                                s.chrsts_hand_ptr ? s.chrsts_hand_ptr->GetName() : "nothing", progress);
            if (taru) taru->Hold(s.chrsts_hand_ptr, &chara);
            kx_sound::SystemSePlay(SystemSeCall::SY_RAISE);
        }
        // The button is remembered, not acted on at once: seen at 0.1 of the lift by character 1,
        // it leads to a throw when the rate reaches 0.76.
        if (mloop::GetMainPadCtrl().Btn(pad_def::BTN_THROW_OBJ)) s.fast_input = true;
        if (!canEvent && s.chrsts_hand_obj && s.fast_input && progress >= timing.wait) toss = true;
        if (MotionEnded(chara, "持ち上げ")) {
            chara.SetMotion("持ち上げ立ち");
            s.chrsts_mos = HAND_OBJMODE_HAVING;
            // chrsts_hold is true during the lift and the throw but false while the object is only
            // carried. SaveHandObjectInfo depends on this difference.
            s.chrsts_hold = false;
            if (canEvent) {
                QueueEvent(kWateringCanEvent);
                s.fast_input = false;
                return;
            }
        }
    }

    // With event 600 queued no throw begins. The request itself is left untouched, and the next
    // call tests it again.
    if (toss && !kx_main::EvBoot().CheckSameTask(MAINCHECK_BOOTTASK::TYPE_EVENT, kWaitingEvent)) {
        chara.SetChangeStep(timing.blend);
        chara.SetMotion("投げ", MTN::NO_LOOP);
        // The character stops to throw, but keeps the vertical speed so that a fall is not
        // interrupted.
        chara.SetVelo(0.0f, chara.GetVelo().y, 0.0f);
        s.chrsts_hold = true;
        s.chrsts_mos = HAND_OBJMODE_THROWING;
        s.fast_input = false;
        CheckThrowEventScriptPause(scene, true);
        return;
    }

    if (s.chrsts_mos != HAND_OBJMODE_THROWING) return;
    // THROWING has two halves, told apart by chrsts_hand_obj: true until the object is released,
    // then false while the motion plays out.
    if (s.chrsts_hand_obj) {
        const bool lacking = !HasMotion(chara, "投げ");
        if (!lacking && !MotionIs(chara, "投げ")) return;
        // Character 0 lets go at 0.306 of the throw, or earlier if the held object already touches
        // something. A character without the throw motion has no rate to wait for and lets go at
        // once.
        if (lacking || chara.GetNowMotionRate() >= timing.toss || (taru && taru->Collide())) {
            chara.SetChangeStep(kLiftBlend);
            const Ref<CMapParts> parts = s.chrsts_hand_ptr;
            if (taru) {
                taru->HoldStep();
                taru->SetVelocityByChara(scene.GetControlCharaID());
                taru->Throw(&chara);
            }
            if (parts) parts->SetObjAlpha(1.0f);
            // The result goes no further than the trace: a throw whose entry is refused still
            // takes place.
            const bool entered = parts && taru && kx_main::KxTrowObjMan().Entry({taru, parts, false, &chara});
            engine::trace::Line(engine::trace::Channel::Find, "{} is thrown{}", parts ? parts->GetName() : "nothing",
                                entered ? "" : ", and nothing watches it");
            // The hands are empty from here on, yet chrsts_mos stays THROWING until the motion is
            // over, so IsTaruHold still answers true.
            s.chrsts_hand_ptr = nullptr;
            s.chrsts_hand_obj = false;
            s.fast_input = s.chrsts_hand_throw_fast_input = false;
            kx_sound::SystemSePlay(SystemSeCall::SY_THROW);
            s.chrsts_throw_obj_cameramode = true;
        }
        return;
    }
    const CGamePad& pad = mloop::GetMainGamePad();
    const Vec2 stick = kx_ctrl_ext::GetCtrlInputVolume();
    if (pad.GetPadOn() != 0 || pad.GetPadDown() != 0 || stick != Vec2()) s.chrsts_hand_throw_fast_input = true;
    bool done = false;
    // At 0 the throw motion is still awaited. Above 0 the counter rises by one per call and the
    // throw closes at 4, so from 1 it takes three more calls. StartLift sets it back to 0.
    if (s.chrsts_hand_throw_endwait == 0) {
        if (MotionEnded(chara, "投げ")) {
            chara.SetMotion(GetStandMotion(), MTN::NO_INT);
            s.chrsts_hand_throw_endwait = 1;
            done = true;
        }
    } else if (++s.chrsts_hand_throw_endwait >= kThrowEndFrames) {
        done = true;
    }
    if (done) {
        // hand_func_start put the torch away for the lift. ResetTaruHold does not bring it back,
        // so this has to.
        SwitchTaimatsu(1, 0);
        ResetTaruHold();
        CheckThrowEventScriptPause(scene, false);
    }
}

// Run from the boot task, with the object already in chrsts_hand_ptr. Setting LIFTING here is what
// makes StepHandObject begin to follow the motion.
void hand_func_start(kxCScene& scene) {
    State& s = state();
    const Ref<CCharacter2> chara = scene.GetControlChara();
    if (!chara) return;
    chara->SetChangeStep(kLiftBlend);
    chara->SetMotion("持ち上げ", MTN::NO_LOOP | MTN::NO_INT);
    s.chrsts_mos = HAND_OBJMODE_LIFTING;
    s.fast_input = false;
    s.chrsts_hold = true;
    const Ref<CMapParts> parts = s.chrsts_hand_ptr;
    if (parts) {
        const Vec3 to = parts->GetPosition() - chara->GetPosition();
        // Height is left out so that only the yaw changes. Yaw runs from +z towards +x: an object
        // straight along +x gives atan2(1, 0), a quarter turn. An object on the same spot gives no
        // direction, and the present yaw is kept.
        const Vec3 d = engine::Normalized(Vec3(to.x, 0.0f, to.z));
        const float yaw = d == Vec3() ? chara->GetRotation().y : std::atan2(d.x, d.z);
        chara->SetRotation(0.0f, yaw, 0.0f);
        // Set to the same yaw, so that the control does not go on with an older angle.
        s.CtrlRotnext_angle = yaw;
    }
    chara->SetVelo(0.0f, chara->GetVelo().y, 0.0f);
    SwitchTaimatsu(0, 0);
    if (parts && OnMap("c03i11") && parts->GetName() == "p_tsubo-2") {
        // Lifting this one pot on map c03i11 switches on the function point fennik500.
        if (const Ref<CFuncPoint> point = scene.SearchFuncPoint("fennik500")) {
            point->on_flg = true;
            point->Enable();
        }
    }
}

// Empties the hands from whatever state they are in. The trace line comes first because it reports
// the values that are about to be cleared.
void ResetTaruHold() {
    State& s = state();
    engine::trace::Line(engine::trace::Channel::Find, "the hands are emptied (held {}, state {})",
                        s.chrsts_hand_ptr ? s.chrsts_hand_ptr->GetName() : "nothing", static_cast<int>(s.chrsts_mos));
    s.chrsts_hold = false;
    s.chrsts_mos = HAND_OBJMODE_NONE;
    s.chrsts_hand_ptr = nullptr;
    s.chrsts_hand_obj = false;
    // A taru with another status, such as a broken one, is left as it is.
    if (const Link<CTaru> taru = pGetActiveTaru(); taru && taru->GetStatus() == CTaru::BRL::BRL_HOLD) {
        taru->JoroOff();
        taru->Init();
        s.naviInfo_buf = {};
    }
    cNaviWin::navi_use = 0;
    RestoreOnHold();
}

// Keeps a lift or a throw across an interruption and pauses the taru. With nothing in the hands,
// or an object only carried, chrsts_hold is false and nothing is stored or paused.
void SaveHandObjectInfo(kxCScene& scene) {
    State& s = state();
    if (!s.chrsts_hold) return;
    s.HandObjectInfoSaveFlag = true;
    HANDOBJ_INFO& info = s.HandObjInfo;
    info.sts_mos = static_cast<std::int8_t>(s.chrsts_mos);
    info.sts_hold = s.chrsts_hold;
    info.map_parts = s.chrsts_hand_ptr;
    if (const Ref<CCharacter2> chara = scene.GetControlChara()) {
        info.mot_name = chara->GetNowMotionName().value_or("");
        info.mot_rate = chara->GetNowMotionRate();
    }
    if (const Link<CTaru> taru = pGetActiveTaru()) taru->Pause();
}

// Uses a save once, since the flag is cleared first. A throw gets its mode, object and motion
// back; for a saved lift only the taru is set going again.
void RecoverHandObject(kxCScene& scene) {
    State& s = state();
    if (!s.HandObjectInfoSaveFlag) return;
    s.HandObjectInfoSaveFlag = false;
    HANDOBJ_INFO& info = s.HandObjInfo;
    if (info.sts_mos == HAND_OBJMODE_THROWING) {
        s.chrsts_mos = HAND_OBJMODE_THROWING;
        s.chrsts_hold = info.sts_hold;
        s.chrsts_hand_ptr = info.map_parts;
        // The saved rate fits the throw motion alone. If another motion or none was playing, the
        // throw starts from 0.
        if (info.mot_name != "投げ") {
            info.mot_name = "投げ";
            info.mot_rate = 0.0f;
        }
        if (const Ref<CCharacter2> chara = scene.GetControlChara()) {
            chara->SetMotion(info.mot_name, MTN::NO_LOOP);
            // The rate belongs to the motion that is playing, so it has to be set after SetMotion.
            chara->SetNowMotionRate(info.mot_rate);
        }
    }
    if (const Link<CTaru> taru = pGetActiveTaru()) taru->Play();
}

void InitHandObjectSaveInfo() { state().HandObjectInfoSaveFlag = false; }
// True during the lift and the throw as well as while carrying.
bool IsTaruHold() { return state().chrsts_mos > HAND_OBJMODE_NONE; }
// Covers the lift as well as the throw; false while the object is only carried.
bool IsTaruThrowing() {
    return state().chrsts_mos == HAND_OBJMODE_LIFTING || state().chrsts_mos == HAND_OBJMODE_THROWING;
}
bool IsHandObjAutoMode() { return state().handobj_automode; }
engine::Link<CTaru> pGetActiveTaru() { return kx_main::g_taru_obj(); }

// On s14i01 the NPC scripts stand still from the start of a throw to its end. On other maps a call
// does nothing.
void CheckThrowEventScriptPause(kxCScene& scene, bool pause) {
    if (!OnMap("s14i01")) return;
    if (pause)
        scene.PauseNPCScript();
    else
        scene.PlayNPCScript();
}

void InitKaonkeFlag() { state().event_kanoke_draw = false; }
void SetKanokeFlag(bool flag) { state().event_kanoke_draw = flag; }
bool GetKanokeFlag() { return state().event_kanoke_draw; }

}  // namespace kx::kx_ctrl

namespace kx::kx_ctrl_ext {
namespace {

constexpr float kApproachStep = 3.0f;
constexpr float kApproachTurn = 0.3f;
constexpr float kLiftReach = 19.5f;  // from the object, where the character stands to lift it
constexpr float kArrived = 0.5f;
constexpr float kBlockedGain = 0.05f;  // a step that gains less on the goal is stopped
constexpr float kOnGoal = 1e-3f;       // a last step that ends this close has reached the goal
constexpr float kFootRaise = 2.0f;     // the ground is looked for from this far above his feet
constexpr float kGroundRange = 20.0f;  // and as far again above and below that
constexpr float kAboveObject = 10.0f;  // the highest he stands above the object's own height

struct State {
    PUSHCTRL_INFO ThrowCtrlInfo;
    std::vector<Ref<CMapParts>> MapPartsList;
    std::vector<Ref<CMapParts>> m_MapPartsTbl;
};

State& state() { return engine::Immortal<State>(); }

float Wrap(float angle) { return mg_calc::mgAngleLimit(angle); }

// Ends exactly on the target when it is within one step, which also keeps a length of 0 out of the
// division. With 10 to go and a step of 3, it covers 0.3 of the way.
Vec3 StepToward(Vec3 from, Vec3 to, float step) {
    const Vec3 d = to - from;
    const float length = glm::length(d);
    return length <= step ? to : from + d * (step / length);
}

/// Within reach of the goal he steps onto it, unless something solid stands in those last few tenths.
Vec3 StepOntoGoal(const CCharacter2& chara, Vec3 c, Vec3 goal) {
    const Vec3 rest(goal.x - c.x, 0.0f, goal.z - c.z);
    const std::optional<Vec3> reached = kx_ctrl::WalkStep(chara, rest);
    if (!reached || std::hypot(reached->x - goal.x, reached->z - goal.z) > kOnGoal) return c;
    // x and z come from the goal itself, which removes the last tiny difference, and the height
    // from the walk.
    return {goal.x, reached->y, goal.z};
}

/// His height is the ground's under his feet. It never rises more than 10 above the object, so that he is not lifted
/// onto a crate or ledge beside it; nor does that limit sink him below the ground he walked onto, where the object
/// lies lower than his own footing.
void SettleOnGround(kxCScene& scene, CCharacter2& chara, float footing, float object_y) {
    Vec3 foot;
    chara.GetEntryObjectPos(1, foot);
    Vec3 p = chara.GetPosition();
    const float ground = kx_move::GetCharaFootPositionY(&scene, foot + Vec3(0.0f, kFootRaise, 0.0f), kGroundRange);
    // With the ground at 25, the object at 0 and a footing of 3 the result is 10. With the object
    // at -40 and both ground and footing at 0 it stays 0.
    p.y = std::min(ground, std::max(object_y + kAboveObject, footing));
    chara.SetPosition(p);
}

}  // namespace

PUSHCTRL_INFO& GetThrowCtrlInfo() { return state().ThrowCtrlInfo; }
const std::vector<Ref<CMapParts>>& GetMapPartsList() { return state().MapPartsList; }
std::vector<Ref<CMapParts>>& MapPartsListForSearch() { return state().MapPartsList; }

// Gathers the parts of the given files from the active maps, up to PUSHOBJ_PARTS_NUM. The table
// has its full size while it is filled, with used as the next free index, and is cut to the parts
// found at the end.
std::vector<Ref<CMapParts>> CollectPlaceParts(kxCScene& scene, std::span<const char* const> files) {
    std::vector<Ref<CMapParts>> table(PUSHOBJ_PARTS_NUM);
    std::array<Ref<CMap>, CScene::MapNum> maps;
    const int mapCount = scene.GetActiveMap(maps);
    int used = 0;
    for (int m = 0; m < mapCount && used < PUSHOBJ_PARTS_NUM; ++m) {
        for (const char* file : files) {
            if (used >= PUSHOBJ_PARTS_NUM) break;
            used += maps[m]->GetPlaceParts(file, std::span(table).first(PUSHOBJ_PARTS_NUM), used);
        }
    }
    table.resize(used);
    return table;
}

// Returns the nearest liftable part and leaves every candidate in MapPartsList. The old list is
// cleared before the arguments are tested, so a null scene or character leaves it empty.
Ref<CMapParts> SearchEnableThrowObj(kxCScene* scene, CCharacter* chara, float range) {
    State& s = state();
    s.MapPartsList.clear();
    if (!scene || !chara) return nullptr;
    const Vec3 c = chara->GetPosition();
    Ref<CMapParts> nearest;
    float best = 0.0f;
    for (const Ref<CMapParts>& parts : CollectPlaceParts(*scene, kLiftFiles)) {
        if (!parts || !parts->IsEnable()) continue;
        const Vec3 o = parts->GetPosition();
        const float d2 = glm::dot(o - c, o - c);
        // Squared lengths are compared, and 400 is 20 squared: a range of 1 reaches to just under
        // 20 units, height included. The obstacle search runs only for parts within that distance.
        if (d2 >= range * range * 400.0f || GetObjSearchObstacle(c, o, parts->GetName(), kLiftSearchHeight)) continue;
        s.MapPartsList.push_back(parts);
        if (!nearest || d2 < best) nearest = parts, best = d2;
    }
    return nearest;
}

// Returns the event that replaces lifting a watering can, or 0 if it may be lifted. On d04 that
// depends on chapter entry 10 having reached 9; on other maps the answer is 2016. Other objects
// give 0.
int IsProhibitThrowObjJyoro(const CMapParts* parts) {
    if (!parts || kx_taru::CheckHoldObj(parts) != HoldObjType::Joro) return 0;
    if (kx_mapjump::GetNowMapNo() == kx_mapinfo::SearchMapNo("d04")) {
        return kx_main::SaveData().Scenario.GetChapter(10) < 9 ? 1200 : 0;
    }
    return 2016;
}

// Prepares the walk that ThrowCtrlLoop carries out. On 0 the record is left cleared and
// IsThrowControl answers false.
int InitThrowCtrl(kxCScene* scene, const Ref<CMapParts>& parts) {
    PUSHCTRL_INFO& info = state().ThrowCtrlInfo;
    info = {};
    if (!scene || !parts) return 0;
    const Ref<CCharacter2> chara = scene->GetControlChara();
    if (!chara) return 0;
    info.chara = chara;
    info.parts = parts;
    info.chr_rad = 8.0f;
    const Vec3 c = chara->GetPosition(), o = parts->GetPosition();
    info.chr_to_obj_dir = engine::Normalized(o - c);
    // The goal is the object's position less this offset. From z 0 with an object at z 50 it lies
    // at z 30.5; an object only 10 away puts it at z -9.5, so the character steps back.
    info.chr_to_obj_pos = info.chr_to_obj_dir * kLiftReach;
    info.mode = 1;
    Debug::Log("chr_pos :", c.x, ",", c.y, ",", c.z);
    Debug::Log("obj_pos :", o.x, ",", o.y, ",", o.z);
    Debug::Log("chr_to_obj_pos :", info.chr_to_obj_pos.x, ",", info.chr_to_obj_pos.y, ",", info.chr_to_obj_pos.z);
    Debug::Log("chr_to_obj_dir :", info.chr_to_obj_dir.x, ",", info.chr_to_obj_dir.y, ",", info.chr_to_obj_dir.z);
    return 1;
}

// Walks and turns the character by one step and returns 0 while there is more to do. It returns 1
// when the character is in place or there is nothing to control.
int ThrowCtrlLoop(kxCScene& scene, CPadControl& /*pad*/) {
    PUSHCTRL_INFO& info = state().ThrowCtrlInfo;
    CCharacter2* chara = info.chara.get();
    CMapParts* parts = info.parts.get();
    if (!scene.GetActiveCamera() || !chara || !parts) {
        // A record whose character or object is gone must not hold the control.
        info = {};
        return 1;
    }
    if (info.mode != 1) return 1;
    const Vec3 o = parts->GetPosition();
    chara->SetMotion("歩き");
    // Flat distance to the goal. info is captured by reference, so a change to chr_to_obj_pos
    // further down moves the goal for later calls of this lambda.
    const auto apart = [&info, o](Vec3 p) {
        const Vec3 goal = o - info.chr_to_obj_pos;
        return std::hypot(p.x - goal.x, p.z - goal.z);
    };
    const Vec3 from = chara->GetPosition();
    Vec3 c = from;
    if (apart(from) > kArrived) {
        // The walk goes through the map as the pad's does, so that it never passes into or onto anything solid.
        // Where a step gains next to nothing on the goal, he lifts from where he stands, once turned to the object.
        const Vec3 goal = o - info.chr_to_obj_pos;
        const std::optional<Vec3> reached = kx_ctrl::WalkStep(*chara, StepToward(from, goal, kApproachStep) - from);
        // On open, level ground even the last step gains more than 0.5, since a shorter distance
        // counts as arrived, so it is not mistaken for a blocked one.
        if (reached && apart(from) - apart(*reached) >= kBlockedGain) {
            c = *reached;
            chara->SetPosition(c);
        } else {
            const Vec3 toward = engine::Normalized(Vec3(o.x - from.x, 0.0f, o.z - from.z));
            if (toward != Vec3()) info.chr_to_obj_dir = toward;
            // Makes the present position the goal: apart(c) becomes 0 below, and only the turn is
            // left to do.
            info.chr_to_obj_pos = o - from;
        }
    }
    const float goalYaw = std::atan2(info.chr_to_obj_dir.x, info.chr_to_obj_dir.z);
    const float yaw = Wrap(chara->GetRotation().y +
                           std::clamp(Wrap(goalYaw - chara->GetRotation().y), -kApproachTurn, kApproachTurn));
    chara->SetRotation(0.0f, yaw, 0.0f);
    if (apart(c) <= kArrived) {
        if (std::abs(Wrap(yaw - goalYaw)) < 0.01f) {
            // Facing it as well: he lifts from where this frame's walk took him.
            chara->SetRotation(0.0f, goalYaw, 0.0f);
            // The raw chara pointer came from the reference in this record, so it is used before
            // the record is cleared.
            info = {};
            kx_ctrl::InitCtrlRotAngle(scene);
            return 1;
        }
        c = StepOntoGoal(*chara, c, o - info.chr_to_obj_pos);
    }
    chara->SetPosition(c);
    SettleOnGround(scene, *chara, c.y, o.y);
    return 0;
}

bool IsThrowControl() { return state().ThrowCtrlInfo.mode > 0; }

// Succeeds only for a broken taru. Otherwise position is set to zero and must not be used.
bool GetThrowObj_RemainPos(Vec3& position) {
    const Link<CTaru> taru = kx_ctrl::pGetActiveTaru();
    if (taru && taru->GetStatus() == CTaru::BRL::BRL_BROKEN) {
        position = taru->GetPosition();
        return true;
    }
    position = {};
    return false;
}

}  // namespace kx::kx_ctrl_ext
