#pragma once

#include "engine/core/delegate.hpp"
#include "engine/ui/ui_control.hpp"
#include "engine/ui/ui_play_options.hpp"
#include "ui/framework/invoke_param.hpp"

namespace kx {

/// Calls a named operation of a component on a click, press, release or drag: how every window binds its buttons.
class UIButtonInvoke : public engine::UIControl {
public:
    static void Describe(engine::Class<UIButtonInvoke>& c);

    /// Nothing for a null button.
    static void SetInvokeParameter(UIButtonInvoke* button, engine::Component* target, std::string_view method,
                                   float delay);
    static void SetInvokeParameter(UIButtonInvoke* button, const ButtonInvokeInf& inf);

    /// Always as a delayed call, also without a delay.
    static void PlayButtonInvokeInf(const ButtonInvokeInf& inf);

    void OnPress(bool isPressed);
    void OnClick();
    void OnDrag(Vec2 delta);
    /// Switches the collider off from the first block until the last has ended.
    void OnBlockInput(bool block) override;

    void StartInvoke() { InvokeByName(scriptWithMethodToInvoke, methodToInvoke, delay); }
    /// Presses the button from code, whether or not it would take a touch.
    void PlayInvoke() { StartInvoke(); }

    engine::UITrigger trigger = engine::UITrigger::OnClick;
    bool clickOnceOnly = false;
    Link<engine::Component> scriptWithMethodToInvoke;
    std::string methodToInvoke;
    float delay = 0.0f;

private:
    bool mIsColliderEnabledSave = false;
};

/// While held, presses the UIButtonInvoke of its object again and again, ever faster.
class UIRepeatButton : public engine::Component {
public:
    using IsPlayCountSeDelegate = engine::Delegate<bool()>;

    static void Describe(engine::Class<UIRepeatButton>& c);

    void OnPress(bool isPressed);
    void PlayCountSe();

    float interval = 0.5f;      ///< the first wait, in real seconds
    float acceleration = 0.1f;  ///< the share by which each wait is shorter than the last
    int countSe = -1;
    IsPlayCountSeDelegate IsPlayCountSeFunc;

private:
    void OnCreate() override { actual_interval = interval; }
    void OnUpdate() override;
    /// A button that is hidden while held never hears of the release.
    void OnDisable() override { mIsPressed = false; }

    float actual_interval = 0.0f;
    bool mIsPressed = false;
    float mNextClick = 0.0f;
};

}  // namespace kx
