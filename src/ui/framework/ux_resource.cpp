/*
 * Counts the uses of stored objects by path and passes only the first load and the last unload on
 * to a manager. _infoDic has one entry for each path in use, with the load type that chose its
 * manager. The queries find the manager through that entry, so a path without one is neither
 * loaded nor failed and has no template.
 */
#include "ui/framework/ux_resource.hpp"

#include "port/debug.hpp"
#include "ui/framework/ux_resource_manager.hpp"

namespace kx {

void UxResource::Describe(engine::Class<UxResource>& c) {
    c.Field("_manager", &UxResource::_manager);
    c.Field("_managerForResource", &UxResource::_managerForResource);
}

void UxResource::OnCreate() {
    Debug::Assert(!Instance);
    Instance = this;
}

std::string UxResource::ReplacePath(std::string_view path) {
    return fmt::format("{}{}", path.starts_with(ROOT_DIR) ? "" : ROOT_DIR, path);
}

Link<UxResourceManagerBase> UxResource::GetManager(LoadType loadType) const {
    if (loadType == LoadType::AssetBundle) return _manager;
    return loadType == LoadType::Resource ? _managerForResource : nullptr;
}

UxResourceManagerBase* UxResource::ManagerOf(std::string_view path) const {
    const auto found = _infoDic.find(path);
    return found == _infoDic.end() ? nullptr : GetManager(found->second.loadType).get();
}

void UxResource::Load(LoadType loadType, std::string_view path) {
    // Tested before an entry is made, so that each entry has a type that GetManager knows.
    if (loadType != LoadType::AssetBundle && loadType != LoadType::Resource) {
        return Debug::AssertMsg(false, "invalid loadType: {0}", loadType);
    }
    if (const auto found = _infoDic.find(path); found != _infoDic.end()) {
        ++found->second.refCount;
        return;
    }
    AddLoadInfo(path, loadType);
    if (loadType == LoadType::AssetBundle) {
        _manager->RequestLoad(std::string(path));
    } else {
        _managerForResource->Load(std::string(path));
    }
}

void UxResource::Unload(std::string_view path) {
    const auto found = _infoDic.find(path);
    // Two loads and two unloads take the count through 1, 2, 1 and 0, and only the last step goes
    // on to the manager.
    if (found == _infoDic.end() || --found->second.refCount > 0) return;
    // The extracted node owns the key, which therefore stays valid for the manager's Unload after
    // the entry has left the map.
    const auto removed = _infoDic.extract(found);
    if (const auto manager = GetManager(removed.mapped().loadType)) manager->Unload(removed.key());
}

void UxResource::UnloadAll() {
    // Each path is unloaded once, whatever its count.
    for (const auto& [path, info] : std::exchange(_infoDic, {})) GetManager(info.loadType)->Unload(path);
}

bool UxResource::IsLoaded(std::string_view path) const {
    const UxResourceManagerBase* manager = ManagerOf(path);
    return manager && manager->IsLoaded(std::string(path));
}

bool UxResource::IsFailed(std::string_view path) const {
    const UxResourceManagerBase* manager = ManagerOf(path);
    return manager && manager->IsFailed(std::string(path));
}

std::optional<std::string> UxResource::FirstFailed() const {
    for (const auto& [path, info] : _infoDic) {
        // The map is sorted, so this finds the first by path, not the earliest to fail.
        if (IsFailed(path)) return path;
    }
    return std::nullopt;
}

Link<engine::Object> UxResource::GetPrefabResource(std::string_view path) const {
    UxResourceManagerBase* manager = ManagerOf(path);
    return manager ? manager->GetPrefabResource(std::string(path)) : nullptr;
}

}  // namespace kx
