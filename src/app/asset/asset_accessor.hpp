#pragma once

#include "app/asset/asset_loader.hpp"

namespace engine {
class AnimationClip;
class AudioClip;
class Texture;
}  // namespace engine

namespace kx {

/// A handle on a bundle. It releases its reference only through Dispose, never by going away, and it outlives its
/// loader: after either, it is not loaded and finds nothing.
///
///     Ref<AssetAccessor> tree = App::assetManager().GetAssetAccessor("map/tree.stage3d");
///     while (!tree->isDone()) co_yield engine::nextFrame;
///     if (tree->isLoaded()) tree->getMainObject()->Instantiate();
class AssetAccessor {
public:
    /// With `refCntIgnore` it adds no reference, and so must not be disposed.
    AssetAccessor(Ref<AssetLoader> shared, bool refCntIgnore);
    AssetAccessor(const AssetAccessor&) = delete;

    bool isLoaded() const { return loader && loader->isLoaded(); }
    /// What to wait on: true also when the bundle is missing or broken, which the engine has then reported.
    bool isDone() const { return !loader || loader->isDone(); }

    /// The main object, when that is a stored object or a model.
    Link<engine::Object> getMainObject() const { return loader ? loader->getMainObject() : nullptr; }
    /// The main object as an asset of any class.
    template <class T = engine::Asset>
    Ref<T> getMainAsset() const {
        return loader ? loader->getMainAsset().As<T>() : nullptr;
    }

    /// Null when the bundle has no object of that name and class.
    template <class T = engine::Asset>
    Ref<T> getSubObject(std::string_view name) const {
        return loader ? loader->getSubObject<T>(name) : nullptr;
    }
    template <class T = engine::Asset>
    std::vector<Ref<T>> getSubObjects() const {
        return loader ? loader->getSubObjects<T>() : std::vector<Ref<T>>();
    }

    // Templates only so that a caller includes just the asset class that it asks for.
    template <class T = engine::AudioClip>
    Ref<T> getAudioClip(std::string_view name) const {
        return getSubObject<T>(name);
    }
    template <class T = engine::Texture>
    Ref<T> getTexture2D(std::string_view name) const {
        return getSubObject<T>(name);
    }
    template <class T = engine::AnimationClip>
    std::vector<Ref<T>> getAnimationClips() const {
        return getSubObjects<T>();
    }
    Ref<engine::TextAsset> getTextAsset(std::string_view name) const { return getSubObject<engine::TextAsset>(name); }

    void SetDeleteLock(bool lock);
    /// A second call does nothing.
    void Dispose();
    /// Disposes what the variable holds, if anything, and clears it.
    static void Dispose(Ref<AssetAccessor>& accessor);
    /// A further, counted reference.
    Ref<AssetAccessor> CopyAccessor() const { return MakeRef<AssetAccessor>(loader, false); }

    bool EqualAsset(const AssetAccessor& other) const {
        return other.loader && IsCorrectFilePath(other.loader->filepath);
    }
    /// Against the full path.
    bool IsCorrectFilePath(std::string_view path) const { return loader && loader->filepath == path; }

    void UnloadSceneOnly();
    /// A scene bundle stays until it is released, so that its scene can be loaded again.
    void UnloadScene() {}

private:
    Ref<AssetLoader> loader;
};

}  // namespace kx
