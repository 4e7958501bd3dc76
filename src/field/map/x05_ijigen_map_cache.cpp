/*
 * Loads the corridor's pieces one after another into spare map slots and remembers which slot each
 * name got. The shared resource file is waited for first, then each Build picks a slot, loads its
 * map over several frames and leaves it hidden. Callers look a slot up by name and switch it with
 * Show, and Uninitialize gives the slots back.
 */
#include "field/map/x05_ijigen_map_cache.hpp"

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/scene/kx_scene.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "field/map/world/mapbg_ext.hpp"
#include "field/map/x05map.hpp"

namespace kx {
namespace {

constexpr const char* s_map_name_table[] = {"x05i02", "x05i03", "x05i04", "x05i05", "x05i06", "x05i07", "x05i08"};

// The main and sub map slots are passed over even when empty, as map jumps use them.
int FreeSlot(const kxCScene& scene) {
    for (int slot = 0; slot < CScene::MapNum; ++slot) {
        if (slot != kx_mapjump::MAIN_MAP_ID_VAL() && slot != kx_mapjump::SUB_MAP_ID_VAL() && !scene.GetMap(slot))
            return slot;
    }
    return -1;
}

}  // namespace

engine::Routine x05_ijigen_map_cache::Initialize(Link<kxCScene> scene) {
    resourceAccessor = App::assetManager().LoadDataAsync("map/x05/x05kairou_res.stage3d");
    while (resourceAccessor && !resourceAccessor->isDone()) co_yield engine::nextFrame;
    for (const char* name : s_map_name_table) co_yield Build(scene, name);
}

engine::Routine x05_ijigen_map_cache::Build(Link<kxCScene> scene, std::string name) {
    const int slot = FreeSlot(*scene);
    if (slot < 0) co_return engine::ReportError("map " + name, "the scene has no free slot");
    const auto info = MakeRef<SCN_LOADMAP_INFO2>();
    mapbg_ext::GetFieldBlockLoadMapInfo(*info, std::string(x05map::X05_FILEPATH), name);
    info->read_buf = BytePtr::New(kx_mapjump::kReadBufferSize);
    info->stageMapType = StageMapType::Main;
    // A positive result means that loading goes on, so it is polled once a frame. Zero and
    // negative results both end the loop, and the map itself then tells whether it was built.
    for (int result = scene->LoadMap(slot, info, false); result > 0; result = scene->LoadMapFromMemory(slot, *info)) {
        co_yield engine::nextFrame;
    }

    const auto map = scene->GetMap(slot);
    if (!map || !map->IsBuilt()) {
        scene->DeleteMap(slot);
        co_return;
    }
    kx_mapjump::ConvertKX3MapData(*map, kx_mapinfo::X05_KAIROU_NO);
    kx_mapjump::AnalyzeKX3MapInfo(*scene, *map);
    Show(*scene, slot, false);
    // The name is entered only after a full build, so a piece that failed is looked up as -1.
    m_table[name] = slot;
}

void x05_ijigen_map_cache::Uninitialize(kxCScene& scene) {
    // The exchange empties the table before the slots are deleted, so a second call deletes no
    // slot that another map may have taken since.
    for (const auto& [name, slot] : std::exchange(m_table, {})) scene.DeleteMap(slot);
    AssetAccessor::Dispose(resourceAccessor);
}

int x05_ijigen_map_cache::operator[](std::string_view name) const {
    const auto found = m_table.find(name);
    return found != m_table.end() ? found->second : -1;
}

void x05_ijigen_map_cache::Show(kxCScene& scene, int slot, bool on) {
    const auto map = scene.GetMap(slot);
    if (!map) return;
    map->SetEnable(on);
    on ? scene.SetActive(SCNID::MAP, slot) : scene.ResetActive(SCNID::MAP, slot);
}

}  // namespace kx
