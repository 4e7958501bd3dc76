#pragma once

#include <map>

#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

class AssetAccessor;

/// Loads stored UI objects for UxResource, which does the counting.
class UxResourceManagerBase : public engine::Component {
public:
    /// Starts a load that takes frames.
    virtual void RequestLoad(const std::string& path) = 0;
    /// Loads at once.
    virtual void Load(const std::string& path) = 0;
    virtual void Unload(const std::string& path) = 0;
    virtual bool IsLoaded(const std::string& path) const = 0;
    /// The load is over, and the path will never be loaded.
    virtual bool IsFailed(const std::string& path) const = 0;
    virtual Link<engine::Object> GetPrefabResource(const std::string& path) = 0;
};

/// From bundles, through the asset manager. It has only RequestLoad.
class UxResourceManager : public UxResourceManagerBase {
public:
    struct Resource {
        std::string resourceFilename;
        Ref<AssetAccessor> asset;
        Link<engine::Object> body;
    };

    void RequestLoad(const std::string& path) override;
    void Load(const std::string& path) override;
    void Unload(const std::string& path) override;
    bool IsLoaded(const std::string& path) const override;
    bool IsFailed(const std::string& path) const override;
    Link<engine::Object> GetPrefabResource(const std::string& path) override;

    /// Null for a path that it does not hold.
    const Resource* GetGUIPrefab(const std::string& path);
    bool IsExist(const std::string& path) const { return resourceDic.contains(path); }

private:
    std::map<std::string, Resource> resourceDic;
};

/// From the engine's own resources. It has only Load, and a path that failed counts as loaded, with no object.
class UxResourceManagerForResource : public UxResourceManagerBase {
public:
    struct Resource {
        std::string resourceFilename;
        Link<engine::Object> body;
    };

    void RequestLoad(const std::string& path) override;
    void Load(const std::string& path) override;
    void Unload(const std::string& path) override;
    bool IsLoaded(const std::string& path) const override { return IsExist(path); }
    bool IsFailed(const std::string&) const override { return false; }
    Link<engine::Object> GetPrefabResource(const std::string& path) override;

    const Resource* GetGUIPrefab(const std::string& path) const;
    bool IsExist(const std::string& path) const { return resourceDic.contains(path); }

private:
    std::map<std::string, Resource> resourceDic;
};

}  // namespace kx
