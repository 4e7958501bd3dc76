#pragma once

#include <array>
#include <string>

#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_control.hpp"
#include "port/types.hpp"

// Small receivers of touches in the field's UI.
namespace kx {

/// A call by name, made at once or after a delay. Nothing without a target.
struct TouchParam {
    static void Describe(engine::Class<TouchParam>& c);

    Link<engine::Component> scriptWithMethodToInvoke;
    std::string methodToInvoke;
    float delay = 0.0f;  // seconds

    void Play() const;
};

/// A catcher over the whole screen that turns a tap into the call of each purpose that is armed.
class AnyTouchInput : public engine::UIControl {
public:
    enum class TouchType { None = -1, Balloon = 0, Navi = 1, Num = 2 };

    /// How far, in pixels, a tap may move in all.
    static constexpr float touchMoveLimit = 15.0f;

    static void Describe(engine::Class<AnyTouchInput>& c);

    /// The catcher's collider is on while any type is armed.
    void EnableAnyTouchInput(bool on, TouchType type);
    /// Makes the calls without a tap.
    void PlayInvoke();
    /// Whether the calls being made are for a tap that a relay passed on, as from the pad's centre.
    static bool PlayingRelayedTap() { return s_playingRelayed; }

    void OnPress(bool pressed);
    void OnDrag(Vec2 delta) { integratingMove += glm::abs(delta); }

    std::array<TouchParam, 2> touchParam;

private:
    void OnStart() override;
    /// Sizes the box to the whole screen, whatever its shape.
    void CoverWholeScreen();
    void ClearTap();

    int touchTypeStatus = 0;  // a bit for each armed type
    Link<engine::BoxCollider> box;
    bool enableBoxCollider = false;
    bool isPressTrue = false;
    Vec2 integratingMove;
    static inline bool s_playingRelayed = false;
};

/// A box over a party member on the screen; a tap on it makes a call and the OK sound.
class PartyMemberTouchInput : public engine::UIControl {
public:
    static void Describe(engine::Class<PartyMemberTouchInput>& c);

    void SetInvokeParameter(Link<engine::Component> target, std::string method, float delay) {
        call = {std::move(target), std::move(method), delay};
    }
    void EnableCollider(bool enable);
    bool IsEnableCollider() const { return enableBoxCollider; }
    void SetCollider(Vec3 center, Vec3 size);
    void SetCollider(Rect rect, float depth) { SetCollider({rect.center(), depth}, {rect.width, rect.height, 1.0f}); }

    void OnClick();

private:
    void OnStart() override;

    TouchParam call;
    Link<engine::BoxCollider> box;
    bool enableBoxCollider = false;
};

/// Passes the presses and drags on its object on to another.
class RelayMessageBase : public engine::UIControl {
public:
    static void Describe(engine::Class<RelayMessageBase>& c);

    void OnPress(bool pressed) { Forward("OnPress", pressed); }
    void OnDrag(Vec2 delta) { Forward("OnDrag", delta); }

    Link<engine::Object> target;

    /// Whether a relay is passing a press or a drag on now.
    static bool Forwarding() { return s_forwarding; }

private:
    static inline bool s_forwarding = false;
    void Forward(std::string_view message, const engine::Argument& argument);
};

class RelayBaseCenterToAnyTouchInput : public RelayMessageBase {};
class RelayBaseCenterToVirtulPadDir8 : public RelayMessageBase {};
class RelayTouchInputMessage : public RelayMessageBase {};

}  // namespace kx
