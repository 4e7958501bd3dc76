/*
 * Leads the player through saving at the church as a chain of statuses. Each Update call handles
 * one status and Go names the one for the next call: as a rule an Init status opens a message, an
 * Update status polls for the answer, and a Term status passes on. The log chosen in
 * UpdateSelectSavefile is kept in writeId, which the question, the write and the tweens all use
 * afterwards. Update returns None until the church is to change its own status.
 */
#include "facility/church_ctrl_pray.hpp"

#include "engine/core/clock.hpp"
#include "facility/church_pray_window.hpp"
#include "menu/field/field_small_types.hpp"
#include "save/mcsave.hpp"
#include "save/save_common_process.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Style = MessageWindow::Style;
using Result = MessageWindowUtility::InputResult;
using PrayPressBtn = ChurchPrayWindow::PrayPressBtn;

}  // namespace

// The windows and the colour changer are borrowed and are not deleted here. Apart from the church
// itself, those that are used may be null, and the step that needs one is then left out while the
// statuses still run on.
ChurchCtrlPray::ChurchCtrlPray(ChurchUI& church, ChurchPrayWindow* prayWindow, ChurchTitleWindow* titleWindow,
                               FieldBackCloseButtonWindow* backCloseBtn, int /*priestType*/, int msgPriestID_,
                               ColorChanger* colorChanger)
    : pChurchUI(&church),
      pPrayWindow(prayWindow),
      pTitleWindow(titleWindow),
      pBackCloseBtn(backCloseBtn),
      pColorChanger(colorChanger),
      msgPriestID(msgPriestID_) {}

// Takes the final message number: callers add the priest's base themselves, so with a base of 500
// kAskPray opens message 511. MSG_SYSTEM_ID is passed without a base.
void ChurchCtrlPray::Open(int msgNo, int style, bool pageCursor) {
    MessageWindowUtility::Open(msgNo, static_cast<Style>(style), MessageWindow::Position::Upper, pageCursor, true);
    // A question about a log keeps its answers off the logs, which fill the middle of the screen.
    const auto place = pPrayWindow ? pPrayWindow->AnswersPlace() : std::nullopt;
    const auto manager = MessageWindowManager::Instance();
    const auto window = manager ? manager->WindowControl() : nullptr;
    if (place && window && static_cast<Style>(style) == Style::MessageWithSelect2) window->SetSelectorPlace(*place);
}

void ChurchCtrlPray::SlideBackClose(bool in) {
    // A window that has not been created yet is not moved, so callers may slide it without asking
    // first.
    if (pBackCloseBtn && pBackCloseBtn->IsCreateWindow) pBackCloseBtn->MoveWindow(in);
}

void ChurchCtrlPray::SetPrayWindowBrightness(float rate) {
    if (pPrayWindow && pColorChanger)
        pColorChanger->ChangeBrightness(pPrayWindow->object().GetAllInTree<engine::UIWidget>(), rate, false);
}

// Only these five statuses can have a yes-or-no question on screen. In the others, such as the
// choice of a log or the write, the button does nothing.
void ChurchCtrlPray::OnClickPhysicalBackButton() {
    switch (prayStatus) {
        case ePrayStatus::UpdateSelectPray:
        case ePrayStatus::UpdateCheckOverWriting:
        case ePrayStatus::UpdateCheckContinueAfterWriting:
        case ePrayStatus::UpdateCheckContinueNoWriting:
        case ePrayStatus::UpdateCheckExitNoWriting: break;
        default: return;
    }
    const auto manager = MessageWindowManager::Instance();
    const auto window = manager ? manager->WindowControl() : nullptr;
    // The status alone is not enough: UpdateSelectPray, for one, shows a click message before its
    // question. The answer given here comes back through GetInputResult, so Update takes the same
    // path as for a tapped No.
    if (window && window->WindowStyle() == Style::MessageWithSelect2) window->CallInputButton1();
}

eChurchUIStatus ChurchCtrlPray::Update() {
    using S = ePrayStatus;
    // The close button is looked at before the status, so it ends prayer from wherever it stands.
    // prayStatus is left as it was, and Init has to run before prayer can begin anew.
    if (pChurchUI->GetPressCmnBtn() == ChurchUI::PressCmnBtn::Close) return eChurchUIStatus::InitLeaveChurchMessage;
    const int base = msgPriestID;
    const int click = static_cast<int>(Style::MessageClick), ask = static_cast<int>(Style::MessageWithSelect2),
              plain = static_cast<int>(Style::Message);
    switch (prayStatus) {
        case S::Init:
            // The logs stay closed through the opening questions; InitSelectSavefile opens them.
            if (pPrayWindow) pPrayWindow->Close(ChurchPrayWindow::PRAY_SPECIAL_OPEN_CLOSE);
            SlideBackClose(false);
            MessageWindowUtility::FadeBg(true, pColorChanger);
            Go(S::InitSelectPray);
            break;
        case S::InitSelectPray:
            Open(base + kFirstWords, click, true);
            Go(S::UpdateSelectPray);
            break;
        case S::UpdateSelectPray:
            // One status serves two windows. The first words can only be tapped on, which gives
            // Window and opens the question; Yes or No then comes from that question. The two
            // later statuses that handle Window, Yes and No work the same way.
            switch (MessageWindowUtility::GetInputResult()) {
                case Result::Window:
                    MessageWindowUtility::PlaySendPageSe();
                    Open(base + kAskPray, ask, false);
                    break;
                case Result::Yes: Go(S::TermSelectPray); break;
                case Result::No: Go(S::InitCheckContinueNoWriting); break;
                default: break;
            }
            break;
        case S::TermSelectPray: Go(S::InitSelectSavefile); break;
        case S::InitSelectSavefile:
            // All but the question and the logs is dimmed while a log is chosen.
            MessageWindowUtility::FadeBg(false, pColorChanger);
            Open(base + kChooseLog, plain, false);
            if (pPrayWindow) {
                pPrayWindow->Open(ChurchPrayWindow::PRAY_SPECIAL_OPEN_CLOSE);
                pPrayWindow->SetWritingOfAdventure();
            }
            // This has to follow the fade above, or the logs would be dimmed with the rest. The
            // back button is lit again below for the same reason, since it can be pressed while a
            // log is chosen.
            SetPrayWindowBrightness(1.0f);
            SlideBackClose(true);
            if (pPrayWindow) pPrayWindow->SetSaveButtonEnabled(true);
            if (pBackCloseBtn && pColorChanger)
                pColorChanger->ChangeBrightness(pBackCloseBtn->object().GetAllInTree<engine::UIWidget>(), 1.0f, false);
            Go(S::UpdateSelectSavefile);
            break;
        case S::UpdateSelectSavefile: {
            const PrayPressBtn pressed = pPrayWindow ? pPrayWindow->GetPressBtn() : PrayPressBtn::None;
            // Back is tested first, so it wins over a log pressed in the same call. The save
            // buttons are shut before the priest speaks, so that no log can be chosen under his
            // words.
            if (pChurchUI->GetPressCmnBtn() == ChurchUI::PressCmnBtn::Back) {
                if (pPrayWindow) pPrayWindow->SetSaveButtonEnabled(false);
                Go(S::InitCheckContinueNoWriting);
            } else if (pressed == PrayPressBtn::Save1 || pressed == PrayPressBtn::Save2 ||
                       pressed == PrayPressBtn::Save3) {
                SlideBackClose(false);
                // The value of the pressed button is itself the log's number. It goes on to
                // SetSaveDataToColumn, to the tweens and to StartSave, so the values of Save1 to
                // Save3 must suit all of them.
                writeId = static_cast<int>(pressed);
                // No null test is needed here: without a window, pressed is None and this branch
                // is not reached. The tween started here is played back with false on a No, after
                // a good write and after a failed one.
                pPrayWindow->PlaySpecialTween(writeId, true);
                Go(S::InitCheckOverWriting);
            }
            break;
        }
        case S::TermSelectSavefile: Go(S::InitCheckOverWriting); break;
        case S::InitCheckOverWriting:
            // The question shows the log as it stands on disk now.
            if (pPrayWindow) pPrayWindow->SetSaveDataToColumn(writeId, false, true);
            Open(base + kAskOverwrite, ask, false);
            SlideBackClose(false);
            if (pPrayWindow) {
                pPrayWindow->SetSaveButtonEnabled(false);
                pPrayWindow->SetWritingOfAdventure();
            }
            Go(S::UpdateCheckOverWriting);
            break;
        case S::UpdateCheckOverWriting:
            switch (MessageWindowUtility::GetInputResult()) {
                case Result::No:
                    if (pPrayWindow) pPrayWindow->PlaySpecialTween(writeId, false);
                    // The choice of a log starts over in full, which opens the logs and enables
                    // the save buttons again.
                    Go(S::InitSelectSavefile);
                    break;
                case Result::Yes:
                    // The message and the jingle come before the write, which starts only after
                    // MCSoundWait has reported the end of the wait.
                    Open(MSG_SYSTEM_ID, plain, false);
                    SetPrayWindowBrightness(ColorChangerSettings::DEFAULT_DARKNESS_RATE());
                    mcsave::MCSoundPlay(0);
                    Go(S::TermCheckOverWriting);
                    break;
                default: break;
            }
            break;
        case S::TermCheckOverWriting: Go(S::InitMeWait); break;
        case S::InitMeWait:
            save_sound_end_once = true;
            Go(S::UpdateMeWait);
            break;
        case S::UpdateMeWait:
            // The wait spans many calls, so its flag and times live in members. Nothing else
            // happens until it returns true.
            if (mcsave::MCSoundWait(save_sound_end_once, save_wait_sec, save_wait_sec_beg, save_wait_sec_cur,
                                    kAfterJingle))
                Go(S::TermMeWait);
            break;
        case S::TermMeWait: Go(S::InitWriting); break;
        case S::InitWriting:
            // A save that cannot even be started takes the same road as one that fails midway: the
            // message, then the choice of a log.
            Go(SaveCommonProcess::StartSave(eSaveCommonProcess{writeId}, -1, false, false, -1)
                   ? S::UpdateWriting
                   : S::InitMissWritingMessage);
            break;
        case S::UpdateWriting:
            // Anything but 0 means that the save is still at work, and the next call drives it on.
            // The error is asked for only once it has ended.
            if (SaveCommonProcess::UpdateSave() != 0) break;
            Go(SaveCommonProcess::HasAnySaveError() ? S::InitMissWritingMessage : S::TermWriting);
            break;
        case S::TermWriting:
            // Reached only when no error was reported. The failure path goes round EndSave, in
            // keeping with the rule that nothing is removed after a failed write.
            SaveCommonProcess::EndSave();
            if (pPrayWindow) pPrayWindow->PlaySpecialTween(writeId, false);
            Go(S::InitCheckContinueAfterWriting);
            break;
        case S::InitMissWritingMessage:
            Open(base + kWriteFailed, click, true);
            Go(S::UpdateMissWritingMessage);
            break;
        case S::UpdateMissWritingMessage:
            // Only a tap on the message leads on, so the player has seen the failure before the
            // logs return.
            if (MessageWindowUtility::GetInputResult() != Result::Window) break;
            MessageWindowUtility::PlaySendPageSe();
            Go(S::TermMissWritingMessage);
            break;
        case S::TermMissWritingMessage:
            if (pPrayWindow) pPrayWindow->PlaySpecialTween(writeId, false);
            Go(S::InitSelectSavefile);
            break;
        case S::InitCheckContinueAfterWriting:
            Open(base + kAskGoOn, ask, false);
            if (pPrayWindow) pPrayWindow->SetWritingOfAdventure();
            Go(S::UpdateCheckContinueAfterWriting);
            break;
        case S::UpdateCheckContinueAfterWriting:
            switch (MessageWindowUtility::GetInputResult()) {
                case Result::Yes: Go(S::TermCheckContinueAfterWriting); break;
                case Result::No:
                    // termStatus must be set before Term is entered, because Term returns it as it
                    // stands. No leads to the exit message, while Yes leaves the church and goes
                    // on with the adventure.
                    termStatus = eChurchUIStatus::InitExitMessage;
                    Go(S::Term);
                    break;
                default: break;
            }
            break;
        case S::TermCheckContinueAfterWriting:
            termStatus = eChurchUIStatus::InitLeaveChurchMessage;
            Go(S::Term);
            break;
        case S::InitCheckContinueNoWriting:
            Open(base + kNoPray, click, true);
            // The logs may still be open when Back led here, so they are dimmed while the priest
            // speaks. After a No to the very first question they are still closed.
            SetPrayWindowBrightness(ColorChangerSettings::DEFAULT_DARKNESS_RATE());
            SlideBackClose(false);
            Go(S::UpdateCheckContinueNoWriting);
            break;
        case S::UpdateCheckContinueNoWriting:
            switch (MessageWindowUtility::GetInputResult()) {
                case Result::Window:
                    MessageWindowUtility::PlaySendPageSe();
                    Open(base + kAskGoOnNoWrite, ask, false);
                    break;
                case Result::Yes: Go(S::TermCheckContinueNoWriting); break;
                case Result::No: Go(S::InitCheckExitNoWriting); break;
                default: break;
            }
            break;
        case S::TermCheckContinueNoWriting:
            termStatus = eChurchUIStatus::InitLeaveChurchMessage;
            Go(S::Term);
            break;
        case S::InitCheckExitNoWriting:
            Open(base + kDeclinedGoOn, click, true);
            Go(S::UpdateCheckExitNoWriting);
            break;
        case S::UpdateCheckExitNoWriting:
            switch (MessageWindowUtility::GetInputResult()) {
                case Result::Window:
                    MessageWindowUtility::PlaySendPageSe();
                    Open(base + kAskEnd, ask, false);
                    break;
                case Result::Yes: Go(S::TermCheckExitNoWriting); break;
                // Declining to end leads to the logs and not to the first question, even for a
                // player who refused to pray at the start.
                case Result::No: Go(S::InitSelectSavefile); break;
                default: break;
            }
            break;
        case S::TermCheckExitNoWriting:
            termStatus = eChurchUIStatus::InitExitMessage;
            Go(S::Term);
            break;
        case S::Term: return termStatus;
    }
    return eChurchUIStatus::None;
}

}  // namespace kx
