#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/field/main_ctrl_info.hpp"
#include "engine/core/routine.hpp"
#include "event/scene_event_data.hpp"
#include "field/chara/navi_win.hpp"
#include "port/types.hpp"

namespace kx {

struct TORCH_CTRL_INFO;

class CCameraControl;
class CCharacter;
class CCharacter2;
class CMapParts;
class CPadControl;
class CTaru;
class CThrowObjManager;
class kxCScene;

/// What the hands do with a liftable object.
enum HAND_OBJMODE : int {
    HAND_OBJMODE_NONE = 0,
    HAND_OBJMODE_LIFTING = 1,
    HAND_OBJMODE_HAVING = 2,
    HAND_OBJMODE_THROWING = 3,
};

/// What an event keeps of the hands while it runs.
struct HANDOBJ_INFO {
    std::int8_t sts_mos = 0;
    bool sts_hold = false;
    std::string mot_name;
    float mot_rate = 0.0f;  // 0 to 1 through the motion
    Ref<CMapParts> map_parts;
};

/// The first-person view.
struct OWNVIEW_INFO {
    float viewAngleH = 0.0f;  // yaw, which the character takes
    float viewAngleV = 0.0f;  // pitch
    float EyeDistance = 0.0f;
    float EyeDistance_Hokan = 0.0f;  // eased toward 0.1
    Vec4 ViewMode_Pos;               // the camera's position before the view
    Vec4 EyeCamPos;
    Vec4 EyeCamRef_Offset;
};

/// The player's control in the field: one run of kxMainCtrl each walking frame, and the small controls it hands the
/// frame to (kx_ctrl_ext).
namespace kx_ctrl {

/// How the player sees the field, and what the stick moves.
enum MAINVIEW : int {
    MAINVIEW_WALK = 0,
    MAINVIEW_EYE = 1,     // first person: the character stays where it is
    MAINVIEW_FENNIK = 2,  // the player steers the small creature that travels with the hero
    MAINVIEW_FENNIK_EYE = 3,
    MAINVIEW_TOWN = 4,
    MAINVIEW_FIELD_DBG = 5,
    MAINVIEW_FIELD_EDIT = 6,
    MAINVIEW_2DMAP_MODE = 7,
    MAINVIEW_X04 = 8,  // walking under the camera of one scenario
};

inline constexpr int colhit_evcount = 20;  // game frames against a wall beside a door, after which the door opens
inline constexpr int NOINPUT_TIME_CHECK = 180;
inline constexpr float WALK_MAX_VOLUME = 0.6f, RUN_MAX_VOLUME = 1.0f, SHIFT_VOLUME_RATE = 0.05f;
inline constexpr int LIMIT_TALK_FRAME = 2, LIMIT_MOVE_FRAME = 4, SHIFT_MOVE_FRAME = 12;
inline constexpr float KX_SLOPE_LIMMIT = 60.0f;  // degrees
inline constexpr float KX_MOTCHNG_SPEED = 0.8f;  // a stick this long runs
inline constexpr int EVENT_DATA_NUM = 256;
/// Events that may start while riding; the list ends with -1.
inline constexpr std::array<std::int16_t, 4> ride_ok_event_no{700, 800, 805, -1};
/// The main draw flag that switches the player's collision off.
inline constexpr int MAIN_CHECKCOLOFF = 65'536;

/// The view mode, a MAINVIEW.
inline int MainViewMode = MAINVIEW_WALK;
/// Frames during which the first-person view can be neither left nor taken.
inline std::int8_t EyeViewRecoverWait = 0;

/// The module's state.
struct State {
    std::array<CSceneEventData, EVENT_DATA_NUM> m_EventData;
    int colhit_count = 0;
    int colhit_continue = 0;
    bool slip_flag = false;
    float move_time = 0.0f;  // seconds
    MAIN_CTRL_INFO main_ctrl_info;
    bool move_chara = false;
    std::int16_t horse_sound_cnt = 20;
    float horse_sound_dist = 0.0f;
    bool CharaAngleTargetFlag = false;
    float CharaAngleTarget = 0.0f;
    float CharaCameraAngleSub = 0.0f;
    float CtrlRotnext_angle = 0.0f;
    float slip_check_density = 0.0f;
    int no_input_time = 0;

    // Held objects.
    bool handobj_automode = false;
    /// Auto-run was ended as a villager's balloon was tapped: the talk that its press opens is not a moving one.
    bool runEndedForTalk = false;
    /// Auto-run's progress: where the hero stood when the last good stretch of it began, how far the run has asked
    /// him to go since, in game units, and for how long, in seconds.
    bool autorunWatched = false;
    Vec3 autorunFrom{};
    float autorunAsked = 0.0f;
    float autorunSeconds = 0.0f;
    cNaviWin::sNaviInfo naviInfo_buf;
    HAND_OBJMODE chrsts_mos = HAND_OBJMODE_NONE;
    bool chrsts_hold = false;
    Ref<CMapParts> chrsts_hand_ptr;
    bool chrsts_hand_obj = false;
    bool fast_input = false;
    bool chrsts_hand_throw_fast_input = false;
    std::int8_t chrsts_hand_throw_endwait = 0;
    bool HandObjectInfoSaveFlag = false;
    HANDOBJ_INFO HandObjInfo;
    bool event_kanoke_draw = false;

    // Cameras.
    OWNVIEW_INFO OwnViewInfo;
    bool InitEyeViewFlag = false;
    bool chrsts_throw_obj_cameramode = false;
    std::int8_t _menu_cam_prog = 0;
    std::int16_t shake_frame_wait = 0;
    bool shake_move_impact_flag = false;
    Vec3 shake_frame_vec;
};
State& state();

inline MAIN_CTRL_INFO& main_ctrl_info() { return state().main_ctrl_info; }

// The control routine and its resets.

/// One run of the player's control for this frame. It yields only while the ship's landing question is open.
engine::Routine kxMainCtrl(kxCScene* scene, CPadControl* pad);
void kxMainControlInit(kxCScene& scene);
void ResetCharaIF();
void KxCtrlMapjumpReset();
/// The rope bridge's step, after the control.
void kxMainCtrlSub(kxCScene& scene, CPadControl& pad);

// View modes and small questions.

bool KxIsWalkMode();
bool KxIsViewMode();
/// First person, or just left it.
bool KxIsOwnViewMode();
void KxSetViewMode(int mode);
int KxGetViewMode();
/// Lifting, a ladder, a push, the landing question, a fall or a dismount.
bool IsNowSpAction();
bool IsCheckEnableTimeStep();
void PauseObjectAnimeManager(int pause);
bool IsEnableHeadCtrl();
int pause_npc_replace_event(kxCScene& scene);
/// The doors, chests and furniture whose events ignore the distance.
bool CheckCancelDistEvent(int event_no);
int cmpEventFuncSortData(const CSceneEventData& a, const CSceneEventData& b);
bool CheckConflictObject(int col_select, int col_flag, Vec3 p0, Vec3 p1);
/// Where one step of the controlled character ends when it walks through the map as the pad's walk does: stopped or
/// slid along what is solid, its height that of the ground it stands on. Nothing when there is no ground to take the
/// step onto.
std::optional<Vec3> WalkStep(const CCharacter2& chara, Vec3 step);
/// The end position is the start without a scene.
void kxMoveCheck2(kxCScene* scene, Vec3 start, Vec3& end, Vec3 velocity, float ignored, float width, int pass);

// The normal control of the walking character.

void NormalCharaIF(kxCScene& scene, Vec3& velocity, float stick_x, float stick_y);
/// Limits the stick while it has just been pushed.
void InputVolumeRestriction(float& x, float& y);
std::string GetStandMotion();
std::string GetWalkMotion();
std::string GetRunMotion();
std::string GetSteppingMotion();
std::string GetTexAnimeInfo(int index);
inline Vec3 GetRotVector(float yaw, float length) { return Vec3(std::sin(yaw), 0.0f, std::cos(yaw)) * length; }
/// Takes the controlled character's yaw as the direction of control.
void InitCtrlRotAngle(kxCScene& scene);
void KxCharaAutoRot(float angle);
void KxCharaAutoRotOFF();
bool IsKxCharaAutoRot();
void ClearNoInputTime();
/// Pushes a step on too steep a slope back down. True when it did.
bool CheckSlope(const CCPoly* poly, Vec3 old_pos, Vec3& new_pos, Vec3& velocity);
inline float calc_walk_hosuu(float distance, Vec3 velocity) { return distance + glm::length(velocity); }
/// Whether the character has a motion of that name. A motion that it lacks plays nothing when asked for.
bool HasMotion(const CCharacter& chara, std::string_view name);
/// Whether the motion of that name has played to its end; one that the character lacks has ended at once.
bool MotionEnded(const CCharacter& chara, std::string_view name);

// First-person view and the camera.

void kxMainCtrlCamera(kxCScene& scene, CPadControl& pad);
/// True when the first-person view must be refused.
bool IsEnableOwnView();
void InitEyeCamera(kxCScene& scene, CCameraControl& camera, CCharacter2& chara);
/// Bit 0 of `flags` ignores horizontal turns.
void EyeCamera(kxCScene& scene, CCameraControl& camera, CCharacter2& chara, int flags);
void ExitEyeCamera(kxCScene& scene, CCameraControl& camera, CCharacter2& chara);
void ResetViewMode(kxCScene& scene);
void MoveCameraAssist(kxCScene& scene, CPadControl& pad);
void MoveCameraAssistColCheck(kxCScene& scene, CPadControl& pad);
void MoveCameraAssistColCheckNone(kxCScene& scene);
void InitMoveameraAssistColCheckNone();
bool IsBrokenObjCamera();
void BrokenObjCameraOff();
void ShakeCamera(kxCScene& scene, CCameraControl& camera);
void InitShakeCamera();

// Held objects.

/// The end of each frame of the normal control: starting, carrying and throwing what is lifted.
void StepHandObject(kxCScene& scene, CCharacter2& chara);
/// The boot function that starts a lift.
void hand_func_start(kxCScene& scene);
void ResetTaruHold();
void SaveHandObjectInfo(kxCScene& scene);
void RecoverHandObject(kxCScene& scene);
void InitHandObjectSaveInfo();
bool IsTaruHold();
bool IsTaruThrowing();
bool IsHandObjAutoMode();
/// The controller of whatever is lifted, or null.
engine::Link<CTaru> pGetActiveTaru();
void CheckThrowEventScriptPause(kxCScene& scene, bool pause);
/// Whether the coffin is drawn during events.
void InitKaonkeFlag();
void SetKanokeFlag(bool flag);
bool GetKanokeFlag();

// Torches.

void InitTorchCtrl(kxCScene& scene);
bool HaveTorch();
bool DrawTorch(kxCScene& scene);
void SwitchTaimatsu(int lit, int fade);
void InitDrawTorchFire();
void AssignDrawTorchFire(kxCScene& scene, const TORCH_CTRL_INFO& info);
/// Every slot for a negative level.
void DeleteDrawTorchFire(int level);
void ChangeActiveTorch(kxCScene& scene, int chara_id);
void SetTaimatsuCtrl(bool on, kxCScene& scene, const TORCH_CTRL_INFO& info);
void StepTorchFire(kxCScene& scene, int first);
void PreDrawTorchFire(kxCScene& scene);
void DrawTorchFire(kxCScene& scene);

}  // namespace kx_ctrl

}  // namespace kx
