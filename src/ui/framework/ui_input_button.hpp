/*
 * Lets a screen handle touches with its own callbacks instead of named operations. Each touch
 * event of UIInputButton goes through Forward, which drops it during a block and otherwise calls
 * the matching delegate at once.
 */
#pragma once

#include "engine/core/delegate.hpp"
#include "engine/ui/ui_control.hpp"
#include "engine/ui/ui_touch.hpp"
#include "port/types.hpp"

namespace kx {

/// Hands the touches on its collider to callbacks, except while it is blocked.
class UIInputButton : public engine::UIControl {
public:
    static void Describe(engine::Class<UIInputButton>& c);

    void OnPress(bool isPressed) { Forward(PressMethod, isPressed); }
    void OnClick() { Forward(ClickMethod); }
    void OnDrag(Vec2 delta) { Forward(DragMethod, delta); }
    void OnReleaseOff() { Forward(ReleaseOffMethod); }
    void OnFlick(engine::UIFlickDir direction) { Forward(FlickMethod, direction); }

    engine::Delegate<void(bool)> PressMethod;
    engine::Delegate<void()> ClickMethod;
    engine::Delegate<void(Vec2)> DragMethod;
    engine::Delegate<void()> ReleaseOffMethod;
    engine::Delegate<void(engine::UIFlickDir)> FlickMethod;

private:
    // Args is deduced from the delegate and from the arguments, and the two must agree exactly, so
    // an event's parameter type has to match its delegate's signature.
    template <class... Args>
    void Forward(const engine::Delegate<void(Args...)>& method, Args... args) {
        // A block also stops releases, so PressMethod can get true without a later false if a
        // block begins during the hold.
        if (!mBlockInputCounter.IsBlock()) method(args...);
    }
};

/// A press hides one object and shows another.
class ChangeActiveState : public engine::Component {
public:
    static void Describe(engine::Class<ChangeActiveState>& c);

    void OnPress(bool isPressed);

    Link<engine::Object> activeObject, InactiveObject;

private:
    void OnStart() override;
};

}  // namespace kx
