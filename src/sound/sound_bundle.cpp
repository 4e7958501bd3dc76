/*
 * Wraps the asset manager's asynchronous loading: Request hands out an accessor, IsLoaded is
 * polled until it is done, MainObject and Find then take assets from it, and Release passes it to
 * Dispose at the end.
 */
#include "sound/sound_bundle.hpp"

#include "app/app.hpp"
#include "app/asset/asset_accessor.hpp"
#include "app/asset/asset_manager.hpp"

namespace kx::sound_bundle {

Ref<AssetAccessor> Request(std::string_view path) { return App::assetManager().LoadDataAsync(path); }

bool IsLoaded(const Ref<AssetAccessor>& request) { return request && request->isDone(); }

Ref<engine::Asset> MainObject(const Ref<AssetAccessor>& request) { return request ? request->getMainAsset() : nullptr; }

Ref<engine::Asset> Find(const Ref<AssetAccessor>& request, std::string_view name) {
    return request ? request->getSubObject(name) : nullptr;
}

void Release(Ref<AssetAccessor>& request) { AssetAccessor::Dispose(request); }

}  // namespace kx::sound_bundle
