/*
 * Decides whether a jump to a named map may go ahead, and reports the reason when it may not. One
 * routine tests the map number and the kind of map first, then the pack file, and last the stage
 * bundle, which it awaits across frames. The verdict is stored in the checker and in a flag that
 * the checkers share; the bundle stays held until the checker is destroyed.
 */
#include "field/map/map_check.hpp"

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "engine/asset/stored_object.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/stage/stage_map.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/map/x05map.hpp"
#include "port/file.hpp"
#include "port/pack_file.hpp"

namespace kx {
namespace {

std::optional<std::string> FaultOfPack(const std::string& mapName) {
    const std::string path = kx_mapinfo::GetMapPath(mapName) + ".pak";
    const FileBytePtr pack = file::LoadFile2(path);
    if (!pack) return path + " is missing";
    if (pack.filesize > kx_mapjump::kReadBufferSize) return path + " is too large";
    if (!file::GetPackFile(pack, mapName + ".map")) return path + " has no map text";
    return std::nullopt;
}

}  // namespace

MapCheck::~MapCheck() { AssetAccessor::Dispose(m_bundle); }

engine::Routine MapCheck::Run(std::string mapName, bool asInterior) {
    const int mapNo = kx_mapinfo::SearchMapNo(mapName);
    const MAPBG world = kx_fieldmap::LoadBGMapType(mapNo);
    // The corridor is made of several maps, and leaves out any that it cannot load.
    const bool singleMap = world == MAPBG::NONE && !x05map::IsX05MapLoad(mapNo);

    std::optional<std::string> fault;
    if (mapNo < 0) {
        fault = "it is not in the map table";
    } else if (asInterior && !singleMap) {
        fault = "it cannot be an interior";
    } else if (world != MAPBG::NONE) {
        // The assignment in the condition below leaves the pack's fault in `fault`, so the bundle
        // is loaded just for a single map with a good pack. A corridor map enters none of these
        // branches and passes on its number alone.
        fault = kx_fieldmap::WhyNotEnterable(world, mapName);
    } else if (singleMap && !(fault = FaultOfPack(mapName))) {
        m_bundle = App::assetManager().LoadSceneAsync(StageMap::BundlePath(mapName));
        while (!m_bundle->isDone()) co_yield engine::nextFrame;
        if (!m_bundle->getSubObject<engine::StoredScene>(mapName)) fault = "its scene cannot be loaded";
    }
    m_passed = !fault;
    s_latestFailed = !m_passed;
    if (fault) engine::ReportError("map " + mapName, "the jump is refused: " + *fault);
}

}  // namespace kx
