/*
 * Runs the flight help as a state machine, along with two plainer screens that show a pair of
 * windows on request. OnCreate locks input, OnStart hides the field and starts loading, and
 * UpdateStatus creates the windows, slides them in and gives the lock back. CloseButton locks
 * input again, and the End status waits for both windows to go before Leave undoes the setup and
 * destroys the screen. StartTutorial and EndTutorial are paired through the shared flag
 * fieldMenuOpened.
 */
#include "title/tutorial_quill.hpp"

#include "app/app.hpp"
#include "app/input/pad_control.hpp"
#include "app/input/pad_def.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/mloop.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_small_types.hpp"
#include "ui/framework/captured_bg_ux.hpp"

namespace kx {
namespace {

using Status = TutorialStatus;
using Hide = FieldGUIManager::HideRequestPatturn;

// A missing window counts as loaded, so an empty link cannot hold the screen in Init. BothCreated
// follows the same rule.
bool BothLoaded(const GUIDelayWindow* a, const GUIDelayWindow* b) {
    return (!a || a->IsLoaded()) && (!b || b->IsLoaded());
}

bool EitherFailed(const GUIDelayWindow* a, const GUIDelayWindow* b) {
    return (a && a->IsLoadFailed()) || (b && b->IsLoadFailed());
}

bool BothCreated(const GUIDelayWindow* a, const GUIDelayWindow* b) {
    return (!a || a->IsCreateWindow) && (!b || b->IsCreateWindow);
}

// Leaves a window that already exists alone, so asking again does not start a second creation.
void Create(GUIDelayWindow* window) {
    if (window && !window->IsCreateWindow) window->CreateStart();
}

void Slide(GUIDelayWindow* window) {
    if (window) window->MoveWindow(true);
}

}  // namespace

void TutorialQuill::Describe(engine::Class<TutorialQuill>& c) {
    c.Base<StateFlowBase>();
    c.Field("windowControl", &TutorialQuill::windowControl);
    c.Field("closeBtn", &TutorialQuill::closeBtn);
    c.Operation("CloseButton", &TutorialQuill::CloseButton);
    c.Operation("OnClickPhysicalBackButton", &TutorialQuill::OnClickPhysicalBackButton);
}

// Does nothing while the flag is set, so one opening makes one hide request for EndTutorial to
// restore.
void TutorialQuill::StartTutorial() {
    if (TouchGameUtility::fieldMenuOpened) return;
    TouchGameUtility::fieldMenuOpened = true;
    if (App::captureUx) App::captureUx->Enable();
    if (const auto hub = FieldGUIManager::Get()) hub->HideRequest(Hide::HideAll);
    // The flight mode is changed by requesting a pad button, as if it had been pressed;
    // EndTutorial requests the cancel button in the same way.
    mloop::GetMainPadCtrl().SetBtnRequest(pad_def::BTN_BIRD_MANUAL, true);
}

void TutorialQuill::EndTutorial() {
    if (!TouchGameUtility::fieldMenuOpened) return;
    TouchGameUtility::fieldMenuOpened = false;
    // Undoes StartTutorial in reverse: the field comes back before the captured background is
    // disabled.
    if (const auto hub = FieldGUIManager::Get()) hub->RestoreRequest(Hide::HideAll);
    mloop::GetMainPadCtrl().SetBtnRequest(pad_def::BTN_CMD_CANCEL, true);
    if (App::captureUx) App::captureUx->Disable();
}

void TutorialQuill::OnCreate() {
    // The lock goes by the object's name, so the unlocks in UpdateStatus and Leave must pass the
    // same name.
    engine::UICamera::LockInput(object().name);
    InitInstance(this);
    isCalledMoveWindow = false;
}

void TutorialQuill::OnStart() {
    engine::UICamera::PushInterface(this);
    StartTutorial();
    currentStatus = Status::Idling;
    updateStatus = true;
    if (windowControl) windowControl->Load();
    if (closeBtn) closeBtn->Load();
}

void TutorialQuill::CloseButton() {
    StateFlowBase::CloseButton();
    engine::UICamera::LockInput(object().name);
    SetNextStatus(Status::End);
}

// The back key counts only in WaitCommand, so it cannot close the help while its windows are still
// loading or being created.
void TutorialQuill::OnClickPhysicalBackButton() {
    if (currentStatus == Status::WaitCommand) CloseButton();
}

// Only starts the windows on their way out; the End status watches IsCreateWindow to learn when
// they are gone.
void TutorialQuill::Quit() {
    for (GUIDelayWindow* window :
         {static_cast<GUIDelayWindow*>(windowControl.get()), static_cast<GUIDelayWindow*>(closeBtn.get())}) {
        if (window && window->IsCreateWindow) window->MoveWindowAndDestroy();
    }
}

// Reached from a failed load and from End. One unlock serves both: after a failure the lock of
// OnCreate is still held, and after a close it is the one CloseButton took.
void TutorialQuill::Leave() {
    engine::UICamera::PopInterface(this);
    engine::UICamera::UnlockInput(object().name);
    isCalledMoveWindow = false;
    EndTutorial();
    updateStatus = false;
    object().Destroy();
}

void TutorialQuill::UpdateStatus() {
    GUIDelayWindow* window = windowControl.get();
    GUIDelayWindow* close = closeBtn.get();
    switch (currentStatus) {
        case Status::Idling: SetNextStatus(Status::Init); break;
        case Status::Init:
            // A page that cannot be read would be waited for with the input locked: the help closes instead.
            if (EitherFailed(window, close)) return Leave();
            if (!BothLoaded(window, close)) return;
            Create(window);
            Create(close);
            SetNextStatus(Status::Begin);
            break;
        case Status::Begin:
            // Input stays locked until both windows exist, and isCalledMoveWindow keeps the slide
            // from being started twice.
            if (isCalledMoveWindow || !BothCreated(window, close)) break;
            engine::UICamera::UnlockInput(object().name);
            isCalledMoveWindow = true;
            Slide(window);
            Slide(close);
            SetNextStatus(Status::WaitCommand);
            break;
        case Status::End: {
            // A null link counts as gone, so a screen with one window waits for that one alone.
            const bool gone = !(window && window->IsCreateWindow) && !(close && close->IsCreateWindow);
            if (!isCalledMoveWindow || !gone) break;
            Leave();
            break;
        }
        default: break;
    }
    ChangeNextStatus();
}

template <class Self, class Window>
std::array<GUIDelayWindow*, 2> TutorialPlain<Self, Window>::Windows() const {
    return {windowControl.get(), closeBtn.get()};
}

// The exchange consumes the switch, so setting it once creates the windows once. Later passes wait
// until both exist and slide them in together. Unlike in TutorialQuill, a null link here counts as
// not ready, and nothing slides.
template <class Self, class Window>
void TutorialPlain<Self, Window>::UpdateStatus() {
    if (std::exchange(createSwitch, false)) {
        isCalledMoveWindow = false;
        for (GUIDelayWindow* window : Windows()) Create(window);
    }
    const auto [window, close] = Windows();
    if (!isCalledMoveWindow && window && close && window->IsCreateWindow && close->IsCreateWindow) {
        isCalledMoveWindow = true;
        Slide(window);
        Slide(close);
    }
}

// The template's members are defined in this file, so a new screen built on TutorialPlain needs
// its own instantiation here to link.
template class TutorialPlain<TutorialCharaAction, TutorialCharaActionWindow>;
template class TutorialPlain<TutorialFoundation, TutorialFoundationWindow>;

// TutorialPlain has no Describe of its own, so each concrete screen lists the inherited fields
// itself.
void TutorialCharaAction::Describe(engine::Class<TutorialCharaAction>& c) {
    c.Base<StateFlowBase>();
    c.Field("windowControl", &TutorialCharaAction::windowControl);
    c.Field("closeBtn", &TutorialCharaAction::closeBtn);
    c.Field("createSwitch", &TutorialCharaAction::createSwitch);
}

void TutorialFoundation::Describe(engine::Class<TutorialFoundation>& c) {
    c.Base<StateFlowBase>();
    c.Field("windowControl", &TutorialFoundation::windowControl);
    c.Field("closeBtn", &TutorialFoundation::closeBtn);
    c.Field("createSwitch", &TutorialFoundation::createSwitch);
}

}  // namespace kx
