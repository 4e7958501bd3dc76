#pragma once

#include <array>
#include <string>
#include <string_view>

/// Where the game's data lies. A full path is `GetDataCommonPath()` followed by a data-relative path.
namespace kx::PathManager {

std::string GetPrefixPath();
/// True when the debug switches name an address to take bundles from.
bool IsAssetHttpDownload();
std::string GetAssetPrefixPath();

std::string GetDataCommonPath();
std::string GetDataConsolePath();
/// Where bundles lie.
std::string GetDataStandAlonePath();
std::string GetStreamingAssetsPath();

/// What stands between the package and the data-relative part of a full path.
constexpr std::array<std::string_view, 1> GetRelativePathSeparator() { return {"assets/Data/"}; }

bool IsExist(std::string_view path);
/// False for the bundles that the game names but is known not to have. The package is not looked at.
bool IsExistAsset(std::string_view path);
bool debugIsExistsAssetBundle(std::string_view path);

}  // namespace kx::PathManager
