#pragma once

#include "engine/ui/ui_buttons.hpp"
#include "port/types.hpp"

// The game's own variants of the toolkit's buttons. An unset `target` is the first sprite on or below the object.
namespace kx {

/// Shows one picture while held and another otherwise.
class UIImageStateButton : public engine::UIControl {
public:
    enum class CONTROL_STATE { NORMAL, OVER, ACTIVE, DISABLED };

    static void Describe(engine::Class<UIImageStateButton>& c);

    void OnPress(bool pressed);
    CONTROL_STATE controlState() const { return m_ctrlState; }
    virtual void SetControlState(CONTROL_STATE) {}

    Link<engine::UISprite> target;
    std::string normalSprite, pressedSprite;

private:
    void OnStart() override;

    CONTROL_STATE m_ctrlState = CONTROL_STATE::NORMAL;
};

/// An image button that tells its whole object of the release as soon as the finger lifts outside it.
class UIImageWReleaseOffButton : public engine::UIImageButton {
public:
    static void Describe(engine::Class<UIImageWReleaseOffButton>& c);

    void OnReleaseOff() { object().Send("OnPress", false); }
};

/// Changes between two sets of pictures with each click.
class UIToggleImageButton : public engine::UIControl {
public:
    static void Describe(engine::Class<UIToggleImageButton>& c);

    void OnHover(bool isOver);
    void OnClick();
    void OnPress(bool pressed);
    void SetPressedSprite(bool pressed);
    void SetTogglePress(bool toggle, bool pressed);
    /// Leaves the picture as it is.
    void SetToggle(bool toggle) { isToggled = toggle; }

    Link<engine::UISprite> target;
    std::string normalSprite, hoverSprite, pressedSprite;
    std::string toggleNormalSprite, toggleHoverSprite, togglePressedSprite;
    bool isToggled = false;

private:
    void OnStart() override;
    void OnEnable() override;

    const std::string& RestingSprite(bool hovered) const;
};

/// A colour button that dims while its collider is off.
class UIUxButton : public engine::UIButtonColor {
public:
    bool isEnabled() const;
    void set_isEnabled(bool enable);
    void UpdateColor(bool shouldBeEnabled, bool immediate);

private:
    void OnEnable() override;
};

}  // namespace kx
