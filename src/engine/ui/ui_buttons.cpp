/*
 * Lets a button answer input with a tint, a change of picture or a sound. Describe registers the
 * fields and the operations through which messages such as OnPress arrive, and the handlers ask
 * TakesInput before they act. UIButtonColor and UIImageButton remember what they need to restore
 * the normal look, and their OnDisable does so when the button goes away while held. UIButtonSound
 * compares each event with its one trigger and passes itself to the installed callback.
 */
#include "engine/ui/ui_buttons.hpp"

#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_tools.hpp"

namespace engine {

void UIButtonColor::Describe(Class<UIButtonColor>& c) {
    c.Base<UIControl>();
    c.Field("tweenTarget", &UIButtonColor::tweenTarget);
    c.Field("hover", &UIButtonColor::hover);
    c.Field("pressed", &UIButtonColor::pressed);
    c.Field("duration", &UIButtonColor::duration);
    c.Operation("OnPress", &UIButtonColor::OnPress);
}

void UIButtonColor::OnCreate() {
    if (!tweenTarget) tweenTarget = &object();
}

Color UIButtonColor::defaultColor() {
    // Read once and kept: reading the widget again during a press would take the tinted colour for
    // the normal one.
    if (!m_defaultColor) {
        const auto widget = (tweenTarget ? *tweenTarget : object()).GetInTree<UIWidget>(Search::InactiveToo);
        m_defaultColor = widget ? widget->color : kWhite;
    }
    return *m_defaultColor;
}

void UIButtonColor::OnPress(bool isPressed) {
    if (!TakesInput() || !tweenTarget) return;
    // Fetched even for a press, because the normal colour must be stored before the tween starts
    // to change it.
    const Color normal = defaultColor();
    TweenColor::Begin(*tweenTarget, duration, isPressed ? pressed : normal);
}

// A button that is hidden while held never hears of the release.
void UIButtonColor::OnDisable() {
    // Without a stored default the button was not tinted by a press, so there is nothing to
    // restore.
    const auto tween = m_defaultColor && tweenTarget ? tweenTarget->Get<TweenColor>() : nullptr;
    if (!tween) return;
    // The colour is set at once and the tween stopped, or it would go on towards the pressed
    // colour when the object is shown again.
    tween->set_color(*m_defaultColor);
    tween->SetEnable(false);
}

void UIImageButton::Describe(Class<UIImageButton>& c) {
    c.Base<UIControl>();
    c.Field("target", &UIImageButton::target);
    c.Field("normalSprite", &UIImageButton::normalSprite);
    c.Field("hoverSprite", &UIImageButton::hoverSprite);
    c.Field("pressedSprite", &UIImageButton::pressedSprite);
    c.Operation("OnPress", &UIImageButton::OnPress);
    c.Operation("OnHover", &UIImageButton::OnHover);
}

void UIImageButton::OnCreate() {
    if (!target) target = object().GetInTree<UISprite>(Search::InactiveToo);
}

void UIImageButton::OnDisable() {
    if (m_pressed) SetNormalSprite();
}

// A release always counts, so that a block that began during the press does not leave the button looking held.
void UIImageButton::OnPress(bool isPressed) {
    if (!TakesInput() && (isPressed || !m_pressed)) return;
    m_pressed = isPressed;
    ui_tools::SetPixelPerfectSprite(target, isPressed ? pressedSprite : normalSprite);
}

void UIImageButton::OnHover(bool isOver) {
    // While the button is held the pressed picture stays, whatever the pointer does.
    if (!TakesInput() || m_pressed || hoverSprite.empty()) return;
    ui_tools::SetPixelPerfectSprite(target, isOver ? hoverSprite : normalSprite);
}

void UIImageButton::SetNormalSprite() {
    m_pressed = false;
    ui_tools::SetPixelPerfectSprite(target, normalSprite);
}

std::span<const EnumName<UIButtonSound::Trigger>> EnumNames(UIButtonSound::Trigger) {
    using enum UIButtonSound::Trigger;
    static constexpr EnumName<UIButtonSound::Trigger> kNames[] = {
        {"OnClick", OnClick}, {"OnMouseOver", OnMouseOver}, {"OnMouseOut", OnMouseOut},
        {"OnPress", OnPress}, {"OnRelease", OnRelease},     {"OnReleaseOff", OnReleaseOff}};
    return kNames;
}

void UIButtonSound::Describe(Class<UIButtonSound>& c) {
    c.Base<UIControl>();
    c.Field("seId", &UIButtonSound::seId);
    c.Field("trigger", &UIButtonSound::trigger);
    c.Operation("OnPress", &UIButtonSound::OnPress);
    c.Operation("OnClick", &UIButtonSound::OnClick);
    c.Operation("OnReleaseOff", &UIButtonSound::OnReleaseOff);
}

UIButtonSound::PlaySoundDelegate& UIButtonSound::playSoundMethod() { return Immortal<PlaySoundDelegate>(); }

void UIButtonSound::PlayOn(Trigger event) {
    // A component answers one event only, so a button that sounds on both press and click needs
    // two of them.
    if (event == trigger && TakesInput()) StartPlay();
}

}  // namespace engine
