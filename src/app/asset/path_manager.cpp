#include "app/asset/path_manager.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/host/files.hpp"
#include "port/debug_defs.hpp"

namespace kx::PathManager {
namespace {

/// Matched anywhere in a path.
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

std::string GetAssetPrefixPath() { return IsAssetHttpDownload() ? "http://" : GetPrefixPath(); }

std::string GetDataCommonPath() { return GetStreamingAssetsPath() + "Data/"; }

std::string GetDataStandAlonePath() {
    return IsAssetHttpDownload() ? std::string(DebugDefs::ASSET_ADDRESS.get()) + "/" : GetDataCommonPath();
}

std::string GetStreamingAssetsPath() { return engine::files::DataPath() + "!/assets/"; }

bool IsExist(std::string_view fullpath) { return engine::files::Exists(fullpath); }

bool debugIsExistsAssetBundle(std::string_view path) {
    return std::ranges::none_of(kAbsentBundles, [&](std::string_view part) { return engine::Contains(path, part); });
}

}  // namespace kx::PathManager
