#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"

namespace kx {

/// Draws the fade over all that its object's camera and the earlier ones drew.
class ScreenEffectFadeColor : public engine::Component {
public:
    static inline bool Visible = false;
    static inline engine::Color Color = engine::kClear;
    /// The fade-out asked for the loading indicator.
    static inline bool LoadingIconFlag = true;

    static bool IsLoadingIconDisplay() { return LoadingIconFlag && Color.a > 0.99f; }

private:
    void OnCreate() override;
    void Draw(engine::Camera& camera);
    /// Where the fade will hide the picture in this frame: all that it is drawn over, once it is opaque.
    std::optional<engine::Rect> Covered(const engine::Camera& camera) const;

    engine::Ref<engine::Material> material;
};

}  // namespace kx
