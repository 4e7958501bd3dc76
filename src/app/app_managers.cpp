/*
 * Defines five App accessors, each handing out a reference to the engine::Immortal object of its
 * own type. Callers get a reference, so they have no null to test for and nothing to release.
 */
#include "app/app.hpp"
#include "app/asset/asset_bundle_setting_analyzer.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/resource_unloader.hpp"
#include "app/stage_main.hpp"
#include "chara/character_attribute.hpp"

namespace kx {

GarbageCollectManager& App::gcManager() { return engine::Immortal<GarbageCollectManager>(); }
AssetManager& App::assetManager() { return engine::Immortal<AssetManager>(); }
AssetBundleSettingAnalyzer& App::assetAnalyzer() { return engine::Immortal<AssetBundleSettingAnalyzer>(); }
StageMain& App::stageMain() { return engine::Immortal<StageMain>(); }
CharacterAttribute& App::charaAttr() { return engine::Immortal<CharacterAttribute>(); }

}  // namespace kx
