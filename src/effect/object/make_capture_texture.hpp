#pragma once

#include "engine/render/camera.hpp"
#include "port/types.hpp"

namespace kx {

/// Takes one picture of its object's layer, as another camera sees it, and holds it until it is disabled.
/// It switches its own object off when it starts.
class MakeCaptureTexture : public engine::Component {
public:
    static void Describe(engine::Class<MakeCaptureTexture>& c);

    void Enable();
    void Disable() { captureEnabled = false; }
    /// Null while it holds none.
    const Ref<engine::RenderTexture>& captureTexture() const { return capturedBg; }

    /// Null for the main camera.
    Link<engine::Camera> targetCamera;

private:
    void OnStart() override;
    void OnUpdate() override;

    Link<engine::Camera> captureCamera;
    bool captureEnabled = false;
    Ref<engine::RenderTexture> capturedBg;
};

}  // namespace kx
