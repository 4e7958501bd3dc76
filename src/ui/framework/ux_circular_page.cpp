/*
 * Slides a panel in or out with one of four position tweens. StartTransition records the mode
 * before anything else, because both the activation ahead of a slide in and the deactivation in
 * TransitionCompleted read it back through isDismissed.
 */
#include "ui/framework/ux_circular_page.hpp"

#include "port/debug.hpp"

namespace kx {

void UxCircularPage::Describe(engine::Class<UxCircularPage>& c) {
    c.Field("index", &UxCircularPage::index);
    c.Field("deactivateAllOnDismiss", &UxCircularPage::deactivateAllOnDismiss);
    c.Field("tweenImmediate", &UxCircularPage::tweenImmediate);
    c.Field("tweenPageMove", &UxCircularPage::tweenPageMove);
    for (const char* name :
         {"FinishBringInForward", "FinishBringInBack", "FinishDismissForward", "FinishDismissBack"}) {
        c.Operation(name, &UxCircularPage::TransitionCompleted);
    }
}

void UxCircularPage::OnStart() {
    UIDebug::Log("I Get ChildCount=", object().childCount());
    pageContext = object().Children();
}

bool UxCircularPage::StartTransition(PAGE_MOVE_MODE moveMode) {
    lastMoveMode = moveMode;
    if (!engine::HasIndex(tweenPageMove, moveMode)) return false;
    if (deactivateAllOnDismiss && !isDismissed()) object().set_active(true);
    PlayTween(moveMode);
    return true;
}

void UxCircularPage::PlayTween(PAGE_MOVE_MODE moveMode) {
    const auto tween = engine::At(tweenPageMove, moveMode);
    tween->Reset();
    // All four are disabled, the chosen one included, so that an unfinished slide does not go on
    // moving the panel against the new one.
    for (const auto& each : tweenPageMove) each->SetEnable(false);
    if (!tweenImmediate) return tween->Play(true);
    tween->PlayImmediate(true);
    tween->CallTweenWhenFinished();
}

void UxCircularPage::TransitionCompleted() {
    // The mode read is the latest one, so a finish that arrives after a new slide in has begun
    // leaves the panel active.
    if (deactivateAllOnDismiss && isDismissed()) object().set_active(false);
}

}  // namespace kx
