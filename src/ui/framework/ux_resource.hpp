#pragma once

#include <map>

#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

class UxResourceManagerBase;

/// The one place through which the screens load and release their stored objects, counted by path. Paths are compared
/// exactly, so pass them through ReplacePath first.
class UxResource : public engine::Component {
public:
    enum class LoadType { Resource, AssetBundle };

    struct Info {
        LoadType loadType = LoadType::AssetBundle;
        int refCount = 1;
    };

    static constexpr std::string_view ROOT_DIR = "Ux/";
    static inline Link<UxResource> Instance;

    static void Describe(engine::Class<UxResource>& c);

    /// The path with ROOT_DIR in front, unless it is there already.
    static std::string ReplacePath(std::string_view path);

    /// One more use. A path keeps the load type of its first.
    void Load(LoadType loadType, std::string_view path);
    void Load(std::string_view path) { LoadAsync(path); }
    void LoadByResource(std::string_view path) { Load(LoadType::Resource, path); }
    void LoadAsync(std::string_view path) { Load(LoadType::AssetBundle, path); }

    /// Gives one use back; the last one unloads. Nothing for a path that is not in use.
    void Unload(std::string_view path);
    void UnloadAll();

    /// In use, whether or not it has arrived.
    bool IsExistFile(std::string_view path) const { return _infoDic.contains(path); }
    bool IsLoaded(std::string_view path) const;
    /// Its bundle is missing or broken, which was reported with the path: IsLoaded will never be true.
    bool IsFailed(std::string_view path) const;
    /// The first path in use that has failed, if any.
    std::optional<std::string> FirstFailed() const;
    /// The template; null until it is loaded.
    Link<engine::Object> GetPrefabResource(std::string_view path) const;

    Link<UxResourceManagerBase> GetManager(LoadType loadType) const;

private:
    void OnCreate() override;

    void AddLoadInfo(std::string_view path, LoadType loadType) { _infoDic[std::string(path)] = {loadType}; }
    UxResourceManagerBase* ManagerOf(std::string_view path) const;

    Link<UxResourceManagerBase> _manager, _managerForResource;
    std::map<std::string, Info, std::less<>> _infoDic;
};

}  // namespace kx
