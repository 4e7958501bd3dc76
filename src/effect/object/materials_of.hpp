#pragma once

#include "engine/render/renderer.hpp"

namespace kx {

/// The own materials of every active renderer in a tree.
inline engine::Renderer::Materials MaterialsOf(const engine::Object& tree) {
    engine::Renderer::Materials all;
    for (const auto& renderer : tree.GetAllInTree<engine::Renderer>()) {
        for (const auto& material : renderer->materials()) {
            if (material) all.push_back(material);
        }
    }
    return all;
}

}  // namespace kx
