/*
 * Carries a map from request to removal by moving its link: loadList while its bundle loads,
 * buildingMap while its scene is built, updateList once NotifyInstance has handed the scene over.
 * A map deleted in mid-build goes to removeList until its scene arrives or fails. The world area
 * has two links of its own and does not wait for the queue. LoadUpdate starts the builds, and
 * PostUpdate applies what was marked for drawing and clears the marks, so both have to run each
 * frame.
 */
#include "field/map/stage_map_manager.hpp"

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "field/map/stage/stage_map.hpp"
#include "field/map/stage/stage_world_area.hpp"
#include "port/debug.hpp"

namespace kx {
namespace {

constexpr std::string_view kHorizonBundle = "map/wm3/sky_sea0.stage3d";

// Serves as both the object's name and the key for finding duplicates. The two are joined with
// nothing between: "a/" and "b" give "a/b".
std::string KeyOf(const SCN_LOADMAP_INFO2& info) { return info.file_info.path + info.file_info.fname; }

/// A change of engine scene takes the maps' objects with it.
void DropGone(std::vector<Link<iStageMap>>& maps) {
    std::erase_if(maps, [](const Link<iStageMap>& map) { return !map; });
}

}  // namespace

void StageMapManager::Init() {
    loadList = updateList = removeList = {};
    buildingMap = stageWorldLoad = stageWorld = nullptr;
    mapRoot = engine::Object::Create("Map");
}

engine::Routine StageMapManager::Exit() {
    DeleteAll();
    // Maps deleted in mid-build get one frame to finish before the root is destroyed.
    if (!removeList.empty()) co_yield engine::nextFrame;
    if (mapRoot) std::exchange(mapRoot, nullptr)->Destroy();
}

// Does not search removeList, so asking again for a map deleted in mid-build makes a new one of
// the same name.
Link<iStageMap> StageMapManager::FindMap(std::string_view name) const {
    for (const MapList& maps : {updateList, MapList{buildingMap}, loadList}) {
        for (const Link<iStageMap>& map : maps) {
            if (map && map->mapName() == name) return map;
        }
    }
    return nullptr;
}

Link<iStageMap> StageMapManager::MapLoad(const SCN_LOADMAP_INFO2& info, bool /*background*/) {
    if (const auto known = FindMap(KeyOf(info))) return known;
    const Link<StageMap> map = StageMap::CreateObject(KeyOf(info), mapRoot);
    map->LoadMap(info);
    return loadList.emplace_back(map);
}

Link<iStageMap> StageMapManager::MapBlock_Load(const SCN_LOADMAP_INFO2& info, bool /*background*/) {
    if (const auto known = FindMap(KeyOf(info))) return known;
    const Link<StageMap> map = StageMap::CreateObject(KeyOf(info), mapRoot);
    map->LoadBlockMap(info);
    return loadList.emplace_back(map);
}

Link<iStageMap> StageMapManager::WorldAreaLoad(FIELD_AREA world) {
    Debug::Assert(!stageWorld && !stageWorldLoad);
    stageWorldLoad = StageWorldArea::CreateObject(world, mapRoot);
    stageWorldLoad->LoadStart();
    return stageWorldLoad;
}

void StageMapManager::WatchScenes() {
    if (stageWorldLoad) stageWorldLoad->WatchInstance();
    if (buildingMap) buildingMap->WatchInstance();
    // A failed map gives up its turn, and waits for its owner to delete it.
    if (buildingMap && buildingMap->IsFailed()) loadList.push_back(std::exchange(buildingMap, nullptr));
    for (Link<iStageMap>& map : removeList) {
        if (map) map->WatchInstance();
        if (map && map->IsFailed()) std::exchange(map, nullptr)->managerDelete();
    }
    for (MapList* maps : {&loadList, &updateList, &removeList}) DropGone(*maps);
}

void StageMapManager::LoadUpdate() {
    // Has to come first: it drops dead links, and the loop over loadList and the search below call
    // through each link untested.
    WatchScenes();
    if (stageWorldLoad) {
        stageWorldLoad->LoadUpdate();
        if (stageWorldLoad->state() == StageMapLoadState::Loaded) stageWorldLoad->StartInstance();
    }
    for (const Link<iStageMap>& map : loadList) map->LoadUpdate();
    if (buildingMap) return;
    // The first loaded map in list order goes next, so a slow bundle does not hold up those behind
    // it.
    const auto next = std::ranges::find(loadList, StageMapLoadState::Loaded, &iStageMap::state);
    if (next == loadList.end()) return;
    // Copied before erase makes the iterator invalid, and set before the build starts because
    // NotifyInstance looks for the map here.
    buildingMap = *next;
    loadList.erase(next);
    buildingMap->StartInstance();
}

bool StageMapManager::NotifyInstance(MapSource& source) {
    Link<iStageMap>& awaiting = source.IsWorldArea() ? stageWorldLoad : buildingMap;
    // A scene that does not match the awaited map, by name and state, may belong to one deleted in
    // mid-build.
    if (!awaiting || awaiting->mapName() != source.object().name ||
        awaiting->state() != StageMapLoadState::StartInstance) {
        return FinishRemoved(source);
    }
    if (!awaiting->CanDoneInstance()) return false;
    const Link<iStageMap> map = std::exchange(awaiting, nullptr);
    (source.IsWorldArea() ? stageWorld : updateList.emplace_back()) = map;
    map->DoneInstance(source, false);
    return true;
}

bool StageMapManager::FinishRemoved(MapSource& source) {
    DropGone(removeList);
    // Searched from the back, so that of several removed maps with one name the latest is taken.
    const auto found =
        std::ranges::find(removeList.rbegin(), removeList.rend(), source.object().name, &iStageMap::mapName);
    // True for a scene that no map waits for, so that its source need not ask again.
    if (found == removeList.rend()) return true;
    if (!(*found)->CanDoneInstance()) return false;
    const Link<iStageMap> map = std::exchange(*found, nullptr);
    map->DoneInstance(source, true);
    map->managerDelete();
    DropGone(removeList);
    return true;
}

void StageMapManager::PostUpdate() {
    for (const Ref<Updater>& updater : updaterList) updater->Update();
    if (stageWorld) {
        stageWorld->PostUpdate();
        UpdateHorizonModel();
    }
    DropGone(updateList);
    for (const Link<iStageMap>& map : updateList) map->PostUpdate();
    for (const Ref<ActiveSwitcher>& switcher : activeSwitchList) {
        if (switcher->game_object) switcher->game_object->set_active(switcher->active);
        switcher->active = false;
    }
}

void StageMapManager::OnLateUpdate() {
    for (const Ref<Updater>& updater : updaterList) updater->LateUpdate();
}

// Takes the link by value because callers pass the slots themselves, as WorldAreaDelete does with
// stageWorld; a reference would turn null in the loop below.
void StageMapManager::Delete(Link<iStageMap> map) {
    if (!map) return;
    for (Link<iStageMap>* slot : {&buildingMap, &stageWorldLoad, &stageWorld}) {
        if (*slot == map) *slot = nullptr;
    }
    for (MapList* maps : {&loadList, &updateList, &removeList}) std::erase(*maps, map);
    // The scene is still being built, so the map is kept until FinishRemoved or WatchScenes
    // disposes of it.
    if (map->state() == StageMapLoadState::StartInstance) {
        removeList.push_back(map);
    } else {
        map->managerDelete();
    }
}

void StageMapManager::DeleteAll() {
    // The braces copy the lists, which matters because Delete erases from the originals during the
    // walk.
    for (const MapList& maps : {loadList, updateList, MapList{buildingMap}}) {
        for (const Link<iStageMap>& map : maps) Delete(map);
    }
    WorldAreaDelete();
}

void StageMapManager::WorldAreaDelete() {
    Delete(stageWorld);
    Delete(stageWorldLoad);
    DeleteHorizonModel();
}

bool StageMapManager::IsActive() const {
    return std::ranges::any_of(updateList, [](const Link<iStageMap>& map) { return map && map->object().active(); });
}

void StageMapManager::SetTreeForceLOD(int level) {
    DropGone(updateList);
    for (const Link<iStageMap>& map : updateList) map->SetTreeForceLOD(level);
}

engine::Routine StageMapManager::LoadHorizonModel() {
    if (horizonObject) co_return;
    AssetAccessor::Dispose(horizonAssetAccessor);
    // Keeps a reference of its own across the waits, as DeleteHorizonModel may dispose of the
    // member meanwhile.
    const Ref<AssetAccessor> bundle = horizonAssetAccessor = App::assetManager().LoadDataAsync(kHorizonBundle);
    if (!bundle) co_return;
    while (!bundle->isDone()) co_yield engine::nextFrame;
    if (const auto model = bundle->getMainObject()) horizonObject = model->Instantiate(mapRoot);
}

void StageMapManager::DrawHorizonModel(CScene& /*scene*/, Vec3 position) {
    if (horizonObject) horizonObject->set_localPosition(position);
    bHorizonDraw = true;
}

// Runs only while there is a built world area. A frame without DrawHorizonModel then hides the
// model, as the mark is cleared here.
void StageMapManager::UpdateHorizonModel() {
    if (horizonObject) horizonObject->set_active(bHorizonDraw);
    bHorizonDraw = false;
}

void StageMapManager::DeleteHorizonModel() {
    if (horizonObject) std::exchange(horizonObject, nullptr)->Destroy();
    AssetAccessor::Dispose(horizonAssetAccessor);
}

void StageMapManager::AddActiveSwitcher(Ref<ActiveSwitcher> switcher) {
    if (switcher) activeSwitchList.push_back(std::move(switcher));
}

void StageMapManager::RemoveActiveSwitcher(const Ref<ActiveSwitcher>& switcher) {
    std::erase(activeSwitchList, switcher);
}

void StageMapManager::AddUpdater(Ref<Updater> updater) {
    Debug::AssertMsg(updater != nullptr, "updater is null");
    // A duplicate is kept and would be updated twice a frame; RemoveUpdater takes out both.
    if (updater) updaterList.push_back(std::move(updater));
}

void StageMapManager::RemoveUpdater(const Ref<Updater>& updater) { std::erase(updaterList, updater); }

}  // namespace kx
