/*
 * Draws full-screen effects that blend the current picture with an earlier one. CrossFade keeps a
 * half-size picture of its own, which Capture has to fill before a fade, while the feedback
 * effects read the manager's capture image at each draw. FeedbackEffect::RenderImage sets the
 * inputs they share and lets SetProperties add the rest before the blit. An effect that lacks its
 * material or its picture falls back to a plain copy.
 */
#include "effect/image_effects.hpp"

#include "app/app.hpp"
#include "effect/image_effect_manager.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/graphics.hpp"

namespace kx {
namespace {

using engine::graphics::Blit;

// The share of the height that is left: 480 with an inset of 24 at both ends gives 432 / 480 =
// 0.9.
float InsetScale(float height, float inset) { return (height - 2.0f * inset) / height; }

Ref<engine::RenderTexture> HalfScreenImage() {
    return MakeRef<engine::RenderTexture>(engine::screen::Width() / 2, engine::screen::Height() / 2);
}

}  // namespace

CrossFade::CrossFade() : ImageEffectObject("Custom/image_effect_cross_fade"), captureImage(HalfScreenImage()) {}

void CrossFade::Enable(bool on) {
    enable = on;
    if (!captureImage) return;
    if (on) {
        captureImage->Create();
    } else {
        captureImage->Release();
    }
}

void CrossFade::Release() {
    ImageEffectObject::Release();
    // The image stays null from here on, so Enable then only sets the flag and Capture returns
    // early.
    if (captureImage) std::exchange(captureImage, nullptr)->Release();
}

void CrossFade::Capture() {
    const auto manager = ImageEffectManager::GetInstance();
    if (!App::cameraManager || !manager || !captureImage) return;
    // A window resized while the game runs needs a capture of the new size: one of the old size is stretched over the
    // new screen at the old resolution.
    if (captureImage->width() != engine::screen::Width() / 2 ||
        captureImage->height() != engine::screen::Height() / 2) {
        captureImage->Release();
        captureImage = HalfScreenImage();
    }
    // Needed for a replaced image, and also after Enable(false) has released the current one.
    captureImage->Create();
    manager->CopyCaptureImage(captureImage);
}

void CrossFade::RenderImage(const Target& source, const Target& destination) {
    if (!enable || !material() || !captureImage) return Blit(source, destination);
    if (rate <= 0.0f) return Blit(captureImage, destination);
    material()->SetFloat("_Intensity", rate);
    material()->SetTexture("_Capture", captureImage);
    Blit(source, destination, material());
}

void FeedbackEffect::RenderImage(const Target& source, const Target& destination) {
    const auto manager = ImageEffectManager::GetInstance();
    if (!manager || !manager->enableCaptureImage || !material()) return Blit(source, destination);
    material()->SetFloat("_Alpha", alpha);
    material()->SetTexture("_Prev", manager->GetCaptureImage());
    SetProperties(*material(), Vec2(source->width(), source->height()));
    Blit(source, destination, material());
}

void MotionBlur::SetProperties(engine::Material& target, Vec2 sourceSize) {
    // Pixels become a fraction of the source: center_x 64 plus offset_x 16 on a width of 640 gives
    // 0.125.
    offset = Vec2(center_x + offset_x, center_y + offset_y) / sourceSize;
    // The shader gets the reciprocal, so a scale of 2 is sent as 0.5. Zero and negative scales are
    // sent as 0, which avoids the division.
    target.SetFloat("_Scale", scale > 0.0f ? 1.0f / scale : 0.0f);
    target.SetVector("_Offset", Vec4(offset, 0.0f, 0.0f));
}

void ScreenEffectStreatch::SetProperties(engine::Material& target, Vec2 sourceSize) {
    blend_color.a = alpha;
    target.SetColor("_BlendColor", blend_color);
    target.SetFloat("_Scale", InsetScale(sourceSize.y, sub));
}

void ScreenEffectFadeSpin::SetAngle(float degrees) {
    matrix = engine::ComposeMatrix(Vec3(), engine::FromEuler({0.0f, 0.0f, degrees}), Vec3(1.0f));
}

void ScreenEffectFadeSpin::SetProperties(engine::Material& target, Vec2 sourceSize) {
    target.SetFloat("_Scale", InsetScale(sourceSize.y, sub));
    target.SetMatrix("_Matrix", matrix);
}

}  // namespace kx
