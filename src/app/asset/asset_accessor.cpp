/*
 * Pairs the RentAccessor of a counted handle with one BorrowAccessor, which here gives the
 * reference back. Dispose empties the handle first, so a repeated call finds no loader and
 * releases nothing twice.
 */
#include "app/asset/asset_accessor.hpp"

namespace kx {

AssetAccessor::AssetAccessor(Ref<AssetLoader> shared, bool refCntIgnore) : loader(std::move(shared)) {
    if (loader && !refCntIgnore) loader->RentAccessor();
}

void AssetAccessor::SetDeleteLock(bool lock) {
    if (loader) loader->SetDeleteLock(lock);
}

void AssetAccessor::Dispose() {
    if (const Ref<AssetLoader> released = std::exchange(loader, nullptr)) released->BorrowAccessor();
}

void AssetAccessor::Dispose(Ref<AssetAccessor>& accessor) {
    if (accessor) accessor->Dispose();
    accessor = nullptr;
}

void AssetAccessor::UnloadSceneOnly() {
    if (loader) loader->Unload(true);
}

}  // namespace kx
