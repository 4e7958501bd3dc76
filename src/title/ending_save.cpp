/*
 * Offers a save after the ending and tells its caller when that is over. A key function, polled
 * once a frame, has the field's GUI manager open the screen and then watches for the screen's
 * instance to vanish. The screen is a state machine: each UpdateStatus call runs one status, and
 * Go asks for the one that follows. In the dialogue an Updt status stores its destination in
 * nextNextStatus, and the Term status after it goes there. A No or a failed write leads back to
 * the choice of a log; a finished write, the close button or a failed load leads out.
 */
#include "title/ending_save.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "facility/church_pray_window.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "save/kx_save_data.hpp"
#include "save/mcsave.hpp"
#include "save/save_common_process.hpp"
#include "ui/framework/ux_ui_panel_manager.hpp"
#include "ui/message/message_window_utility.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {
namespace {

using Style = MessageWindow::Style;
using Result = MessageWindowUtility::InputResult;

// The church's talk: choose a log, the question before writing, the failure and the success.
constexpr int kChooseLog = EndingSaveUI::ENDING_SAVE_MSG_ID_BASE + 20;
// With the base of 2100 this is message 2124; the success is 2125, while the failure stands apart
// at 2180.
constexpr int kConfirmWrite = EndingSaveUI::ENDING_SAVE_MSG_ID_BASE + 24;
constexpr int kWriteFailed = EndingSaveUI::ENDING_SAVE_MSG_ID_BASE + 80;
constexpr int kWritten = EndingSaveUI::ENDING_SAVE_MSG_ID_BASE + 25;
/// Seconds of real time between the jingle's end and the write.
constexpr float kAfterJingle = 0.5f;

// The key function is static and called anew each frame, so its step has to outlast the call.
struct State {
    EndingSave::EndingSaveStep step = EndingSave::EndingSaveStep::Init;
};

State& state() { return engine::Immortal<State>(); }

// Works three switches: the stage camera, the draw bit and the field GUI. Only hiding touches the
// fade, so showing the field again does not bring an earlier fade back.
void ShowField(bool show) {
    // The ending leaves the field faded out, and a faded scene takes no touch: the screen hides the field instead, so
    // that its logs show and can be chosen.
    if (!show) mloop::GetMainScene().ResetFade();
    if (App::cameraManager) App::cameraManager->StageCameraEnable(CameraID::MAIN, show);
    // The bit turns drawing off, hence the negation: show = false sets it.
    kx_main::GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_ALLDRAWOFF, !show);
    if (const auto hub = FieldGUIManager::Get()) {
        using Hide = FieldGUIManager::HideRequestPatturn;
        // Hiding and restoring name the same request, HideAll, and have to stay a pair.
        show ? hub->RestoreRequest(Hide::HideAll) : hub->HideRequest(Hide::HideAll);
    }
}

// Switched on in OnCreate and off in the Term status, which the normal way out and a failed load
// both reach.
void EnableBackClosePanel(bool enable) {
    if (const auto panels = FieldUIPanelManager::Get()) {
        panels->EnableFieldPanel(FieldUIPanelManager::FieldPanelIndex::Panel_BackClose, enable);
    }
}

}  // namespace

// Takes at least three calls: the first opens the screen, a later one finds it gone and only moves
// on to Term, and the one after that answers 1. Until then the answer is 0. Neither argument is
// used.
int EndingSave::EndingSaveKey(int /*skey*/, int /*pkey*/) {
    State& s = state();
    switch (s.step) {
        case EndingSaveStep::Init:
            // Without a manager nothing opens here; if no screen exists on the next call, the
            // ending goes on unsaved instead of waiting.
            if (const auto hub = FieldGUIManager::Get()) hub->OpenEndingSave();
            s.step = EndingSaveStep::Update;
            return 0;
        case EndingSaveStep::Update:
            // An absent instance means the end, so the screen has to be registered by the call
            // after OpenEndingSave.
            if (!StateFlowBaseTemplate<EndingSaveUI, eEndingSaveUIStatus>::Get()) s.step = EndingSaveStep::Term;
            return 0;
        // Rewinds before answering, so that a later ending save opens a screen again.
        case EndingSaveStep::Term: s.step = EndingSaveStep::Init; return 1;
    }
    return 0;
}

EndingSave::EndingSaveStep EndingSave::Step() { return state().step; }

// The operation's name is the string that WaitCreate hands to the close button, so the two must be
// changed together.
void EndingSaveUI::Describe(engine::Class<EndingSaveUI>& c) {
    c.Base<StateFlowBase>();
    c.Field("prayWindow", &EndingSaveUI::prayWindow);
    c.Operation("PressCloseBtn", &EndingSaveUI::PressCloseBtn);
}

void EndingSaveUI::FieldOff() { ShowField(false); }
void EndingSaveUI::FieldOn() { ShowField(true); }

// InitInstance registers this screen as the instance that EndingSaveKey looks for.
void EndingSaveUI::OnCreate() {
    InitInstance(this);
    EnableBackClosePanel(true);
    // The close button is borrowed from the character tab. Without a tab the link stays empty,
    // which is why each use below checks it.
    if (const auto tab = StateFlowBaseTemplate<FieldCharacterTab, FieldCharacterTabStatus>::Get())
        closeBtn = tab->closeBtn;
}

// Puts the flow at its first status and drops an earlier press or pending destination. The
// church's talk is set up here, ahead of the first ShowMessage.
void EndingSaveUI::OnStart() {
    TalkMsgManager::Init(TalkMsgManager::PlaceID::Church);
    FieldOff();
    currentStatus = Status::Init;
    pressCmnBtn = PressCmnBtn::None;
    nextNextStatus = Status::None;
    updateStatus = true;
}

// The style arrives as an int and is cast back, so callers must pass a value of
// MessageWindow::Style.
void EndingSaveUI::ShowMessage(int msgNo, int style) {
    MessageWindowUtility::Open(msgNo, static_cast<Style>(style), MessageWindow::Position::Upper, false, true);
}

// A status that still waits breaks without calling Go and so runs again on the next call.
void EndingSaveUI::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init:
            MessageWindowUtility::FadeBg(true, &colorChanger);
            Go(Status::Load);
            break;
        case Status::Load:
            if (closeBtn) closeBtn->Load();
            if (prayWindow) prayWindow->Load();
            Go(Status::WaitLoad);
            break;
        case Status::WaitLoad:
            if ((closeBtn && closeBtn->IsLoadFailed()) || (prayWindow && prayWindow->IsLoadFailed())) {
                // Reported by the loader. No log can be chosen without the window, and waiting would hold the ending
                // for ever: the screen ends unsaved, with nothing made yet to take down.
                MessageWindowUtility::FadeBg(false, &colorChanger);
                Go(Status::Term);
                break;
            }
            // An absent window counts as loaded, so a missing close button does not hold up the
            // flow.
            if ((!closeBtn || closeBtn->IsLoaded()) && (!prayWindow || prayWindow->IsLoaded())) Go(Status::Create);
            break;
        case Status::Create:
            // The borrowed close button may already have been created, so only a window that does
            // not exist yet is started.
            if (closeBtn && !closeBtn->IsCreateWindow) closeBtn->CreateStart();
            if (prayWindow && !prayWindow->IsCreateWindow) prayWindow->CreateStart();
            Go(Status::WaitCreate);
            break;
        case Status::WaitCreate:
            if ((closeBtn && !closeBtn->IsCreateWindow) || (prayWindow && !prayWindow->IsCreateWindow)) break;
            // Wired only once the windows exist. From here a press runs PressCloseBtn, which just
            // sets a flag for UpdtSelectData to read.
            if (closeBtn && closeBtn->windowPrefabTag && !closeBtn->windowPrefabTag->setInvokeList.empty()) {
                UIButtonInvoke::SetInvokeParameter(
                    closeBtn->windowPrefabTag->setInvokeList[FieldCloseButtonWindow::INVOKEINF_CLOSE].get(), this,
                    "PressCloseBtn", 0.0f);
            }
            Go(Status::InitSelectData);
            break;
        // Entered after creation and again after a No or a failed write, so it also undoes what
        // those paths left behind: the darkened window, the disabled save buttons and the close
        // button moved away.
        case Status::InitSelectData:
            MessageWindowUtility::FadeBg(false, &colorChanger);
            if (prayWindow) {
                colorChanger.ChangeBrightness(prayWindow->object().GetAllInTree<engine::UIWidget>(), 1.0f, false);
            }
            ShowMessage(kChooseLog, static_cast<int>(Style::Message));
            if (prayWindow) {
                prayWindow->SetWritingOfAdventure();
                prayWindow->SetSaveButtonEnabled(true);
                prayWindow->Open(ChurchPrayWindow::PRAY_SPECIAL_OPEN_CLOSE);
            }
            if (closeBtn) closeBtn->MoveWindow(true);
            Go(Status::UpdtSelectData);
            break;
        case Status::UpdtSelectData: {
            const auto pressed = prayWindow ? prayWindow->GetPressBtn() : ChurchPrayWindow::PrayPressBtn::None;
            if (pressed != ChurchPrayWindow::PrayPressBtn::None) {
                // A log pressed in the same frame as the close button wins.
                if (closeBtn) closeBtn->MoveWindow(false);
                // The button's number serves as the log's number from here on. It picks the tween
                // and the column and is converted straight to eSaveCommonProcess for the write, so
                // the two enums must keep matching values.
                writeId = static_cast<int>(pressed);
                // Played forward for the chosen log; the same call with false follows on a No, on
                // a write that cannot start and at the end of a write.
                prayWindow->PlaySpecialTween(writeId, true);
                nextNextStatus = Status::InitCheckOverWriting;
                Go(Status::TermSelectData);
            } else if (pressCmnBtn == PressCmnBtn::Close) {
                nextNextStatus = Status::Close;
                Go(Status::TermSelectData);
            }
            break;
        }
        // These only pass on to nextNextStatus, which the Updt status before them must have set; a
        // stale value would send the flow to an old destination.
        case Status::TermSelectData:
        case Status::TermCheckOverWriting:
        case Status::TermMeWait:
        case Status::TermMissWriting:
        case Status::TermWrote: Go(nextNextStatus); break;
        case Status::InitCheckOverWriting:
            if (prayWindow) prayWindow->SetSaveDataToColumn(writeId, false, true);
            ShowMessage(kConfirmWrite, static_cast<int>(Style::MessageWithSelect2));
            if (closeBtn) closeBtn->MoveWindow(false);
            if (prayWindow) {
                // Keeps another log from being chosen while the question is open; InitSelectData
                // enables the buttons again.
                prayWindow->SetSaveButtonEnabled(false);
                prayWindow->SetWritingOfAdventure();
            }
            Go(Status::UpdtCheckOverWriting);
            break;
        case Status::UpdtCheckOverWriting: {
            const Result answer = MessageWindowUtility::GetInputResult();
            if (answer == Result::No) {
                if (prayWindow) prayWindow->PlaySpecialTween(writeId, false);
                nextNextStatus = Status::InitSelectData;
                Go(Status::TermCheckOverWriting);
            } else if (answer == Result::Yes) {
                // Stays up through the jingle and the write, until the success or failure message
                // is opened.
                ShowMessage(MSG_SYSTEM_ID, static_cast<int>(Style::Message));
                if (prayWindow) {
                    colorChanger.ChangeBrightness(prayWindow->object().GetAllInTree<engine::UIWidget>(),
                                                  ColorChangerSettings::DEFAULT_DARKNESS_RATE(), false);
                }
                mcsave::MCSoundPlay(0);
                nextNextStatus = Status::InitMeWait;
                Go(Status::TermCheckOverWriting);
            }
            break;
        }
        case Status::InitMeWait:
            // Raised once here and not in UpdtMeWait, where it would be raised anew on every call
            // while MCSoundWait is using it.
            save_sound_end_once = true;
            Go(Status::UpdtMeWait);
            break;
        case Status::UpdtMeWait:
            // The write waits for the jingle and half a second more: with a jingle of 2 seconds it
            // starts about 2.5 seconds after the Yes.
            if (mcsave::MCSoundWait(save_sound_end_once, save_wait_sec, save_wait_sec_beg, save_wait_sec_cur,
                                    kAfterJingle)) {
                nextNextStatus = Status::InitWriting;
                Go(Status::TermMeWait);
            }
            break;
        case Status::InitWriting:
            // A save that does not start still passes through TermWriting, so EndSave runs on this
            // path too.
            if (!SaveCommonProcess::StartSave(eSaveCommonProcess{writeId}, -1, false, false, -1)) {
                if (prayWindow) prayWindow->PlaySpecialTween(writeId, false);
                nextNextStatus = Status::InitMissWriting;
                Go(Status::TermWriting);
            } else {
                Go(Status::UpdtWriting);
            }
            break;
        case Status::UpdtWriting:
            // Non-zero means that the write is still running; errors are read only after it has
            // finished.
            if (SaveCommonProcess::UpdateSave() != 0) break;
            if (SaveCommonProcess::HasAnySaveError()) {
                nextNextStatus = Status::InitMissWriting;
            } else {
                // Only the game in hand learns that it was kept: the written log does not carry the flag.
                kx_main::SaveData().Scenario.SetBitFlag(kWrittenFlag, true);
                nextNextStatus = Status::InitWrote;
            }
            if (prayWindow) prayWindow->PlaySpecialTween(writeId, false);
            Go(Status::TermWriting);
            break;
        // The one way out of writing, for success, failure and a refused start alike. The errors
        // have been read by then, so EndSave can come last.
        case Status::TermWriting:
            SaveCommonProcess::EndSave();
            Go(nextNextStatus);
            break;
        case Status::InitMissWriting:
            ShowMessage(kWriteFailed, static_cast<int>(Style::MessageClick));
            Go(Status::UpdtMissWriting);
            break;
        case Status::UpdtMissWriting:
            // Only a click on the message window leads on, back to the choice of a log, where the
            // player can try again or close.
            if (MessageWindowUtility::GetInputResult() != Result::Window) break;
            MessageWindowUtility::PlaySendPageSe();
            nextNextStatus = Status::InitSelectData;
            Go(Status::TermMissWriting);
            break;
        case Status::InitWrote:
            ShowMessage(kWritten, static_cast<int>(Style::MessageClick));
            if (prayWindow) prayWindow->SetWritingOfAdventure();
            Go(Status::UpdtWrote);
            break;
        case Status::UpdtWrote:
            if (MessageWindowUtility::GetInputResult() != Result::Window) break;
            nextNextStatus = Status::Close;
            Go(Status::TermWrote);
            break;
        case Status::Close:
            if (prayWindow) prayWindow->Close(ChurchPrayWindow::PRAY_SPECIAL_OPEN_CLOSE);
            if (closeBtn) closeBtn->MoveWindow(false);
            MessageWindowUtility::Close(true);
            Go(Status::WaitClose);
            break;
        case Status::WaitClose:
            // The closing slide is not waited for, whether or not it is still running.
            Go(Status::Destroy);
            break;
        case Status::Destroy:
            if (prayWindow && prayWindow->IsCreateWindow) prayWindow->Destroy();
            // WaitClose did not wait for the slide, so the call for a finished tween is made here
            // by hand. WaitDestroy then holds until neither window reports itself created.
            if (closeBtn && closeBtn->IsCreateWindow) closeBtn->TweenFinished();
            Go(Status::WaitDestroy);
            break;
        case Status::WaitDestroy:
            if ((prayWindow && prayWindow->IsCreateWindow) || (closeBtn && closeBtn->IsCreateWindow)) break;
            Go(Status::Term);
            break;
        // Destroying the object ends the instance that EndingSaveKey polls, and so lets the ending
        // go on. A failed load comes here directly.
        case Status::Term:
            EnableBackClosePanel(false);
            updateStatus = false;
            object().Destroy();
            break;
        case Status::None: break;
    }
    // A close press lasts for one call: made during the question or the write, it is dropped here
    // and cannot close the screen later.
    pressCmnBtn = PressCmnBtn::None;
    ChangeNextStatus();
}

}  // namespace kx
