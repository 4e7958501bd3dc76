/*
 * Counts the accessors that share one bundle and has AssetManager remove the loader when the count
 * runs out, or stocks releases while it is locked.
 */
#include "app/asset/asset_loader.hpp"

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"

namespace kx {

void AssetLoader::BorrowAccessor() {
    if (counter <= 0) return;
    AssetManager& manager = App::assetManager();
    if (manager.forceDeleteCounter >= 1) {
        manager.RemoveAsset(*this);
        counter = 0;
    } else if (locking) {
        ++stockCounter;
    } else if (--counter <= 0) {
        manager.RemoveAsset(*this);
    }
}

bool AssetLoader::Update() {
    if (locking || stockCounter < 1) return true;
    // With 3 references and 2 stocked releases the counter falls to 1 and the loader stays; with 2
    // and 2 it falls to 0, and AssetManager::Update removes it.
    counter -= std::exchange(stockCounter, 0);
    return counter >= 1;
}

void AssetLoader::Done(Ref<engine::Bundle> bundle) {
    if (bundle) asset = std::move(bundle);
    done = true;
}

void AssetLoader::Unload(bool sceneOnly) {
    if (!asset || (sceneOnly && !IsFlag(Scene))) return;
    asset->Unload(false);
    asset = nullptr;
}

void AssetLoader::Destroy() {
    // The templates take with them the textures that their cameras render into.
    if (asset) asset->Unload(true);
    asset = nullptr;
    counter = 0;
    filepath.clear();
    done = true;
}

}  // namespace kx
