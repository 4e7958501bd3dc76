/*
 * Changes the picture or tint of buttons as touches arrive or as they are switched on and off. In
 * UIToggleImageButton, isToggled picks the set of pictures, and hover or press picks the one
 * within it. UIUxButton keeps no flag of its own: its collider being on or off is the state, and
 * the colour follows it.
 */
#include "ui/framework/ui_image_buttons.hpp"

#include "engine/ui/box_collider.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_tools.hpp"

namespace kx {
namespace {

// This is multiplied with the default colour: a red of 0.8 becomes 0.52, while the alpha stays as
// it was because its factor is 1.
constexpr Color kDisabledTint{0.65f, 0.65f, 0.65f, 1.0f};
constexpr float kDimSeconds = 0.15f;

}  // namespace

void UIImageStateButton::Describe(engine::Class<UIImageStateButton>& c) {
    c.Base<engine::UIControl>();
    c.Field("target", &UIImageStateButton::target);
    c.Field("normalSprite", &UIImageStateButton::normalSprite);
    c.Field("pressedSprite", &UIImageStateButton::pressedSprite);
    c.Operation("OnPress", &UIImageStateButton::OnPress);
}

void UIImageStateButton::OnStart() {
    if (!target) target = object().GetInTree<engine::UISprite>();
}

void UIImageStateButton::OnPress(bool pressed) {
    // A block holds back presses and releases alike, so the picture stays as it is until an event
    // arrives without one.
    if (!mBlockInputCounter.IsBlock())
        engine::ui_tools::SetPixelPerfectSprite(target, pressed ? pressedSprite : normalSprite);
}

void UIImageWReleaseOffButton::Describe(engine::Class<UIImageWReleaseOffButton>& c) {
    c.Base<engine::UIImageButton>();
    c.Operation("OnReleaseOff", &UIImageWReleaseOffButton::OnReleaseOff);
}

void UIToggleImageButton::Describe(engine::Class<UIToggleImageButton>& c) {
    using Self = UIToggleImageButton;
    c.Base<engine::UIControl>();
    c.Field("target", &Self::target);
    c.Field("normalSprite", &Self::normalSprite);
    c.Field("hoverSprite", &Self::hoverSprite);
    c.Field("pressedSprite", &Self::pressedSprite);
    c.Field("toggleNormalSprite", &Self::toggleNormalSprite);
    c.Field("toggleHoverSprite", &Self::toggleHoverSprite);
    c.Field("togglePressedSprite", &Self::togglePressedSprite);
    c.Field("isToggled", &Self::isToggled);
    c.Operation("OnHover", &Self::OnHover);
    c.Operation("OnClick", &Self::OnClick);
    c.Operation("OnPress", &Self::OnPress);
}

void UIToggleImageButton::OnStart() {
    if (!target) target = object().GetInTree<engine::UISprite>();
}

void UIToggleImageButton::OnEnable() {
    // SetToggle changes only the flag, so this also brings the picture up to date if the flag
    // changed while the button was disabled.
    if (target) target->spriteName = RestingSprite(engine::UICamera::IsHighlighted(object()));
}

const std::string& UIToggleImageButton::RestingSprite(bool hovered) const {
    if (hovered) return isToggled ? toggleHoverSprite : hoverSprite;
    return isToggled ? toggleNormalSprite : normalSprite;
}

void UIToggleImageButton::OnHover(bool isOver) {
    if (TakesInput()) engine::ui_tools::SetPixelPerfectSprite(target, RestingSprite(isOver));
}

void UIToggleImageButton::OnClick() {
    // The new set appears in its resting form: a click on an untoggled button shows
    // toggleNormalSprite.
    if (TakesInput() && target) SetTogglePress(!isToggled, false);
}

void UIToggleImageButton::OnPress(bool pressed) {
    if (TakesInput()) SetPressedSprite(pressed);
}

void UIToggleImageButton::SetPressedSprite(bool pressed) {
    const std::string& held = isToggled ? togglePressedSprite : pressedSprite;
    // A release shows the picture without hover even if the pointer is still over the button; the
    // hover picture returns with the next OnHover.
    engine::ui_tools::SetPixelPerfectSprite(target, pressed ? held : RestingSprite(false));
}

void UIToggleImageButton::SetTogglePress(bool toggle, bool pressed) {
    // The flag must change before the picture, since SetPressedSprite reads it to choose the set.
    isToggled = toggle;
    SetPressedSprite(pressed);
}

bool UIUxButton::isEnabled() const {
    const auto collider = object().Get<engine::BoxCollider>();
    return collider && collider->enabled();
}

void UIUxButton::set_isEnabled(bool enable) {
    const auto collider = object().Get<engine::BoxCollider>();
    // Without a collider there is nowhere to keep the state, so the call does nothing and
    // isEnabled stays false. Asking for the present state also returns early, so repeated calls do
    // not start the fade again.
    if (!collider || collider->enabled() == enable) return;
    collider->set_enabled(enable);
    UpdateColor(enable, false);
}

void UIUxButton::OnEnable() {
    if (isEnabled()) {
        engine::UIButtonColor::OnEnable();
    } else {
        // A button that is off gets its dim colour at once, without a visible fade, and the base
        // class's OnEnable is left out.
        UpdateColor(false, true);
    }
}

void UIUxButton::UpdateColor(bool shouldBeEnabled, bool immediate) {
    if (!tweenTarget) return;
    // The tint is applied to the default colour and not to the one on show, so dimming twice does
    // not make the button darker.
    const Color color = shouldBeEnabled ? defaultColor() : defaultColor() * kDisabledTint;
    engine::TweenColor::Begin(*tweenTarget, immediate ? 0.0f : kDimSeconds, color);
}

}  // namespace kx
