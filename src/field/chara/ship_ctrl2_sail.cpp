/*
 * Loads, places and steers the ship that the player sails over the sea. The steps share state(),
 * chiefly its ship_ctrlinfo: ShipBaseDataBuild must have stored the ship there before
 * ShipCtrlBegin_2 places it and raises the flag without which ShipCtrl_2 returns at once. In a
 * steered frame the stick is rotated by the camera's yaw, Steer turns it into velocity and yaw,
 * the move check applies it, and the coast probe feeds the landing check. The position is then
 * wrapped and written to the ship, and a landing or a sea event may start. A landing under way
 * bypasses the steering and goes to LandingStep.
 */
#include "app/app.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/game_delta_frame.hpp"
#include "app/input/pad_control.hpp"
#include "app/input/pad_def.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_encounter.hpp"
#include "chara/character2.hpp"
#include "effect/zanpa_effect.hpp"
#include "event/ev_boot.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/ship_ctrl2_steps.hpp"
#include "field/chara/wrap_around.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/world/block_grid.hpp"
#include "field/map/world/field_ship.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/object/collision/kx_move.hpp"
#include "field/object/gimmick/func_point.hpp"
#include "menu/field/field_controller.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mg_calc.hpp"
#include "port/pack_file.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_func.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/talk/party_talk_mes_manager.hpp"

// Building the ship, starting a voyage and steering it.
namespace kx::ship_ctrl2 {
namespace {

using namespace steps;
using mg_calc::mgAngleLimit;
using mg_calc::PI;

// Serves twice: as the reach of the search for island walls, and as the distance at which the ship
// is set out from the wall found.
constexpr float kPushOutRadius = 800.0f;
// A normal within about 37 degrees of the vertical counts as floor or ceiling, not as a wall.
constexpr float kFloorNormalY = 0.8f;
constexpr float kSwayAngle = PI / 150.0f;  // 1.2 degrees of pitch and roll
// Steer scales kTopSpeed and kStickAccel by the frame's rate but not kTurnSpeed, so at a low rate
// its cap can cut the turning speed too.
constexpr float kTopSpeed = 24.0f, kStickAccel = 0.75f, kTurnSpeed = 20.0f;
constexpr float kTurnDivisor = 13.5f, kStraightAhead = 0.5235988f;  // 30 degrees
// Frames without stick input in which the velocity is held; the drag sets in on the sixth.
constexpr int kIdleFrames = 5;
// Coasting from 24, the ship stops on the 49th frame of drag: 24 * 0.95^49 is about 1.94, under
// the stop speed.
constexpr float kCoastDrag = 0.95f, kStopSpeed = 2.0f;
constexpr float kShipWidth = 160.0f, kProbeHeight = 20.0f, kProbeReach = 200.0f, kBowReach = 160.0f;
constexpr float kSprayFromSpeed = 4.0f, kWakeHeight = 4.0f;
// One past the last character id that is switched off when a voyage starts; the ship and its
// wakes, 32 to 34, lie beyond it.
constexpr int kPartyCharaEnd = 20;
constexpr int kMapSlotEnd = 28;
constexpr int kKairyuProgress = 6, kKairyuChapter = 11, kKairyuChapterEnd = 2;
constexpr int kLightRoadBit = 43, kLightRoadWait = 10;

SHIP_MODE& info() { return state().ship_ctrlinfo; }

float Rate() { return GameDeltaFrame::MOTSPEED_ADJUSTRATE(1.0f); }

// The floor of 1 keeps the callers, which divide by this, from dividing by zero.
float FrameRate() { return static_cast<float>(std::max(App::FixedFrameRate, 1)); }

// Steer may ask for the same motion frame after frame; comparing the names first means that
// SetMotion is called only on a change.
void Play(CCharacter2& chara, std::string_view motion) {
    if (chara.GetNowMotionName() != motion) chara.SetMotion(motion);
}

Vec3 Ahead(float yaw, float length) { return kx_ctrl::GetRotVector(yaw, length); }

/// The ship scene character from a member of the pack, or null.
Ref<CCharacter2> LoadMember(kxCScene& scene, const FileBytePtr& pack, std::string_view member, int id,
                            mgCStack& stack) {
    const FileBytePtr entry = file::GetPackFile(pack, member);
    if (!entry) return nullptr;
    scene.LoadChara(id, entry, std::string(mloop::chara_build_cfgname), stack, false);
    const Ref<CCharacter2> chara = scene.GetCharacter(id);
    if (!chara) return nullptr;
    // Reads the shared scale, so _ship_scale has to be set before any member is loaded.
    chara->SetScale(Vec3(state()._ship_scale));
    scene.SetActive(SCNID::CHARA, id);
    return chara;
}

// When the member can't be loaded, slot keeps the null that ShipBaseDataBuild gave it, and
// WakeBySpeed tests for that.
void LoadWake(kxCScene& scene, const FileBytePtr& pack, std::string_view member, int id, mgCStack& stack,
              Ref<CCharacter>& slot) {
    const Ref<CCharacter2> wake = LoadMember(scene, pack, member, id, stack);
    if (!wake) return;
    wake->SetMotion("in", MTN::STOP);
    slot = wake;
}

/// The start point among the sea's landing points, by the map the party comes from.
Ref<CFuncPoint> StartPoint(const std::optional<std::string>& oldName, int oldMapNo, bool& pushOut) {
    // Coming from "m07e01", the point "ship_land_m07e01" is tried first. If the old map has no
    // name, is the field map itself or has no such point, the name kept in
    // fromfield_jumpship_block is searched instead. The result can still be null, and the caller
    // then uses the saved position.
    Ref<CFuncPoint> point;
    if (oldName && !oldName->empty() && oldMapNo != kFieldMapNo) {
        std::string name = "ship_land_" + *oldName;
        // This map has a point under another name, and pushOut goes off here even if the search
        // for that point finds nothing.
        if (*oldName == "d07i01") name = "ev7_aft", pushOut = false;
        point = field_sub::search_ship_function(name);
    }
    if (!point) point = field_sub::search_ship_function(state().fromfield_jumpship_block);
    return point;
}

/// Out of an island that the start lies in: to the nearest wall that faces the bow, 800 units out from it.
void PushOut(kxCScene& scene, CCharacter2& ship) {
    for (int slot = 0; slot < kMapSlotEnd; ++slot) {
        if (HasAny(scene.GetStatus(SCNID::MAP, slot), SCN_ST::LOAD)) scene.SetActive(SCNID::MAP, slot);
    }
    const Vec3 at = ship.GetPosition();
    const Vec3 forward = Ahead(ship.GetRotation().y, 1.0f);
    const std::vector<RaycastHit> hits = StageCheckIslandCollision(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, at.x, at.y,
                                                                   at.z, kPushOutRadius, COLATR_CHARA_PASS::NONE);
    std::optional<CCPoly> nearest;
    float best = 0.0f;
    for (const RaycastHit& hit : hits) {
        const CCPoly poly(hit);
        // Drops floors and the walls that face against the bow. With the bow along +z, a wall
        // facing +z is kept (dot 1) and one facing -z is dropped (dot -1), so the way out along
        // the normal never runs against the bow.
        if (std::abs(poly.normal().y) >= kFloorNormalY || glm::dot(poly.normal(), forward) < 0.0f) continue;
        const Vec3 centroid = (poly.Vert0() + poly.Vert1() + poly.Vert2()) / 3.0f;
        const float distance = mg_calc::mgDistVector2(centroid, at);
        // The comparison is strict, so of two walls equally far away the first hit stays.
        if (!nearest || distance < best) nearest = poly, best = distance;
    }
    // Without a wall in reach the ship stays where the start point put it.
    if (!nearest) return;
    const Vec3 centroid = (nearest->Vert0() + nearest->Vert1() + nearest->Vert2()) / 3.0f;
    // Measured from the wall and not from the ship, so the result doesn't depend on how deep in
    // the island the start lay. The wall's height comes along too, but a steered frame writes y
    // anew.
    ship.SetPosition(centroid + nearest->normal() * kPushOutRadius);
}

// The camera takes the ship's yaw plus half a turn: a ship at yaw 0 gets a camera at PI. The ship
// must therefore have its final position and rotation before this is called.
void AimCameraBehind(kxCScene& scene, CCharacter2& ship) {
    SetShipCtrlCamParam_2(scene);
    const Ref<CCameraControl> camera = info().m_camera;
    if (!camera) return;
    camera->SetRef(ship.GetPosition());
    camera->SetRotate(mgAngleLimit(ship.GetRotation().y + PI));
    camera->SetSpeed(1.0f, 1.0f);
    camera->MoveNextPos();
    camera->Step(-1.0f);
}

// The phases of pitch, bob and roll take 6, 8/3 and 4 seconds for a full turn, so the joint
// movement repeats only after 24 seconds. Dividing by the frame rate keeps these times: at 30
// frames a second the pitch phase gains 2 degrees a frame, at 60 it gains 1.
void SwayPhases() {
    Vec3& yure = state()._ship_yure;
    const float rate = FrameRate();
    yure.x = mgAngleLimit(yure.x + PI / 3.0f / rate);
    yure.y = mgAngleLimit(yure.y + 3.0f * PI / 4.0f / rate);
    yure.z = mgAngleLimit(yure.z + PI / 2.0f / rate);
}

void TurnScrew(CCharacter2& ship, float speed) {
    const Ref<mgCFrame> screw = ship.GetFrame("P1");
    if (!screw) return;
    // At rest the screw still turns by 0.0349 radians, 2 degrees, a frame at 30 frames a second;
    // at speed 24 it is about 2.23 degrees. The last factor halves the step at 60 frames, so the
    // turn per second stays the same.
    const float turn = (speed * 0.001f / 6.0f + 0.0349066f) * 30.0f / FrameRate();
    const Vec3 rotation = screw->GetRotation();
    screw->SetRotation(rotation.x, mgAngleLimit(rotation.y + turn), rotation.z);
}

void WakeBySpeed(const CCharacter2& ship, float speed, float rate) {
    const SHIP_MODE& i = info();
    // Cross-fades the two wakes, whose alphas add up to 1: at half the top speed both have 0.5,
    // and at rest only m_ship_hamon shows.
    const float ratio = std::clamp(speed / (kTopSpeed * rate), 0.0f, 1.0f);
    if (i.m_ship_hamon) i.m_ship_hamon->SetCharaAlpha(1.0f - ratio);
    if (i.m_ship_eff_run) i.m_ship_eff_run->SetCharaAlpha(ratio);
    if (CZanpaEffect* spray = state().ZanpaEff.get()) {
        // New spray needs speed, but Step runs at any speed, so spray already made is still
        // advanced while the ship slows down or stands.
        if (speed > kSprayFromSpeed) spray->Creat(ship.GetRotation().y);
        spray->Step(ship.GetVelo());
    }
}

/// The new velocity and yaw from the stick: accelerate along a course within 30 degrees, else swing round at speed.
Vec3 Steer(CCharacter2& ship, Vec3 accel, Vec3& rotation, float rate) {
    SHIP_MODE& i = info();
    const Vec3 old = ship.GetVelo();
    const float speed = mg_calc::mgDistVectorXZ(old);
    Vec3 velocity = old;
    if (accel.x != 0.0f || accel.z != 0.0f) {
        i.not_inputtime = 0;
        ship.SetChangeStep(0.2f);
        Play(ship, "歩き");
        // Only the stick's direction survives here, so a light tilt accelerates as much as a full
        // one. The test above keeps out the zero vector, which can't be normalised.
        accel = glm::normalize(accel) * (kStickAccel * rate);
        const float target = mgAngleLimit(std::atan2(accel.x, accel.z));
        // The yaw moves towards the course first, and the 30 degree test below already uses the
        // turned yaw.
        rotation.y = mg_calc::mgAngleInterpolate(rotation.y, target, kTurnDivisor, 1);
        if (std::abs(mgAngleLimit(target - rotation.y)) <= kStraightAhead) {
            const auto pad = FieldGUIManager::GUIPad();
            // Autorun lays the whole speed along the bow. By hand the push is added to the old
            // velocity, so the ship keeps some sideways drift while its course changes.
            velocity = pad && pad->isAutorun ? Ahead(rotation.y, speed + glm::length(accel)) : old + accel;
        } else {
            // A hard turn costs 1 percent of the speed a frame but keeps at least 20 before the
            // cap below, so a ship at rest gets under way at once.
            velocity = Ahead(rotation.y, std::max(speed * 0.99f, kTurnSpeed));
        }
        if (glm::length(velocity) > kTopSpeed * rate) velocity = glm::normalize(velocity) * (kTopSpeed * rate);
    } else if (i.not_inputtime < kIdleFrames) {
        // Velocity and motion stay untouched, so letting go of the stick for a moment doesn't
        // brake the ship.
        ++i.not_inputtime;
    } else {
        velocity *= kCoastDrag;
        // The drag alone would only shrink the speed without ever reaching zero, so the slow
        // remainder is cut off.
        if (mg_calc::mgDistVectorXZ(velocity) < kStopSpeed) velocity = Vec3(0.0f);
        ship.SetChangeStep(0.05f);
        Play(ship, "立ち");
    }
    return velocity;
}

// Probes along the stick first and along the bow only when that finds nothing. Without stick input
// the first probe has no length. The start height is fixed, so the ship's bob has no influence.
// armed tells that the bow probe was used, not that it hit, so poly has to be tested as well.
Coast ProbeCoast(Vec3 position, Vec3 accel, float yaw, float width) {
    const Vec3 from(position.x, kProbeHeight, position.z);
    const Vec3 along = accel.x != 0.0f || accel.z != 0.0f ? glm::normalize(accel) * kProbeReach : Vec3(0.0f);
    Coast coast{
        kx_move::StageMoveCheckGetSideHitPoly(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, from, along, width, false)};
    if (!coast.poly) {
        coast.poly = kx_move::StageMoveCheckGetSideHitPoly(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, from,
                                                           Ahead(yaw, kBowReach), width, false);
        coast.armed = true;
    }
    return coast;
}

// Two sources can set a boot task in the same frame: the event at the ship's place, and after it
// the one that cNaviWin holds waiting.
void BootSeaEvents(kxCScene& scene, Vec3 position, CPadControl& pad) {
    CSceneEventData event;
    if (scene.GetMapEvent(position, pad.Btn(pad_def::BTN_ACTION) ? 1 : 0, &event) > 0) {
        kx_main::EvBoot().SetBootTask({.type = MAINCHECK_BOOTTASK::TYPE_EVENT,
                                       .use_eventdata = true,
                                       .main_val = event.param.no(),
                                       .evdata = event});
    }
    if (cNaviWin::auto_event == 0) return;
    const CSceneEventData& waiting = cNaviWin::state().mAutoEventData;
    kx_main::EvBoot().SetBootTask({.type = MAINCHECK_BOOTTASK::TYPE_EVENT,
                                   .use_eventdata = true,
                                   .main_val = waiting.param.no(),
                                   .evdata = waiting});
    // Without this the same waiting event would be booted again in the next frame.
    cNaviWin::auto_event = 0;
    Debug::Log("Run Auto Event: ", waiting.param.no());
}

}  // namespace

// The shared state is reset before the wait for the pack, so nothing of an earlier voyage is left
// in it meanwhile. If the load can't be started, m_ship_chara stays null and ShipCtrlBegin_2 gives
// up on it.
engine::Routine ShipBaseDataBuild(Link<kxCScene> scene, Link<mgCStack> stack) {
    State& st = state();
    SHIP_MODE& i = info();
    st._ship_scale = SHIP_CTRL_CHARA_SCALE;
    st._ship_shizumi = SHIP_FLOATED_YURE_Y;
    st._ship_yure = Vec3(0.0f);
    i.m_ship_chara = nullptr;
    i.m_ship_hamon = i.m_ship_eff_run = i.m_ship_eff_zanpa = nullptr;
    i.p_zanpa = {};
    i.p_line_zanpa = nullptr;
    i.not_inputtime = 0;

    FileBytePtr pack = scene->GetReadBufferEasy();
    if (!file::LoadFileBG(SHIP_CTRL_PACKPATH, pack)) co_return;
    while (file::ReadBGSync()) co_yield engine::nextFrame;

    if (const Ref<CCharacter2> ship = LoadMember(*scene, pack, "sh003.chr", kShipChara, *stack)) {
        i.m_ship_chara = ship;
        scene->SetControlCharaID(kShipChara);
        ship->SetPosition(Vec3(0.0f));
        ship->SetMotion("歩き");
    }
    LoadWake(*scene, pack, "sh_wave.chr", kHamonChara, *stack, i.m_ship_hamon);
    LoadWake(*scene, pack, "sh2_wave.chr", kRunChara, *stack, i.m_ship_eff_run);
    st.ZanpaEff = std::make_unique<CZanpaEffect>();
    st.ZanpaEff->Initialize(pack, *stack);
}

engine::Routine ShipCtrlBegin_2(Link<kxCScene> scene, std::optional<ShipResumeArg> resume) {
    State& st = state();
    SHIP_MODE& i = info();
    // Holds ShipCtrl_2 off, which returns 1 while this is false, until the ship has its place.
    i.flag = false;
    i.m_camera = scene->GetCamera(CameraID::MAIN);
    if (i.m_camera) i.m_camera->FixParam();
    Debug::Assert(i.m_ship_chara != nullptr);
    const Ref<CCharacter2> ship = i.m_ship_chara;
    if (!ship) co_return;

    const int oldMapNo = scene->GetOldMapNo();
    const std::optional<std::string> oldName = kx_mapinfo::GetMapName(oldMapNo);
    Vec3 rotation(0.0f);
    bool pushOut = true;
    // A resumed voyage goes back to its exact position and yaw; pushing the ship out would move it
    // from there.
    if (resume) {
        ship->SetPosition(resume->position);
        rotation = Vec3(0.0f, resume->rotationY, 0.0f);
        pushOut = false;
    } else if (const Ref<CFuncPoint> point = StartPoint(oldName, oldMapNo, pushOut)) {
        ship->SetPosition(point->GetPosition());
        rotation = point->GetRotation();
        if (point->name == "ev1401_aft") pushOut = false;
    } else {
        Vec3 world = kx_main::SaveData().UserData.ShipPosition();  // the conversion moves x and z only
        kx_fieldmap::convert_pos_field2world(world, world);
        ship->SetPosition(world);
    }
    // Has to come before PushOut, which reads the bow's direction from the ship's rotation.
    ship->SetRotation(rotation);
    if (pushOut) PushOut(*scene, *ship);

    // StartPoint has used the name by now; left in place, it could decide the start of a later
    // voyage.
    st.fromfield_jumpship_block.clear();
    AimCameraBehind(*scene, *ship);
    for (int id = 0; id < kPartyCharaEnd; ++id) scene->ResetActive(SCNID::CHARA, id);
    i.flag = true;

    CPartyTalkMesManager& talk = ScriptFunc::GetPartyTalkMesMan();
    talk.MapInit();
    talk.SetActiveFileName("ptwm");
    KairyuBattleFlag(*scene, true);
    // An old map without a name compares unequal here, so the lane stays off.
    const bool lightRoad = kx_main::SaveData().GetBitFlag(kLightRoadBit) && oldName == "m07e01";
    LightRoadFunc(*scene, lightRoad);
    i.koro_wait_frm = lightRoad ? kLightRoadWait : 0;
    LightRoadBirthFuncCheck(*scene);

    std::string block;
    kx_fieldmap::GetFieldMapBlockName(ship->GetPosition(), block, MAPBG::SEA);
    if (!block.empty()) co_yield kx_fieldmap::LoadFieldBlockFix(scene, block, false);

    // A mapjump_progress of 1 or 2 left from the last landing would send ShipCtrl_2 straight into
    // LandingStep.
    i.mapjump_cnt = i.mapjump_progress = i.mapjump_no = i.mapjump_yesno = i.mapjump_auto = 0;
    if (const auto gui = FieldGUIManager::Get()) gui->SetControlType(FieldControllerType::Ship);
    if (const auto pad = FieldGUIManager::GUIPad()) pad->ResetAutoButton();
}

std::vector<RaycastHit> StageCheckIslandCollision(COL_SELECT colselect, STAGE_COL_FLAG colflag, float x, float y,
                                                  float z, float radius, COLATR_CHARA_PASS pass) {
    const Vec3 centre(x, y, z);
    // Dividing by 1.414 makes the diagonals as long as the straight offsets: for 800, d is about
    // 566 on both axes. Each offset is traced from one side of the centre to the other, so four
    // lines of twice the radius are run in both directions.
    const float d = radius / 1.414f;
    const Vec3 offsets[] = {{radius, 0.0f, 0.0f}, {-radius, 0.0f, 0.0f}, {0.0f, 0.0f, radius}, {0.0f, 0.0f, -radius},
                            {d, 0.0f, d},         {-d, 0.0f, -d},        {d, 0.0f, -d},        {-d, 0.0f, d}};
    std::vector<RaycastHit> kept;
    for (const Vec3 offset : offsets) {
        for (const RaycastHit& hit : move::StageCheckHits(colselect, colflag, centre - offset, centre + offset, false,
                                                          COLATR_CHARA_PASS::NONE)) {
            // The trace itself filters nothing; hits whose pass attribute shares a bit with the
            // argument are dropped here. Repeated hits of one polygon are kept.
            if (!HasAny(CCPoly(hit).attr.pass, pass)) kept.push_back(hit);
        }
    }
    return kept;
}

int ShipCtrl_2(kxCScene& scene, CPadControl& pad) {
    State& st = state();
    SHIP_MODE& i = info();
    const Ref<CCharacter2> ship = scene.GetControlChara();
    if (!i.flag || !ship) return 1;

    const float rate = Rate();
    SwayPhases();
    // While this holds, the stick reads as zero and the ship coasts to a stop, and further down
    // the landing count and the armed probe are cleared.
    const bool blocked = partytalk::IsPartyTalkMode() || kx_main::MainLoopMode() != LM::LM_WALK;
    const float bob = st._ship_shizumi * std::sin(st._ship_yure.y);
    // Still the velocity of the last frame; the new one is written to the ship near the end.
    const float speed = glm::length(ship->GetVelo());
    TurnScrew(*ship, speed);
    WakeBySpeed(*ship, speed, rate);
    if (i.mapjump_progress == 1 || i.mapjump_progress == 2) return LandingStep(scene, *ship, bob);

    const Ref<CCameraControl> camera = i.m_camera;
    Vec2 stick = blocked ? Vec2(0.0f) : kx_ctrl_ext::GetCtrlInputVolume() * rate;
    const float cameraYaw = camera ? camera->GetAngleY() : 0.0f;
    // Turns the stick by the camera's yaw, so that up means away from the viewer. At yaw 0 it maps
    // straight to x and z; at 90 degrees a stick of (0, 1) becomes (1, 0, 0).
    const Vec3 accel(stick.x * std::cos(cameraYaw) + stick.y * std::sin(cameraYaw), 0.0f,
                     stick.y * std::cos(cameraYaw) - stick.x * std::sin(cameraYaw));

    Vec3 rotation = ship->GetRotation();
    // Pitch and roll are set outright from the phases, not added up, so they can't drift; only the
    // yaw carries over from frame to frame.
    rotation.x = mgAngleLimit(std::sin(st._ship_yure.x) * kSwayAngle);
    rotation.z = mgAngleLimit(std::sin(st._ship_yure.z) * kSwayAngle);
    Vec3 velocity = Steer(*ship, accel, rotation, rate);

    MoveCheckInfo& move = kx_main::GetCtrlMoveInfo();
    move.Initialize();
    move.width = kShipWidth;
    Vec3 position = ship->GetPosition();
    const float height = position.y;
    // The move is checked at height 0, so the bob can't change what the ship collides with; the
    // height is put back afterwards. A copy of the velocity goes in, which leaves the one from
    // Steer to be stored on the ship.
    position.y = 0.0f;
    Vec3 stepped = velocity;
    move::StageMoveCheck(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, position, stepped, position, move,
                         COLATR_CHARA_PASS::CTRLCHRONLY, false, true);
    position.y = height;
    if (i.koro_wait_frm > 0) --i.koro_wait_frm;
    if (!partytalk::IsPartyTalkMode()) LightRoadTest(scene, move.foot ? move.fpoly.get() : nullptr);

    Coast coast =
        ProbeCoast(position, accel, rotation.y, move.check_width > 0.0f ? move.check_width : move::CHECK_WIDTH);
    if (blocked) i.mapjump_cnt = 0, coast.armed = false;

    kx_ctrl::main_ctrl_info().CheckEncTile(scene, position.x, position.y, position.z);
    Vec3 field = position;  // the conversion moves x and z only
    kx_fieldmap::convert_pos_world2field(field, position);
    kx_main::SaveData().UserData.set_ShipPosition(field);
    // Runs before the new position is written, so the ship passed here still stands where the last
    // frame left it.
    const LandingChoice choice = LandingCheck(scene, *ship, coast, pad);

    WrapAround(position, camera.get(), SHIP_LOOPDIST_X_BG, SHIP_LOOPDIST_Z_BG);
    // Since bob is _ship_shizumi times a sine, the height swings between 0 and twice that value
    // below it.
    ship->SetPosition(position.x, -st._ship_shizumi + bob, position.z);
    ship->SetRotation(rotation);
    ship->SetVelo(velocity);
    PlaceWake(scene, *ship);
    if (camera) camera->SetSpeed(5.0f, 2.0f);
    i.cam_step_cancel = 0;
    kx_mes::OpenSystemMessInfo(scene);

    // A landing ends the frame here, so no sea event is booted along with it.
    if (LandingStart(scene, choice)) return 0;
    BootSeaEvents(scene, ship->GetPosition(), pad);
    if (partytalk::IsPartyTalkMode()) {
        Play(*ship, "立ち");
        if (cNaviWin::UpdatePartyTalk(scene, ship->GetPosition(), Vec3(0.0f), {}, 0, 0) != 0) {
            cNaviWin::CloseNaviWindow(true);
        }
    }
    return 0;
}

void KairyuBattleFlag(kxCScene& scene, bool flag) {
    const Ref<CFuncPoint> point = scene.SearchFuncPoint("ev_kairyu");
    if (!point) return;
    const CScenario& story = kx_main::SaveData().Scenario;
    // Needs a progress of 7 or more and a chapter value of 0 or 1 besides the encounter check. A
    // false flag switches the point off in any case.
    point->on_flg = story.GetProgress() > kKairyuProgress && story.GetChapter(kKairyuChapter) < kKairyuChapterEnd &&
                    kx_encounter::CheckKairyuEncount() && flag;
}

void ShipViewDrawSea_2(kxCScene& scene) {
    // The spray outlives the steering in the shared state, so drawing has to ask whether the ship
    // is under control.
    if (!IsShipCtrl_2()) return;
    const Ref<CCharacter2> ship = scene.GetControlChara();
    if (CZanpaEffect* spray = state().ZanpaEff.get(); spray && ship) spray->Draw(ship->GetPosition());
}

bool IsCheckBGShip() { return kx_fieldmap::IsFieldLoadBG() && kx_fieldmap::IsMapBGMode() == MAPBG::SEA; }

namespace steps {

void PlaceWake(kxCScene& scene, CCharacter2& ship) {
    const Vec3 rotation = ship.GetRotation();
    UpdateShipEffect(scene, ship, kWakeHeight, rotation.x, rotation.y, rotation.z);
}

}  // namespace steps
}  // namespace kx::ship_ctrl2
