/*
 * Runs the two ways to quit from the field menu: the suspend save, which can end in play or at the
 * title, and the direct return to the title. Each is a state machine in `UpdateStatus`, where a
 * step does its work and names its successor, and `ChangeNextStatus` closes the update. Questions
 * come in pairs of statuses, one that opens the message window and one that polls its answer.
 * `FieldQuitSteps` holds what both flows share, and the statuses that a flow does not handle
 * itself fall through to its `UpdateShared`. Input is locked from `Begin` on, and freed while the
 * player has to answer.
 */
#include "menu/field/field_suspend.hpp"

#include "app/field/kx_main.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/core/clock.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_event_driven.hpp"
#include "save/save_common_process.hpp"
#include "save/save_data_accessor.hpp"
#include "sound/stream/snd_strm.hpp"
#include "ui/framework/widget_fades.hpp"
#include "ui/message/message_window_utility.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {
namespace {

using Answer = MessageWindowUtility::InputResult;
using Style = MessageWindowUtility::Style;

void Ask(int msgNo, Style style = Style::MessageWithSelect2) {
    MessageWindowUtility::Open(msgNo, style, MessageWindowUtility::Position::Upper, false, true);
}

void DriveMenuEvent(int id) {
    if (CMenuEventDriven* driver = kx_menu::GetMenuDriver()) driver->Drive(id, true);
}

// Works on the caller's variable, which carries the volume from one update to the next. The cut at
// half a step, 0.0125, lies below the last regular value of 0.025, so it catches rounding residue
// and no audible step.
void StepEnvVolume(float& volume) {
    volume = std::max(0.0f, volume - FieldSuspend::kEnvVolumeStep);
    // Forty steps of a float 0.025 leave a trace above 0: the fortieth is silence.
    if (volume < FieldSuspend::kEnvVolumeStep * 0.5f) volume = 0.0f;
    mloop::GetMainScene().SetEnvBGMVol(volume);
}

// Both flows call this once the scene's fade has finished. The draw-off bit is cleared last, after
// the title has been requested and the menu told to exit.
void GoToTitle() {
    SaveCommonProcess::ReturnTitleScene();
    DriveMenuEvent(MENUEVID_EXIT_FIELDMENU_IGNOREUI_WAIT);
    kx_main::GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_ALLDRAWOFF, false);
}

}  // namespace

/// The steps that the suspend save and the return to the title share: both ask through the message window over a
/// darkened menu, with input locked between the questions.
struct FieldQuitSteps {
    template <class Flow>
    static void Begin(Flow& flow) {
        // The qualified name picks the base's `Begin`. The flow's own `Begin` is what calls this
        // function, so a plain `flow.Begin()` would recurse.
        flow.StateFieldFlowBase<Flow, decltype(flow.currentStatus)>::Begin();
        flow.DownScreenBrightness();
        flow.LockInputFieldFlow();
        flow.StartStatusFromInit();
        flow.EnableUIPanel(true);
    }

    template <class Flow>
    static void End(Flow& flow) {
        // Qualified for the same reason as in `Begin`.
        flow.StateFieldFlowBase<Flow, decltype(flow.currentStatus)>::End();
        flow.updateStatus = false;
    }

    /// Back to the field menu: its talk and its brightness as they were, and input free.
    template <class Flow>
    static void BackToMenu(Flow& flow) {
        // Undoes the switch to the church's talk made in the Init status of `UpdateShared`.
        TalkMsgManager::Init(TalkMsgManager::PlaceID::Shop);
        flow.ForceResetScreenBrightness();
        flow.UnlockInputFieldFlow();
    }

    /// Asks a yes or no with input free, and waits for the answer in `wait`.
    template <class Flow, class Status>
    static void Question(Flow& flow, int msgNo, Status wait) {
        // The lock of `Begin` or of the previous answer must go first, or the player could not
        // answer. The status changes in the same step, so the window is opened once and not at
        // every update.
        flow.UnlockInputFieldFlow();
        Ask(msgNo);
        flow.SetNextStatus(wait);
    }

    /// An answer of the two-choice window moves on with input locked; none yet waits.
    template <class Flow, class Status>
    static void OnAnswer(Flow& flow, Status yes, Status no) {
        const Answer answer = MessageWindowUtility::GetInputResult();
        // Polled at each update; until there is a yes or a no, both the status and the free input
        // stay as they are.
        if (answer != Answer::Yes && answer != Answer::No) return;
        // Locks again before the next step, so nothing can be pressed during a save or a fade.
        flow.LockInputFieldFlow();
        flow.SetNextStatus(answer == Answer::Yes ? yes : no);
    }

    /// A close while a question is asked, or about to be, takes it down and gives the brightness back: nothing would
    /// read its answer once the menu has gone. A save or a fade under way is left to finish.
    template <class Flow>
    static void QuitQuestion(Flow& flow, bool asking) {
        if (!asking) return;
        // In the statuses just before a question no window is open yet, so there may be nothing to
        // close.
        if (TouchGameUtility::messageWindowOpened) MessageWindowUtility::Close(false);
        flow.ForceResetScreenBrightness();
        flow.currentStatus = decltype(flow.currentStatus)::WaitCommand;  // at once: a step still to come would ask
    }

    /// The steps at either end of both: the church's talk at the start; at the end the finish delegate, run once.
    template <class Flow>
    static void UpdateShared(Flow& flow) {
        using S = decltype(flow.currentStatus);
        switch (flow.currentStatus) {
            case S::Init:
                TalkMsgManager::Init(TalkMsgManager::PlaceID::Church);
                flow.SetNextStatus(S::Begin);
                break;
            case S::Finish: flow.SetNextStatus(S::Exit); break;
            case S::Exit:
                // The flow stays in Exit, so this is reached at each further update; the flag
                // keeps the delegate from running twice.
                if (!flow.isRunFinishDelegate) flow.RunFinishDelegate();
                break;
            default: break;
        }
    }
};

template <class Flow, class StatusType>
void FieldQuitFlow<Flow, StatusType>::OnCreate() {
    this->InitInstance(static_cast<Flow*>(this));
    this->currentStatus = StatusType::None;
}

template <class Flow, class StatusType>
void FieldQuitFlow<Flow, StatusType>::StartMenu() {
    // Registered under the object's name before `Begin` starts the statuses.
    menu_parts::RegisterFlow(static_cast<Flow&>(*this), this->object().name);
    this->Begin();
}

template <class Flow, class StatusType>
void FieldQuitFlow<Flow, StatusType>::End() {
    FieldQuitSteps::End(static_cast<Flow&>(*this));
}

// The members above are defined in this source file, so each flow built on `FieldQuitFlow` needs
// its line here.
template class FieldQuitFlow<FieldSuspend, FieldSuspendStatus>;
template class FieldQuitFlow<FieldReturnTitle, FieldReturnTitleStatus>;

// The suspend save.

void FieldSuspend::Describe(engine::Class<FieldSuspend>& c) {
    c.Base<StateFieldFlowBase>();
    // The operation is published under a string, which does not follow when the method is renamed.
    c.Operation("MoveWindowAndDestroyFinish", &FieldSuspend::MoveWindowAndDestroyFinish);
}

void FieldSuspend::Begin() { FieldQuitSteps::Begin(*this); }
void FieldSuspend::BackButtonInner() { FieldQuitSteps::BackToMenu(*this); }

// Lists the statuses in which a question is open or comes next. The save itself and everything
// from `InitSuspendFade` on are left out and run to their end; the two ways back into the game
// restore the brightness themselves. A new question needs both of its statuses here.
void FieldSuspend::Quit() {
    using S = FieldSuspendStatus;
    switch (currentStatus) {
        case S::Init:
        case S::Begin:
        case S::InitCheckSuspendSave:
        case S::CheckSuspendSave:
        case S::InitWaitContinueCommand:
        case S::WaitContinueCommand:
        case S::InitErrorSuspendSave:
        case S::ErrorSuspendSave:
        case S::InitWaitContinueNoRetry:
        case S::WaitContinueNoRetry: FieldQuitSteps::QuitQuestion(*this, true); break;
        default: break;
    }
}

void FieldSuspend::OnAnswer(FieldSuspendStatus yes, FieldSuspendStatus no) { FieldQuitSteps::OnAnswer(*this, yes, no); }

// The range test ahead of the switch compares statuses by their order in the enum, so a status
// placed between `InitSuspendGameMsg` and `ReturnTitle` joins the sound fade. Cases leave with
// `break` and not `return`, since `ChangeNextStatus` after the switch has to run at every update.
void FieldSuspend::UpdateStatus() {
    using S = FieldSuspendStatus;
    // The brightness fade is shorter than the forty updates that silence the ambient sound at our frame rate, so the
    // sound goes on fading under the closing message.
    if (currentStatus >= S::InitSuspendGameMsg && currentStatus <= S::ReturnTitle && sceneEnvVol > 0.0f)
        StepEnvVolume(sceneEnvVol);
    switch (currentStatus) {
        case S::Begin: SetNextStatus(S::InitCheckSuspendSave); break;
        case S::InitCheckSuspendSave: FieldQuitSteps::Question(*this, MsgIsSuspendSave, S::CheckSuspendSave); break;
        case S::CheckSuspendSave: OnAnswer(S::InitSuspendSave, S::ReturnFieldMenu); break;
        case S::InitSuspendSave: {
            // Taken before the save starts, so the time spent saving counts towards the message's
            // display time. A retry passes here again and starts the count anew.
            startMsgTime = engine::clock::RealTime();
            Ask(MsgNowSuspendSave, Style::Message);
            const bool started = SaveCommonProcess::StartSave(eSaveCommonProcess::SuspendSlot, eAutoSaveType::None, -1,
                                                              false, false, -1, std::nullopt);
            // A save that could not start has nothing to wait for and goes straight to the retry
            // question.
            SetNextStatus(started ? S::WaitSuspendSave : S::InitErrorSuspendSave);
            break;
        }
        case S::WaitSuspendSave:
            // Anything but 0 means the save is still running; errors are read after it has ended.
            if (SaveCommonProcess::UpdateSave() != 0) break;
            SetNextStatus(SaveCommonProcess::HasAnySaveError() ? S::InitErrorSuspendSave : S::TermSuspendSave);
            break;
        case S::TermSuspendSave:
            // Keeps a quick save's message on screen for at least `MsgDispTime`; a save that took
            // longer passes at once.
            if (engine::clock::RealTime() - startMsgTime >= MsgDispTime) {
                SaveCommonProcess::EndSave();
                SetNextStatus(S::InitWaitContinueCommand);
            }
            break;
        case S::InitWaitContinueCommand:
            FieldQuitSteps::Question(*this, MsgSuccessContinueGame, S::WaitContinueCommand);
            break;
        case S::WaitContinueCommand:
        // Whether the save succeeded or was given up, yes goes on playing and no fades out towards
        // the title.
        case S::WaitContinueNoRetry: OnAnswer(S::ExitFieldSuspend, S::InitSuspendFade); break;
        // The save was declined: one page back, and the field menu stays open. `ExitFieldSuspend`
        // instead closes the whole menu.
        case S::ReturnFieldMenu:
            BackButtonInner();
            if (const Link<FieldGUIMenu> menu = FieldGUIManager::GUIMenu()) menu->BackStateFlow();
            // No case handles WaitCommand, here or in `UpdateShared`, so the flow idles from now
            // on.
            SetNextStatus(S::WaitCommand);
            break;
        // Leaving takes two updates: this one restores talk, brightness and input, the next drives
        // the menu event.
        case S::ExitFieldSuspend:
            BackButtonInner();
            SetNextStatus(S::ExitFieldMenu);
            break;
        case S::ExitFieldMenu:
            UnlockInputFieldFlow();
            DriveMenuEvent(MENUEVID_NMLCMD_RECOVER_WAIT);
            SetNextStatus(S::WaitCommand);
            break;
        case S::InitSuspendFade:
            // Full volume at each start, since an earlier run may have left 0 here, and the range
            // test ahead of the switch skips a volume of 0.
            sceneEnvVol = 1.0f;
            FadeBrightness::Start(BLACK_FADE_START, BLACK_FADE_END, BLACK_FADE_TIME, false);
            snd_strm::VolFadeOut(mloop::GetMainScene(), kMusicFadeSeconds);
            SetNextStatus(S::SuspendFade);
            break;
        case S::SuspendFade:
            // This flow has to advance the brightness fade itself, and does so before asking
            // whether it is over.
            FadeBrightness::Update();
            // This status lies outside the range tested ahead of the switch, so the volume falls
            // by one step an update and not two. From 1.0 in steps of 0.025 that makes 40 updates,
            // counted across this status and the following ones.
            StepEnvVolume(sceneEnvVol);
            if (!FadeBrightness::IsFading()) SetNextStatus(S::InitSuspendGameMsg);
            break;
        case S::InitSuspendGameMsg:
            MessageWindowUtility::Revert(&FadeBrightness::colorChanger());
            // The closing message waits for a click, so input must be free until the window has
            // closed.
            UnlockInputFieldFlow();
            Ask(MsgEndGame, Style::MessageClick);
            SetNextStatus(S::SuspendGameMsg);
            break;
        case S::SuspendGameMsg:
            if (MessageWindowUtility::IsWindowClosed()) {
                LockInputFieldFlow();
                SetNextStatus(S::InitReturnTitle);
            }
            break;
        case S::InitReturnTitle:
            // The brightness fade has already darkened the screen, so the scene's own fade takes 0
            // frames.
            mloop::GetMainScene().FadeOut(0, 0.0f, 0.0f, 0.0f, true);
            SetNextStatus(S::ReturnTitle);
            break;
        case S::ReturnTitle:
            // The brightness is reverted after the scene's fade is complete, so that the field
            // does not show again in between.
            if (!mloop::GetMainScene().FadeCheck()) break;
            FadeBrightness::Revert();
            UnlockInputFieldFlow();
            SetNextStatus(S::WaitCommand);
            GoToTitle();
            break;
        case S::InitErrorSuspendSave:
            FieldQuitSteps::Question(*this, MsgFailureRetrySuspendSave, S::ErrorSuspendSave);
            break;
        // Yes runs the whole save step again, with no limit on retries; no asks whether to go on
        // playing without the save.
        case S::ErrorSuspendSave: OnAnswer(S::InitSuspendSave, S::InitWaitContinueNoRetry); break;
        case S::InitWaitContinueNoRetry:
            FieldQuitSteps::Question(*this, MsgFailureContinueGame, S::WaitContinueNoRetry);
            break;
        // Takes Init, Finish and Exit; for any other status left over nothing happens.
        default: FieldQuitSteps::UpdateShared(*this); break;
    }
    ChangeNextStatus();
}

// The return to the title.

void FieldReturnTitle::Describe(engine::Class<FieldReturnTitle>& c) {
    c.Base<StateFieldFlowBase>();
    c.Operation("MoveWindowAndDestroyFinish", &FieldReturnTitle::MoveWindowAndDestroyFinish);
}

void FieldReturnTitle::Begin() {
    // The tabs may not exist, in which case there is nothing to switch. `BackButtonInner` makes
    // the opposite call when the player stays in the menu.
    if (const auto tabs = FieldCharacterTab::Get()) tabs->SetOutCloseOutBackClose();
    FieldQuitSteps::Begin(*this);
}

void FieldReturnTitle::Quit() {
    using S = FieldReturnTitleStatus;
    // After a yes the fade has begun and a close no longer stops it; after a no the way back
    // restores the brightness itself.
    FieldQuitSteps::QuitQuestion(*this, currentStatus == S::Init || currentStatus == S::Begin ||
                                            currentStatus == S::InitWaitContinueCommand ||
                                            currentStatus == S::WaitContinueCommand);
}

void FieldReturnTitle::BackButtonInner() {
    FieldQuitSteps::BackToMenu(*this);
    if (const auto tabs = FieldCharacterTab::Get()) tabs->SetOutCloseInBackClose();
}

// Unlike the suspend save, both answers finish at End, which leads through Finish to Exit, where
// the finish delegate runs.
void FieldReturnTitle::UpdateStatus() {
    using S = FieldReturnTitleStatus;
    switch (currentStatus) {
        case S::Begin: SetNextStatus(S::InitWaitContinueCommand); break;
        case S::InitWaitContinueCommand:
            FieldQuitSteps::Question(*this, MsgIDReturnGameTitle, S::WaitContinueCommand);
            break;
        case S::WaitContinueCommand: FieldQuitSteps::OnAnswer(*this, S::InitReturnTitle, S::ReturnFieldMenu); break;
        case S::ReturnFieldMenu:
            BackButtonInner();
            if (const Link<FieldGUIMenu> menu = FieldGUIManager::GUIMenu()) menu->BackStateFlow();
            SetNextStatus(S::End);
            break;
        case S::InitReturnTitle:
            sceneEnvVol = 1.0f;
            // Here the scene's fade does the darkening over `kFadeFrames`, so the next status
            // waits for a single fade.
            mloop::GetMainScene().FadeOut(kFadeFrames, 0.0f, 0.0f, 0.0f, true);
            snd_strm::VolFadeOut(mloop::GetMainScene(), FieldSuspend::kMusicFadeSeconds);
            SetNextStatus(S::ReturnTitle);
            break;
        case S::ReturnTitle:
            // Stepped before the check, so the last update of the fade counts too. A volume that
            // has reached 0 is clamped there, however long the fade goes on.
            StepEnvVolume(sceneEnvVol);
            if (!mloop::GetMainScene().FadeCheck()) break;
            // Deleted this late on purpose of order: a no, or a close during the question, leaves
            // before this point and keeps the automatic save.
            SaveDataAccessor::ForNormal::delete_(eSaveCommonProcess::AutoSlot);
            UnlockInputFieldFlow();
            SetNextStatus(S::End);
            GoToTitle();
            // Takes back the darkening made in `Begin`, last of all, when the fade is complete and
            // the title requested.
            ForceResetScreenBrightness();
            break;
        case S::End: SetNextStatus(S::Finish); break;
        default: FieldQuitSteps::UpdateShared(*this); break;
    }
    ChangeNextStatus();
}

}  // namespace kx
