#pragma once

#include "app/input/physical_button_manager.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/state_flow_base.hpp"

namespace kx {

class FieldCloseButtonWindow;

// The explanatory windows: their content is in their stored objects.
class TutorialQuillWindow : public GUIDelayWindow {};
class TutorialCharaActionWindow : public GUIDelayWindow {};
class TutorialFoundationWindow : public GUIDelayWindow {};

/// The statuses of the three tutorial screens.
enum class TutorialStatus { None = 0, Idling = 1, Init = 2, Begin = 3, WaitCommand = 4, End = 5, Finish = 6, Exit = 7 };
using TutorialQuillStatus = TutorialStatus;
using TutorialCharaActionStatus = TutorialStatus;
using TutorialFoundationStatus = TutorialStatus;

/// The help of the flight on the great bird, which the field's help button opens. While it is open the field's
/// display is hidden and the flight is held in its manual mode.
class TutorialQuill : public StateFlowBaseTemplate<TutorialQuill, TutorialQuillStatus>, public IPhysicalBackButton {
public:
    static void Describe(engine::Class<TutorialQuill>& c);

    static void StartTutorial();
    static void EndTutorial();

    void CloseButton() override;
    void OnClickPhysicalBackButton() override;
    bool CanOpenQuitDialog() override { return false; }

    TutorialStatus CurrentStatus() const { return currentStatus; }

    Link<TutorialQuillWindow> windowControl;
    Link<FieldCloseButtonWindow> closeBtn;

protected:
    void Quit() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void UpdateStatus() override;
    /// Gives back the back key and the lock, ends the tutorial and destroys the screen.
    void Leave();

    bool isCalledMoveWindow = false;
};

/// A plainer screen of the same kind: it shows its windows once told to, and hides them at the close button.
template <class Self, class Window>
class TutorialPlain : public StateFlowBaseTemplate<Self, TutorialStatus> {
public:
    void Quit() override {
        for (GUIDelayWindow* window : Windows()) {
            if (window && window->IsCreateWindow) window->MoveWindowAndDestroy();
        }
    }

    Link<Window> windowControl;
    Link<FieldCloseButtonWindow> closeBtn;
    /// Makes and shows the windows in the next frame.
    bool createSwitch = false;

protected:
    void OnCreate() override {
        this->InitInstance(static_cast<Self*>(this));
        createSwitch = isCalledMoveWindow = false;
    }
    void OnStart() override { this->updateStatus = true; }
    void UpdateStatus() override;

private:
    std::array<GUIDelayWindow*, 2> Windows() const;

    bool isCalledMoveWindow = false;
};

class TutorialCharaAction : public TutorialPlain<TutorialCharaAction, TutorialCharaActionWindow> {
public:
    static void Describe(engine::Class<TutorialCharaAction>& c);
};

class TutorialFoundation : public TutorialPlain<TutorialFoundation, TutorialFoundationWindow> {
public:
    static void Describe(engine::Class<TutorialFoundation>& c);
};

}  // namespace kx
