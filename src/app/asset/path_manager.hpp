#pragma once

#include <array>
#include <string>
#include <string_view>

/// Where the game's data lives: a full path is `GetDataCommonPath()` followed by a data-relative path.
namespace kx::PathManager {

std::string GetPrefixPath();
/// Bundles come from the debug asset address rather than from the package.
bool IsAssetHttpDownload();
std::string GetAssetPrefixPath();
std::string GetDataCommonPath();
inline std::string GetDataConsolePath() { return GetDataCommonPath(); }
/// The folder of the asset bundles.
std::string GetDataStandAlonePath();
std::string GetStreamingAssetsPath();
/// What splits a full path into the package's part and the data-relative part.
constexpr std::array<std::string_view, 1> GetRelativePathSeparator() { return {"assets/Data/"}; }

bool IsExist(std::string_view fullpath);
/// False for the few bundles that are known never to be shipped; the package is not looked at.
bool debugIsExistsAssetBundle(std::string_view path);
inline bool IsExistAsset(std::string_view path) { return debugIsExistsAssetBundle(path); }

}  // namespace kx::PathManager
