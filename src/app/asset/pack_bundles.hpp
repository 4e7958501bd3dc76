#pragma once

#include <string_view>

/// What the data-file loader asks of the application's asset manager, setting-list analyser and character attributes.
namespace kx::pack_bundles {

/// When the pack has a setting list (`AssetBundleSettingAnalyzer::IsExistSettingFile`), hands it to the analyser's
/// `LoadAsync` and returns true.
bool Request(std::string_view fullpath, bool preload);
/// Loads the sound bank, if any, that the character attribute table names for a path relative to the data folder.
void LoadSound(std::string_view dataPath);
/// The asset manager is loading, or the analyser is busy.
bool IsLoading();

}  // namespace kx::pack_bundles
