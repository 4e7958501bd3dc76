/*
 * Owns the picture that the cameras draw into and passes it through a list of effects ordered by
 * priority. AddEffect and RemoveEffect maintain the list, OnLateUpdate decides whether any effect
 * needs running, and RenderImage runs them and captures the outcome. List entries can become null,
 * so they are checked or erased before use. The single instance is held in statics that OnDestroy
 * clears, after which Create can make another.
 */
#include "effect/image_effect_manager.hpp"

#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "port/const_def.hpp"
#include "port/debug_defs.hpp"
#include "port/mg_memory.hpp"

namespace kx {
namespace {

using engine::RenderTexture;
namespace graphics = engine::graphics;

constexpr int kTargetAlignment = 32;
constexpr int kUsualEffectCount = 4;

}  // namespace

void ImageEffectManager::Create(engine::Object* parent) {
    if (gameObj) return;
    gameObj = engine::Object::Create("ImageEffectManager");
    instance = gameObj->Add<ImageEffectManager>();
    gameObj->SetParent(parent);
}

void ImageEffectManager::Destroy() {
    if (gameObj) gameObj->Destroy();
}

void ImageEffectManager::OnCreate() {
    MakeTargets();
    effectList.reserve(kUsualEffectCount);
}

void ImageEffectManager::MakeTargets() {
    // Both sides are rounded up to a multiple of 32: a 1920 by 1080 screen gives a target of 1920
    // by 1088 and a capture image of 960 by 544.
    const int width = mg_memory::algn_size(engine::screen::Width(), kTargetAlignment);
    const int height = mg_memory::algn_size(engine::screen::Height(), kTargetAlignment);
    renderTarget = MakeRef<RenderTexture>(width, height, ConstDef::GetScreenDepthBits());
    renderTargetInvWidth = 1.0f / static_cast<float>(width);
    captureImage = MakeRef<RenderTexture>(width / 2, height / 2);
}

void ImageEffectManager::FitTargetsToScreen() {
    // This reference outlives the replacement in MakeTargets, so the loop below can still
    // recognise the cameras that used the old target.
    const Ref<RenderTexture> old = renderTarget;
    old->Release();
    captureImage->Release();
    MakeTargets();
    // The new capture image has no picture until the next RenderImage.
    enableCaptureImage = false;
    for (const auto& camera : engine::scene::FindAll<engine::Camera>(engine::Search::InactiveToo)) {
        if (camera->targetTexture == old) camera->targetTexture = renderTarget;
    }
}

void ImageEffectManager::OnStart() { isEnable = DebugDefs::RENDER_IMAGE_ON_EVER; }

void ImageEffectManager::OnLateUpdate() {
    const bool wanted = std::ranges::any_of(effectList, [](const auto& effect) { return effect && effect->enable; });
    if (wanted == isEnable) return;
    isEnable = wanted || DebugDefs::RENDER_IMAGE_ON_EVER;
    if (!isEnable) enableCaptureImage = false;
}

void ImageEffectManager::OnDestroy() {
    std::exchange(captureImage, nullptr)->Release();
    std::exchange(renderTarget, nullptr)->Release();
    for (const auto& effect : effects()) effect->Release();
    effectList.clear();
    gameObj = nullptr;
    instance = nullptr;
}

void ImageEffectManager::CopyCaptureImage(const Ref<RenderTexture>& destination) const {
    const Ref<RenderTexture> active = graphics::ActiveTarget();
    graphics::Blit(captureImage, destination);
    graphics::SetActiveTarget(active);
}

void ImageEffectManager::AddEffect(ImageEffectObject& effect, eIMAGE_EFF_PRI priority) {
    effect.priority = priority;
    // Null entries must go first, since the search for a place below reads the priority of each
    // entry it passes.
    std::erase(effectList, nullptr);
    if (std::find(effectList.begin(), effectList.end(), &effect) != effectList.end()) return;
    // Inserts before the first entry with a greater priority, so equal ones run in the order they
    // were added. Adding 2 to 1, 2, 3 puts it between 2 and 3.
    effectList.emplace(std::ranges::find_if(effectList, [&](const auto& other) { return priority < other->priority; }),
                       &effect);
}

void ImageEffectManager::RemoveEffect(const ImageEffectObject& effect) { std::erase(effectList, &effect); }

void ImageEffectManager::Release() {
    for (const auto& effect : effects()) effect->Enable(false);
    effectList.clear();
    effectList.shrink_to_fit();
}

std::vector<Link<ImageEffectObject>> ImageEffectManager::effects() const {
    // Callers loop over this copy, so an effect that takes itself off the list during the loop
    // does not disturb it.
    auto living = effectList;
    std::erase(living, nullptr);
    return living;
}

void ImageEffectManager::RenderImage() {
    const Ref<RenderTexture> active = graphics::ActiveTarget();
    if (isEnable) RunEffects();
    // The capture is made even when no effects ran, so it follows the picture in either case.
    graphics::Blit(renderTarget, captureImage);
    enableCaptureImage = true;
    graphics::SetActiveTarget(active);
}

void ImageEffectManager::RunEffects() {
    auto source = RenderTexture::GetTemporary(captureImage->width(), captureImage->height());
    auto destination = RenderTexture::GetTemporary(captureImage->width(), captureImage->height());
    graphics::Blit(renderTarget, source);
    for (const auto& effect : effectList) {
        if (!effect || !effect->enable) continue;
        effect->RenderImage(source, destination);
        // After the swap, source holds the newest result. With two effects, the second writes into
        // the buffer the first read from, and the final copy takes source whatever the number of
        // effects.
        std::swap(source, destination);
    }
    graphics::Blit(source, renderTarget);
    RenderTexture::ReleaseTemporary(source);
    RenderTexture::ReleaseTemporary(destination);
}

}  // namespace kx
