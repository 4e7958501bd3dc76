/*
 * Renders one picture of an object's layer through a second camera and keeps it until told to let
 * go. OnStart builds that camera from the target camera, and Enable wakes the object and copies
 * the target's current view. OnUpdate then works in stages: one update attaches a new texture, the
 * next detaches it and puts the camera to sleep, and the first one after Disable releases the
 * picture.
 */
#include "effect/object/make_capture_texture.hpp"

#include "engine/host/screen.hpp"
#include "port/const_def.hpp"

namespace kx {

void MakeCaptureTexture::Describe(engine::Class<MakeCaptureTexture>& c) {
    c.Field("targetCamera", &MakeCaptureTexture::targetCamera);
    c.Operation("Enable", &MakeCaptureTexture::Enable);
    c.Operation("Disable", &MakeCaptureTexture::Disable);
}

void MakeCaptureTexture::OnStart() {
    if (!targetCamera) targetCamera = engine::Camera::Main();
    if (!targetCamera) return;
    captureCamera = engine::Object::Create("CptureTextureCamera", &object())->Add<engine::Camera>();
    captureCamera->cullingMask = engine::MaskOf(object().layer);
    captureCamera->backgroundColor =
        targetCamera->clearMode == engine::ClearMode::SolidColor ? targetCamera->backgroundColor : engine::kClear;
    captureCamera->nearClip = targetCamera->nearClip;
    captureCamera->farClip = targetCamera->farClip;
    captureCamera->orthographic = targetCamera->orthographic;
    captureCamera->depth = -20.0f;
    captureCamera->object().set_localScale(targetCamera->object().localScale());
    object().set_active(false);
}

void MakeCaptureTexture::Enable() {
    captureEnabled = true;
    object().set_active(true);
    if (!captureCamera || !targetCamera) return;
    const engine::Object& target = targetCamera->object();
    const bool flat = captureCamera->orthographic;
    // Read at each Enable, so a zoom or move of the target since OnStart is picked up.
    captureCamera->orthographicSize = targetCamera->orthographicSize;
    captureCamera->fieldOfView = targetCamera->fieldOfView;
    captureCamera->object().set_localPosition(flat ? target.localPosition() : target.position());
    captureCamera->object().set_localRotation(flat ? target.localRotation() : target.rotation());
}

void MakeCaptureTexture::OnUpdate() {
    if (!captureCamera || !targetCamera) return;
    if (!capturedBg) {
        if (!captureEnabled) return;
        captureCamera->targetTexture = capturedBg = MakeRef<engine::RenderTexture>(
            engine::screen::Width(), engine::screen::Height(), ConstDef::GetScreenDepthBits());
        captureCamera->object().set_active(true);
        // Waits for the next update, so that the camera can draw into the texture before it is
        // detached.
        return;
    }
    // The exchange leaves null behind, so this block runs once per capture.
    if (std::exchange(captureCamera->targetTexture, nullptr)) {
        captureCamera->cullingMask = 0;
        captureCamera->object().set_active(false);
    }
    if (captureEnabled) return;
    // With capturedBg null again, OnUpdate is back at its first stage, ready for another Enable.
    std::exchange(capturedBg, nullptr)->Release();
    // Undoes the zero mask from above, without which the next capture would show no objects.
    captureCamera->cullingMask = engine::MaskOf(object().layer);
}

}  // namespace kx
