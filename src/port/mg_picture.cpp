/*
 * Fetches one material in the background: LoadData starts the request, UpdateData polls it, and
 * ReleaseData drops the result, with the two refs marking the stage reached.
 */
#include "port/mg_picture.hpp"

#include "app/app.hpp"
#include "app/asset/asset_accessor.hpp"
#include "app/asset/asset_manager.hpp"
#include "engine/render/material.hpp"

namespace kx {

int mgCPicture::LoadData(std::string_view path) {
    if (m_assetAccessor) return 0;
    m_assetAccessor = App::assetManager().LoadDataAsync(path, false);
    return m_assetAccessor ? 1 : 0;
}

int mgCPicture::UpdateData() {
    if (m_Material || !m_assetAccessor || !m_assetAccessor->isLoaded()) return 0;
    m_Material = m_assetAccessor->getMainAsset<engine::Material>();
    return m_Material ? 1 : 0;
}

int mgCPicture::ReleaseData() {
    // A load still under way keeps its accessor, so LoadData goes on returning 0.
    if (!m_Material) return 0;
    AssetAccessor::Dispose(m_assetAccessor);
    m_Material = nullptr;
    return 1;
}

}  // namespace kx
