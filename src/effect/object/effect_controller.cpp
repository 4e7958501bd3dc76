/*
 * Holds back an object's animation for a set time, turns the object against the main camera's
 * view, and destroys it when the animation ends. OnStart stops the animation and loads the timer.
 * OnUpdate counts it down, starts the animation, and from then on handles facing and removal.
 */
#include "effect/object/effect_controller.hpp"

#include "engine/anim/animation.hpp"
#include "engine/render/camera.hpp"

namespace kx {

using engine::Animation;

void EffectController::Describe(engine::Class<EffectController>& c) {
    c.Field("lookAtCamera", &EffectController::lookAtCamera);
    c.Field("delayTime", &EffectController::delayTime);
    c.Field("autoDestroy", &EffectController::autoDestroy);
    c.Field("destroyParent", &EffectController::destroyParent);
}

bool EffectController::isPlaying() const {
    const auto animation = object().Get<Animation>();
    return animation && animation->isPlaying();
}

void EffectController::SetDefaultAnimeAndPlay(std::string_view clip) {
    if (const auto animation = object().Get<Animation>()) animation->defaultClip = clip;
    AnimePlay(clip);
}

void EffectController::AnimePlay(std::string_view clip) {
    if (const auto animation = object().Get<Animation>()) animation->Play(clip);
}

void EffectController::OnStart() {
    if (delayTime <= 0.0f) return;
    delaytimer = delayTime;
    if (const auto animation = object().Get<Animation>()) animation->Stop();
}

void EffectController::OnUpdate() {
    if (delaytimer > 0.0f) {
        delaytimer -= engine::clock::DeltaTime();
        // Leaving here also keeps autoDestroy from taking the stopped animation for a finished
        // one.
        if (delaytimer > 0.0f) return;
        if (const auto animation = object().Get<Animation>()) animation->Play();
    }
    if (const auto camera = lookAtCamera ? engine::Camera::Main() : nullptr) {
        object().set_rotation(engine::LookRotation(-camera->object().forward()));
    }
    // An object without an Animation counts as finished, so it goes at once. With destroyParent
    // but no parent, the object itself is destroyed.
    if (autoDestroy && !isPlaying()) (destroyParent && object().parent() ? *object().parent() : object()).Destroy();
}

}  // namespace kx
