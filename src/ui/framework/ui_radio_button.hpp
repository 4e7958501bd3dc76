#pragma once

#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "ui/framework/radio_button_group.hpp"
#include "ui/framework/radio_button_transition.hpp"

namespace kx {

using UIRValueChangedDelegate = engine::Delegate<void(UIRadioButton&)>;
using OnHoldDelegate = engine::Delegate<void(bool)>;

/// A button that is on, off or disabled, in a group of which at most one is on: list rows, tabs, options.
/// Until its first frame it only stores its value. It obeys the global input lock, but no blocking tween above it.
class UIRadioButton : public engine::Component, public IRadioButton {
public:
    enum class CONTROL_STATE { True, False, Disabled, Over, Active };
    enum class InputTrigger {
        OnHold,   ///< on as soon as a finger is on it
        OnClick,  ///< on after a whole click
    };
    using OnPressTrueDelegate = engine::Delegate<void(UIRadioButton&)>;

    struct ColorFromTo {
        static void Describe(engine::Class<ColorFromTo>& c);

        Color from = engine::kWhite, to = engine::kWhite;
    };

    static void Describe(engine::Class<UIRadioButton>& c);

    bool Value() const override { return btnValue; }
    void set_Value(bool value) override { SetValue(value); }
    const std::string& name() const override { return object().name; }
    void set_name(std::string name) override { object().name = std::move(name); }
    /// Free for the owner.
    int Data() const override { return data; }
    void set_Data(int value) override { data = value; }

    /// The other members go off first, so their callbacks run before this button's.
    virtual void SetValue(bool val, bool suppressTransition = false);
    /// Applies the look of the value and the enabled state; on an inactive object, once it is shown again.
    virtual void SetButtonState(bool suppressTransition = false);

    bool controlIsEnabled() const { return m_controlIsEnabled; }
    void set_controlIsEnabled(bool enable);
    void DisableMe();

    void SetGroup(int groupID);
    void SetGroup(const engine::Object& parent) { SetGroup(RadioButtonGroup::IdOf(parent)); }
    void PopOtherButtonsInGroup();

    virtual void SetValueChangedDelegate(UIRValueChangedDelegate callback) { changeDelegate = std::move(callback); }
    virtual void AddValueChangedDelegate(UIRValueChangedDelegate callback) { changeDelegate += std::move(callback); }
    virtual void RemoveValueChangedDelegate(UIRValueChangedDelegate callback) { changeDelegate -= std::move(callback); }
    virtual void SetOnPressTrueDelegate(OnPressTrueDelegate callback) { onPressTrueDelegate = std::move(callback); }
    virtual void AddOnPressTrueDelegate(OnPressTrueDelegate callback) { onPressTrueDelegate += std::move(callback); }
    virtual void RemoveOnPressTrueDelegate(OnPressTrueDelegate callback) { onPressTrueDelegate -= std::move(callback); }
    virtual void SetOnHoldDelegate(OnHoldDelegate callback) { onHoldDelegate = std::move(callback); }
    virtual void AddOnHoldDelegate(OnHoldDelegate callback) { onHoldDelegate += std::move(callback); }
    virtual void RemoveOnHoldDelegate(OnHoldDelegate callback) { onHoldDelegate -= std::move(callback); }

    bool isHold() const { return _ishold; }
    bool IsHold() const { return _ishold; }
    void set_isHold(bool hold);
    /// Where the finger took hold, in screen pixels; zero while it does not hold.
    Vec2 TouchPos() const { return _ishold ? touchPos : Vec2(); }
    void set_TouchPos(Vec2 position) { touchPos = position; }

    void SetColor(Color color) { target->color = color; }
    void SetSeTwiceTap(bool is_ok, int se_ok, int se_ng) { soundOnTwiceTap = is_ok ? se_ok : se_ng; }
    void SetTrueTweenColor() { SetTweenColor(trueColor); }
    void SetFalseTweenColor() { SetTweenColor(falseColor); }
    void SetDisableTweenColor() { SetTweenColor(disabledColor); }
    void ChanageSTATESprite(CONTROL_STATE look);
    void SetDisplaySprite(bool show);
    void SetDisplaySprite(const std::string& spriteName);
    void SetDisplaySprite(const char* spriteName) { SetDisplaySprite(std::string(spriteName)); }

    void OnPress(bool isPressed);
    void OnClick();
    void OnMove(bool into);
    virtual void OnReleaseOff();

    InputTrigger trigger = InputTrigger::OnHold;
    Link<engine::UISprite> target;                        ///< the first on or below the object if unset
    std::string trueSprite, falseSprite, disabledSprite;  ///< an empty one hides the target
    bool usePixelPerfect = true;
    bool tweenColorLoopAnime = false;
    Link<engine::TweenColor> targetTweenColor;
    ColorFromTo trueColor, falseColor, disabledColor;
    // System sounds; -1 for none.
    int HoldSeTrueFromFalse = -1, CancelSEReleaseOff = -1, soundOnTwiceTap = -1;
    bool useParentForGrouping = true;
    int radioGroup = 0;
    bool defaultValue = false;
    bool EnableHoldDelegate = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override { LeaveGroup(); }

private:
    CONTROL_STATE WantedState() const;
    void ShowState(CONTROL_STATE previous, bool suppressTransition);
    void SetTweenColor(const ColorFromTo& colors);
    std::vector<Link<UIRadioButton>> OtherMembers() const;
    void LeaveGroup();
    bool IsOverGroup(Vec2 point) const;
    void UpdateHoldParam();
    void ResetHoldParam();

    bool _ishold = false;
    Vec2 touchPos;
    Vec3 recordLocalScale{1.0f};
    bool enableDisplaySprite = true;
    std::array<std::vector<Link<RadioButtonTransitionObject>>, UIRadioButtonTriggerEnumNum> transitionList;
    bool m_controlIsEnabled = true;
    bool m_started = false;
    CONTROL_STATE state = CONTROL_STATE::False;
    bool btnValue = false;
    Ref<RadioButtonGroup> group;
    bool stateChangeWhileDeactivated = false;
    UIRValueChangedDelegate changeDelegate;
    OnPressTrueDelegate onPressTrueDelegate;
    OnHoldDelegate onHoldDelegate;
    int data = 0;
};

std::span<const engine::EnumName<UIRadioButton::InputTrigger>> EnumNames(UIRadioButton::InputTrigger);

/// Goes off again when the finger lifts outside it.
class UIRadioButtonNPC : public UIRadioButton {
public:
    void OnReleaseOff() override;
};

}  // namespace kx
