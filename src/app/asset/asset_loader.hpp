#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/asset/bundle.hpp"
#include "port/types.hpp"

namespace kx {

/// The phases of play whose bundles can be dropped together. Also `AssetManager::Group`.
enum class AssetGroup {
    Default = 0,
    Battle = 1,
    BattleIni = 2,
    MapJump = 3,
    Villager = 4,
    FieldMap = 5,
    /// Every bundle under "event/", whatever group is current.
    Event = 6,
    StartCache = 7,
    System = 8,
    Max = 9,
};

/// One bundle, shared by all of its accessors: queued, downloading, then loaded or failed, and at last destroyed.
/// Look-ups give null while it holds no bundle.
class AssetLoader {
public:
    enum Flag { None = 0, Scene = 1 };

    AssetLoader(std::string path, int flags, AssetGroup group)
        : filepath(std::move(path)), groupId(group), flag(flags) {}

    /// The full path; empty once destroyed.
    std::string filepath;

    int referenceCounter() const { return counter; }
    AssetGroup group() const { return groupId; }
    bool IsFlag(int mask) const { return (flag & mask) == mask; }

    bool isLoaded() const { return asset != nullptr; }
    /// Nothing more will come: it has loaded, failed or been destroyed.
    bool isDone() const { return done; }

    Ref<engine::Asset> getMainAsset() const { return asset ? asset->mainAsset() : nullptr; }
    Link<engine::Object> getMainObject() const { return asset ? asset->mainObject() : nullptr; }
    template <class T>
    Ref<T> getSubObject(std::string_view name) const {
        return asset ? asset->Find<T>(name) : nullptr;
    }
    template <class T>
    std::vector<Ref<T>> getSubObjects() const {
        return asset ? asset->All<T>() : std::vector<Ref<T>>();
    }

    void RentAccessor() { ++counter; }
    /// Releases one reference; the last one takes the loader out of the manager.
    void BorrowAccessor();
    /// While locked, releases are stocked.
    void SetDeleteLock(bool lock) { locking = lock; }
    /// Applies the stocked releases, unless locked. False when they were the last references.
    bool Update();

    /// The download's result, null after a failure.
    void Done(Ref<engine::Bundle> bundle);
    /// Lets go of the bundle, but not of what was taken from it. With `sceneOnly`, only of a scene bundle.
    void Unload(bool sceneOnly);
    /// Unloads the bundle together with its templates.
    void Destroy();

private:
    int counter = 0;
    AssetGroup groupId;
    Ref<engine::Bundle> asset;
    int flag;
    bool locking = false;
    int stockCounter = 0;
    bool done = false;
};

}  // namespace kx
