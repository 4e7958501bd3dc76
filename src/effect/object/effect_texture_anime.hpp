#pragma once

#include <vector>

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace kx {

/// Scrolls, or steps through as a sprite sheet, each texture "_Layer<n>" below its object whose material has a vector
/// "_TexAnim<n>": (2, speed across, speed up) to scroll; (1, frames) for a sheet, which "_TexAnim<n>a" describes as
/// (frame width, frame height, frames across, frames down). Speeds count in 20 seconds.
class EffectTextureAnime : public engine::Component {
private:
    struct Scroll {
        Ref<engine::Material> mat;
        engine::PropertyId tex;
        Vec2 speed;
    };
    struct Sprite {
        Ref<engine::Material> mat;
        engine::PropertyId tex;
        float speed, scaleU, scaleV;
        int divU, divV;
    };

    void OnStart() override;
    void OnUpdate() override;
    void AddLayer(const Ref<engine::Material>& material, int layer);

    std::vector<Scroll> scrollSettings;
    std::vector<Sprite> spriteSettings;
    float timeCount = 0.0f;
};

}  // namespace kx
