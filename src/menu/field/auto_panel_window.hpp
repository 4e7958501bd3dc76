#pragma once

#include <array>
#include <bitset>
#include <memory>

#include "menu/field/button_utility.hpp"
#include "menu/field/field_controller.hpp"
#include "ui/framework/gui_delay_window.hpp"

namespace engine {
class UIButtonColor;
class UIImageButton;
}  // namespace engine

namespace kx {

/// The one context button that the pad uses while moving: auto-run when walking, riding, sailing or in the terrain
/// view, speed up on the divine bird. The pad presses it and tells it whether it is pressed.
///
/// The template has 4 button objects, 4 labels, 4 fade tweens and 4 invokes, all in Index order.
class AutoPanelWindow : public GUIDelayWindow {
public:
    enum Index { Default = 0, Drovak = 1, Fennik = 1, Ship = 2, SpeedUp = 3, Num = 4 };

    static constexpr int AutoMsgID = 61030;
    static constexpr int StopMsgID = 61031;
    static constexpr int SpeedUpMsgID = 61032;
    static constexpr int SpeedDownMsgID = 61033;
    /// The caption by button and by state: released, pressed.
    static constexpr std::array<std::array<int, 2>, Num> autoBtnMsgIDTBL = {{
        {AutoMsgID, StopMsgID},
        {AutoMsgID, StopMsgID},
        {AutoMsgID, StopMsgID},
        {SpeedUpMsgID, SpeedDownMsgID},
    }};
    /// The name of a button's second background sprite.
    static constexpr std::string_view kSecondBackground = "Background2";

    static void Describe(engine::Class<AutoPanelWindow>& c);

    AutoPanelWindow();
    ~AutoPanelWindow() override;

    void SetButtonPanelType(FieldControllerType type);
    FieldControllerType CurrentSetType() const { return currentSetType; }
    /// Fennik shares the ride creature's button.
    static int GetIndex(FieldControllerType type);

    bool InputLock() const { return _inputLock; }
    void set_InputLock(bool lock);
    /// The last value given to StartDisplayTransition.
    bool IsDisp = false;

    void SetEnableAutoButton(bool enable);
    void SetPressed(bool pressed);
    bool GetPressed() const { return isAutoPanelPressed; }
    void Mirror();
    /// Fades the current button in or out; nothing without a type.
    virtual void StartDisplayTransition(bool sw, bool quick);
    void TweenFinished() override;
    void SetDispObjs();
    void ChangeButtonDetail(bool pressed);
    void ChangeButtonText(int index, bool pressed);
    Link<engine::Object> CurrentGameObject() const { return currentGameObject; }

protected:
    void PostCreate() override;

private:
    Link<engine::Object> Button(int index) const;
    engine::UITweener* FadeTween(int index) const;

    bool _inputLock = false;
    std::array<Link<engine::UIImageButton>, Num> bg2ImageButton;
    std::array<Link<engine::UIButtonColor>, Num> btnColor;
    std::array<std::unique_ptr<ButtonUtility>, Num> buttonWrapper;
    std::bitset<Num> colliderEnableBits;
    FieldControllerType currentSetType = FieldControllerType::None;
    Link<engine::Object> currentGameObject;
    bool isAutoPanelPressed = false;
    int dispObjPatturn = 0;
};

}  // namespace kx
