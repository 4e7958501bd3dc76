#pragma once

#include <array>

#include "engine/render/renderer.hpp"
#include "port/types.hpp"

namespace kx {

/// Animates the materials "maxsear_w1" to "maxsear_w7" below its object: the first is a sprite sheet, the others
/// scroll.
class Explosion : public engine::Component {
private:
    struct Layer {
        engine::Renderer::Materials material_list;
        Vec2 offset;
    };

    void OnStart() override;
    void OnUpdate() override;

    std::array<Layer, 7> m_layers;
    float maxsear_w1_anim = 0.0f;
};

}  // namespace kx
