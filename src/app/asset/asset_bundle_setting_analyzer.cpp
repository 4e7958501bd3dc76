/*
 * Reads the setting list beside a data pack, requests the bundles it names and keeps them under a
 * delete lock while any list is loading. LoadAsync reads, parses and requests in turn, stops at
 * the first step that fails, and keeps only a list that got through. Update has to be called
 * regularly, as it alone lifts the locks and drops the lists.
 */
#include "app/asset/asset_bundle_setting_analyzer.hpp"

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/asset/path_manager.hpp"
#include "engine/core/text.hpp"
#include "port/file.hpp"

namespace kx {

bool AssetBundleAnalysisObject::LoadAsync(bool preload) {
    return ReadSettingFileSync(mSettingPath) && Execute() && AssetLoadAsyncAll(preload);
}

namespace {
// A setting list names a pack's bundles, a line each: the sample's longest is under 200 bytes, and the list is split
// into lines that take many times its size.
constexpr std::uint64_t kMostSettingBytes = std::uint64_t{64} << 10;
// Of a line that a report quotes.
constexpr std::size_t kMostNameBytes = 200;
}  // namespace

bool AssetBundleAnalysisObject::ReadSettingFileSync(std::string_view path) {
    const auto text = file::ReadAllText(path, kMostSettingBytes);
    if (!text || text->empty()) return false;
    // Execute compares the signature line exactly, so a carriage return left at its end would make
    // the list invalid.
    mBody = engine::ReplaceAll(*text, "\r\n", "\n");
    return true;
}

bool AssetBundleAnalysisObject::Execute() {
    if (!mBody) return false;
    const auto lines = engine::Split(*mBody, '\n');
    if (lines[Signature] != SIGNATURE_CODE) return false;
    mStage3dPathList.clear();
    // The attribute line is skipped unread, and empty lines, such as the one after a final line
    // break, name nothing. A list with only a signature passes here and fails in
    // AssetLoadAsyncAll.
    for (std::size_t i = BodyStart; i < lines.size(); ++i) {
        if (!lines[i].empty()) mStage3dPathList.emplace_back(lines[i]);
    }
    return true;
}

bool AssetBundleAnalysisObject::AssetLoadAsyncAll(bool refCntIgnore) {
    for (const std::string& path : mStage3dPathList) {
        const std::string bundle = file::conv_path(path);
        // A list that is cut short or mistyped names a bundle that is not there: the list is at fault.
        if (App::assetManager().IsAssetExist(bundle) && !PathManager::IsExist(file::GetDevAssetPath(bundle))) {
            engine::ReportError(mSettingPath,
                                fmt::format("names {}, which is missing", engine::Printable(bundle, kMostNameBytes)));
            continue;
        }
        if (auto accessor = App::assetManager().LoadDataAsync(bundle, refCntIgnore)) {
            accessor->SetDeleteLock(true);
            mAssetList.push_back(std::move(accessor));
        }
    }
    // Counts the names, not the requests: a list whose bundles are all missing still succeeds, is
    // never busy and goes at the next Update that finds no other list busy.
    return !mStage3dPathList.empty();
}

bool AssetBundleAnalysisObject::IsAssetLoadBusy() const {
    return std::any_of(mAssetList.begin(), mAssetList.end(), [](const auto& accessor) { return !accessor->isDone(); });
}

void AssetBundleAnalysisObject::ReleaseDeleteLock() {
    for (const auto& accessor : mAssetList) accessor->SetDeleteLock(false);
}

bool AssetBundleSettingAnalyzer::IsExistSettingFile(std::string_view packPath) {
    return IsCorrectPackData(packPath) && PathManager::IsExist(std::string(packPath).append(SETTING_FILE_EXT));
}

bool AssetBundleSettingAnalyzer::IsCorrectPackData(std::string_view packPath) {
    const auto folder = GetRelativeBaseDirName(packPath);
    // A path without such a folder gives nullopt, which equals none of these names.
    return (folder == "chara" || folder == "effect" || folder == "event" || folder == "item") &&
           (packPath.ends_with(".chr") || packPath.ends_with(".pac") || packPath.ends_with(".pak"));
}

// Splits the path at the separator, drops empty pieces and takes the second piece up to its first
// slash. With a separator of "/data/", "/app/data/chara/a.chr" splits into "/app" and
// "chara/a.chr", which gives "chara".
std::optional<std::string> AssetBundleSettingAnalyzer::GetRelativeBaseDirName(std::string_view path) {
    const std::string_view separator = PathManager::GetRelativePathSeparator()[0];
    std::vector<std::string_view> pieces;
    while (!path.empty()) {
        const std::size_t end = std::min(path.find(separator), path.size());
        if (end > 0) pieces.push_back(path.substr(0, end));
        // Without a further separator, `end` is the rest of the path, and the limit keeps the
        // removal within it.
        path.remove_prefix(std::min(end + separator.size(), path.size()));
    }
    if (pieces.size() < 2) return std::nullopt;
    return std::string(pieces[1].substr(0, pieces[1].find('/')));
}

bool AssetBundleSettingAnalyzer::LoadAsync(std::string_view packPath, bool preload) {
    const std::string settingPath = std::string(packPath).append(SETTING_FILE_EXT);
    // A held list counts as success, and the `preload` of its first request stands.
    if (IsExistInSetList(settingPath)) return true;
    AssetBundleAnalysisObject list(settingPath);
    // A list that fails is not kept, so a later call for the same pack reads the file again.
    if (!list.LoadAsync(preload)) return false;
    mObjectList.push_back(std::move(list));
    return true;
}

bool AssetBundleSettingAnalyzer::IsExistInSetList(std::string_view settingPath) const {
    return std::any_of(mObjectList.begin(), mObjectList.end(),
                       [&](const auto& list) { return list.IsSamePath(settingPath); });
}

bool AssetBundleSettingAnalyzer::IsLoadBusy() const {
    return std::any_of(mObjectList.begin(), mObjectList.end(), [](const auto& list) { return list.IsAssetLoadBusy(); });
}

void AssetBundleSettingAnalyzer::Update() {
    // One busy list holds back all the others, so bundles that came in early stay locked until the
    // last is done.
    if (!IsLoadBusy()) std::erase_if(mObjectList, ObjectListDeleter);
}

bool AssetBundleSettingAnalyzer::ObjectListDeleter(AssetBundleAnalysisObject& list) {
    if (list.IsAssetLoadBusy()) return false;
    list.ReleaseDeleteLock();
    return true;
}

}  // namespace kx
