#include "app/asset/pack_bundles.hpp"

#include "app/app.hpp"
#include "app/asset/asset_bundle_setting_analyzer.hpp"
#include "app/asset/asset_manager.hpp"

namespace kx::pack_bundles {

bool Request(std::string_view fullpath, bool preload) {
    if (!AssetBundleSettingAnalyzer::IsExistSettingFile(fullpath)) return false;
    App::assetAnalyzer().LoadAsync(fullpath, preload);
    return true;
}

bool IsLoading() { return App::assetManager().isLoading || App::assetAnalyzer().IsLoadBusy(); }

}  // namespace kx::pack_bundles
