/*
 * Runs the bird's flight over the world map: loading, the start, each frame of control, drawing
 * and clean-up. The functions share one State, whose fly_info and g_pBirdInfo hold the mode,
 * steering and speed. BirdBaseDataBuild loads the characters and makes the record, BirdBegin
 * places the bird and sets fly_mode, and BirdControl_2 then turns input into rotation and speed,
 * moves the bird through BirdColCheck and lets camera and effects follow. A landing hands the
 * frames to BirdJumpLoop through jump_prog. BirdDataDelete works only while fly_mode is set, so it
 * belongs before BirdInitialize_2. The bird_shadow component at the end is separate and drapes a
 * grid mesh over the ground.
 */
#include "field/chara/worldview_2.hpp"

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/game_delta_frame.hpp"
#include "app/input/pad_control.hpp"
#include "app/input/pad_def.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "chara/motion_defs.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/class.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/villager/villager_manager.hpp"
#include "field/chara/wrap_around.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/prog_libparam.hpp"
#include "field/map/world/block_grid.hpp"
#include "field/map/world/field_ship.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/object/collision/field_utility.hpp"
#include "field/object/collision/move.hpp"
#include "mapscreen/guide/bird_view_info.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "menu/field/field_controller.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/legacy/menuutil.hpp"
#include "port/conversion.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mg_calc.hpp"
#include "port/mglib.hpp"
#include "save/kx_save_data.hpp"
#include "sound/se/snd_mngr.hpp"
#include "ui/message/balloon/field_gui_small_message.hpp"

// Building the flight, its start and each frame of it.
namespace kx::worldview_2 {
namespace {

using mg_calc::mgAngleLimit;
using mg_calc::PI;

constexpr std::string_view kBirdFile = "chara/np003b.chr", kCursorFile = "chara/taka_f_cursor.chr",
                           kInOutFile = "effect/skybird_soul3_inout.chr", kShipFile = "chara/sh003.chr";
constexpr int kInOutChara = 36, kInOutReflection = 37;
constexpr float kCursorScale = 7.0f;
constexpr float kShipHeight = 60.0f, kShipFar = 6000.0f, kShipNearPoint = 600.0f, kShipPointRange = 2400.0f;
constexpr float kShipPointShift = 400.0f;
constexpr int kInOutSoundFile = 252;
constexpr int kFlapFrames = 120, kDriveMin = 60, kDriveMax = 150;
constexpr int kFieldMapNo = 27, kSameWorldMapNo = 377;
constexpr Vec3 kDefaultStart{11250.0f, LIMMIT_HIGHT_MAX, 10500.0f};
constexpr Vec3 kFarEndStart{-3100.0f, LIMMIT_HIGHT_MAX, 7528.0f};
constexpr int kStormMapCounter = 8, kStormValue = 3;
constexpr float kStormRange = 6000.0f, kStormShift = 3600.0f;
constexpr Vec3 kStormEye{800.0f, 0.0f, 0.0f};
constexpr float kBirdWidth = 60.0f, kAheadProbe = 600.0f;
constexpr int kHelpBits = 320;
// kDash, kDogDash and kRollBelow are factors on kCruise: a dash covers 30 * 4.8 = 144 units a
// frame, or 30 * 1.6 = 48 with the dog near.
constexpr float kCruise = 30.0f, kDash = 4.8f, kDogDash = 1.6f, kRollBelow = 1.2f, kDogRange = 1200.0f;
constexpr int kRollBlur = 80, kBlurFade = 4;
constexpr float kPitchLimit = 0.7f, kCameraYawLimit = 1.2566371f, kCameraPitchLimit = PI / 4.0f;
constexpr float kCameraBack = 180.0f;
constexpr int kDogFormChara = 64, kDogFormId = 1502;
constexpr float kDogFormFar = 24000.0f, kDogFormRange = 3500.0f;
constexpr int kLeavingFade = 30;
constexpr int kSparkleTexture = 174;
constexpr int kFirstTextureBlock = 172, kLastTextureBlock = 177;

FLY_BIRD_INFO& fly() { return state().fly_info; }

void WithHub(auto action) {
    // Without a field GUI the action is skipped, so callers need no check of their own.
    if (const auto gui = FieldGUIManager::Get()) action(*gui);
}

FileBytePtr StartRead(std::string_view name) {
    // The buffer has at least one byte, even for a size of 0 or less. The read goes on in the
    // background after the return, so the contents count only once file::ReadBGSync reports that
    // nothing is pending.
    FileBytePtr buffer = BytePtr::New(std::max(file::GetFileSize(name), 1));
    if (!file::LoadFileBG(name, buffer)) return {};
    return buffer;
}

LoadChrSndInfo LoadRequest(const FileBytePtr& pack, mgCStack& stack) {
    LoadChrSndInfo info;
    info.pack = pack;
    info.info = std::string(mloop::chara_build_cfgname);
    // Model and motion data share one stack, and the request keeps only its address, so the stack
    // has to outlive the request.
    info.model_stack = info.motion_stack = &stack;
    return info;
}

/// The ship at sea lies at its saved place, or by the ship point near it, turned a quarter.
void PlaceShip(CCharacter2& ship, float pointRange, bool fromList) {
    Vec3 world = kx_main::SaveData().UserData.ShipPosition();  // the conversion moves x and z only
    kx_fieldmap::convert_pos_field2world(world, world);
    ship.SetPosition(world.x, kShipHeight, world.z);
    ship.SetScale(Vec3(SHIP_SIZE));
    ship.SetDistClipFlag(true);
    ship.SetFarDist(kShipFar);
    ship.SetFadeFlag(true);
    Ref<CFuncPoint> point;
    // Without a ship point in range the ship stays at the converted saved place, at height 60 and
    // with its rotation unchanged.
    if (!field_sub::search_ship_function(world, point, pointRange, field_sub::SEA_FC_SHIP)) return;
    // A hit on this name is exchanged for the point with the other spelling, if that one exists;
    // otherwise the hit itself is used.
    if (fromList && point->name == "ship_landc04") {
        if (const Ref<CFuncPoint> other = field_sub::search_ship_function("ship_land_c04")) point = other;
    }
    const Vec3 rotation = point->GetRotation();
    Vec3 at = point->GetPosition();
    // On this path the point's own height is dropped to 0 and the ship is pushed 400 units along
    // the point's yaw, using the yaw from before the quarter turn below.
    if (fromList) at = Vec3(at.x, 0.0f, at.z) + kx_ctrl::GetRotVector(rotation.y, kShipPointShift);
    ship.SetPosition(at);
    ship.SetRotation(rotation.x, mgAngleLimit(rotation.y + PI / 2.0f), rotation.z);
}

/// A point in the bird's own space.
Vec3 ToBird(CCharacter2& bird, Vec3 point) { return Vec3(bird.GetTopFrame()->GetInverseMatrix() * Vec4(point, 1.0f)); }

Vec3 Turned(Vec3 v, float pitch, float yaw) {
    // Pitch about x is applied first, then yaw about y. A forward vector (0, 0, 30) with pitch 0.7
    // becomes about (0, -19.3, 22.9), so a positive pitch points downward; with a yaw of PI / 2
    // alone it becomes (30, 0, 0).
    const float y = v.y * std::cos(pitch) - v.z * std::sin(pitch);
    const float z = v.y * std::sin(pitch) + v.z * std::cos(pitch);
    return {v.x * std::cos(yaw) + z * std::sin(yaw), y, z * std::cos(yaw) - v.x * std::sin(yaw)};
}

Vec3 StartPoint(kxCScene& scene, int oldMapNo, Vec3 previous) {
    const State& s = state();
    // The cases go from the most exact to the least: the old position as it is, the old position
    // converted, a named place of the world, a named function point, and last the fixed default.
    // The heights do not matter, since BirdBegin overwrites y.
    if (oldMapNo == kSameWorldMapNo) return previous;
    if (oldMapNo == kFieldMapNo) {
        Vec3 world = previous;  // the conversion moves x and z only
        kx_fieldmap::convert_pos_field2world(world, world);
        return world;
    }
    if (!s.bird_funcname_field_str3.empty()) {
        if (const WORLDPOS_INFO* place = guidmap::GetWORLDPOS_INFO(s.bird_funcname_field_str3)) {
            Vec3 world(place->pos[0], 0.0f, place->pos[1]);  // a place of the world has no height
            kx_fieldmap::convert_pos_field2world(world, world);
            return world;
        }
    }
    if (s.bird_funcname_field.empty()) return kDefaultStart;
    (void)scene;
    Vec3 point;
    if (!field_sub::search_ship_function(s.bird_funcname_field, point)) return kDefaultStart;
    return {point.x, LIMMIT_HIGHT_MAX, point.z};
}

/// Flap for a while, glide for a while.
void FlapOrGlide(CCharacter2& bird) {
    FLY_BIRD_INFO& f = fly();
    // The motion is set on each call, so a change of drive below shows from the next call on.
    bird.SetMotion(f.drive == 0 ? "はばたき" : "滑空");
    // A wait of n lasts n calls: 120 flaps for 120 frames, and the call that brings it to 0 picks
    // the other drive and a new random wait.
    if (--f.wait > 0) return;
    f.drive = f.drive == 0 ? 1 : 0;
    f.wait = static_cast<std::int16_t>(menuutil::iRand(kDriveMin, kDriveMax, 1));
}

bool DogNear(kxCScene& scene, Vec3 at) {
    // The lookup gives -1 when the map has no such villager, and the dog then counts as far away.
    const int id = scene.GetVillagerMan().GetSceneCharaID(DOG_UNIQUE_ID);
    const Ref<CCharacter2> dog = id >= 0 ? scene.GetCharacter(id) : nullptr;
    return dog && mg_calc::mgDistVector(dog->GetPosition(), at) <= kDogRange;
}

float Ease(float offset, float input, float limit) {
    // With input the offset moves by a tenth of it, up to the limit. Without input it loses an
    // eighth of itself each frame, so 0.8 goes to 0.7 and then 0.6125.
    return input != 0.0f ? std::clamp(offset + input * 0.1f, -limit, limit) : offset - offset / 8.0f;
}

/// The dog's other form carries the bird off once it is near.
void DogForm(kxCScene& scene, const CCharacter2& bird) {
    // The character slot alone is not enough: the villager in it must also carry the unique id
    // 1502.
    if (scene.GetVillagerMan().ConvertCharaIDtoUniqueID(kDogFormChara) != kDogFormId) return;
    const Ref<CCharacter2> form = scene.GetCharacter(kDogFormChara);
    if (!form) return;
    form->SetFadeFlag(true);
    form->SetDistClipFlag(true);
    form->SetFarDist(kDogFormFar);
    if (mg_calc::mgDistVector(form->GetPosition(), bird.GetPosition()) > kDogFormRange) return;
    State& s = state();
    BirdJumpInit(scene, nullptr);
    scene.FadeOut(kLeavingFade, 0.0f, 0.0f, 0.0f, true);
    if (VezivuzLandingMsgWindow::IsOpened()) VezivuzLandingMsgWindow::Close();
    // Written after BirdJumpInit so that these values are the ones that stand. With jump_prog at
    // 10, the next BirdControl_2 goes straight to BirdJumpLoop and does not come back here.
    fly().jump_prog = 10;
    fly().in_out = 1;
    s.bird_funcname = "bird_map_x05";
    s.bird_func_pos = Vec3(0.0f);
}

void LandingMark(kxCScene& scene, CCharacter2& bird, CPadControl& pad, bool animating);

}  // namespace

// One object for the whole process, so what one flight leaves in it is still there for the next
// until BirdInitialize_2 or BirdBegin resets it.
State& state() { return engine::Immortal<State>(); }

void BirdInitialize_2() {
    State& s = state();
    FLY_BIRD_INFO& f = s.fly_info;
    // Only the state is reset; the loaded characters are not deleted. Names of a start point must
    // be set after this call, because they are cleared below.
    f.fly_mode = false;
    f.m_cursor = nullptr;
    f.m_place_ship = nullptr;
    f.manual = false;
    f.in_out = -1;
    s.spin_down_old = false;
    s.g_pBirdInfo = nullptr;
    s.pbird_mes = nullptr;
    s.bird_funcname.clear();
    s.bird_funcname_field.clear();
    s.bird_funcname_field_str3.clear();
}

engine::Routine BirdBaseDataBuild(Link<kxCScene> scene, Link<mgCStack> stack) {
    State& s = state();
    FLY_BIRD_INFO& f = s.fly_info;
    // All four reads are started before the wait, so they can overlap. The local references keep
    // the buffers alive across the yields, and a read that did not start leaves a null one, whose
    // character is then left out.
    const FileBytePtr birdFile = StartRead(kBirdFile), cursorFile = StartRead(kCursorFile),
                      inOutFile = StartRead(kInOutFile), shipFile = StartRead(kShipFile);
    while (file::ReadBGSync()) co_yield engine::nextFrame;

    const std::string info(mloop::chara_build_cfgname);
    if (birdFile) scene->LoadChara(BIRD_CHARA, birdFile, info, *stack, true);
    if (cursorFile) {
        const auto cursor = MakeRef<CCharacter2>();
        cursor->InitChara(1);
        LoadChrSndInfo request = LoadRequest(cursorFile, *stack);
        cursor->LoadChrFile(request);
        cursor->SetScale(Vec3(kCursorScale));
        cursor->SetScnType(SCN_TYPE::TAKA_F_CURSOR);
        f.m_cursor = cursor;
    }
    if (inOutFile) scene->LoadChara(kInOutChara, inOutFile, info, *stack, true);
    if (scene->GetCharacter(kInOutChara)) {
        // The reflection is a copy of the effect character, so it needs no read of its own; the
        // two differ in the type given to them below.
        scene->CopyChara(kInOutReflection, kInOutChara, stack.get());
        scene->SetType(SCNID::CHARA, kInOutChara, SCN_TYPE::EFFECT);
        scene->SetType(SCNID::CHARA, kInOutReflection, SCN_TYPE::EFFECT_REFRECT);
    }
    if (shipFile) scene->LoadChara(BIRD_PLACESHIP, shipFile, info, *stack, true);
    if (const Ref<CCharacter2> ship = scene->GetCharacter(BIRD_PLACESHIP)) {
        f.m_place_ship = ship;
        // The ship is taken out of the scene's active characters because WorldPlaceShipDraw steps
        // and draws it instead.
        scene->ResetActive(SCNID::CHARA, BIRD_PLACESHIP);
        PlaceShip(*ship, kShipNearPoint, false);
    }

    s.pbird_mes = scene->GetMessage(0);
    f.drive = 0;
    f.wait = kFlapFrames;
    // Stays at this value when the sound file is unknown or its bank cannot be read.
    s.bird_inout_sndid = snd_def::SND_ERROR;
    if (const std::optional<std::string> sounds = kxCScene::GetDefEventSeFile(kInOutSoundFile)) {
        if (const FileBytePtr bank = file::LoadFile2(*sounds)) {
            snd_mngr::sndInitPort(SND_PORT::SP);
            s.bird_inout_sndid = snd_mngr::sndLoadSound(SND_PORT::SP, bank);
        }
    }
    const Ref<CCharacter2> bird = scene->GetCharacter(BIRD_CHARA);
    if (bird) bird->SetFootSeID(snd_def::SND_ERROR);

    const auto record = MakeRef<KX_BIRDVIEWINFO>();
    record->spd = 1.0f;
    record->slp = 0.0f;
    record->kira.Init();
    if (bird) record->kira.Setup(bird, stack.get(), {}, 0, kSparkleTexture);
    record->cmr_delay = record->cmr_delay2 = record->cmr_delay_old = 0.0f;
    record->cpos = Vec3(0.0f, 0.0f, 1.0f);
    record->cdis = 30.0f;
    record->circle_cnt = 60;
    record->blur = 0;
    record->spin_stat = 0;
    // Published only once it is filled in. Without this record BirdControl_2 returns before it
    // steers or moves the bird.
    s.g_pBirdInfo = record;
    s.spin_down_old = false;
    if (const Ref<CCameraControl> camera = scene->GetActiveCamera(); camera && bird)
        camera->SetPos(bird->GetPosition());
}

engine::Routine BirdBegin(Link<kxCScene> scene, int oldMapNo) {
    State& s = state();
    FLY_BIRD_INFO& f = s.fly_info;
    f.fly_mode = true;
    f.jump_prog = 0;
    s.bird_funcname.clear();
    s.spin_down_old = false;
    const Ref<CCharacter2> previous = scene->GetControlChara();
    // Read before control passes to the bird; afterwards GetControlChara would no longer lead to
    // the character whose place StartPoint needs.
    const Vec3 before = previous ? previous->GetPosition() : Vec3(0.0f);
    scene->SetControlCharaID(BIRD_CHARA);
    const Ref<CCharacter2> bird = scene->GetCharacter(BIRD_CHARA);
    if (bird) {
        bird->SetScale(Vec3(1.0f));
        bird->SetNearDist(-1.0f);
        bird->SetFadeFlag(false);
        bird->SetDistClipFlag(false);
        scene->SetActive(SCNID::CHARA, BIRD_CHARA);
    }
    if (const Ref<CCharacter2> ship = scene->GetCharacter(BIRD_PLACESHIP)) {
        f.m_place_ship = ship;
        scene->ResetActive(SCNID::CHARA, BIRD_PLACESHIP);
        // Replaces the placement made while loading: the search now reaches 2400 units instead of
        // 600, and the shift away from the point applies.
        PlaceShip(*ship, kShipPointRange, true);
    }
    s.ctrl_vec = Vec3(0.0f);
    f.cvec = Vec3(0.0f, 0.0f, 1.0f);
    f.crot = Vec3(0.0f);

    Vec3 start = StartPoint(*scene, oldMapNo, before);
    // While this counter has the value 3, a start near kStormEye is moved straight away from it:
    // one 3000 units off ends 6600 off.
    if (kx_main::SaveData().Scenario.GetMapCounter(kStormMapCounter) == kStormValue) {
        const Vec3 away(start.x - kStormEye.x, 0.0f, start.z - kStormEye.z);
        const float distance = mg_calc::mgDistVectorXZ(away);
        // The test for a distance above 0 keeps normalize from dividing by zero when the start
        // lies exactly on the eye.
        if (distance < kStormRange && distance > 0.0f) start += glm::normalize(away) * kStormShift;
    }
    // StartPoint may return a height of 0 or that of the former character, so the flight's top
    // height is set for all cases here.
    start.y = LIMMIT_HIGHT_MAX;
    if (bird) {
        // The position has to be set before the check, because BirdColCheck probes from where the
        // bird stands. If it finds nothing, next keeps the value of start.
        bird->SetPosition(start);
        Vec3 next = start;
        BirdColCheck(*scene, *bird, next, f.cvec, 1);
        // Coming from x05, the result of the check is ignored in favour of a fixed place.
        bird->SetPosition(kx_mapinfo::GetMapName(oldMapNo) == "x05" ? kFarEndStart : next);
    }

    scene->SetActiveCamera(CameraID::MAIN);
    if (const MAP_DEF_CAMERA_INFO* record = prog_libparam::GetMapCamInfo("bird_n")) {
        if (const Ref<CCameraControl> camera = scene->GetActiveCamera()) camera->SetFov(record->fov);
        // The record holds the field of view in degrees, as SetFov takes it, while the projection
        // wants radians.
        mglib::mgGetDrawManager().SetProjectionMatrix(record->fov * mg_calc::kDegToRad, record->nz, record->fz);
    }
    // StartPoint has used the names by now; clearing them keeps them from deciding the start of a
    // later flight.
    s.bird_funcname_field.clear();
    s.bird_funcname_field_str3.clear();
    f.in_out = 0;

    std::string block;
    // Looked up from the bird's position rather than from start, as the collision check or the x05
    // case may have moved it.
    if (bird) kx_fieldmap::GetFieldMapBlockName(bird->GetPosition(), block, MAPBG::BIRD);
    if (!block.empty()) co_yield kx_fieldmap::LoadFieldBlockFix(scene, block, false);
    WithHub([](FieldGUIManager& gui) { gui.SetControlType(FieldControllerType::SkyBird); });
}

void BirdColCheck(kxCScene& /*scene*/, CCharacter2& bird, Vec3& next, Vec3 velocity, int type) {
    MoveCheckInfo info;
    info.width = kBirdWidth;
    info.wall_slope = 1.0f;
    info.width_chk_height = 10.0f;
    const Vec3 at = bird.GetPosition();
    if (type == 0) {
        // Type 0 is the move of a frame: next comes back as the place reached with this velocity.
        // Type 1 below ignores the velocity and only probes 600 units ahead along the yaw.
        move::StageMoveCheck(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, at, velocity, next, info,
                             COLATR_CHARA_PASS::CTRLCHR, false, false);
        return;
    }
    if (type != 1) return;
    const Vec3 ahead = kx_ctrl::GetRotVector(bird.GetRotation().y, 1.0f);
    for (const SortRaycastHit& sorted : move::StageCheckHitsSort(
             COL_SELECT::CHARA, STAGE_COL_FLAG::Map, at, at + ahead * kAheadProbe, COLATR_CHARA_PASS::CTRLCHRONLY)) {
        const CCPoly poly(sorted.hit);
        // Faces turned toward the bird are skipped. What remains are faces met from behind, the
        // sign that the bird starts on the inner side of a wall.
        if (glm::dot(poly.normal(), ahead) < 0.0f) continue;
        // Clear of that face: back along the yaw from its middle, by the probe's length.
        const Vec3 middle = (poly.Vert0() + poly.Vert1() + poly.Vert2()) / 3.0f;
        // The loop runs on, so the last such face in the sorted order decides. With the bird
        // facing +z and a face whose middle is at z = 500, next gets z = -100; the height stays
        // the bird's.
        next = Vec3(middle.x, at.y, middle.z) - ahead * kAheadProbe;
    }
}

void BirdDataDelete(kxCScene& scene) {
    State& s = state();
    FLY_BIRD_INFO& f = s.fly_info;
    // fly_mode is left set by this function; BirdInitialize_2 is what clears it.
    if (!f.fly_mode) return;
    for (int block = kFirstTextureBlock; block <= kLastTextureBlock; ++block)
        mglib::mgGetTextureManager().DeleteBlock(block);
    for (const int id : {kInOutChara, kInOutReflection, BIRD_PLACESHIP}) scene.DeleteChara(id);
    scene.SetCharaBlurInfo(false);
    // The cursor was made outside the scene's character slots, so it has to delete its own data.
    if (f.m_cursor) f.m_cursor->DeleteChara();
    f.m_cursor = nullptr;
    f.m_place_ship = nullptr;
    scene.DeleteChara(BIRD_CHARA);
    if (s.g_pBirdInfo) s.g_pBirdInfo->kira.Init();
    s.g_pBirdInfo = nullptr;
}

bool IsBird_2() { return fly().fly_mode; }

bool IsBirdDisableCommand() { return fly().fly_mode && fly().manual; }

int BirdControl_2(kxCScene& scene, int /*boot_ev*/) {
    State& s = state();
    FLY_BIRD_INFO& f = s.fly_info;
    const Ref<CCharacter2> bird = scene.GetCharacter(BIRD_CHARA);
    // A result of 1 means that there is no flight to run; 0 means that it goes on.
    if (!f.fly_mode || !bird || !bird->GetTopFrame()) return 1;
    const Ref<KX_BIRDVIEWINFO> record = s.g_pBirdInfo;
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    // Taken before the bird moves, in the bird's own space, so that the end of the frame can tell
    // how far the view has shifted relative to the bird.
    const Vec3 lookBefore = camera ? ToBird(*bird, camera->GetRef()) : Vec3(0.0f);

    if (f.jump_prog >= 1) {
        const int result = BirdJumpLoop(scene);
        // Only 2 ends the flight. On 3 the speed falls by 0.4 a frame and stops at 0.8, as in 4.8,
        // 4.4, 4.0.
        if (result == 2) return 1;
        if (result == 3 && record) record->spd = std::max(record->spd - 0.4f, 0.8f);
        return 0;
    }
    const bool animating = BridInOutEvent(scene);
    CPadControl& pad = mloop::GetMainPadCtrl();
    const bool menu = kx_main::IsMenuMode(0);
    if (f.manual && !menu) {
        // The button that opens this mode also closes it. Until then each frame returns here, so
        // the bird hangs still.
        if (pad.Btn(pad_def::BTN_CMD_CANCEL) || pad.Btn(pad_def::BTN_BIRD_MANUAL)) {
            f.manual = false;
            kx_main::GetMainDrawInfo().SetBit(kHelpBits, false);
        }
        return 0;
    }
    if (!animating && !menu && kx_main::IsGetProhibitCmdFrame() == 0 && pad.Btn(pad_def::BTN_BIRD_MANUAL)) {
        f.manual = true;
        // The blur has to be switched off by hand, since the return skips the fade below. The
        // counter in the record is kept, so the fade resumes after the mode is left.
        scene.MotionBlur(0);
        kx_main::GetMainDrawInfo().SetBit(kHelpBits, true);
        return 0;
    }
    if (!record) return 0;

    const float rate = GameDeltaFrame::MOTSPEED_ADJUSTRATE(1.0f);
    Vec2 stick = animating ? Vec2(0.0f) : kx_ctrl_ext::GetCtrlInputVolume() * rate;
    // The scaling also flips y. At a rate of 1, a full raw x gives 0.85 and a full raw y gives
    // -0.7.
    stick = {stick.x * 0.85f, stick.y * -0.7f};
    const bool dash = !animating && pad.Btn(pad_def::BTN_BIRD_SPIN);

    if (record->spin_stat == 0 && !animating) FlapOrGlide(*bird);
    // A raw y of 1 adds 0.7 * 0.03 = 0.021 to the pitch each frame, so a level bird reaches the
    // limit of 0.7 in 34 frames. Yaw has no limit and only wraps.
    s.ctrl_vec.x = std::clamp(mgAngleLimit(s.ctrl_vec.x + stick.y * -0.03f), -kPitchLimit, kPitchLimit);
    s.ctrl_vec.y = mgAngleLimit(s.ctrl_vec.y + stick.x * -0.05f);
    // The bank closes 30 percent of the gap to the stick each frame: from 0 toward 0.85 it goes
    // 0.255, then 0.4335. It only tilts the model, since the velocity below uses pitch and yaw
    // alone.
    record->slp += (stick.x - record->slp) * 0.3f;
    const Vec3 rotation(s.ctrl_vec.x, s.ctrl_vec.y, record->slp * 0.5f);

    // Checked before the button, so a roll that has just ended does not block a new one in the
    // same frame.
    if (record->spin_stat == 1 && bird->CheckMotionEnd()) {
        bird->SetMotion("滑空");
        record->spin_stat = 0;
    }
    // Comparing with the button's state of the last frame makes a held button count as one press.
    if (record->spin_stat == 0 && dash && !s.spin_down_old) {
        // Already fast, the press only blurs: no roll is under way that could end and free the speed again.
        if (record->spd < kRollBelow) {
            // The roll must not loop, because CheckMotionEnd above is what brings spin_stat back
            // to 0.
            bird->SetMotion("旋回", MTN::NO_LOOP | MTN::NO_INT);
            record->spin_stat = 1;
        }
        record->blur = kRollBlur;
    }
    s.spin_down_old = dash;

    if (dash || record->spin_stat == 1) {
        // A held button keeps the dash speed even after the roll has ended. The dog's distance is
        // checked anew each frame, so the speed drops as soon as the dog is near.
        record->spd = DogNear(scene, bird->GetPosition()) ? kDogDash : kDash;
        record->kira.On();
    } else {
        // The part above 1 shrinks by a sixth each frame, as in 4.8, 4.17, 3.64. After a full dash
        // it takes 17 frames to get below 1.2, where a new roll is possible. A speed of 1 or less
        // is lifted to 1.05.
        record->spd = record->spd > 1.0f ? record->spd - (record->spd - 1.0f) / 6.0f : 1.05f;
    }
    if (record->spd < kRollBelow) record->kira.Off();

    const Vec3 velocity = Turned(Vec3(0.0f, 0.0f, kCruise * record->spd), rotation.x, rotation.y);
    Vec3 next = bird->GetPosition();
    BirdColCheck(scene, *bird, next, velocity, 0);
    // Clamped after the collision check, so that a push from a wall cannot carry the bird out of
    // the height range either.
    next.y = std::clamp(next.y, LIMMIT_HIGHT_MIN, LIMMIT_HIGHT_MAX);
    // Wrapped before the position is set, so that the bird, the camera and the effects below all
    // work from the same side of the loop.
    WrapAround(next, camera.get(), BIRD_LOOPDIST_X_BG, BIRD_LOOPDIST_Z_BG);
    bird->SetPosition(next);
    bird->SetRotation(rotation);

    CCameraControl::Control& touch = camctrl::stageControl;
    const float roth = animating ? 0.0f : touch.roth, rotv = animating ? 0.0f : touch.rotv;
    // The touch input is used up once read, so one drag is not applied twice. What comes in during
    // the in and out animation is thrown away.
    touch.roth = touch.rotv = 0.0f;
    f.crot.x = Ease(f.crot.x, roth, kCameraYawLimit);
    f.crot.y = Ease(f.crot.y, rotv, kCameraPitchLimit);
    // The axes cross over here: crot.x, fed by the horizontal drag, is added to the yaw, and
    // crot.y is taken from the pitch.
    const Vec3 target = Turned(Vec3(0.0f, 0.0f, 1.0f), s.ctrl_vec.x - f.crot.y, s.ctrl_vec.y + f.crot.x);
    // The view closes a tenth of the gap each frame, so it trails behind a turn. The blend of two
    // directions can be shorter than 1, which is why it is normalized before the camera's distance
    // is applied.
    f.cvec += (target - f.cvec) * 0.1f;
    record->cpos = next;
    if (camera) {
        const Vec3 along = glm::length(f.cvec) > 0.0f ? glm::normalize(f.cvec) : Vec3(0.0f, 0.0f, 1.0f);
        // The camera looks at a point at most about one unit ahead of the bird and sits 180 units
        // behind it on the same line.
        camera->SetRef(record->cpos + f.cvec);
        camera->SetPos(record->cpos - along * kCameraBack);
        record->kira.AddPos(ToBird(*bird, camera->GetRef()) - lookBefore);
    }
    if (record->blur > 0) {
        // From 80 in steps of 4 the blur lasts 20 frames; the frame that uses 4 also switches it
        // off.
        scene.MotionBlur(record->blur);
        record->blur -= kBlurFade;
        if (record->blur < 1) {
            record->blur = 0;
            scene.MotionBlur(0);
        }
    }
    // The two effects copy the bird after its move, so they do not lag a frame behind it.
    for (const int id : {kInOutChara, kInOutReflection}) {
        if (const Ref<CCharacter2> effect = scene.GetCharacter(id)) {
            effect->SetPosition(bird->GetPosition());
            effect->SetRotation(bird->GetRotation());
            kx_mainchara::SyncChara3DData(bird.get(), effect.get());
        }
    }
    LandingMark(scene, *bird, pad, animating);
    // Runs after LandingMark, so if both start a jump in the same frame, the 10 set here replaces
    // the 1 set there.
    DogForm(scene, *bird);
    return 0;
}

void BirdViewDrawWind_2(kxCScene& /*scene*/) {
    const State& s = state();
    if (!s.fly_info.fly_mode || !s.g_pBirdInfo) return;
    const bool landing = s.fly_info.jump_prog != 0;
    // In a menu or in manual mode the sparkle is still drawn but stands still; during a landing it
    // is neither stepped nor drawn.
    if (!kx_main::IsMenuMode(0) && !landing && !s.fly_info.manual) s.g_pBirdInfo->kira.Step();
    if (!landing) s.g_pBirdInfo->kira.Draw();
}

void WorldPlaceShipDraw(kxCScene& /*scene*/) {
    const FLY_BIRD_INFO& f = fly();
    if (!f.fly_mode || !f.m_place_ship) return;
    // Each call advances the motion by one step, so this belongs in a frame once.
    f.m_place_ship->StepMotion(1.0f);
    f.m_place_ship->DrawStep(1.0f);
    f.m_place_ship->DrawDirect();
}

namespace {

/// The mark ahead, the point under it, and the landing button.
void LandingMark(kxCScene& scene, CCharacter2& bird, CPadControl& pad, bool animating) {
    State& s = state();
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    // Saved before the new search, so that a change from one frame to the next can be seen.
    s.pbird_enable_flag_old = s.pbird_enable_flag;
    s.pbird_enable_flag = search_bird_function_markpos(s.pbird_searchMarkPos, s.pbird_searchMarkRot, scene, &bird,
                                                       camera.get(), s.pbird_mark_flag)
                              ? 1
                              : 0;
    // Comes after the search for the mark, because it is given the same pbird_searchMarkPos.
    const Ref<CFuncPoint> point = search_bird_function(&bird, camera.get(), s.pbird_searchMarkPos);
    const bool offered = kx_main::IsGetProhibitCmdFrame() == 0 && !kx_main::IsMenuMode(0) && s.pbird_enable_flag != 0 &&
                         point != nullptr;
    WithHub([&](FieldGUIManager& gui) {
        gui.SetEnableLandingButton(offered);
        // The shadow button is only switched off from here; being offered a landing does not
        // switch it on.
        if (!offered) gui.SetEnableVezivuzShadowButton(false);
    });
    // During the in and out animation the button can already show, but a press has no effect.
    if (!offered || animating || !pad.Btn(pad_def::BTN_BIRD_LANDING)) return;
    s.bird_jump_chara = nullptr;
    // From the next frame on BirdControl_2 runs BirdJumpLoop instead of steering.
    s.fly_info.jump_prog = 1;
    BirdJumpInit(scene, point);
}

}  // namespace
}  // namespace kx::worldview_2

namespace kx {

void bird_shadow::Describe(engine::Class<bird_shadow>& c) { c.Field("height", &bird_shadow::height); }

void bird_shadow::OnStart() {
    cached_transform = &object();
    grid = object().Find("grid");
}

void bird_shadow::OnUpdate() {
    const Vec3 at = object().position();
    const float ground = FieldUtility::GetGroundHeight(at, 2.0f);
    // A height that is not finite means no ground was found; the mesh then keeps its last shape.
    if (!std::isfinite(ground) || !grid) return;
    const auto filter = grid->Get<engine::MeshFilter>();
    const Ref<engine::Mesh> mesh = filter ? filter->mesh : nullptr;
    if (!mesh) return;
    std::vector<Vec3> vertices = mesh->vertices();
    for (Vec3& vertex : vertices) {
        const Vec3 world = grid->ToWorld(vertex);
        const float below = FieldUtility::GetGroundHeight(world, 2.0f);
        // The ground's height is made relative to the object: with ground at 20, the object at 500
        // and height 2, y becomes -478. A vertex without ground under it keeps its former y.
        if (std::isfinite(below)) vertex.y = below - at.y + height;
    }
    mesh->SetVertices(std::move(vertices));
}

}  // namespace kx
