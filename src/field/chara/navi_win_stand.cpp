#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/render/camera.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/navi_win.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/object/collision/move.hpp"
#include "port/conversion.hpp"
#include "port/debug.hpp"
#include "port/mg_calc.hpp"

// Where the player stands to use what the navigator offers, and whether he can get there and see it.
namespace kx::cNaviWin {
namespace {

using mg_calc::PI;

// From the object's centre to where the player stands, in game units.
constexpr float kDoorReach = 18.0f, kJumpDoorReach = 20.0f, kChestReach = 20.0f, kSackReach = 16.0f,
                kWardrobeReach = 23.5f, kBookRackReach = 24.3f, kLadderReach = 4.0f;
/// A door is opened from a little to one side.
constexpr float kDoorSideAngle = 0.4f;
// The rays start this high above the feet: a low step blocks the way but not the view.
constexpr float kMoveRayHeight = 4.0f, kSightRayHeight = 10.0f;
constexpr std::string_view kFennikMap = "m02t01";
constexpr std::string_view kFennikExtras[] = {"event501-rng", "event300"};

struct Placement {
    Vec3 centre;
    float ry = 0.0f;
};

/// The placed part of the event, while the world field is not being streamed.
Ref<CMapParts> PlacedPart(kxCScene& scene, const CSceneEventData& event) {
    if (kx_fieldmap::IsFieldLoadBG()) return nullptr;
    const Ref<CMap> map = scene.GetMainMap();
    return map ? map->GetPlaceParts(event.info.parts_id) : nullptr;
}

/// The part where there is one; the event's own matrix and rotation where there is none.
Placement PartOrEvent(kxCScene& scene, const CSceneEventData& event) {
    if (const Ref<CMapParts> part = PlacedPart(scene, event)) return {part->GetPosition(), part->GetRotation().y};
    return {event.matPos(), event.rot.y};
}

Vec3 Facing(float ry) {
    // Row 2 of the turn (the matrix is stored by columns).
    const Mat4 m = mg_calc::mgRotMatrixY(ry);
    const Vec3 r(m[0][2], m[1][2], m[2][2]);
    return {-r.x, r.y, r.z};
}

Vec3 StandAt(Vec3 centre, float angle, float reach) {
    const float a = mg_calc::mgAngleLimit(angle);
    return {centre.x + std::sin(a) * reach, centre.y, centre.z + std::cos(a) * reach};
}

bool Behind(Vec3 player, Vec3 centre, float ry) { return glm::dot(player - centre, Facing(ry)) < 0.0f; }

bool Blocked(Vec3 from, Vec3 to, float height) {
    RaycastHit hit;
    const Vec3 up(0.0f, height, 0.0f);
    return move::StageCheckHit(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, from + up, to + up, hit, true,
                               COLATR_CHARA_PASS::CTRLCHRONLY, false);
}

}  // namespace

void GetPlPosOpenDoor(kxCScene& scene, const CSceneEventData& event, Vec3 player, Vec3& stand) {
    stand = Vec3();
    const Vec3 centre = event.matPos();
    float ry = event.rot.y;
    if (const Ref<CMapParts> part = PlacedPart(scene, event); part && part->GetPosition() != Vec3()) {
        ry = part->GetRotation().y;
    }
    const float angle = Behind(player, centre, ry) ? ry - PI + kDoorSideAngle : ry - kDoorSideAngle;
    stand = StandAt(centre, angle, kDoorReach);
}

void GetPlPosOpenDoorMpJmp(kxCScene& /*scene*/, const CSceneEventData& event, Vec3 player, Vec3& stand) {
    stand = Vec3();
    const Vec3 centre = event.matPos();
    const float ry = event.rot.y;
    stand = StandAt(centre, Behind(player, centre, ry) ? ry - PI : ry, kJumpDoorReach);
}

void GetPlPosDefault(kxCScene& scene, const CSceneEventData& event, Vec3 player, Vec3& stand) {
    stand = Vec3();
    Vec3 centre = event.matPos();
    if (event.info.parts_id >= 1) {
        if (const Ref<CMapParts> part = PlacedPart(scene, event); part && part->GetPosition() != Vec3()) {
            centre = part->GetPosition();
        }
    }
    const Vec3 toward = engine::Normalized(player - centre);
    stand = centre + toward * event.scale * 0.5f;
    // A tall sign's box reaches into the ground it stands on: close beside it, its point towards the player lies
    // under his feet, and the way there would run into the ground. He stands no lower than he is, unless the
    // object itself lies lower.
    stand.y = std::max(stand.y, std::min(player.y, centre.y));
}

void GetPlPosOpenTBox(kxCScene& scene, const CSceneEventData& event, Vec3 player, Vec3& stand, int /*number*/) {
    stand = Vec3();
    const Vec3 centre = PartOrEvent(scene, event).centre;
    stand = StandAt(centre, std::atan2(player.x - centre.x, player.z - centre.z), kChestReach);
}

void GetPlPosOpenSack(kxCScene& scene, const CSceneEventData& event, Vec3 /*player*/, Vec3& stand) {
    stand = Vec3();
    const Placement at = PartOrEvent(scene, event);
    stand = StandAt(at.centre, at.ry, kSackReach);
}

// A wardrobe and a book rack stand where their parts are, also while the field streams.

void GetPlPosWardrobe(kxCScene& scene, const CSceneEventData& event, Vec3 /*player*/, Vec3& stand) {
    stand = Vec3();
    const Ref<CMap> map = scene.GetMainMap();
    const Ref<CMapParts> part = map ? map->GetPlaceParts(event.info.parts_id) : nullptr;
    const Placement at =
        part ? Placement{part->GetPosition(), part->GetRotation().y} : Placement{event.matPos(), event.rot.y};
    stand = StandAt(at.centre, at.ry, kWardrobeReach);
}

void GetPlPosBookRack(kxCScene& scene, const CSceneEventData& event, Vec3 /*player*/, Vec3& stand) {
    stand = Vec3();
    const Ref<CMap> map = scene.GetMainMap();
    const Ref<CMapParts> part = map ? map->GetPlaceParts(event.info.parts_id) : nullptr;
    const Placement at =
        part ? Placement{part->GetPosition(), part->GetRotation().y} : Placement{event.matPos(), event.rot.y};
    stand = StandAt(at.centre, at.ry, kBookRackReach);
}

void GetPlPosPickUpItem(kxCScene& /*scene*/, const CSceneEventData& event, Vec3 /*player*/, Vec3& stand) {
    stand = event.matPos();
}

void GetPlPos2ladder(const CSceneEventData& event, Vec3& stand) {
    stand = Vec3();
    stand = StandAt(event.matPos(), event.rot.y, kLadderReach);
}

int ChkPlMove(Vec3 player, Vec3 stand) { return Blocked(player, stand, kMoveRayHeight) ? 1 : 0; }

int ChkPlSight(Vec3 player, Vec3 target) { return Blocked(player, target, kSightRayHeight) ? 1 : 0; }

float SightDegrees(kxCScene& scene, Vec3 target, float height) {
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    if (!camera) return -1.0f;
    const Vec3 toCamera = engine::Normalized(camera->GetCameraPos() - (target + Vec3(0.0f, height, 0.0f)));
    const Vec3 view = engine::Normalized(camera->GetDir());
    const float cosine = std::clamp(glm::dot(toCamera, view), -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

int InSightCheck(kxCScene& scene, Vec3 target, float height) {
    return SightDegrees(scene, target, height) >= kInSightDegrees ? 1 : 0;
}

int InPictureCheck(Vec3 target, float height) {
    const Link<engine::Camera> camera = App::cameraManager ? App::cameraManager->GetActiveStageCamera() : nullptr;
    if (!camera) return 0;
    const Vec3 at = camera->WorldToViewportPoint(Conversion::KX3ToStagePos(target + Vec3(0.0f, height, 0.0f)));
    const bool inside = at.z > camera->nearClip && at.x >= 0.0f && at.x <= 1.0f && at.y >= 0.0f && at.y <= 1.0f;
    return inside ? 1 : 0;
}

int SetNaviWinTbl(int n, eNaviKind kind, eNaviObj obj, float distance, int near_stat, Vec3 pos) {
    auto& table = state().NaviSrchTbl;
    if (!engine::HasIndex(table, n)) {
        Debug::Assert(false, "ナビゲーションウィンドウ表示のための探索テーブルが足りません");
        return 0;
    }
    sNaviSrchInfo& entry = table[n];
    entry.info.type = near_stat == 2 ? eNaviType::NAVI : eNaviType::BALLOON;
    entry.info.kind = kind;
    entry.info.obj_type = obj;
    entry.info.pos = pos;
    entry.dis = distance;
    entry.info.near_stat = near_stat;
    entry.info.outside = true;
    entry.info.edata = nullptr;
    return 1;
}

int SetNaviWinTbl(int n, eNaviKind kind, eNaviObj obj, float distance, int near_stat, Vec3 pos,
                  const CSceneEventData& event) {
    if (!SetNaviWinTbl(n, kind, obj, distance, near_stat, pos)) return 0;
    state().NaviSrchTbl[n].info.edata = MakeRef<CSceneEventData>(event);
    return 1;
}

int SetNaviWinTbl(int n, eNaviKind kind, eNaviObj obj, float distance, int near_stat, Vec3 pos, Ref<CMapParts> parts) {
    if (!SetNaviWinTbl(n, kind, obj, distance, near_stat, pos)) return 0;
    state().NaviSrchTbl[n].info.mparts = std::move(parts);
    return 1;
}

void SetNaviWinOutSideFlg(int n, bool outside) {
    if (auto& table = state().NaviSrchTbl; engine::HasIndex(table, n)) table[n].info.outside = outside;
}

int IsMapFunctionFennikExtra(kxCScene& scene, const std::optional<std::string>& name) {
    const std::optional<std::string> map = kx_mapinfo::GetMapName(scene.GetNowMapNo());
    if (!map || *map != kFennikMap || !name) return 0;
    return std::ranges::find(kFennikExtras, *name) != std::end(kFennikExtras) ? 1 : 0;
}

}  // namespace kx::cNaviWin
