#pragma once

#include <map>

#include "engine/core/routine.hpp"
#include "port/types.hpp"

namespace kx {

class AssetAccessor;
class kxCScene;

/// The seven pieces of the corridor, each in a map slot of the scene.
class x05_ijigen_map_cache {
public:
    /// Loads them all, hidden. One that cannot be loaded, or finds no slot, is reported and left out.
    engine::Routine Initialize(Link<kxCScene> scene);
    void Uninitialize(kxCScene& scene);

    /// The piece's map slot, or -1.
    int operator[](std::string_view name) const;
    static void Show(kxCScene& scene, int slot, bool on);

private:
    engine::Routine Build(Link<kxCScene> scene, std::string name);

    std::map<std::string, int, std::less<>> m_table;
    Ref<AssetAccessor> resourceAccessor;
};

}  // namespace kx
