/*
 * Shows a ring on the ground around a character by moving, scaling and tinting one copy of a
 * template object. Create makes the copy and parks it, inactive, under the main component's
 * object; Attach hangs it under a character, and Detach parks it again. SetState chooses how the
 * ring changes, and OnLateUpdate then advances nowRadius and nowAlpha, which ApplyToObject writes
 * to the copy.
 */
#include "field/chara/area_circle.hpp"

#include "app/app.hpp"
#include "app/main_component.hpp"
#include "chara/character.hpp"
#include "engine/anim/animation.hpp"
#include "engine/core/clock.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shader.hpp"
#include "script/script_func.hpp"
#include "ui/framework/captured_bg_ux.hpp"

namespace kx {
namespace {

constexpr Vec3 kParked{0.0f, 0.05f, 0.0f};
constexpr int kOverCharacters = 24000;
constexpr float kOpenRate = 6.0f;
constexpr std::string_view kTint = "_TintColor";

engine::Object* Parking() { return main_::instance ? &main_::instance->object() : nullptr; }

// The search includes inactive objects because Create reads the material after switching the copy
// off.
Ref<engine::Material> RingMaterial(engine::Object* ring) {
    const Link<engine::Renderer> renderer =
        ring ? ring->GetInTree<engine::Renderer>(engine::Search::InactiveToo) : nullptr;
    return renderer ? renderer->material() : nullptr;
}

}  // namespace

Link<AreaCircle> AreaCircle::Create() {
    engine::Object* main = Parking();
    const Link<engine::Object> ring = main ? main_::instance->ringTemplate : nullptr;
    if (!ring) return nullptr;
    const Link<engine::Object> copy = ring->Instantiate(main);
    copy->SetLocalTransform(kParked, Quat(), copy->localScale());
    copy->set_active(false);
    const Link<AreaCircle> circle = copy->Add<AreaCircle>();
    circle->ringObject = copy;
    // The template's own opacity is kept as the full value that SetObjectAlpha scales.
    if (const Ref<engine::Material> material = RingMaterial(copy)) circle->ringAlpha = material->GetColor(kTint).a;
    return circle;
}

void AreaCircle::Delete(Link<AreaCircle> ring) {
    if (ring && ring->ringObject) ring->ringObject->Destroy();
}

void AreaCircle::Attach(const CCharacter& chara, float height) {
    if (chara.stageRoot) Attach(*chara.stageRoot, height);
}

void AreaCircle::Attach(engine::Object& transform, float height) {
    // Only a height above RingOffsetY is added to it; one equal to RingOffsetY gives RingOffsetY,
    // not twice that.
    defHeight = height > RingOffsetY ? height + RingOffsetY : RingOffsetY;
    if (!ringObject) return;
    ringObject->set_active(true);
    ringObject->SetParent(&transform);
    ringObject->set_localPosition({0.0f, defHeight, 0.0f});
    // Clears what the last use left, so the ring starts idle at radius zero and stays unseen until
    // SetState opens it.
    ResetState();
    set_enabled(true);
}

void AreaCircle::Detach() {
    if (ringObject) {
        ringObject->SetParent(Parking());
        ringObject->set_active(false);
    }
    set_enabled(false);
}

void AreaCircle::ResetState() {
    state = State::Idle;
    StopAnimation();
    nowRadius = nowAlpha = 0.0f;
    ApplyToObject();
}

// The radius is left alone, so a ring reopened while closing grows again from its present size.
void AreaCircle::SetState(State s) {
    if (s == state) return;
    state = s;
    if (s == State::Open) {
        PlayAnimation();
        nowAlpha = 1.0f;
    }
    if (s == State::Erase) StopAnimation();
}

void AreaCircle::SetObjectRadius(float radius) {
    // The scale is the diameter: radius 1.5 gives scale 3.
    if (ringObject) ringObject->set_localScale(Vec3(2.0f * radius));
}

void AreaCircle::SetObjectAlpha(float alpha) {
    if (const Ref<engine::Material> material = RingMaterial(ringObject)) {
        Color tint = material->GetColor(kTint);
        // Scales the stored opacity, not the current one, or repeated calls would fade the ring
        // further each frame. With ringAlpha 0.5, alpha 0.5 gives 0.25.
        tint.a = ringAlpha * alpha;
        material->SetColor(kTint, tint);
    }
}

void AreaCircle::OnLateUpdate() {
    if (const Ref<engine::Material> material = RingMaterial(ringObject); material && material->shader) {
        // Counts from the shader's queue, not the material's, so that the offset does not pile up
        // frame after frame.
        material->set_renderQueue(material->shader->renderQueue + kOverCharacters);
    }
    const float t = engine::clock::DeltaTime();
    // A screen that takes a still of the field keeps it for as long as it stands: a ring on its way out would stand
    // in it, whole, through the screen and the talk that led to it. It goes at once instead.
    const bool still = App::captureUx && App::captureUx->IsEnabled();
    if (still && (state == State::Close || state == State::Erase)) {
        StopAnimation();
        // Radius zero is enough to hide the ring; nowAlpha waits for the next Open, which sets it
        // to 1.
        nowRadius = 0.0f;
        state = State::Idle;
    }
    // These values also advance during party talk, so the ring jumps to the current ones when it
    // ends.
    switch (state) {
        case State::Idle: break;
        case State::Erase:
            StopAnimation();
            nowAlpha = std::clamp(nowAlpha - RingEraseSpeed * t, 0.0f, 1.0f);
            // The radius drops only once the ring is fully faded, so it does not shrink in view.
            if (nowAlpha <= 0.0f) nowRadius = 0.0f, state = State::Idle;
            break;
        // Covers a share of the remaining distance: at 60 frames a second a tenth, so towards
        // radius 2 it goes 0, 0.2, 0.38. Open lasts until another state is set.
        case State::Open:
            // Never past the radius: a frame longer than a sixth of a second reaches it at once.
            nowRadius = engine::Lerp(nowRadius, circleRadius, kOpenRate * t);
            nowAlpha = 1.0f;
            PlayAnimation();
            break;
        case State::Close:
            // Shrinks evenly, from full size to nothing in one second whatever the radius.
            nowRadius -= t * circleRadius;
            if (nowRadius < 0.0f) nowRadius = 0.0f, state = State::Idle;
            break;
    }
    // During party talk it keeps what it shows.
    if (!ScriptFunc::IsPartyTalkMode()) ApplyToObject();
}

void AreaCircle::ApplyToObject() {
    SetObjectRadius(nowRadius);
    SetObjectAlpha(nowAlpha);
}

void AreaCircle::StopAnimation() {
    if (const auto animation = ringObject ? ringObject->Get<engine::Animation>() : nullptr) animation->Stop();
}

void AreaCircle::PlayAnimation() {
    const auto animation = ringObject ? ringObject->Get<engine::Animation>() : nullptr;
    // Open calls this every frame, and playing again each time could restart the animation.
    if (animation && !animation->isPlaying()) animation->Play();
}

}  // namespace kx
