// The active camera as the field camera controller: what it follows, its distance and yaw, its control, turning back
// and its parameters; a camera ray against the map; and who drives the camera and the player while an event runs.
#include "app/app.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "event/commands/command_set.hpp"
#include "field/chara/camera_control.hpp"
#include "field/object/collision/move.hpp"
#include "port/conversion.hpp"
#include "script/event_script.hpp"
#include "script/script_func.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

// The offset that an event leaves on the field camera shrinks by this share a frame, and goes once it is this short.
constexpr float kOffsetShrink = 0.75f;
constexpr float kOffsetGoneSquared = 2.25f;

/// The kinds of `_CAMERA_CTRL_MODE`.
enum CameraModeKind { kSetMode = 0, kGetMode = 1 };

constexpr std::string_view kNoCamera = " mData.mEventScene.GetActiveCamera() fail";

// The field camera.

void _SET_FCAMERA_FOLLOW(ScriptCall& call) {
    CCameraControl& camera = RequireActiveCamera(call, kNoCamera);
    camera.SetFollow(call.Vector(), 0.0f);
}

void _FCAMERA_STEP(ScriptCall& call) {
    CCameraControl& camera = RequireActiveCamera(call, kNoCamera);
    camera.Step(static_cast<float>(call.Int()));
}

/// Kept for old scripts: the angle was never set here.
void _SET_FCAMERA_ANGLE(ScriptCall& call) { RequireActiveCamera(call, kNoCamera); }

/// The controller takes its heights from its parameters, so this changes nothing.
void _SET_FCAMERA_HEIGHT(ScriptCall& call) {
    CCameraControl& camera = RequireActiveCamera(call, kNoCamera);
    camera.SetHeight(call.Float());
}

void _SET_FCAMERA_DIST(ScriptCall& call) {
    CCameraControl& camera = RequireActiveCamera(call, kNoCamera);
    camera.SetDistance(call.Float());
}

void _GET_FCAMERA_ANGLE(ScriptCall& call) { call.Write(RequireActiveCamera(call, kNoCamera).GetAngleY()); }
void _GET_FCAMERA_HEIGHT(ScriptCall& call) {
    call.Write(RequireActiveCamera(call, " GetActiveCamera() fail").GetHeight());
}
void _GET_FCAMERA_DIST(ScriptCall& call) {
    call.Write(RequireActiveCamera(call, " GetActiveCamera() fail").GetDistance());
}

void _SET_CAMERA_CTRL(ScriptCall& call) {
    CCameraControl& camera = RequireActiveCamera(call, kNoCamera);
    if (call.Int() != 0) {
        camera.ControlOn();
    } else {
        camera.ControlOff();
    }
}

/// The yaw, and with two more variables the pitch, that look from one point to another.
void _GET_REF_ANGLE(ScriptCall& call) {
    call.RequireArgc({7, 9});
    const auto [from, to] = call.Read<Vec3, Vec3>();
    const Vec3 way = engine::Normalized(to - from);
    const float yaw = std::atan2(way.x, way.z);
    const float pitch = std::atan2(way.y, std::sqrt(way.x * way.x + way.z * way.z));
    if (call.argc == 7) return call.Write(yaw);
    call.Write(-pitch, yaw, 0.0f);
}

// The controller's steps, turns and parameters.

void _CTRLC_STEP(ScriptCall& call) { RequireActiveCamera(call, " GetActiveCamera() fail").Step(1.0f); }
void _CTRLC_STAY(ScriptCall& call) { RequireActiveCamera(call, " GetActiveCamera() fail").Stay(); }

void _CTRLC_SET_ROTATE(ScriptCall& call) {
    CCameraControl& camera = RequireActiveCamera(call, " GetActiveCamera() fail");
    camera.SetRotate(call.Float());
}

void _CTRLC_ROT_BACK(ScriptCall& call) {
    CCameraControl& camera = RequireActiveCamera(call, " GetActiveCamera() fail");
    camera.RotBack(call.Float());
}

void _CTRLC_SET_ROT_CANCEL(ScriptCall& call) {
    CCameraControl& camera = RequireActiveCamera(call, " GetActiveCamera() fail");
    camera.SetRotCameraCancel(call.Int());
}

/// One step of the player's camera control, turned as the character faces.
void _CTRLC_MOVE_CAMERA(ScriptCall& call) {
    const int id = call.Int();
    const CCharacter2& character = call.Require(mData().GetCharacter(id), " Character is NULL chr_no={}", id);
    CCameraControl& camera = RequireActiveCamera(call, " GetActiveCamera() fail");
    camera.MoveCamera(&mloop::GetMainPadCtrl(), character.GetRotation(), COL_SELECT::CAMERA, STAGE_COL_FLAG::Map);
}

void _CTRLC_PARAM_RESET(ScriptCall& call) { RequireActiveCamera(call, " GetActiveCamera() fail").RetDefParam(); }

/// Of the before camera, which in an event is the field camera.
void _SET_CTRLC_PARAM_HGTOFFS(ScriptCall& call) {
    const float offset = call.Float();
    const kxCScene* scene = mData().GameScene();
    CCameraControl* before = scene ? scene->GetBeforeCamera().get() : nullptr;
    call.Require(before, " GetBeforeCamera() fail").GetParam().height_offset = offset;
}

/// The height offset at which the camera's control keeps it where it stands.
void _RESET_CTRLC_PARAM_HGTOFFS(ScriptCall& call) {
    call.Skip();
    CCameraControl& camera = RequireActiveCamera(call, " GetActiveCamera() fail");
    const Vec3 pos = camera.GetPos(), ref = camera.GetRef();
    CameraParam& param = camera.GetParam();
    param.height_offset = pos.y - ref.y - param.CalcDistHeight(glm::distance(pos, ref));
}

void _RESET_CTRLC_PARAM_OLD_REF(ScriptCall& call) {
    CCameraControl& camera = RequireActiveCamera(call, " GetActiveCamera() fail");
    camera.SetOldRef(camera.GetPos());
}

// Collision, hand-over and modes.

/// A ray against what the camera meets; without a hit the point is the end of the ray.
void _CHK_CAMERA_COL(ScriptCall& call) {
    if (call.argc != 7 && call.argc != 10) call.Fail(" Invalid argc[{}]", call.argc);
    const auto [from, to] = call.Read<Vec3, Vec3>();
    RaycastHit hit;
    const bool found = move::StageCheckHit(COL_SELECT::CAMERA, STAGE_COL_FLAG::Map, from, to, hit, true,
                                           COLATR_CHARA_PASS::CTRLCHRONLY);
    if (call.argc == 10) call.Write(found ? Conversion::ToKX3Pos(hit.point) : to);
    call.Write(found ? 1 : -1);
}

/// Lets the field and event cameras stay closer than their minimum distance until they have moved out to it.
void _CAMERA_MINDIST_BYPASS(ScriptCall& call) {
    const float dist = call.Float();
    call.Require(mData().GetCamera(CameraID::MAIN), " GetCamera(0) fail").min_dist_bypass = dist;
    call.Require(mData().GetCamera(CameraID::EVENT), " GetCamera(1) fail").min_dist_bypass = dist;
}

void _CAMERA_SETUSERSTOP(ScriptCall& call) {
    call.Require(mData().GetCamera(CameraID::MAIN), " GetCamera(CameraID.MAIN) fail").SetUserStop(true);
}

/// Eases away the offset that an event left between the field camera and what it follows; 0 once there is none.
/// Scripts call it each frame until then.
void _RESET_CAMERA_OFFSET_OFS(ScriptCall& call) {
    CCameraControl* camera = mloop::GetMainScene().GetCamera(CameraID::MAIN).get();
    if (!camera || camera->GetOffsetOfs() == Vec3(0.0f)) return call.Write(0);
    const Vec3 ref = camera->GetNextRef() - camera->GetOffsetOfs();
    camera->SetUserStop(false);
    camera->StepOffsetOfs(kOffsetGoneSquared, kOffsetShrink);
    camera->SetNextRef(ref + camera->GetOffsetOfs());
    camera->Step(1.0f);
    call.Write(1);
}

void _EVCMR_CTRL_MODE(ScriptCall& call) {
    EventScript& runner = ScriptFunc::Runner();
    runner.set_cmr_ctrl_mode(call.Read<EventCameraMode>());
    runner.mesExit = 0;
    runner.actExit = 0;
}

void _CAMERA_CTRL_MODE(ScriptCall& call) {
    const int kind = call.Int();
    if (kind == kSetMode) EventScene(call).SetCameraCtrlMode(call.Read<kxCScene::CAM_MODE>());
    if (kind == kGetMode) call.Write(EventScene(call).GetCameraCtrlMode());
}

constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(SET_FCAMERA_FOLLOW),
    KX_EVENT_COMMAND(FCAMERA_STEP),
    KX_EVENT_COMMAND(SET_FCAMERA_ANGLE),
    KX_EVENT_COMMAND(SET_FCAMERA_HEIGHT),
    KX_EVENT_COMMAND(SET_FCAMERA_DIST),
    KX_EVENT_COMMAND(GET_REF_ANGLE),
    KX_EVENT_COMMAND(SET_CAMERA_CTRL),
    KX_EVENT_COMMAND(GET_FCAMERA_ANGLE),
    KX_EVENT_COMMAND(GET_FCAMERA_HEIGHT),
    KX_EVENT_COMMAND(GET_FCAMERA_DIST),
    KX_EVENT_COMMAND(CTRLC_STEP),
    KX_EVENT_COMMAND(CTRLC_SET_ROTATE),
    KX_EVENT_COMMAND(CTRLC_MOVE_CAMERA),
    KX_EVENT_COMMAND(CTRLC_SET_ROT_CANCEL),
    KX_EVENT_COMMAND(CHK_CAMERA_COL),
    KX_EVENT_COMMAND(CTRLC_STAY),
    KX_EVENT_COMMAND(CTRLC_ROT_BACK),
    KX_EVENT_COMMAND(CTRLC_PARAM_RESET),
    KX_EVENT_COMMAND(SET_CTRLC_PARAM_HGTOFFS),
    KX_EVENT_COMMAND(EVCMR_CTRL_MODE),
    KX_EVENT_COMMAND(CAMERA_MINDIST_BYPASS),
    KX_EVENT_COMMAND(CAMERA_CTRL_MODE),
    KX_EVENT_COMMAND(CAMERA_SETUSERSTOP),
    KX_EVENT_COMMAND(RESET_CAMERA_OFFSET_OFS),
    KX_EVENT_COMMAND(RESET_CTRLC_PARAM_HGTOFFS),
    KX_EVENT_COMMAND(RESET_CTRLC_PARAM_OLD_REF),
};

}  // namespace

CommandRows FieldCameraCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
