#pragma once

#include <string_view>

#include "port/types.hpp"

namespace engine {
class Material;
}

namespace kx {

class AssetAccessor;

/// One material from an asset bundle: `LoadData`, `UpdateData` each frame until it returns 1, later `ReleaseData`.
class mgCPicture {
public:
    /// 0 when it is already loading or ready, or when the bundle is known to be absent.
    int LoadData(std::string_view path);
    /// 1 in the one call in which the picture becomes ready; never, when the bundle holds no material.
    int UpdateData();
    /// 0, and nothing is released, unless the picture is ready.
    int ReleaseData();

    /// Null until the picture is ready.
    const Ref<engine::Material>& material() const { return m_Material; }

private:
    Ref<AssetAccessor> m_assetAccessor;
    Ref<engine::Material> m_Material;
};

}  // namespace kx
