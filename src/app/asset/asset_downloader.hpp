#pragma once

#include <optional>

#include "app/asset/asset_loader.hpp"

namespace kx {

enum class ThreadPriority { Low, BelowNormal, Normal, High };

/// Fetches the bundle of one loader at a time.
class AssetDownloader {
public:
    /// Bundles come straight from the package, so neither the priority nor the cache makes a difference.
    void Start(const std::string& fullPath, Ref<AssetLoader> served, ThreadPriority priority, bool cache);
    /// Hands a finished request's bundle to the loader, and becomes idle.
    void Update();
    /// Drops the request.
    void Dispose();

    bool isLoading() const { return loader != nullptr; }
    bool isSameLoader(const AssetLoader& other) const { return loader.get() == &other; }

private:
    std::optional<engine::BundleRequest> www;
    Ref<AssetLoader> loader;
};

}  // namespace kx
