/*
 * Runs the bank's deposit and withdrawal dialogue as a state machine stepped through Update. Init
 * empties the bank screen's message list and resets the state; Update then asks the question,
 * opens the calculator, waits for a button and hands the amount to BankTransfer. The outcome of
 * the button is parked in mNextStatus while TermMain closes the windows. Messages pass through two
 * lists on the bank screen: mMsgNoList collects them, and mMsgNo is what the message box here
 * shows. A refused amount leads back to the question, while a cancel or a finished transfer ends
 * with InitFin.
 */
#include "facility/ctrl_colculator.hpp"

#include "app/field/kx_main_save.hpp"
#include "facility/i_bank_ui.hpp"
#include "facility/i_money_window.hpp"
#include "save/kx_save_data.hpp"
#include "ui/framework/facility_button_windows.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Status = CtrlColculator::eColculatorStatus;
using Style = MessageWindow::Style;
constexpr int kMost = iBankColculatorWindow::LIMMIT_MONEY;

CUserData& Party() { return kx_main::SaveData().UserData; }

}  // namespace

void CtrlColculator::Init() {
    // Prompt appends to this list without clearing it, so a new dialogue has to start from an
    // empty one.
    piBankUI->mMsgNoList.clear();
    mStatus = Status::Init;
}

// TermMain returns with the state already at OrverMessage or CancelMessage, so the dialogue can
// rest there between two frames although neither state runs a box of its own.
bool CtrlColculator::CanOpenQuitDialog() const {
    return mStatus == Status::Start || mStatus == Status::OrverMessage || mStatus == Status::CancelMessage ||
           mStatus == Status::UpdateOk;
}

// A deposit is limited by the balance and a withdrawal by the purse: with 99,999,000 in the bank,
// 999 more can be deposited.
int CtrlColculator::GetSpaceMoney() const {
    return kMost - (piBankUI->BankMode() == eBankMode::Deposit ? Party().BankMoney() : Party().Money());
}

void CtrlColculator::Prompt() {
    iBankUI& bank = *piBankUI;
    if (bank.BankMode() == eBankMode::Withdraw) {
        bank.mMsgNoList.push_back(iBankUI::HOW_MATCH_WITHDRAW);
    } else {
        MessageWindowUtility::SetTagValue(0, Party().BankMoney());
        bank.mMsgNoList.push_back(iBankUI::HOW_MATCH_DEPOSIT);
    }
    // After a refusal the list already holds the reason, so the box shows that first and the
    // question after it, for example CANNOT_HAVE and then HOW_MATCH_WITHDRAW.
    bank.mMsgNo = bank.mMsgNoList;
}

// Both new amounts are worked out in 64 bits and checked before either is stored, so a refusal
// leaves the party untouched. With 1,200 in the purse and 300 in the bank, depositing 500 gives
// 700 and 800; withdrawing 500 would put the bank at -200 and is refused.
bool BankTransfer(CUserData& party, eBankMode mode, int amount) {
    const int sign = mode == eBankMode::Deposit ? 1 : -1;
    const std::int64_t bank = std::int64_t{party.BankMoney()} + sign * std::int64_t{amount};
    const std::int64_t gold = std::int64_t{party.Money()} - sign * std::int64_t{amount};
    if (amount <= 0 || bank < 0 || bank > kMost || gold < 0 || gold > kMost) return false;
    party.set_BankMoney(static_cast<int>(bank));
    party.set_Money(static_cast<int>(gold));
    return true;
}

eBankUIStatus CtrlColculator::Update() {
    iBankUI& bank = *piBankUI;
    const auto& calculator = bank.colculatorWindow;
    // Inside the switch, `continue` runs the next state in the same call, while a return of None
    // leaves it for the next call.
    for (;;) {
        switch (mStatus) {
            case Status::Init:
                Prompt();
                mStatus = Status::Start;
                continue;
            case Status::Start:
                // Its tap brings the counting board: the page mark asks for it.
                if (!MessageWindowUtility::MessageBox(bank.mMsgNo, false, Style::MessageClick, Style::None,
                                                      MessageWindow::Position::Upper, true))
                    return eBankUIStatus::None;
                mStatus = Status::InitMain;
                return eBankUIStatus::None;
            case Status::InitMain:
                if (bank.moneyWindow) bank.moneyWindow->Open();
                if (bank.backCloseBtn) bank.backCloseBtn->Open();
                if (calculator) {
                    calculator->Init(bank.BankMode());
                    calculator->Open();
                    calculator->SetDispMoney(0);
                }
                mStatus = Status::UpdateMain;
                return eBankUIStatus::None;
            case Status::UpdateMain: {
                const auto pressed =
                    calculator ? calculator->PressBtn() : iBankColculatorWindow::eBankColculatorPressBtn::None;
                using Pressed = iBankColculatorWindow::eBankColculatorPressBtn;
                // The order decides when several buttons report at once: close wins over back, and
                // both win over the calculator's Fix.
                if (bank.backCloseBtn && bank.backCloseBtn->IsPressCloseBtn()) {
                    mNextStatus = Status::CancelMessage;
                } else if (bank.backCloseBtn && bank.backCloseBtn->IsPressBackBtn()) {
                    mNextStatus = Status::ReturnTopMenu;
                } else if (pressed == Pressed::Fix) {
                    // The limit is tested before the amount, and fixing an amount of 0 counts as a
                    // cancel.
                    mNextStatus = calculator->IsOverMoney()        ? Status::OrverMessage
                                  : calculator->GetDispMoney() > 0 ? Status::InitOk
                                                                   : Status::CancelMessage;
                } else {
                    if (pressed == Pressed::Clear) calculator->SetDispMoney(0);
                    return eBankUIStatus::None;
                }
                mStatus = Status::TermMain;
                continue;
            }
            case Status::TermMain:
                if (calculator) calculator->Close();
                if (bank.backCloseBtn) bank.backCloseBtn->Close();
                mStatus = mNextStatus;
                return eBankUIStatus::None;
            case Status::OrverMessage:
                // Cleared first, so that repeated refusals do not pile up; Init then adds the
                // question behind the reason.
                bank.mMsgNoList.clear();
                if (bank.BankMode() == eBankMode::Withdraw) {
                    bank.mMsgNoList.push_back(iBankUI::CANNOT_HAVE);
                } else {
                    MessageWindowUtility::SetTagValue(0, GetSpaceMoney());
                    bank.mMsgNoList.push_back(iBankUI::FULL);
                }
                mStatus = Status::Init;
                continue;
            case Status::CancelMessage:
                // The cancel line is left in mMsgNoList and no box is run for it here: End and
                // Term follow in the same call, which returns InitFin.
                bank.mMsgNoList = {iBankUI::CANCEL};
                mStatus = Status::End;
                continue;
            case Status::InitOk: {
                // TermMain closed the calculator a call earlier, so the displayed amount has to
                // survive its Close.
                const int amount = calculator ? calculator->GetDispMoney() : 0;
                // The amounts are read now, not from the calculator's opening: the transfer moves only when both
                // ends stay within 0..99,999,999, and otherwise it is refused as too much.
                if (!BankTransfer(Party(), bank.BankMode(), amount)) {
                    mStatus = Status::OrverMessage;
                    continue;
                }
                bank.mMsgNo = {bank.BankMode() == eBankMode::Withdraw ? iBankUI::WITHDRAW : iBankUI::DEPOSIT};
                MessageWindowUtility::SetTagValue(0, amount);
                if (bank.moneyWindow) bank.moneyWindow->SetDispMoney(Party().Money());
                bank.mMsgNoList.clear();
                mStatus = Status::UpdateOk;
                return eBankUIStatus::None;
            }
            case Status::UpdateOk:
                if (!MessageWindowUtility::MessageBox(bank.mMsgNo, false, Style::MessageClick, Style::None,
                                                      MessageWindow::Position::Upper, true))
                    return eBankUIStatus::None;
                mStatus = Status::TermOk;
                return eBankUIStatus::None;
            case Status::TermOk: mStatus = Status::End; return eBankUIStatus::None;
            case Status::End:
                if (calculator) calculator->Close();
                mStatus = Status::Term;
                continue;
            case Status::Term: return eBankUIStatus::InitFin;
            case Status::ReturnTopMenu: return eBankUIStatus::InitTopMenu;
        }
        return eBankUIStatus::None;
    }
}

}  // namespace kx
