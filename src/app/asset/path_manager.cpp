/*
 * Builds the paths and prefixes under which the game's data is reached, either in the package or,
 * when the debug address is set, over HTTP.
 */
#include "app/asset/path_manager.hpp"

#include "engine/host/files.hpp"
#include "port/debug_defs.hpp"

namespace kx::PathManager {
namespace {

constexpr std::string_view kAbsentBundles[] = {
    "blur",
    "chara/dead.stage3d",
    "chara/battle_ika_oti.stage3d",
    "effect/renkin_bowan.stage3d",
    "effect/renkin_kotokoto.stage3d",
    "effect/maho_ageru_bl.stage3d",
};

}  // namespace

std::string GetPrefixPath() { return "jar:file://"; }
bool IsAssetHttpDownload() { return !DebugDefs::ASSET_ADDRESS.get().empty(); }
// Follows the same switch as GetDataStandAlonePath, since AssetDownloader puts this prefix
// straight in front of a bundle's full path.
std::string GetAssetPrefixPath() { return IsAssetHttpDownload() ? "http://" : GetPrefixPath(); }

std::string GetDataCommonPath() { return engine::files::DataPath() + "!/assets/Data/"; }
std::string GetDataConsolePath() { return GetDataCommonPath(); }

std::string GetDataStandAlonePath() {
    return IsAssetHttpDownload() ? std::string(DebugDefs::ASSET_ADDRESS.get()) + "/" : GetDataCommonPath();
}

std::string GetStreamingAssetsPath() { return engine::files::DataPath() + "!/assets/"; }

bool IsExist(std::string_view path) { return engine::files::Exists(path); }
bool IsExistAsset(std::string_view path) { return debugIsExistsAssetBundle(path); }

bool debugIsExistsAssetBundle(std::string_view path) {
    // An entry matches anywhere in the path, so "blur" also rules out a bundle whose longer name
    // contains it.
    return std::none_of(std::begin(kAbsentBundles), std::end(kAbsentBundles),
                        [&](std::string_view absent) { return engine::Contains(path, absent); });
}

}  // namespace kx::PathManager
