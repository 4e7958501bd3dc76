/*
 * Forwards the data-file loader's requests to the App's analyser, asset manager and character
 * attributes, and holds no state of its own.
 */
#include "app/asset/pack_bundles.hpp"

#include "app/app.hpp"
#include "app/asset/asset_bundle_setting_analyzer.hpp"
#include "app/asset/asset_manager.hpp"
#include "chara/character_attribute.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::pack_bundles {

bool Request(std::string_view fullpath, bool preload) {
    if (!AssetBundleSettingAnalyzer::IsExistSettingFile(fullpath)) return false;
    App::assetAnalyzer().LoadAsync(fullpath, preload);
    return true;
}

void LoadSound(std::string_view dataPath) {
    const auto name = App::charaAttr().GetTable(dataPath, CharacterAttribute::TYPE::SOUND);
    // No table entry and an empty name both mean that there is no bank to load.
    if (name && !name->empty()) snd_mngr::sndLoadSound(*name);
}

bool IsLoading() { return App::assetManager().isLoading || App::assetAnalyzer().IsLoadBusy(); }

}  // namespace kx::pack_bundles
