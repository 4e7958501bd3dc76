#pragma once

#include "engine/core/delegate.hpp"
#include "engine/ui/ui_control.hpp"
#include "engine/ui/ui_sprite.hpp"

// How a button answers a press: by colour, by picture and by sound. Each sits on the object with the BoxCollider.
namespace engine {

/// Tints a widget while the button is held.
class UIButtonColor : public UIControl {
public:
    static void Describe(Class<UIButtonColor>& c);

    Link<Object> tweenTarget;  ///< the button's own object if unset
    Color hover = kWhite;      ///< never shown: a finger does not hover
    Color pressed{0.7f, 0.7f, 0.7f, 1.0f};
    float duration = 0.2f;

    /// At first, the colour that the widget has when the button is first used.
    Color defaultColor();
    void set_defaultColor(Color color) { m_defaultColor = color; }

    virtual void OnPress(bool isPressed);
    void StartOnPress(bool isPressed) { OnPress(isPressed); }

protected:
    void OnCreate() override;
    void OnEnable() override {}
    void OnDisable() override;

private:
    std::optional<Color> m_defaultColor;
};

/// Swaps a sprite's picture while the button is held.
class UIImageButton : public UIControl {
public:
    static void Describe(Class<UIImageButton>& c);

    Link<UISprite> target;  ///< the first sprite on or below the object if unset
    std::string normalSprite, hoverSprite, pressedSprite;

    void OnPress(bool isPressed);
    void OnHover(bool isOver);
    void StartOnPress(bool isPressed) { OnPress(isPressed); }
    void SetNormalSprite();

private:
    void OnCreate() override;
    void OnDisable() override;

    bool m_pressed = false;
};

/// Plays a system sound through the callback that the game installs; silent without one.
class UIButtonSound : public UIControl {
public:
    enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease, OnReleaseOff };
    using PlaySoundDelegate = Delegate<void(UIButtonSound&)>;

    static void Describe(Class<UIButtonSound>& c);
    static void SetPlaySoundMethod(PlaySoundDelegate method) { playSoundMethod() = std::move(method); }

    int seId = -1;  ///< -1 for none
    Trigger trigger = Trigger::OnClick;

    void OnPress(bool isPressed) { PlayOn(isPressed ? Trigger::OnPress : Trigger::OnRelease); }
    void OnClick() { PlayOn(Trigger::OnClick); }
    void OnReleaseOff() { PlayOn(Trigger::OnReleaseOff); }
    void StartPlay() { playSoundMethod()(*this); }

private:
    static PlaySoundDelegate& playSoundMethod();

    void PlayOn(Trigger event);
};

std::span<const EnumName<UIButtonSound::Trigger>> EnumNames(UIButtonSound::Trigger);

}  // namespace engine
