#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "port/types.hpp"

namespace kx {

/// Has its object's camera draw into the image effects' render target, and runs the effects after it.
class ImageEffectComponent : public engine::Component {
private:
    void OnCreate() override;
    /// Rather than at the start: a camera that is switched on late in a frame draws before that.
    void OnEnable() override { StartRoutine(TakeTarget()); }
    engine::Routine TakeTarget();
    void BeforeRender(engine::Camera& camera);
    void AfterRender(engine::Camera& camera);
};

/// Has its object's camera put the render target on the screen.
class ImageEffectDraw : public engine::Component {
public:
    /// Draws on the game's part of the screen, with a material that blends vertex colours over it.
    using Overlay = std::function<void(const Ref<engine::Material>&)>;
    /// Has something drawn over the picture and under the UI, in this frame only.
    static void AddOverlay(Overlay overlay);

private:
    void OnStart() override;
    void Draw(engine::Camera& camera);
    void DrawOverlays(engine::Camera& camera);

    Ref<engine::Material> material, overlayMaterial;
};

}  // namespace kx
