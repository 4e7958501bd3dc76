/*
 * Keeps the loaders in a table by file name and feeds the queued ones to a fixed set of
 * downloaders. A request finds or creates the loader, queues it when new, and wraps it in an
 * accessor. Update then hands over finished bundles, removes loaders whose stocked releases used
 * up their references, and starts queued ones. Removal by group, by reset or by last release ends
 * in the same RemoveAsset, which clears the table, the downloader and the queue before it destroys
 * the loader.
 */
#include "app/asset/asset_manager.hpp"

#include "app/asset/path_manager.hpp"
#include "app/resource_unloader.hpp"
#include "port/debug_defs.hpp"
#include "port/file.hpp"

namespace kx {
namespace {

std::string KeyOf(std::string_view path) { return engine::ToLowerAscii(file::GetFileName(path)); }

}  // namespace

AssetManager::AssetManager() : cacheEnable(!DebugDefs::STAGE_CACHE_DISABLE) {}

Ref<AssetAccessor> AssetManager::LoadDataAsync(std::string_view path, bool refCntIgnore) {
    return IsAssetExist(path) ? Request(file::GetDevAssetPath(path), AssetLoader::None, refCntIgnore) : nullptr;
}

Ref<AssetAccessor> AssetManager::LoadSceneAsync(std::string_view path, bool refCntIgnore) {
    return Request(file::GetDevAssetPath(path), AssetLoader::Scene, refCntIgnore);
}

bool AssetManager::IsAssetExist(std::string_view path) const {
    // An empty name, from a table or a caller that has no bundle to give, would resolve to the data folder itself.
    return !path.empty() && PathManager::IsExistAsset(file::GetDevAssetPath(path));
}

Ref<AssetAccessor> AssetManager::Request(const std::string& fullPath, int flags, bool refCntIgnore) {
    Ref<AssetLoader> loader = GetAsset(fullPath);
    // A loader already in the table is shared as it stands: nothing is queued again, and the flags
    // of a later request have no effect.
    if (!loader) {
        loader = NewAsset(fullPath, flags);
        loadRequests.push_back(loader);
        isLoading = true;
    }
    return MakeRef<AssetAccessor>(loader, refCntIgnore);
}

Ref<AssetLoader> AssetManager::GetAsset(std::string_view path) const {
    const auto found = assetList.find(KeyOf(path));
    return found == assetList.end() ? nullptr : found->second;
}

Ref<AssetLoader> AssetManager::NewAsset(const std::string& fullPath, int flags) {
    const Group group = GetRelativeBaseDirName(fullPath) == "event" ? Group::Event : currentGroup;
    return assetList[KeyOf(fullPath)] = MakeRef<AssetLoader>(fullPath, flags, group);
}

AssetDownloader* AssetManager::GetLoadingLoader(const AssetLoader& loader) {
    for (AssetDownloader& downloader : downloaders) {
        if (downloader.isSameLoader(loader)) return &downloader;
    }
    return nullptr;
}

void AssetManager::PushGroup(Group group) { groupStack.push_back(std::exchange(currentGroup, group)); }

void AssetManager::PopGroup() {
    if (groupStack.empty()) return;
    currentGroup = groupStack.back();
    groupStack.pop_back();
}

void AssetManager::RemoveAsset(AssetLoader& loader) {
    // The key comes from the loader's path, so the entry has to come out before Destroy clears
    // that path.
    const auto entry = assetList.extract(KeyOf(loader.filepath));  // keeps the loader alive to the end of this call
    if (AssetDownloader* downloader = GetLoadingLoader(loader)) downloader->Dispose();
    std::erase_if(loadRequests, [&](const Ref<AssetLoader>& queued) { return queued.get() == &loader; });
    if (entry) loader.Destroy();
}

int AssetManager::RemoveIf(const std::function<bool(AssetLoader&)>& doomed) {
    std::vector<Ref<AssetLoader>> removeLists;
    for (const auto& [key, loader] : assetList) {
        if (doomed(*loader)) removeLists.push_back(loader);
    }
    // Removal takes entries out of assetList, so the doomed loaders are gathered first and the
    // table is not changed while it is being walked.
    for (const Ref<AssetLoader>& loader : removeLists) RemoveAsset(*loader);
    return engine::Count(removeLists);
}

void AssetManager::RemoveAsset(Group gp, int refCnt) {
    const int removed = RemoveIf([&](const AssetLoader& loader) {
        return loader.group() == gp && (refCnt < 0 || loader.referenceCounter() <= refCnt);
    });
    if (removed == 0) return;
    ResourceUnloader::CallDirect();
    GarbageCollectManager::CollectDirect();
}

void AssetManager::Reset() {
    RemoveIf([](const AssetLoader&) { return true; });
}

void AssetManager::Update() {
    for (AssetDownloader& downloader : downloaders) downloader.Update();
    // Done before the queue is served, so a loader that is dropped while still queued never starts
    // a download.
    RemoveIf([](AssetLoader& loader) { return !loader.Update(); });

    isLoading = false;
    for (AssetDownloader& downloader : downloaders) {
        // With six requests and four idle downloaders, four start now and two wait; a downloader
        // freed at the top of this call can take the next at once.
        if (!downloader.isLoading() && !loadRequests.empty()) {
            downloader.Start(loadRequests.front()->filepath, loadRequests.front(), loadThreadPrio, cacheEnable);
            loadRequests.pop_front();
        }
        isLoading |= downloader.isLoading();
    }
}

std::optional<std::string> AssetManager::GetRelativeBaseDirName(std::string_view fullPath) {
    const std::string rest = engine::ReplaceAll(fullPath, PathManager::GetDataStandAlonePath(), "");
    if (rest.empty()) return std::nullopt;
    // Below the data path, "event/a/b" gives "event"; a name without a slash comes back whole,
    // since substr then runs to the end.
    return rest.substr(0, rest.find('/'));
}

}  // namespace kx
