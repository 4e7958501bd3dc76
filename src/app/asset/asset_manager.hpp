#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>

#include "app/asset/asset_accessor.hpp"
#include "app/asset/asset_downloader.hpp"

namespace kx {

/// The only place that loads bundles; `App::assetManager()` is the one. A request is started by the next update and
/// served by the one after. Bundles are known by their file name alone, in any case.
class AssetManager {
public:
    using Group = AssetGroup;
    static constexpr int DL_THREAD_MAX = 4;

    AssetManager();

    /// By a data path, whose extension is replaced. Null for an empty path and for a bundle on PathManager's absent
    /// list; neither is requested nor reported.
    Ref<AssetAccessor> LoadDataAsync(std::string_view path, bool refCntIgnore = false);
    Ref<AssetAccessor> GetAssetAccessor(std::string_view path) { return LoadDataAsync(path); }
    /// Never null. Once it is loaded, `engine::scene::Load` finds its scene.
    Ref<AssetAccessor> LoadSceneAsync(std::string_view path, bool refCntIgnore = false);
    bool IsAssetExist(std::string_view path) const;

    Ref<AssetLoader> GetAsset(std::string_view path) const;
    /// Enters a loader in the table, but not in the queue.
    Ref<AssetLoader> NewAsset(const std::string& fullPath, int flags);
    /// Null when no downloader serves it.
    AssetDownloader* GetLoadingLoader(const AssetLoader& loader);

    /// New loaders join the current group. A pop without a push changes nothing.
    void PushGroup(Group group);
    void PopGroup();

    void RemoveAsset(AssetLoader& loader);
    /// Destroys the group's loaders that have at most `refCnt` references; all of them for -1.
    void RemoveAsset(Group gp, int refCnt);
    /// Destroys every loader. The settings and the group stack stay.
    void Reset();
    void Update();

    /// Nests. While it is on, any release destroys its loader.
    void SetForceDeleter(bool on) { forceDeleteCounter += on ? 1 : -1; }
    void SetLoadThreadPrio(ThreadPriority priority) { loadThreadPrio = priority; }
    void SetEnableCache(bool enable) { cacheEnable = enable; }

    /// The first folder below the data path.
    static std::optional<std::string> GetRelativeBaseDirName(std::string_view fullPath);

    bool isLoading = false;
    Group currentGroup = Group::Default;
    int forceDeleteCounter = 0;
    ThreadPriority loadThreadPrio = ThreadPriority::BelowNormal;
    bool cacheEnable;

private:
    Ref<AssetAccessor> Request(const std::string& fullPath, int flags, bool refCntIgnore);
    /// Returns how many.
    int RemoveIf(const std::function<bool(AssetLoader&)>& doomed);

    std::vector<Group> groupStack;
    std::map<std::string, Ref<AssetLoader>> assetList;
    std::deque<Ref<AssetLoader>> loadRequests;
    std::array<AssetDownloader, DL_THREAD_MAX> downloaders;
};

}  // namespace kx
