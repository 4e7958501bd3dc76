/*
 * Supplies the names of the six look changes and the effect that plays an animation clip for one
 * of them. PlayTransition leads to Play, which finds the animation, starts the clip in the wanted
 * direction and then applies the reset and finish options to the player it gets back. Without an
 * animation or a player it ends quietly.
 */
#include "ui/framework/radio_button_transition.hpp"

#include "engine/ui/active_animation.hpp"

namespace kx {

std::span<const engine::EnumName<UIRadioButtonTrigger>> EnumNames(UIRadioButtonTrigger) {
    using enum UIRadioButtonTrigger;
    // Static because the returned span points into it and must outlive the call.
    static constexpr engine::EnumName<UIRadioButtonTrigger> kNames[] = {
        {"True_From_False", True_From_False},       {"True_From_Disabled", True_From_Disabled},
        {"False_From_True", False_From_True},       {"False_From_Disabled", False_From_Disabled},
        {"Disabled_From_True", Disabled_From_True}, {"Disabled_From_False", Disabled_From_False}};
    return kNames;
}

void RadioButtonTransitionObject::Describe(engine::Class<RadioButtonTransitionObject>& c) {
    c.Field("trigger", &RadioButtonTransitionObject::trigger);
}

void UIRadioButtonPlayAnimation::Describe(engine::Class<UIRadioButtonPlayAnimation>& c) {
    using Self = UIRadioButtonPlayAnimation;
    c.Base<RadioButtonTransitionObject>();
    c.Field("target", &Self::target);
    c.Field("clipName", &Self::clipName);
    c.Field("playDirection", &Self::playDirection);
    c.Field("resetOnPlay", &Self::resetOnPlay);
    c.Field("ifDisabledOnPlay", &Self::ifDisabledOnPlay);
    c.Field("disableWhenFinished", &Self::disableWhenFinished);
    c.Field("callWhenFinished", &Self::callWhenFinished);
}

void UIRadioButtonPlayAnimation::Play(bool forward) {
    // The animation found is kept in target, so later plays search again only while the link is
    // null.
    if (!target) target = object().GetInTree<engine::Animation>();
    if (!target) return;
    const auto player = engine::ActiveAnimation::Play(*target, clipName, Oriented(playDirection, forward),
                                                      ifDisabledOnPlay, disableWhenFinished);
    if (!player) return;
    if (resetOnPlay) player->Reset();
    // Written even when empty, so that no name set earlier on the same player remains.
    player->callWhenFinished = callWhenFinished;
}

}  // namespace kx
