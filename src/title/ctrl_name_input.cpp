/*
 * Runs the name entry of a new adventure as a state machine, stepped by Update in the same manner
 * as CtrlAdventure. Init first replaces the active save data with a new game; the statuses then
 * prompt, take the name, check it for prohibited words and ask for confirmation. A rejected name
 * returns to the input, and a refused confirmation starts over with the keyboard contents kept.
 * When it ends, the result is a CtrlAdventure status, so writing the log to a slot is left to that
 * class.
 */
#include "title/ctrl_name_input.hpp"

#include "app/field/kx_main_save.hpp"
#include "field/map/kx_mapjump.hpp"
#include "save/kx_save_data.hpp"
#include "save/savedata.hpp"
#include "title/ctrl_adventure.hpp"
#include "title/title_gui_manager.hpp"
#include "ui/framework/facility_button_windows.hpp"
#include "ui/message/i_name_input_window.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Status = CtrlNameInput::eNameStatus;
using Adventure = CtrlAdventure::eAdventureStatus;
using Style = MessageWindow::Style;

// Scenario flag set on the new game by Init.
constexpr int kFlagNewLog = 21;

}  // namespace

// Overwrites the active save data, so progress held there and not saved is lost. The flag is set
// after Initialize and the BEGIN preset so that it is applied on top of both. The window itself is
// touched later, by the Init status.
void CtrlNameInput::Init(eNameStatus begStatus, bool is_init_input_window) {
    mStatus = begStatus;
    CKxSaveData& data = kx_main::SaveData();
    data.Initialize();
    savedata::SaveDataCtrl(data, SVCTRL_PRESET::BEGIN);
    kx_mapjump::SetMainMapNo(0);
    data.Scenario.SetBitFlag(kFlagNewLog, true);
    meStep = eStep::Init;
    mIsInitInputWindow = is_init_input_window;
}

// Polled once a frame; returns true when the box is finished. With question set it offers two
// choices, otherwise it just waits for a click.
bool CtrlNameInput::RunMessage(int msgNo, bool question) {
    return MessageWindowUtility::MessageBox(msgNo, false, question ? Style::MessageWithSelect2 : Style::MessageClick,
                                            Style::None, MessageWindow::Position::Upper, false, true, true);
}

// Zero can stand for "still running" because it is the None value of eAdventureStatus, which this
// class does not return as a destination.
int CtrlNameInput::Update() {
    mResult = 0;
    // A status that ends its step by setting up the next one in the same call returns true.
    while (Step()) {
    }
    return mResult;
}

bool CtrlNameInput::Step() {
    switch (mStatus) {
        case Status::Init:
            // Skipped when the player comes back from the slot list or refuses the confirmation,
            // so the earlier name is still in the window.
            if (mIsInitInputWindow) mpNameWindow->Init(iNameInputWindow::eMode::Player);
            // The keyboard is visible behind the prompt but takes no input until InitInput enables
            // it.
            mpNameWindow->SetEnable(false);
            mpNameWindow->Open();
            mStatus = Status::Start;
            return true;
        case Status::Start:
            if (meStep == eStep::Init) {
                mMsgNo = TitleMessageNo(eMES_NO::NAME_INPUT);
                meStep = eStep::Update;
                return true;
            }
            if (RunMessage(mMsgNo, false)) {
                mStatus = Status::InitInput;
                meStep = eStep::Init;
            }
            return false;
        case Status::InitInput:
            mpCloseBtn->Open();
            mpNameWindow->SetEnable(true);
            mpNameWindow->Open();
            mpNameWindow->SetButtonState();
            mStatus = Status::UpdateInput;
            return false;
        case Status::UpdateInput:
            // Closing is tested first, so it wins over a name decided in the same frame and the
            // name is not checked.
            if (mpCloseBtn->PressBtn() == nameShop::ePressCmnBtn::Close) {
                mNextStatus = Status::ReturnTopMenu;
            } else if (mpNameWindow->PressBtn() != iNameInputWindow::eNameInputPressBtn::DesideBtn) {
                return false;
            } else {
                // Stored before the check, because the rejection message quotes the name as well
                // as the confirmation does.
                mStrName = mpNameWindow->GetName();
                if (mpNameWindow->IsCheckProhibitWord(iNameInputWindow::eWordCheckType::KINSHI)) {
                    mNextStatus = Status::InitProhibitWord;
                } else {
                    // The name is settled in the window only after it has passed the word check.
                    mpNameWindow->SetDesideName();
                    mNextStatus = Status::InitAdventureCreate;
                }
            }
            mStatus = Status::TermInput;
            return false;
        // These three only move on to mNextStatus, so whoever enters them has to set it as well.
        case Status::TermInput:
        case Status::TermProhibitWord:
        case Status::TermAdventureCreate: mStatus = mNextStatus; return false;
        case Status::InitProhibitWord:
            mpNameWindow->SetEnable(false);
            mpCloseBtn->Close();
            mStatus = Status::UpdateProhibitWord;
            return false;
        case Status::UpdateProhibitWord:
            if (meStep == eStep::Init) {
                mMsgNo = TitleMessageNo(eMES_NO::NAME_UNUSABLE);
                MessageWindowUtility::SetTagString(0, mStrName);
                meStep = eStep::Update;
                return true;
            }
            if (RunMessage(mMsgNo, false)) {
                mStatus = Status::TermProhibitWord;
                // InitInput enables the keyboard and opens the close button again without
                // initializing the window, so the player can correct the rejected name.
                mNextStatus = Status::InitInput;
                meStep = eStep::Init;
            }
            return false;
        case Status::InitAdventureCreate:
            mpNameWindow->Close();
            mpCloseBtn->Close();
            mStatus = Status::UpdateAdventureCreate;
            return false;
        case Status::UpdateAdventureCreate:
            if (meStep == eStep::Init) {
                mMsgNo = TitleMessageNo(eMES_NO::CONFIRM_CREATE);
                MessageWindowUtility::SetTagString(0, mStrName);
                meStep = eStep::Update;
                return true;
            }
            if (RunMessage(mMsgNo, true)) {
                if (MessageWindowUtility::GetMessageBoxResult() == MessageWindowUtility::InputResult::Yes) {
                    mStatus = Status::TermAdventureCreate;
                    mNextStatus = Status::ReturnAdventureCreate;
                } else {
                    // A refusal builds the new game again and returns to the prompt; passing false
                    // keeps the typed name. Init sets mStatus itself, so no Term status is
                    // involved.
                    Init(Status::Init, false);
                }
                if (TitleGUIManager::Instance) TitleGUIManager::Instance->ReturnCord = eTitleUIReturnCord::CREATE;
                meStep = eStep::Init;
            }
            return false;
        case Status::ReturnTopMenu:
            End();
            // Closing the name input leads back to the Continue list.
            mResult = static_cast<int>(Adventure::RestartWithContinueMode);
            return false;
        case Status::ReturnAdventureCreate:
            End();
            // The new game exists only in memory at this point. Create mode lets the player choose
            // the slot it is written to.
            mResult = static_cast<int>(Adventure::RestartWithCreateMode);
            return false;
        case Status::ReturnEnd:
            End();
            mResult = static_cast<int>(Adventure::ReturnEnd);
            return false;
    }
    return false;
}

void CtrlNameInput::End() {
    mpNameWindow->Close();
    mpCloseBtn->Close();
    MessageWindowUtility::Close(true);
}

void CtrlNameInput::OnClickPhysicalBackButton() {
    // The confirmation is the only yes/no question here, and it can be answered only after its
    // set-up pass has run.
    if (mStatus != Status::UpdateAdventureCreate || meStep != eStep::Update) return;
    const auto manager = MessageWindowManager::Instance();
    const auto control = manager ? manager->Controller() : nullptr;
    const auto window = control ? control->WindowControl() : nullptr;
    if (window && window->WindowStyle() == Style::MessageWithSelect2) window->CallInputButton1();
}

// True only for the two messages that wait for a click: the prompt and the prohibited-word notice.
bool CtrlNameInput::CanOpenQuitDialog() const {
    return mStatus == Status::Start || mStatus == Status::UpdateProhibitWord;
}

}  // namespace kx
