#pragma once

#include "port/types.hpp"

namespace engine {
class Asset;
}

namespace kx {

class AssetAccessor;

/// Sounds out of asset bundles, for the debug switches SoundUseAssetBundle and SoundNotUsePlugin.
/// A null request is never loaded and holds nothing.
namespace sound_bundle {

Ref<AssetAccessor> Request(std::string_view path);
/// True also for a bundle that failed, which then holds nothing.
bool IsLoaded(const Ref<AssetAccessor>& request);
Ref<engine::Asset> MainObject(const Ref<AssetAccessor>& request);
Ref<engine::Asset> Find(const Ref<AssetAccessor>& request, std::string_view name);
void Release(Ref<AssetAccessor>& request);

}  // namespace sound_bundle
}  // namespace kx
