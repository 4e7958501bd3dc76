/*
 * Loads the creature as a scene character, hangs it under the controlled character and keeps its
 * look, its motion and the camera in step with the ride. The functions share one State, in which
 * model_build gates mounting and flag says whether the party rides; flag can be set before the
 * model exists. A pack is read, then built, then mounted, since SetRideMode does nothing without a
 * built model. Around a battle, SaveRideObject comes first, RecoverRideObject is stepped until
 * true, and RecoverRideEnv ends the work. For the camera, kxRideObjectMove updates a share from 0
 * to 1 that kxRideObjectCamera turns into view angle and distance.
 */
#include "field/chara/ride_obj.hpp"

#include "app/field/kx_main.hpp"
#include "app/input/game_pad.hpp"
#include "app/input/pad_control.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "chara/motion_defs.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/partytalk.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/object/collision/kx_move.hpp"
#include "menu/field/field_controller.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mg_calc.hpp"
#include "port/mglib.hpp"

// The creature's model, mounting, the state around battles, and its camera.
namespace kx::ride_obj {
namespace {

using mg_calc::mgAngleLimit;

// kLeftBehind lies 600 units beyond kFarClip, so a creature is removed for distance only from
// farther away than its own far clipping distance. Keep that order when changing either.
constexpr float kNearRange = 50.0f, kLeftBehind = 3400.0f;
constexpr float kNearClip = 40.0f, kFarClip = 2800.0f, kClipFade = 0.1f;
constexpr int kFieldMapNo = 27;
constexpr std::string_view kTexturePrefix = "rd";
constexpr int kTextureBlock = 164;
constexpr FIELD_AREA kNoCallAreas[] = {FIELD_AREA::ZOZERIIA_URA, FIELD_AREA::ZOZERIIA_OMOTE};
constexpr float kRideMinDistance = 90.0f;
constexpr float kBaseDistance = 130.0f;
// The alignment climbs by at most 1/26 a call, so 0 to 1 takes 26 calls. Falling, it loses a
// sixteenth of its value a call, and a gap smaller than 1/18 is closed at once.
constexpr float kAlignRise = 1.0f / 26.0f, kAlignSlack = 1.0f / 18.0f, kAlignDecay = 1.0f / 16.0f;
constexpr float kRiseFrames = 30.0f, kFallPerFrame = 1.0f / 15.0f;
constexpr int kMoveStickH = 5, kMoveStickV = 4;
constexpr int kDirectionButtons = 0xF000;
constexpr int kMovieSkipButtons = 0x1C1, kMovieFade = 10;

void WithHub(auto action) {
    if (const auto gui = FieldGUIManager::Get()) action(*gui);
}

Ref<CCharacter2> Creature(kxCScene& scene) { return scene.GetCharacter(RIDEOBJ_CHARA); }

void Attach(CCharacter2& creature, const CCharacter2& rider) {
    creature.SetPosition(Vec3(0.0f));
    creature.SetRotation(Vec3(0.0f));
    creature.SetRefFrame(rider.GetTopFrame());
}

void PlayOnce(CCharacter2& chara, std::string_view motion) { chara.SetMotion(motion, MTN::NO_INT); }

}  // namespace

State& state() { return engine::Immortal<State>(); }

bool IsRideMode() { return state().ride_info.flag == RIDE; }

// The map and the area are checked before the ground polygon is read, so fpoly has to be set only
// where both have passed. A pass value of 255 is accepted before the bit test, because with its
// eight low bits set it could otherwise be refused as marked ground.
bool IsCallRideObject(kxCScene& scene) {
    if (kx_mapjump::GetNowMapNo() != kFieldMapNo) return false;
    if (std::ranges::find(kNoCallAreas, kx_fieldmap::GetFieldActiveWorldID()) != std::end(kNoCallAreas)) return false;
    const int pass = static_cast<int>(kx_main::GetCtrlMoveInfo().fpoly->attr.pass);
    (void)scene;
    return pass == 255 || (pass & static_cast<int>(COLATR_CHARA_PASS::NOT_HORSE_SE)) == 0;
}

bool NearRideObject(kxCScene& scene) {
    const Ref<CCharacter2> creature = Creature(scene), chara = scene.GetControlChara();
    return creature && chara && mg_calc::mgDistVector(creature->GetPosition(), chara->GetPosition()) <= kNearRange;
}

bool IsRideObjAutoOff() { return state().ride_obj_autooff; }

int CheckRideObjAutoEvent() { return state().ride_obj_autoevent_flag ? state().ride_obj_autoevent_no : -1; }

int CheckFootEffectRideObject(kxCScene& scene) {
    const Ref<CCharacter2> creature = Creature(scene);
    return creature ? creature->CheckFootEffect() : -1;
}

// The _recover fields are left alone, so a ride saved before this call keeps its marks. The null
// scene in the last call skips the event preparation there and just clears the dismount and its
// registered event.
void InitRideMode() {
    State& s = state();
    RIDE_INFO_STR& info = s.ride_info;
    info.flag = NONE;
    info.camera_add_rate = 0.0f;
    info.rot_back = info.model_build = info.m_event_off = 0;
    info.ride_char_id = 0;
    s.ride_velo = Vec3(0.0f);
    s.ride_seq_step = RideSeqStep::Init;
    s.ride_seq_ok = 0;
    RideObjAutoOffInit(nullptr, false);
}

bool LoadRideObj(FileBytePtr& buffer, bool background) {
    return background ? file::LoadFileBG(RIDEOBJ_FILEPATH, buffer) : file::LoadFile2(RIDEOBJ_FILEPATH, buffer);
}

void BuildRideObject(kxCScene& scene, mgCStack& stack, const FileBytePtr& buffer) {
    if (!buffer) return;
    mglib::mgGetTextureManager().TextureNameCat(kTexturePrefix);
    scene.LoadChara(RIDEOBJ_CHARA, buffer, std::string(mloop::chara_build_cfgname), stack, false);
    const Ref<CCharacter2> creature = Creature(scene);
    if (!creature) return;
    creature->SetMotion("乗立ち");
    creature->GetDrawFlag().InitDrawFlag();
    creature->SetNearDist(kNearClip);
    creature->SetFarDist(kFarClip);
    creature->SetFadeOutStep(kClipFade);
    creature->SetDistClipFlag(true);
    scene.SetActive(SCNID::CHARA, RIDEOBJ_CHARA);
    // Set last, after the model was found in the scene: an early return above leaves the value as
    // it was, and LoadRideObject relies on that to end unmounted when the build fails.
    state().ride_info.model_build = 1;
}

// Gives back the lent stack, the texture block and the character, but leaves the ride info as it
// is. Callers depend on this: kxRideObjectCheck clears model_build itself, while SaveRideObject
// leaves it set for RecoverRideEnv.
void DeleteRideObj(kxCScene& scene) {
    kx_fieldmap::FreeRideObjStack();
    mglib::mgGetTextureManager().DeleteBlock(kTextureBlock);
    scene.DeleteChara(RIDEOBJ_CHARA);
}

// Sets flag to RIDE while model_build is 0, whatever the read returns, so IsRideMode does not
// prove that a creature exists. RideObjectSeqLoop uses the early flag to start the ride music.
// Without a read buffer nothing changes.
void PreLoadRideObject(kxCScene& scene, mgCStack* /*stack*/) {
    FileBytePtr buffer = scene.GetReadBufferEasy();
    if (!buffer) return;
    RIDE_INFO_STR& info = state().ride_info;
    info.model_build = 0;
    info.flag = NONE;
    LoadRideObj(buffer, true);
    info.flag = RIDE;
}

// Once a buffer is there, both marks are cleared first, which also takes back the early RIDE of
// PreLoadRideObject. A failed read or a null stack therefore leaves the party on foot.
void LoadRideObject(kxCScene& scene, mgCStack* stack) {
    FileBytePtr buffer = scene.GetReadBufferEasy();
    if (!buffer) return;
    RIDE_INFO_STR& info = state().ride_info;
    info.model_build = 0;
    info.flag = NONE;
    if (!LoadRideObj(buffer, false) || !stack) return;
    BuildRideObject(scene, *stack, buffer);
    SetRideMode(scene, true);
}

// The flag changes as soon as a model is built, even when the camera, the rider or the creature is
// absent and the rest is skipped. So a dismount still ends ride mode after the creature has been
// deleted.
void SetRideMode(kxCScene& scene, bool on) {
    State& s = state();
    RIDE_INFO_STR& info = s.ride_info;
    if (info.model_build == 0) return;
    info.flag = on ? RIDE : NONE;
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    const Ref<CCharacter2> rider = scene.GetControlChara(), creature = Creature(scene);
    if (!camera || !rider || !creature) return;
    rider->ExchgStep(0.0f, motion::MTN_STEP_DEF);
    if (!on) {
        camera->RetDefParam();
        creature->DeleteRefFrame();
        creature->SetMotion("立ち");
        kx_mainchara::RecoverCharaMat(scene, scene.GetControlCharaID(), 0);
        rider->ResetMotion();
        // During a save and its restoring _recover_ride is 1, and the interface keeps its ride
        // controls. The mounting branch below makes the same test.
        if (info._recover_ride == 0) {
            WithHub([](FieldGUIManager& gui) {
                gui.SetEnableLandingButton(false);
                gui.SetControlType(FieldControllerType::Default);
            });
        }
        return;
    }
    camera->FixParam();
    camera->GetParam().min_dist = kRideMinDistance;
    info.camera_add_rate = info.add_add_rate = 0.0f;
    // Kept across the motion resets and the motion changes, and put back at the end, so the rider
    // faces the same way after mounting.
    const Vec3 rotation = rider->GetRotation();
    rider->ResetMotion();
    creature->ResetMotion();
    // Position and rotation become zero offsets from the rider's top frame. While mounted, the
    // creature's own position is thus no place on the map, and a dismount has to set one.
    Attach(*creature, *rider);
    info.ride_char_id = scene.GetControlCharaID();
    PlayOnce(*rider, "立ち");
    rider->Step(0.0f);
    PlayOnce(*rider, "乗立ち");
    PlayOnce(*creature, "乗立ち");
    creature->SetFootSeID(scene.GetSeFootID());
    rider->SetRotation(rotation);
    if (info._recover_ride == 0) WithHub([](FieldGUIManager& gui) { gui.SetControlType(FieldControllerType::Drovak); });
}

void StepRideObject(kxCScene& scene) {
    if (!IsRideMode()) return;
    RIDE_INFO_STR& info = state().ride_info;
    const Ref<CCharacter2> rider = scene.GetControlChara(), creature = Creature(scene);
    if (!rider || !creature) return;
    // The player may switch the controlled character during a ride; the creature is then hung
    // under the new one and its id is remembered, so this runs once per switch.
    if (scene.GetControlCharaID() != info.ride_char_id) {
        creature->SetRefFrame(rider->GetTopFrame());
        info.ride_char_id = scene.GetControlCharaID();
    }
    if (creature->GetCharaAlpha() != rider->GetCharaAlpha()) creature->SetCharaAlpha(rider->GetCharaAlpha());
    const std::optional<std::string> motion = rider->GetNowMotionName();
    // The motion is set only when the names differ, and before the rate is copied, so that the
    // rate applies to the new motion and the two stay in the same phase.
    if (motion && creature->GetNowMotionName() != motion) creature->SetMotion(*motion);
    if (creature->GetNowMotionRate() != rider->GetNowMotionRate())
        creature->SetNowMotionRate(rider->GetNowMotionRate());
}

void SetRideObjectMotion(kxCScene& scene, const std::string& name) {
    if (!IsRideMode()) return;
    if (const Ref<CCharacter2> creature = Creature(scene)) creature->SetMotion(name);
}

void RideObjectMoveVelo(float x, float y, float z) { state().ride_velo = Vec3(x, y, z); }

void SetFootEffectRideObject(kxCScene& scene, int sound) {
    if (const Ref<CCharacter2> creature = Creature(scene)) creature->SetFootSeNo(sound);
}

void kxRideObjectCheck(kxCScene& scene) {
    RIDE_INFO_STR& info = state().ride_info;
    if (info.model_build == 0 || IsRideMode()) return;
    const float distance = kx_move::kxDistVector(Creature(scene).get(), scene.GetControlChara().get());
    // Beyond 3400 units the creature is removed, and a negative distance counts as left behind
    // too. A distance of exactly 3400 keeps it.
    if (distance <= kLeftBehind && distance >= 0.0f) return;
    DeleteRideObj(scene);
    info.model_build = 0;
    info.flag = NONE;
    info.m_event_off = 0;
}

void SaveRideObject(kxCScene& scene) {
    State& s = state();
    RIDE_INFO_STR& info = s.ride_info;
    info._recover_state = 0;
    if (info.model_build == 0) return;
    if (IsRideMode()) {
        // Set before SetRideMode below, which reads it to leave the interface alone. A creature
        // that is not ridden has its place stored instead, since its own position is then a real
        // one.
        info._recover_ride = 1;
    } else if (const Ref<CCharacter2> creature = Creature(scene)) {
        s.ride_recover_pos = creature->GetPosition();
        s.ride_recover_rot = creature->GetRotation();
    }
    SetRideMode(scene, false);
    info._recover_state = 1;
    // model_build stays 1 although the model is gone: RecoverRideEnv takes it as the sign that
    // there is something to restore.
    DeleteRideObj(scene);
}

// The first call in state 1 starts the background read and gives false; later calls in state 2
// give true once the read is no longer busy. A missing buffer or a refused read gives true at
// once, so the caller does not wait for a read that never began.
bool RecoverRideObject(kxCScene& scene) {
    RIDE_INFO_STR& info = state().ride_info;
    if (info._recover_state == 1) {
        FileBytePtr buffer = scene.GetReadBufferEasy();
        if (!buffer || !LoadRideObj(buffer, true)) return true;
        info._recover_state = 2;
        return false;
    }
    if (info._recover_state == 2) return !file::ReadBGSync();
    return true;
}

void RecoverRideEnv(kxCScene& scene) {
    State& s = state();
    RIDE_INFO_STR& info = s.ride_info;
    if (info.model_build == 0) return;
    if (info._recover_ride != 0) {
        // The buffer is asked for again and the pack read in the foreground, because
        // RecoverRideObject keeps no hold of its own buffer.
        FileBytePtr buffer = scene.GetReadBufferEasy();
        const Link<mgCStack> stack = kx_fieldmap::AssignRideObjStack();
        if (buffer && stack && LoadRideObj(buffer, false)) {
            BuildRideObject(scene, *stack, buffer);
            SetRideMode(scene, true);
        }
        // Cleared after mounting, so that SetRideMode still sees it, and also when the read
        // failed, so that a later mount sets the interface again.
        info._recover_ride = 0;
    } else if (const Ref<CCharacter2> creature = Creature(scene)) {
        creature->SetPosition(s.ride_recover_pos);
        creature->SetRotation(s.ride_recover_rot);
    }
}

// The share is updated before the camera uses it, so both belong to the same frame. On foot the
// view angle closes half its gap to the default on each call, for example 8 degrees too wide, then
// 4, then 2. Party talk and the two event modes are left out, so their view angle stays as it is.
void RideObjectCam(CCameraControl* camera, Vec3 velocity) {
    if (!camera) return;
    const float fov = kx_main::GetDefaultFov(nullptr);
    kxRideObjectMove(*camera, velocity, fov, RIDE_RIDEOBJ_PROJ, RIDE_RIDEOBJ_DIST);
    if (IsRideMode()) return kxRideObjectCamera(*camera, fov, RIDE_RIDEOBJ_PROJ, RIDE_RIDEOBJ_DIST);
    const CM mode = kx_main::GetMainCtrlMode();
    if (partytalk::IsPartyTalkMode() || mode == CM::CM_EVENT || mode == CM::CM_EDEBUG) return;
    camera->SetFov(camera->GetFov() + (fov - camera->GetFov()) * 0.5f);
}

int kxRideObjectMove(CCameraControl& camera, Vec3 velocity, float /*def_fov*/, float /*proj_limit*/,
                     float /*dist_limit*/) {
    RIDE_INFO_STR& info = state().ride_info;
    if (IsRideMode()) {
        const Vec3 view = camera.GetDir();
        // The absolute cosine between view and run: 1 when running straight away from or towards
        // the camera, 0 when running across. A vector of zero length gives 0, because it cannot be
        // normalized.
        const float alignment = glm::length(view) > 0.0f && glm::length(velocity) > 0.0f
                                    ? std::abs(glm::dot(glm::normalize(view), glm::normalize(velocity)))
                                    : 0.0f;
        const float rise = alignment - info.add_add_rate;
        // With a smoothed value of 0.50, an alignment of 0.46 is within the slack and is taken at
        // once, while 0.20 is not and gives 0.50 - 0.50 / 16, about 0.469.
        if ((rise < 0.0f && rise > -kAlignSlack) || info.add_add_rate <= alignment) {
            info.add_add_rate = std::min(info.add_add_rate + kAlignRise, alignment);
        } else {
            info.add_add_rate -= info.add_add_rate * kAlignDecay;
        }
        info.add_add_rate = std::max(info.add_add_rate, 0.0f);
        const CPadControl& pad = mloop::GetMainPadCtrl();
        // The movement stick is the field's on-screen pad, or the analogue axes where a pad fills them.
        const bool steering = kx_ctrl_ext::GetCtrlInputVolume() != Vec2(0.0f) || pad.Analog(kMoveStickH) != 0.0f ||
                              pad.Analog(kMoveStickV) != 0.0f || mloop::GetMainGamePad().On(kDirectionButtons);
        const float sign = mg_calc::mgDistVectorXZ(velocity) > 0.0f && steering ? 1.0f : -1.0f;
        // At full alignment one call moves the share by 1/30, so 30 such calls cover the whole
        // range. Without steering or without movement over the ground the same step is taken off.
        info.camera_add_rate += info.add_add_rate * sign / kRiseFrames;
    } else {
        info.camera_add_rate -= kFallPerFrame;
    }
    info.camera_add_rate = info.camera_add_rate <= 0.0f ? 0.0f : std::min(info.camera_add_rate, 1.0f);
    return 0;
}

// Despite the names, dist_limit widens the view angle and proj_limit shortens the distance. With
// the limits 8 and 20, a share of 0.5 adds 4 degrees and gives a distance of 120; a full share
// adds 8 and gives 110, still above the minimum of 90 set when mounting.
void kxRideObjectCamera(CCameraControl& camera, float def_fov, float proj_limit, float dist_limit) {
    const float rate = state().ride_info.camera_add_rate;
    camera.SetFov(std::max(def_fov, def_fov + dist_limit * rate));
    mglib::mgGetDrawManager().SetProjMatrixFov(camera.GetFovRad());
    // While the camera turns by itself or the stage control holds a turn, the distance is left
    // alone; the view angle above still applies.
    if (kx_ctrl::IsKxCharaAutoRot() || camctrl::stageControl.roth != 0.0f) return;
    const float distance = kBaseDistance - proj_limit * rate;
    // While the camera swings back behind the character, the distance is handed to that movement
    // instead of being set directly.
    if (camera.IsRotBackFlag()) {
        camera.SetRotBackDist(distance);
    } else {
        camera.SetDistance(distance);
    }
}

int GetRideObjMoviePath(std::string& path, int /*time*/, int /*ok*/) {
    const std::string discarded = path + ".PSS";
    (void)discarded;
    return 1;
}

// Mode 0 clears the mark, mode 3 starts the fade on the first press of a skip button, and mode 4
// gives 1 once that fade is over. The mark keeps a second press from starting the fade again.
int check_movie_skip_rideobject(int mode) {
    State& s = state();
    kxCScene& scene = mloop::GetMainScene();
    switch (mode) {
        case 0: s.movie_fade_out_flag = false; return 0;
        case 3:
            if (!s.movie_fade_out_flag && mloop::GetMainGamePad().Down(kMovieSkipButtons)) {
                scene.FadeOut(kMovieFade, 0.0f, 0.0f, 0.0f, false);
                s.movie_fade_out_flag = true;
            }
            return 0;
        case 4: return s.movie_fade_out_flag && scene.FadeCheck(2) ? 1 : 0;
        default: return 0;
    }
}

}  // namespace kx::ride_obj
