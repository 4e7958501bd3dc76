/*
 * Ties the image effects to camera callbacks. One component points its camera at the manager's
 * render target and runs the effects once that camera has rendered; the other draws the target to
 * the screen before its own camera renders, and the queued overlays after. Overlays live in one
 * list shared by all callers and valid for a single frame.
 */
#include "effect/image_effect_cameras.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "effect/image_effect_manager.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/immediate.hpp"
#include "port/utility.hpp"

namespace kx {
namespace {

struct Overlays {
    int frame = 0;
    std::vector<ImageEffectDraw::Overlay> list;
};

std::vector<ImageEffectDraw::Overlay>& OverlaysOfThisFrame() {
    Overlays& overlays = engine::Immortal<Overlays>();
    // The first access in a new frame stores its number and empties the list; later ones in that
    // frame find the numbers equal and keep it. Adding and drawing both pass through here, so an
    // overlay left from an earlier frame is not drawn.
    if (std::exchange(overlays.frame, engine::clock::FrameCount()) != engine::clock::FrameCount())
        overlays.list.clear();
    return overlays.list;
}

}  // namespace

void ImageEffectComponent::OnCreate() {
    engine::Camera& camera = *object().Get<engine::Camera>();
    camera.onPreRender += {this, &ImageEffectComponent::BeforeRender};
    camera.onPostRender += {this, &ImageEffectComponent::AfterRender};
}

engine::Routine ImageEffectComponent::TakeTarget() {
    while (!ImageEffectManager::GetInstance()) co_yield engine::nextFrame;
    // Taken once for each enabling; if the manager remakes its target later, FitTargetsToScreen
    // updates the camera.
    object().Get<engine::Camera>()->targetTexture = ImageEffectManager::GetInstance()->renderTarget;
}

void ImageEffectComponent::BeforeRender(engine::Camera& camera) {
    if (running() && App::cameraManager) App::cameraManager->PreRender(camera);
}

void ImageEffectComponent::AfterRender(engine::Camera&) {
    if (const auto manager = ImageEffectManager::GetInstance(); manager && running()) manager->RenderImage();
}

void ImageEffectDraw::OnStart() {
    material = engine::Material::Create("Hidden/Draw Screen");
    overlayMaterial = engine::Material::Create("Hidden/ColorFade");
    engine::Camera& camera = *object().Get<engine::Camera>();
    camera.onPreRender += {this, &ImageEffectDraw::Draw};
    camera.onPostRender += {this, &ImageEffectDraw::DrawOverlays};
}

void ImageEffectDraw::AddOverlay(Overlay overlay) { OverlaysOfThisFrame().push_back(std::move(overlay)); }

void ImageEffectDraw::DrawOverlays(engine::Camera&) {
    engine::graphics::SetViewport(Utility::useScreenRect());
    for (const Overlay& overlay : OverlaysOfThisFrame()) overlay(overlayMaterial);
}

void ImageEffectDraw::Draw(engine::Camera& camera) {
    const auto manager = ImageEffectManager::GetInstance();
    if (!running() || !manager || !App::cameraManager || !App::cameraManager->CanRenderMainDraw()) return;
    // One texel less on each side, so that nothing beside the viewport is filtered in.
    Rect area = camera.viewport;
    // With a full viewport and a target 1280 wide, x becomes 1/1280 and the width 1 - 2/1280.
    area.x += manager->renderTargetInvWidth;
    area.width -= 2.0f * manager->renderTargetInvWidth;
    // Set on every draw, because the manager can replace its render target.
    material->set_mainTexture(manager->renderTarget);
    engine::immediate::DrawQuad(material, area, area);
}

}  // namespace kx
