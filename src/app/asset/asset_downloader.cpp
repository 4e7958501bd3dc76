/*
 * Carries one bundle request from Start, through polling in Update, to the loader's Done; a set
 * loader marks it busy, and Dispose clears request and loader together.
 */
#include "app/asset/asset_downloader.hpp"

#include "app/asset/path_manager.hpp"

namespace kx {

void AssetDownloader::Start(const std::string& fullPath, Ref<AssetLoader> served, ThreadPriority, bool) {
    www.emplace(PathManager::GetAssetPrefixPath() + fullPath);
    loader = std::move(served);
}

void AssetDownloader::Update() {
    if (!isLoading() || !www->done()) return;
    loader->Done(www->bundle());
    Dispose();
}

void AssetDownloader::Dispose() {
    www.reset();
    loader = nullptr;
}

}  // namespace kx
