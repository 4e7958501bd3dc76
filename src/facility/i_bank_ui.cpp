/*
 * Runs the bank visit as a status machine that UpdateStatus steps once per call: greeting, top
 * menu, balance check, the calculator's dialogue, farewell and teardown. Choices travel through
 * nxtBankStatus, which holds the destination while a Term status cleans up, and through mBankMode.
 * Messages gather in mMsgNoList and are copied to mMsgNo for the box, so a refusal and the
 * farewell are shown as one talk. Loading, creating and taking down the windows is left to
 * facility_windows::SharedStep.
 */
#include "facility/i_bank_ui.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/ui/ui_camera.hpp"
#include "facility/delay_window_set.hpp"
#include "facility/facility_windows.hpp"
#include "facility/i_money_window.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "save/kx_save_data.hpp"
#include "ui/framework/facility_button_windows.hpp"
#include "ui/message/message_window_utility.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {
namespace {

using Status = eBankUIStatus;
using Style = MessageWindow::Style;
using Hide = FieldGUIManager::HideRequestPatturn;

CUserData& Party() { return kx_main::SaveData().UserData; }

}  // namespace

void iBankUI::Describe(engine::Class<iBankUI>& c) {
    c.Base<StateFlowBase>();
    c.Field("topMenu", &iBankUI::topMenu);
    c.Field("closeBtn", &iBankUI::closeBtn);
    c.Field("moneyWindow", &iBankUI::moneyWindow);
    c.Field("colculatorWindow", &iBankUI::colculatorWindow);
    c.Field("backCloseBtn", &iBankUI::backCloseBtn);
}

std::string iBankUI::GetBankMoneyStr() const { return std::to_string(Party().BankMoney()); }

void iBankUI::OnClickPhysicalBackButton() { UIDebug::Log("Press Physical BackButton."); }

// Refuses while the close button is open or moving, and from Close onwards. This leans on the
// numeric order of the statuses: TermFin (20) still passes, Close (21) and Destroy (22) do not.
// During a deposit or withdrawal the calculator must agree as well.
bool iBankUI::CanOpenQuitDialog() {
    if (closeBtn && (closeBtn->IsOpen() || closeBtn->IsMove())) return false;
    const bool beforeClose = static_cast<int>(currentStatus) < static_cast<int>(Status::Close);
    if (currentStatus == Status::UpdateDeposit || currentStatus == Status::UpdateWithdraw)
        return ctrlColculator->CanOpenQuitDialog() && beforeClose;
    return beforeClose;
}

// Pushed by the shared Init step and popped by Term. A failed load also goes through Close and
// Destroy to Term, so the pair stays balanced.
void iBankUI::InitPhysicalButtonManager() { engine::UICamera::PushInterface(this); }
void iBankUI::TermPhysicalButtonManager() { engine::UICamera::PopInterface(this); }

void iBankUI::OnCreate() {
    InitInstance(this);
    ctrlColculator = std::make_unique<CtrlColculator>(*this);
}

void iBankUI::OnStart() {
    currentStatus = Status::Init;
    updateStatus = true;
    // RestoreField lifts this request when the Term step closes the screen.
    if (const auto hub = FieldGUIManager::Get()) hub->HideRequest(Hide::HideAll);
    CKxSaveData& root = kx_main::SaveData();
    // The flag is read before it is set, so mIsFirst stays true for the whole of the first visit.
    mIsFirst = root.GetShortFlag(kVisitedFlag) == 0;
    if (mIsFirst) root.SetShortFlag(kVisitedFlag, 1);
    TalkMsgManager::Init(TalkMsgManager::PlaceID::Shop);
}

bool iBankUI::RunMessage(int endStyle) {
    // A line that ends waiting for a tap shows the page mark; one that stays over the menu does not.
    const auto end = static_cast<Style>(endStyle);
    return MessageWindowUtility::MessageBox(mMsgNo, false, Style::MessageClick, end, MessageWindow::Position::Upper,
                                            end == Style::None);
}

void iBankUI::UpdateStatus() {
    // Cases hand over their successor here and break; a return would skip the ChangeNextStatus
    // call after the switch.
    const auto go = [&](Status next) { SetNextStatus(next); };
    const DelayWindowSet windows{topMenu.get(), moneyWindow.get(), colculatorWindow.get(), closeBtn.get(),
                                 backCloseBtn.get()};
    switch (currentStatus) {
        case Status::InitBegin:
            if (moneyWindow) {
                moneyWindow->Open();
                moneyWindow->SetAutoFlg(false);
            }
            // A first visit takes precedence over the balance, so its greeting mentions no sum
            // even if there is one.
            if (mIsFirst) {
                mMsgNo = {INTRO_FIRST, WHAT_FIRST};
            } else if (const int balance = Party().BankMoney(); balance != 0) {
                // The tag must hold the balance before UpdateBegin first runs the box with this
                // text.
                MessageWindowUtility::SetTagValue(0, balance);
                mMsgNo = {INTRO_SECOND, WHAT_DEPOSIT};
            } else {
                mMsgNo = {INTRO_SECOND, WHAT_EMPTY};
            }
            go(Status::UpdateBegin);
            break;
        case Status::UpdateBegin:
            // Ends in Style::Message, so the question stays up while the menu is used.
            if (!RunMessage(static_cast<int>(Style::Message))) break;
            if (topMenu) topMenu->Open();
            go(Status::TermBegin);
            break;
        case Status::TermBegin: go(Status::InitTopMenu); break;
        case Status::InitTopMenu:
            if (moneyWindow) moneyWindow->Open();
            if (topMenu) topMenu->Open();
            if (closeBtn) closeBtn->Open();
            if (backCloseBtn) backCloseBtn->Close();
            // InitFin appends to this list, so lines left here would be spoken again in the
            // farewell.
            mMsgNoList.clear();
            go(Status::UpdateTopMenu);
            break;
        case Status::UpdateTopMenu: {
            using Pressed = iBankTopMenuWindow::eBankPressBtn;
            const Pressed pressed = topMenu ? topMenu->PressBtn() : Pressed::None;
            // The close button is tested first and wins if a menu button was pressed in the same
            // frame.
            if (closeBtn && closeBtn->IsPressCloseBtn()) {
                // Input stays locked until TermTopMenu unlocks it under the same name, so no
                // second press can change the stored choice.
                engine::UICamera::LockInput(object().name);
                nxtBankStatus = Status::InitFin;
            } else if (pressed != Pressed::None) {
                engine::UICamera::LockInput(object().name);
                mBankMode = pressed == Pressed::Deposit ? eBankMode::Deposit : eBankMode::Withdraw;
                nxtBankStatus = Status::InitCheckMoney;
            } else {
                break;
            }
            go(Status::TermTopMenu);
            break;
        }
        case Status::TermTopMenu:
            engine::UICamera::UnlockInput(object().name);
            if (topMenu) topMenu->Close();
            if (closeBtn) closeBtn->Close();
            go(nxtBankStatus);
            break;
        case Status::InitCheckMoney: {
            mMsgNoList.clear();
            const int balance = Party().BankMoney();
            // A withdrawal needs at least 1 in the bank, and a deposit needs a balance below
            // LIMMIT_MONEY. A balance of exactly the limit is refused as full.
            if (mBankMode == eBankMode::Withdraw && balance > 0) {
                go(Status::InitWithdraw);
            } else if (mBankMode == eBankMode::Deposit && balance < iBankColculatorWindow::LIMMIT_MONEY) {
                go(Status::InitDeposit);
            } else {
                // Nothing is shown yet: the two check statuses pass straight on to InitFin, which
                // adds its farewell. Withdrawing from an empty account thus gives the box
                // {NO_DEPOSIT, BYE_NO_DEPOSIT}, that is 11031 then 11011.
                mMsgNoList.push_back(mBankMode == eBankMode::Withdraw ? NO_DEPOSIT : FULL);
                go(Status::UpdateCheckMoney);
            }
            break;
        }
        case Status::UpdateCheckMoney: go(Status::TermCheckMoney); break;
        case Status::TermCheckMoney: go(Status::InitFin); break;
        case Status::InitDeposit:
        case Status::InitWithdraw:
            if (topMenu) topMenu->Close();
            if (closeBtn) closeBtn->Close();
            ctrlColculator->Init();
            go(currentStatus == Status::InitDeposit ? Status::UpdateDeposit : Status::UpdateWithdraw);
            break;
        case Status::UpdateDeposit:
        case Status::UpdateWithdraw:
            // None means the dialogue is still going on. Any other answer is the status to enter
            // after the Term step, so nxtBankStatus must not be overwritten in between.
            nxtBankStatus = ctrlColculator->Update();
            if (nxtBankStatus == Status::None) break;
            go(currentStatus == Status::UpdateDeposit ? Status::TermDeposit : Status::TermWithdraw);
            break;
        case Status::TermDeposit:
        case Status::TermWithdraw: go(nxtBankStatus); break;
        case Status::InitFin:
            if (moneyWindow) moneyWindow->Close();
            // The balance is read afresh, so the farewell reflects a deposit or withdrawal made
            // during this visit.
            if (const int balance = Party().BankMoney(); balance < 1) {
                mMsgNoList.push_back(BYE_NO_DEPOSIT);
            } else {
                MessageWindowUtility::SetTagValue(0, balance);
                mMsgNoList.push_back(BYE_DEPOSIT);
            }
            // The list may already hold a refusal, or lines from the calculator's dialogue, ahead
            // of the farewell.
            mMsgNo = mMsgNoList;
            go(Status::UpdateFin);
            break;
        case Status::UpdateFin:
            if (!RunMessage(static_cast<int>(Style::None))) break;
            go(Status::TermFin);
            break;
        case Status::TermFin: go(Status::Close); break;
        // Reached after the farewell, or straight from Create when a window failed to load.
        case Status::Close:
            if (closeBtn) closeBtn->Close();
            if (topMenu) topMenu->Close();
            MessageWindowUtility::Close(true);
            go(Status::Destroy);
            break;
        default:
            // Init, Load, Create, Destroy and Term; the windows come down in this order.
            if (const auto next =
                    facility_windows::SharedStep(*this, currentStatus, windows, closeBtn.get(), topMenu.get(),
                                                 moneyWindow.get(), colculatorWindow.get(), backCloseBtn.get()))
                go(*next);
            break;
    }
    ChangeNextStatus();
}

}  // namespace kx
