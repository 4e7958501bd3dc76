/*
 * Holds the stored UI objects behind UxResource in two ways: one manager requests bundles and is
 * asked until they arrive, the other takes the engine's resources at once. Both keep a map from
 * path to entry and ignore a load of a path they already hold, so one Unload removes it however
 * often it was loaded. A load that fails leaves an entry as well, which stays until the path is
 * unloaded.
 */
#include "ui/framework/ux_resource_manager.hpp"

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "engine/asset/bundle.hpp"
#include "port/debug.hpp"

namespace kx {

void UxResourceManager::RequestLoad(const std::string& path) {
    if (IsExist(path)) return;
    const auto asset = App::assetManager().LoadDataAsync(path + ".stage3d", false);
    // Stored even when the asset is null: IsFailed reads the null as a failure, while a path
    // without an entry counts as not failed.
    resourceDic[path] = {path, asset, nullptr};
    if (!asset) engine::ReportError(path, "the bundle is missing");
    Debug::AssertMsg(bool(asset), "LoadError {0}", path);
    UIDebug::Log("UILoad: {0}", path);
}

void UxResourceManager::Load(const std::string& path) { Debug::AssertMsg(false, "bundles load by request: {0}", path); }

void UxResourceManager::Unload(const std::string& path) {
    auto removed = resourceDic.extract(path);
    Debug::AssertMsg(bool(removed), "Unload Error: {0}", path);
    if (removed) AssetAccessor::Dispose(removed.mapped().asset);
}

bool UxResourceManager::IsLoaded(const std::string& path) const {
    const auto found = resourceDic.find(path);
    return found != resourceDic.end() && found->second.asset && found->second.asset->isLoaded();
}

bool UxResourceManager::IsFailed(const std::string& path) const {
    const auto found = resourceDic.find(path);
    if (found == resourceDic.end()) return false;
    const auto& asset = found->second.asset;
    // A bundle fails either at the request, with no asset, or at the end of its load. One still on
    // its way is neither loaded nor failed.
    return !asset || (asset->isDone() && !asset->isLoaded());
}

const UxResourceManager::Resource* UxResourceManager::GetGUIPrefab(const std::string& path) {
    const auto found = resourceDic.find(path);
    if (found == resourceDic.end()) return nullptr;
    Resource& resource = found->second;
    // Looked up again on each call, so a call that came too early leaves null only until the next
    // one after the bundle has arrived.
    resource.body = IsLoaded(path) ? resource.asset->getMainObject() : nullptr;
    Debug::AssertMsg(resource.body != nullptr, "GetGUIPrefab error {0}", path);
    // Points into the map, so it holds only until the path is unloaded.
    return &resource;
}

Link<engine::Object> UxResourceManager::GetPrefabResource(const std::string& path) {
    const Resource* resource = GetGUIPrefab(path);
    Debug::AssertMsg(resource != nullptr, "not loaded: {0}", path);
    return resource ? resource->body : nullptr;
}

void UxResourceManagerForResource::RequestLoad(const std::string& path) {
    Debug::AssertMsg(false, "resources load at once: {0}", path);
}

void UxResourceManagerForResource::Load(const std::string& path) {
    if (IsExist(path)) return;
    const auto stored = engine::LoadResource<engine::StoredObject>(path);  // reports a failure
    resourceDic[path] = {path, stored ? stored->root() : nullptr};
    UIDebug::Log("UILoad: {0}", path);
}

void UxResourceManagerForResource::Unload(const std::string& path) {
    // The erase inside the argument is the unload itself, and its count of 1 or 0 picks the
    // message.
    UIDebug::Log(resourceDic.erase(path) ? "UIUnload: {0}" : "Unload Error: {0}", path);
}

const UxResourceManagerForResource::Resource* UxResourceManagerForResource::GetGUIPrefab(
    const std::string& path) const {
    const auto found = resourceDic.find(path);
    return found == resourceDic.end() ? nullptr : &found->second;
}

Link<engine::Object> UxResourceManagerForResource::GetPrefabResource(const std::string& path) {
    const Resource* resource = GetGUIPrefab(path);
    return resource ? resource->body : nullptr;
}

}  // namespace kx
