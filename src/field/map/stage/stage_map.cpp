/*
 * Takes a stage map from the request for its bundle, through drawing, to its deletion. A request
 * resets the state, starts the load and leaves its progress to FollowBundle. Draw marks the map as
 * drawn and, if no part was offered before, binds the parts to their nodes. PostUpdate then shows
 * or hides the map by that mark and clears it, so a map stays visible only while Draw is called
 * before each PostUpdate.
 */
#include "field/map/stage/stage_map.hpp"

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "engine/render/lod_group.hpp"
#include "field/map/kx_mapeffect.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "port/debug.hpp"

namespace kx {
namespace {

/// The three worlds name their blocks alike, and bundles are known by their file name alone.
constexpr std::pair<std::string_view, std::string_view> kBlockSuffixes[] = {
    {"/f01/", "_f"}, {"/wm3/", "_s"}, {"/wm4/", "_b"}};

// The first folder found in the path decides. A path with none of them gets an empty suffix.
std::string_view BlockSuffix(std::string_view path) {
    for (const auto& [folder, suffix] : kBlockSuffixes) {
        if (engine::Contains(path, folder)) return suffix;
    }
    return {};
}

}  // namespace

Link<StageMap> StageMap::CreateObject(std::string name, engine::Object* parent) {
    return engine::Object::Create(std::move(name), parent)->Add<StageMap>();
}

std::string StageMap::BundlePath(const std::string& mapName) {
    const std::string path = kx_mapinfo::GetMapPath(mapName);
    // The field's battle maps have a second look, for the dark world.
    const bool dark =
        engine::Contains(path, "b01f") && kx_fieldmap::GetFieldActiveWorldID() == FIELD_AREA::ZOZERIIA_URA;
    return path + (dark ? "x" : "") + ".stage3d";
}

void StageMap::LoadMap(const SCN_LOADMAP_INFO2& info) { Request(info, BundlePath(info.map_name)); }

void StageMap::LoadBlockMap(const SCN_LOADMAP_INFO2& info) {
    const std::string mapPath = info.file_info.path + info.map_name;
    // A path of "a/wm3/" and a map name of "m1" ask for "a/wm3/m1_s.stage3d".
    Request(info, fmt::format("{}{}.stage3d", mapPath, BlockSuffix(mapPath)));
}

void StageMap::Request(const SCN_LOADMAP_INFO2& info, const std::string& bundlePath) {
    // Must come before `accessor` is overwritten below, so that the previous bundle is released
    // first.
    Reset();
    m_mapName = info.map_name;
    m_mapType = info.stageMapType;
    // No slot until Init gives the map one.
    mapID = -1;
    accessor = App::assetManager().LoadSceneAsync(bundlePath);
    m_state = StageMapLoadState::Loading;
}

void StageMap::Reset() {
    ReleaseBundle();
    m_state = StageMapLoadState::None;
}

// Both managerDelete and OnDestroy come here, so it has to bear being run twice. The parts and
// plants refer to nodes of the loaded scene and are dropped before the bundle.
void StageMap::Release() {
    partsList.reset();
    treeList.clear();
    grassList.clear();
    ReleaseBundle();
    m_state = StageMapLoadState::Destroy;
}

void StageMap::managerDelete() {
    // Deleting a map while its instance is being started is a caller's error.
    Debug::AssertMsg(m_state != StageMapLoadState::StartInstance, "missing delete map.");
    Release();
    object().Destroy();
}

void StageMap::AddAndAttachParts(CMapParts& parts) {
    // The list is made even if the node turns out to be missing. Otherwise Draw would take it that
    // no part had been offered and go through them all.
    if (!partsList) partsList.emplace();
    const auto node = StageMapObject::FindChild(object(), parts.name);
    if (!node) return DebugDefs::MapLog("no node for the part ", parts.name);
    partsList->emplace_back(*node, parts);
    AddPlacePiece(parts, *node);
}

void StageMap::CreateAndAttachParts(std::span<const Ref<CMapParts>> parts) {
    partsList.emplace();
    for (const Ref<CMapParts>& each : parts) AddAndAttachParts(*each);
}

void StageMap::AddPlacePiece(CMapParts& parts, engine::Object& partsNode) {
    CFuncPointMngr& points = parts.FuncPointMngr;
    // GetStart2, Get2 and GetEnd2 form one walk over the place points, so a new way out of the
    // loop must still reach GetEnd2.
    points.GetStart2(FP_TYPE::EXTEND, CFpPlace::kClassId);
    while (const auto place = points.Get2().As<CFpPlace>()) {
        const auto node = StageMapObject::FindChild(partsNode, place->name);
        const auto type = kx_mapeffect::CheckPlaceType(place->place);
        if (node && type == kx_mapeffect::kGrass) grassList.emplace_back(*node);
        if (node && type == kx_mapeffect::kTree) AddTreeList(*node);
    }
    points.GetEnd2();
}

void StageMap::AddTreeList(engine::Object& tree) {
    // One tree can be offered both by a place point and by RegistPlaceTree. It is recognised by
    // its own name and its parent's, not by identity, so two trees alike in both count as one. A
    // tree without a parent is never recognised and is added each time.
    const bool known = std::ranges::any_of(treeList, [&](const StageMapTreePiece& piece) {
        return piece.node && piece.node->name == tree.name && piece.nodeParent && tree.parent() &&
               piece.nodeParent->name == tree.parent()->name;
    });
    if (!known) treeList.emplace_back(tree);
}

void StageMap::RegistPlaceTree() {
    for (const auto& node : object().Tree()) {
        if (node->name == "tree_0-a" && node->parent()) AddTreeList(*node->parent());
    }
}

void StageMap::SetTreeForceLOD(int level) {
    for (const StageMapTreePiece& tree : treeList) {
        // Trees whose node has gone, or which have no LOD group, are passed over.
        if (const auto group = tree.node ? tree.node->Get<engine::LodGroup>() : nullptr) group->ForceLevel(level);
    }
}

void StageMap::Draw(std::span<const Ref<CMapParts>> parts) {
    isDrawMap = true;
    if (!partsList) CreateAndAttachParts(parts);
    for (auto* plants : {&treeList, &grassList}) {
        for (StageMapPieceBase& plant : *plants) {
            plant.SetLightColor();
            plant.Draw();
        }
    }
}

void StageMap::PostUpdate() {
    SetActive(isDrawMap);
    // The mark lasts for one frame. Draw makes sure of `partsList` in the same call that sets the
    // mark, and the dereference below relies on that.
    if (!std::exchange(isDrawMap, false)) return;
    for (StageMapParts& parts : *partsList) parts.PostUpdate();
    for (auto* plants : {&treeList, &grassList}) {
        for (StageMapPieceBase& plant : *plants) plant.DrawUpdate();
    }
}

}  // namespace kx
