/*
 * Offers two independent ways to fade widgets. In the first, a linear fade yields one brightness
 * per step, which a colour changer puts on a whole set of widgets; in the second, a tween of its
 * own carries each widget's colour. Each way keeps its state in one shared object, so a new fade
 * takes over what the last one left there. Both need a call every frame: Update moves the
 * brightness on, and CheckNonUsedObject finds out that the tweens have ended.
 */
#include "ui/framework/widget_fades.hpp"

#include "engine/ui/tweens.hpp"
#include "port/debug.hpp"
#include "ui/framework/linear_fade.hpp"

namespace kx::FadeBrightness {
namespace {

struct State {
    LinearFade fade;
    ColorChanger localColorChanger;
    std::vector<Link<engine::UIWidget>> _widget;
    bool _isSpecification = false;
};

State& state() { return engine::Immortal<State>(); }

// Looked up afresh on every step: without a specification, a widget that appears in mid-fade is
// taken in from the next step on.
std::vector<Link<engine::UIWidget>> Targets() {
    return state()._isSpecification ? state()._widget : engine::scene::FindAll<engine::UIWidget>();
}

void Apply(float brightness) { colorChanger().ChangeBrightness(Targets(), brightness, false); }

}  // namespace

void Start(float startBrightness, float endBrightness, float time, bool isSpecification) {
    state().fade.Start(startBrightness, endBrightness, time);
    state()._isSpecification = isSpecification;
}

// The mode is set by Start, so Start comes first. The list replaces the former one whole.
void SetUIWidget(ColorChanger::Widgets widgets) {
    Debug::AssertMsg(state()._isSpecification, "Not widget specification mode!");
    state()._widget.assign(widgets.begin(), widgets.end());
}

void Update() {
    // The test comes before the step, so the value that Step returns is applied even if that step
    // ends the fade.
    if (IsFading()) Apply(state().fade.Step());
}

void End() {
    if (IsFading()) Apply(state().fade.End());
}

bool IsFading() { return state().fade.IsFading(); }

void Revert() { colorChanger().Revert(Targets()); }

ColorChanger& colorChanger() { return state().localColorChanger; }

}  // namespace kx::FadeBrightness

namespace kx::FadeTweenColor {
namespace {

struct State {
    std::vector<Link<engine::TweenColor>> _targetObject;
    bool _isFading = false;
};

State& state() { return engine::Immortal<State>(); }

engine::TweenColor* TweenOf(const engine::UIWidget& widget) {
    for (engine::TweenColor* tween : state()._targetObject) {
        // Matched by object, not by widget, so two widgets on one object share a tween. Null links
        // are passed over until CheckNonUsedObject erases them.
        if (tween && &tween->object() == &widget.object()) return tween;
    }
    return nullptr;
}

void FadeFromOrToBlack(ColorChanger::Widgets widgets, float time, bool toBlack) {
    SetUIWidget(widgets);
    for (const engine::UIWidget* widget : widgets) {
        if (widget)
            StartFade(widget, toBlack ? widget->color : engine::kBlack, toBlack ? engine::kBlack : widget->color, time);
    }
}

}  // namespace

void SetUIWidget(ColorChanger::Widgets widgets) {
    for (const engine::UIWidget* widget : widgets) {
        if (!widget || TweenOf(*widget)) continue;
        const auto tween = widget->object().Add<engine::TweenColor>();
        // Kept off until StartFade plays it, since an enabled tween counts as a running fade.
        tween->SetEnable(false);
        state()._targetObject.push_back(tween);
    }
}

void StartFade(const engine::UIWidget* widget, Color start, Color end, float time) {
    engine::TweenColor* tween = widget ? TweenOf(*widget) : nullptr;
    if (!tween) return;
    tween->from = start;
    tween->to = end;
    tween->duration = time;
    tween->Reset();
    tween->Play(true);
    // Set at once, so that IsFading already holds before the next CheckNonUsedObject.
    state()._isFading = true;
}

void FadeSpecifiedColor(ColorChanger::Widgets widgets, Color start, Color end, float time) {
    SetUIWidget(widgets);
    for (const engine::UIWidget* widget : widgets) StartFade(widget, start, end, time);
}

void FadeToBright(ColorChanger::Widgets widgets, float time) { FadeFromOrToBlack(widgets, time, false); }

void FadeToDark(ColorChanger::Widgets widgets, float time) { FadeFromOrToBlack(widgets, time, true); }

void CheckNonUsedObject() {
    auto& tweens = state()._targetObject;
    std::erase(tweens, nullptr);
    // One running tween keeps them all: of three with one enabled, none is destroyed. With none
    // enabled all go, even those not yet started, so StartFade must follow SetUIWidget before the
    // next check.
    state()._isFading = std::ranges::any_of(tweens, [](const engine::TweenColor* tween) { return tween->enabled(); });
    if (IsFading()) return;
    for (const auto& tween : std::exchange(tweens, {})) tween->Destroy();
}

bool IsFading() { return state()._isFading; }

}  // namespace kx::FadeTweenColor
