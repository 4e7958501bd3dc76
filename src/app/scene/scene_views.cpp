// CScene's cameras, maps and skies.
#include "app/app.hpp"
#include "app/scene/scene.hpp"
#include "app/stage_main.hpp"
#include "chara/character2.hpp"
#include "field/chara/camera_control.hpp"
#include "field/map/map.hpp"
#include "port/debug_defs.hpp"
#include "port/mg_calc.hpp"

namespace kx {
namespace {

// The slots of villagers and event characters.
constexpr int kFirstCameraPathSlot = 64;
constexpr int kEndCameraPathSlot = 128;

constexpr int kSun = 0;
constexpr int kMoon = 1;
constexpr float kPlanetDistance = 5000.0f;

// The moon is where the sun was twelve hours ago.
Vec3 MoonPoint(CMap& map) {
    using namespace mg_calc;
    // At hour 0 the angle is half a turn, which flips this point to a height of 2900, so the moon
    // stands high at midnight. At hour 12 it is a full turn, and the moon is back below the
    // horizon.
    constexpr Vec3 kSunAtMidnight{0.0f, -2900.0f, 1700.0f};
    const float angle = mgAngleLimit((map.GetNowTime() + 12.0f) / 24.0f * (2.0f * PI));
    return mgApplyMatrixW1(mgRotMatrixY(mgAngleLimit(map.GetMapInfo().north)) * mgRotMatrixZ(angle), kSunAtMidnight);
}

}  // namespace

int CScene::AssignCamera(CameraID id, Ref<CCameraControl> camera, std::optional<std::string> name) {
    CSceneCamera* slot = SlotOf(Camera, id);
    if (!slot) return -1;
    // The first camera assigned becomes the active one; later ones leave the choice alone.
    if (ActiveCameraID < CameraID::MAIN) ActiveCameraID = id;
    if (slot->AssignData(camera, NameOrDefault(name)) != 0) return -1;
    camera->CameraId = id;
    return static_cast<int>(id);
}

Ref<CCameraControl> CScene::GetCamera(CameraID id) const {
    const CSceneCamera* slot = SlotOf(Camera, id);
    // An id out of range and an empty slot both give null, so callers need only one test.
    return slot && !slot->IsEmpty() ? slot->GetCamera() : nullptr;
}

void CScene::SetActiveCamera(CameraID id) {
    DebugDefs::DbgCamChgLog("ActiveCameraID old=", ActiveCameraID, " :new=", id);
    ActiveCameraID = id;
}

// Unlike SetActiveCamera this remembers the camera it replaces in BeforeCameraID.
void CScene::ChangeActiveCamera(CameraID id) {
    DebugDefs::DbgCamChgLog("BeforeCameraID=", ActiveCameraID, " :ActiveCameraID=", id);
    BeforeCameraID = std::exchange(ActiveCameraID, id);
}

// The result is 1 even without an active camera, and the position is then the origin.
int CScene::GetActiveCameraPos(Vec3& position) const {
    position = Vec3();
    if (const Ref<CCameraControl> camera = GetActiveCamera()) {
        const auto path = GetCharacterType(SCN_TYPE::CAMERA_PASS, kFirstCameraPathSlot, kEndCameraPathSlot);
        // A camera pass character shifts the camera: a camera at (10, 0, 0) with a path at (100,
        // 5, 0) gives (110, 5, 0).
        position = camera->GetPos() + (path ? path->GetPosition() : Vec3());
    }
    return 1;
}

int CScene::AssignMap(int id, Ref<CMap> map, std::optional<std::string> name) {
    // The id may change here, so callers must go on with the returned one.
    id = SlotToFill(Map, id);
    CSceneMap* slot = SlotOf(Map, id);
    if (!slot) return -1;
    if (MainMapID < 0) MainMapID = id;
    return slot->AssignData(std::move(map), NameOrDefault(name)) == 0 ? id : -1;
}

Ref<CMap> CScene::GetMap(int id) const {
    const CSceneMap* slot = SlotOf(Map, id);
    return slot && !slot->IsEmpty() ? slot->GetMap() : nullptr;
}

int CScene::GetMapID(std::string_view name) const { return SlotNamed(Map, name); }

std::optional<std::string> CScene::GetMapName(int id) const {
    const CSceneMap* slot = SlotOf(Map, id);
    return slot ? std::optional(slot->GetName()) : std::nullopt;
}

int CScene::DeleteMap(int id, bool /*deleteOthers*/) {
    // The reference is kept for the whole method because the map is still used after its slot is
    // cleared. A null result also covers ids out of range, which makes the direct index below
    // valid.
    const Ref<CMap> map = GetMap(id);
    if (!map) return 0;
    // The stage map must go to the manager while the map still points to it.
    App::stageMain().mapManager.Delete(map->stageMap);
    map->stageMap = nullptr;
    Map[id].InitSceneData();
    map->Initialize();
    return 1;
}

int CScene::CollectMaps(std::span<Ref<CMap>> table, SCN_ST bits) const {
    int count = 0;
    for (const CSceneMap& slot : Map) {
        // Matches beyond the size of the table are left out, and the count never exceeds that
        // size.
        if (count < engine::Count(table) && HasAll(slot.GetStatus(), bits)) table[count++] = slot.GetMap();
    }
    return count;
}

std::vector<Ref<CMap>> CScene::ActiveMaps() const {
    // The table needs its full size first, because GetActiveMap writes into it; the resize then
    // cuts it to the entries filled.
    std::vector<Ref<CMap>> maps(MapNum);
    maps.resize(GetActiveMap(maps));
    return maps;
}

int CScene::AssignSky(int id, Ref<CMapSky> sky, std::optional<std::string> name) {
    id = SlotToFill(Sky, id);
    CSceneSky* slot = SlotOf(Sky, id);
    return slot && slot->AssignData(std::move(sky), NameOrDefault(name)) == 1 ? id : -1;
}

Ref<CMapSky> CScene::GetSky(int id) const {
    const CSceneSky* slot = SlotOf(Sky, id);
    return slot && !slot->IsEmpty() ? slot->GetSky() : nullptr;
}

int CScene::DeleteSky(int id) {
    CSceneSky* slot = SlotOf(Sky, id);
    if (slot) slot->InitSceneData();
    // The result is 1 for any valid slot, even one that was empty, while DeleteMap gives 0 for an
    // empty one.
    return slot != nullptr;
}

// Only the sky with this id is cleared, and the result is 1 even when the id has no slot.
int CScene::DeleteSkyAll(int id) {
    DeleteSky(id);
    return 1;
}

Vec3 CScene::GetSunPosition(const Ref<CMap>& map) const {
    if (!map) return {};
    Vec3 camera, sun;
    GetActiveCameraPos(camera);
    GetPlanetPoint(kSun, sun, map);
    // Adding the camera's position keeps the sun in the same direction and at the same distance
    // wherever the camera moves.
    return camera + sun;
}

void CScene::GetPlanetPoint(int kind, Vec3& position, const Ref<CMap>& map) const {
    position = Vec3();
    if (!map || (kind != kSun && kind != kMoon)) return;
    // Only the direction of the point counts. With north at 0, the midnight moon (0, 2900, 1700)
    // is about 3362 long and becomes roughly (0, 4313, 2529).
    position = engine::Normalized(kind == kSun ? map->GetSunPoint() : MoonPoint(*map)) * kPlanetDistance;
    // Added after the scaling, so the sky height shifts the planet by its full amount and is not
    // scaled with it.
    position.y += map->GetMapInfo().sky_height;
}

}  // namespace kx
