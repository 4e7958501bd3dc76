#pragma once

#include <optional>

#include "app/asset/asset_accessor.hpp"

namespace kx {

/// One setting list (docs/formats/setting-lists.md) and the bundles that were requested for it.
class AssetBundleAnalysisObject {
public:
    static constexpr std::string_view SIGNATURE_CODE = "<Touch Setting File>";
    enum LINE { Signature = 0, Attribute = 1, BodyStart = 2 };

    explicit AssetBundleAnalysisObject(std::string settingPath) : mSettingPath(std::move(settingPath)) {}

    /// Reads, parses and requests. False when the list is missing, has no signature or names no bundle.
    bool LoadAsync(bool preload);
    bool ReadSettingFileSync(std::string_view path);
    bool Execute();
    /// Puts the delete lock on each bundle.
    bool AssetLoadAsyncAll(bool refCntIgnore);

    /// A bundle that has failed keeps nobody waiting.
    bool IsAssetLoadBusy() const;
    bool IsLoadBusy() const { return IsAssetLoadBusy(); }
    bool IsSamePath(std::string_view path) const { return path == mSettingPath; }
    void ReleaseDeleteLock();

private:
    std::string mSettingPath;
    std::optional<std::string> mBody;
    std::vector<std::string> mStage3dPathList;
    std::vector<Ref<AssetAccessor>> mAssetList;
};

/// Starts loading the bundles that go with a data pack, and keeps them from being destroyed until every list is in.
/// `App::assetAnalyzer()` is the one. All paths are full paths.
class AssetBundleSettingAnalyzer {
public:
    static constexpr std::string_view SETTING_FILE_EXT = ".setting";

    static bool IsExistSettingFile(std::string_view packPath);
    /// Whether a pack of this folder and extension can have a list.
    static bool IsCorrectPackData(std::string_view packPath);
    /// The first folder below the data folder.
    static std::optional<std::string> GetRelativeBaseDirName(std::string_view path);

    /// With `preload` the bundles get no counted reference. A list that is still held is not read again.
    bool LoadAsync(std::string_view packPath, bool preload);
    bool IsExistInSetList(std::string_view settingPath) const;
    bool IsLoadBusy() const;

    /// Lets go of all lists together, once none is busy.
    void Update();
    /// False for a busy list; otherwise lifts its lock.
    static bool ObjectListDeleter(AssetBundleAnalysisObject& list);
    /// Forgets the lists and leaves their locks on.
    void Dispose() { mObjectList.clear(); }

private:
    std::vector<AssetBundleAnalysisObject> mObjectList;
};

}  // namespace kx
