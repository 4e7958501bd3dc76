// The event's cameras: which slot is active, where the active camera stands and looks, and how the view goes back
// to the field camera. Also a ray against the map, the conversation view and the map's north.
#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/scene/kx_scene.hpp"
#include "event/commands/command_set.hpp"
#include "field/chara/camera_control.hpp"
#include "field/map/map.hpp"
#include "field/object/collision/collision_attr.hpp"
#include "field/object/collision/move.hpp"
#include "field/object/gimmick/taru.hpp"
#include "port/conversion.hpp"
#include "port/mg_draw.hpp"
#include "port/mg_draw_manager.hpp"
#include "port/mglib.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

/// A look-at point given by the ground under it stands this high above it.
constexpr float kRefGroundHeight = 30.0f;

// The conversation view looks at the middle of the two speakers from this offset, turned by the view's angle.
constexpr float kTalkRefHeight = 30.0f;
constexpr Vec3 kTalkOffset{105.0f, 32.5f, -28.5f};

/// The modes of `_RESET_CAMERA`.
enum ResetMode { kKeepHeight = 1, kEyeLevel = 2, kKeepStatus = 100 };

CCameraControl& RequireBefore(const ScriptCall& call) {
    const kxCScene* scene = mData().GameScene();
    return call.Require(scene ? scene->GetBeforeCamera().get() : nullptr, "CCameraControl is NULL");
}

/// The getters take three variables.
void RequireThreeOuts(const ScriptCall& call) {
    if (call.argc < 3) call.FailArgc();
}

// Choosing cameras.

void _SET_ACTIVE_CMRID(ScriptCall& call) { EventScene(call).SetActiveCamera(call.Read<CameraID>()); }
void _SET_BEFORE_CMRID(ScriptCall& call) { EventScene(call).SetBeforeCamera(call.Read<CameraID>()); }

void _GET_BEFORE_CAMERA_POS(ScriptCall& call) { call.Write(RequireBefore(call).GetPos()); }
void _GET_BEFORE_CAMERA_REF(ScriptCall& call) { call.Write(RequireBefore(call).GetRef()); }
void _GET_BEFORE_CAMERA_NEXT_POS(ScriptCall& call) { call.Write(RequireBefore(call).GetNextPos()); }
void _GET_BEFORE_CAMERA_NEXT_REF(ScriptCall& call) { call.Write(RequireBefore(call).GetNextRef()); }

void EnableEffectCamera(bool on) {
    if (App::cameraManager) App::cameraManager->StageCameraEnable(CameraID::EFFECT, on);
}

void _SET_EVENT_EFFECT_CAMERA(ScriptCall&) { EnableEffectCamera(true); }
void _RESET_EVENT_EFFECT_CAMERA(ScriptCall&) { EnableEffectCamera(false); }

/// The camera takes over a view: it stands at `pos` and looks at `ref`, where it will also look when it steps.
void TakeView(CCameraControl& camera, Vec3 ref, Vec3 pos, Vec3 offset) {
    camera.SetOldRef(ref);
    camera.SetFollow(ref, 0.0f);
    camera.SetPos(pos);
    camera.SetOffsetOfs(offset);
    camera.MoveNextPos();
    camera.Step(-1.0f);
}

/// Gives the before camera (in an event, the field camera) the active camera's view, with the height offset that its
/// control needs to carry on from there without a jump.
void _RESET_CAMERA(ScriptCall& call) {
    const int mode = call.Int();
    CCameraControl& active = RequireActiveCamera(call, "Empty camera");
    CCameraControl& before = RequireBefore(call);
    const Vec3 ref = active.GetRef(), pos = active.GetPos(), offset = active.GetOffsetOfs();

    before.RetDefParam();
    const float distHeight = before.GetParam().CalcDistHeight(glm::distance(pos, ref));
    float height = pos.y;
    switch (mode) {
        case kKeepHeight:
            before.GetParam().height_offset = pos.y - ref.y + before.GetParam().min_def_height;
            height = ref.y + before.GetParam().height_offset + distHeight;
            break;
        case kEyeLevel:
            before.GetParam().height_offset = pos.y - ref.y - 1.0f;
            active.GetParam().height_offset = pos.y - ref.y - 1.0f;
            break;
        default:
            before.GetParam().height_offset = pos.y - ref.y - distHeight;
            active.GetParam().height_offset = pos.y - ref.y - distHeight;
            break;
    }
    const Vec3 start(pos.x, height, pos.z);
    if (mode != kKeepStatus) before.InitStatus();
    TakeView(before, ref, start, offset);
    if (mode != kKeepStatus) before.InitStatus();
    TakeView(active, ref, start, offset);
}

// Placing the active camera.

void _SET_CAMERA_POS(ScriptCall& call) {
    CCameraControl& camera = RequireActiveCamera(call, "Empty camera");
    camera.SetPos(call.Vector());
}

void _GET_CAMERA_POS(ScriptCall& call) {
    RequireThreeOuts(call);
    call.Write(RequireActiveCamera(call, "Empty camera").GetPos());
}

void _SET_CAMERA_REF(ScriptCall& call) {
    CCameraControl& camera = RequireActiveCamera(call, "Empty camera");
    camera.SetRef(call.Vector());
}

void _GET_CAMERA_REF(ScriptCall& call) {
    RequireThreeOuts(call);
    call.Write(RequireActiveCamera(call, "Empty camera").GetRef());
}

void _SET_CAMERA_REF_GROUND(ScriptCall& call) {
    CCameraControl& camera = RequireActiveCamera(call, " GetActiveCamera() fail");
    camera.SetRef(call.Vector() + Vec3(0.0f, kRefGroundHeight, 0.0f));
}

void _GET_CAMERA_REF_GROUND(ScriptCall& call) {
    RequireThreeOuts(call);
    call.Write(RequireActiveCamera(call, " Empty camera").GetRef() - Vec3(0.0f, kRefGroundHeight, 0.0f));
}

void _SET_CAMERA_NPOS(ScriptCall& call) {
    CCameraControl& camera = RequireActiveCamera(call, " GetActiveCamera() fail");
    camera.SetNextPos(call.Vector());
}

void _SET_CAMERA_NREF(ScriptCall& call) {
    CCameraControl& camera = RequireActiveCamera(call, " GetActiveCamera() fail");
    camera.SetNextRef(call.Vector());
}

void _GET_CAMERA_NPOS(ScriptCall& call) {
    RequireThreeOuts(call);
    call.Write(RequireActiveCamera(call, " GetCamera() fail").GetNextPos());
}

void _GET_CAMERA_NREF(ScriptCall& call) {
    RequireThreeOuts(call);
    call.Write(RequireActiveCamera(call, " GetCamera() fail").GetNextRef());
}

void _SET_CAMERA_SPEED(ScriptCall& call) {
    CCameraControl& camera = RequireActiveCamera(call, "Empty camera");
    camera.SetSpeed(call.Float(), -1.0f);
}

/// Steps the camera now and lets its regular step of this frame go by.
void _CAMERA_STEP(ScriptCall& call) {
    CCameraControl& camera = RequireActiveCamera(call, "Empty camera");
    camera.Step(static_cast<float>(call.Int()));
    camera.SetStepCancel(true);
}

/// Scripts give the horizontal field of view; cameras keep the vertical one.
void _SET_PROJECTION(ScriptCall& call) {
    CCameraControl& camera = RequireActiveCamera(call, "CCameraControl is null");
    const float vertical = mg_draw::mgHFovToVFovDeg(call.Float());
    camera.SetFov(vertical);
    mglib::mgGetDrawManager().SetProjMatrixFov(vertical * mg_calc::kDegToRad);
}

void _GET_PROJECTION(ScriptCall& call) {
    call.Write(mg_draw::mgVFovToHFovDeg(RequireActiveCamera(call, "CCameraControl is null").GetFov()));
}

void _SET_ROLL(ScriptCall& call) {
    call.RequireArgc({1});
    CCameraControl& camera = RequireActiveCamera(call, "Empty camera");
    camera.SetRoll(mg_calc::mgAngleLimit(call.Float()));
}

void _RESET_CAMERA_MATRIX(ScriptCall& call) { RequireActiveCamera(call, "Empty camera").SetTransMatrix(Mat4(1.0f)); }

/// Where to stand to watch two speakers; the camera itself is left alone. The two are noted as the event's speakers.
void _SET_TALK_CAMERA(ScriptCall& call) {
    const auto [first, second, angle] = call.Read<Vec3, Vec3, float>();
    mData().mTalkSpeakers = std::array{first, second};
    const Vec3 ref = (first + second) * 0.5f + Vec3(0.0f, kTalkRefHeight, 0.0f);
    const float c = std::cos(angle), s = std::sin(angle);
    const Vec3 offset(kTalkOffset.x * c + kTalkOffset.z * s, kTalkOffset.y, -kTalkOffset.x * s + kTalkOffset.z * c);
    call.Write(ref + offset);
    call.Write(ref);
}

// Queries.

/// A ray against the map that characters meet. The results that are written depend on how many variables follow.
void _CHK_INTERSECTION_POINT(ScriptCall& call) {
    enum Out { kPoint = 1, kReflection = 2, kSize = 4, kHit = 8, kAttribute = 16 };
    int outs = 0;
    switch (call.argc) {
        case 9: outs = kHit; break;
        case 10: outs = kHit | kAttribute; break;
        case 11: outs = kHit | kSize; break;
        case 12: outs = kPoint | kHit; break;
        case 13: outs = kPoint | kHit | kAttribute; break;
        case 15: outs = kPoint | kReflection | kHit; break;
        case 16: outs = kPoint | kReflection | kHit | kAttribute; break;
        default: call.FailArgc();
    }
    const auto [pass, from, to] = call.Read<int, Vec3, Vec3>();
    call.Skip();

    RaycastHit hit;
    int found = -1, attribute = 0;
    Vec3 point(0.0f), reflection(0.0f);
    float size = 0.0f;
    if (move::StageCheckHit(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, from, to, hit, true,
                            static_cast<COLATR_CHARA_PASS>(pass))) {
        found = 1;
        point = Conversion::ToKX3Pos(hit.point);
        const Vec3 normal = CCPoly::ConvertNormal(hit);
        reflection = glm::reflect(point - from, normal);
        size = 2.0f * glm::dot(normal, reflection);
        reflection = engine::Normalized(reflection);
        // A polygon past the end of its collision's attribute table has none.
        const CollisionAttrData* record = CollisionAttr::FindData(hit);
        attribute = static_cast<int>(record ? record->atari : COLATR_CHARA_ATARI::NONE);
    }
    if (outs & kPoint) call.Write(point);
    if (outs & kReflection) call.Write(reflection);
    if (outs & kSize) {
        call.Write(found);
        call.Write(size);
        return;
    }
    call.Write(found);
    if (outs & kAttribute) call.Write(attribute);
}

void _GET_CONTROL_CHRID(ScriptCall& call) { call.Write(EventScene(call).GetControlCharaID()); }

// The carried pot belongs to a game that this version does not have, so these always fail.
void _GET_BPOT_POS(ScriptCall& call) { call.Require(kx_taru::GetTaru(), " GetTaru() fail"); }
void _GET_BPOT_STATUS(ScriptCall& call) { call.Require(kx_taru::GetTaru(), " GetTaru() fail"); }

/// The sky places the sun and the planets by it.
void _SET_NORTH(ScriptCall& call) {
    const float angle = call.Float();
    const Ref<CMap> map = EventScene(call).GetLightingMap();
    call.Require(map, " GetLightingMap() fail").GetMapInfo().north = angle;
}

constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(RESET_CAMERA),
    KX_EVENT_COMMAND(SET_PROJECTION),
    KX_EVENT_COMMAND(GET_PROJECTION),
    KX_EVENT_COMMAND(SET_TALK_CAMERA),
    KX_EVENT_COMMAND(SET_CAMERA_POS),
    KX_EVENT_COMMAND(GET_CAMERA_POS),
    KX_EVENT_COMMAND(SET_CAMERA_REF),
    KX_EVENT_COMMAND(GET_CAMERA_REF),
    KX_EVENT_COMMAND(SET_CAMERA_SPEED),
    KX_EVENT_COMMAND(CAMERA_STEP),
    KX_EVENT_COMMAND(GET_BPOT_POS),
    KX_EVENT_COMMAND(GET_BPOT_STATUS),
    KX_EVENT_COMMAND(GET_CONTROL_CHRID),
    KX_EVENT_COMMAND(GET_BEFORE_CAMERA_POS),
    KX_EVENT_COMMAND(GET_BEFORE_CAMERA_REF),
    KX_EVENT_COMMAND(SET_ACTIVE_CMRID),
    KX_EVENT_COMMAND(SET_BEFORE_CMRID),
    KX_EVENT_COMMAND(GET_BEFORE_CAMERA_NEXT_POS),
    KX_EVENT_COMMAND(GET_BEFORE_CAMERA_NEXT_REF),
    KX_EVENT_COMMAND(CHK_INTERSECTION_POINT),
    KX_EVENT_COMMAND(SET_CAMERA_NPOS),
    KX_EVENT_COMMAND(SET_CAMERA_NREF),
    KX_EVENT_COMMAND(GET_CAMERA_NPOS),
    KX_EVENT_COMMAND(GET_CAMERA_NREF),
    KX_EVENT_COMMAND(SET_ROLL),
    KX_EVENT_COMMAND(SET_NORTH),
    KX_EVENT_COMMAND(RESET_CAMERA_MATRIX),
    KX_EVENT_COMMAND(SET_CAMERA_REF_GROUND),
    KX_EVENT_COMMAND(GET_CAMERA_REF_GROUND),
    KX_EVENT_COMMAND(SET_EVENT_EFFECT_CAMERA),
    KX_EVENT_COMMAND(RESET_EVENT_EFFECT_CAMERA),
};

}  // namespace

CommandRows EventCameraCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
