/*
 * Runs one coin purchase as a state machine that iCoinUI calls every frame while it is in
 * UpdateBuy. The greeting and the question play first, then the calculator takes a number, the
 * windows close and a confirmation follows. A no leads back to the calculator; a yes makes the
 * exchange and ends on the farewell. The two confirmed figures are kept in members between those
 * steps, so the amounts named in the question are the amounts exchanged. Messages go through the
 * screen's mMsgNo and RunMessage, while coins and gold live in the save data.
 */
#include "casino/ctrl_coin_colculator.hpp"

#include "app/field/kx_main_save.hpp"
#include "casino/i_coin_ui.hpp"
#include "facility/i_money_window.hpp"
#include "save/kx_save_data.hpp"
#include "ui/framework/facility_button_windows.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Status = CtrlCoinColculator::eColculatorStatus;
using Pressed = iCoinColculatorWindow::eCoinColculatorPressBtn;

CASINO_SAVE_DATA& Coins() { return kx_main::SaveData().CasinoData; }
int Message(int offset) { return iCoinUI::kBase + offset; }

}  // namespace

bool CtrlCoinColculator::CanOpenQuitDialog() const {
    return mStatus == Status::Start || mStatus == Status::ConfirmMessage || mStatus == Status::CancelMessage ||
           mStatus == Status::UpdateOk;
}

// At least 1 whenever a purchase begins, because iCoinUI takes a visitor whose coins are at the
// cap to MsgFull instead of starting one.
int CtrlCoinColculator::GetSpaceCoin() const { return savedata::CASINO_COIN_MAX - Coins().Coin(); }

bool CtrlCoinColculator::Update() {
    iCoinUI& ui = *piCoinUI;
    const auto& calculator = ui.colculatorWindow;
    const auto setNumber = [&](int number) {
        if (calculator) calculator->SetDispCoinBuy(number);
    };
    switch (mStatus) {
        case Status::Init:
            // The question is appended to the greeting iCoinUI left in the list, so both play as
            // one run of messages. The fall through to Start opens the box in this same frame.
            ui.mMsgNoList.push_back(Message(iCoinUI::HOW_MANY));
            MessageWindowUtility::SetTagValue(0, Coins().Coin());
            MessageWindowUtility::SetTagValue(1, iCoinUI::COIN_PRICE);
            ui.mMsgNo = ui.mMsgNoList;
            mStatus = Status::Start;
            [[fallthrough]];
        case Status::Start:
            if (ui.RunMessage()) mStatus = Status::InitMain;
            return false;
        case Status::InitMain:
            if (ui.moneyWindow) ui.moneyWindow->Open();
            if (ui.closeBtn) ui.closeBtn->Open();
            if (calculator) {
                calculator->Init();
                calculator->Open();
            }
            mStatus = Status::UpdateMain;
            return false;
        case Status::UpdateMain: {
            // Without a calculator the press reads as None, so the Fix branch below can use the
            // pointer unchecked.
            const Pressed pressed = calculator ? calculator->PressBtn() : Pressed::None;
            // The close button is looked at first and wins over a Fix pressed in the same frame.
            if (ui.closeBtn && ui.closeBtn->IsPressCloseBtn()) {
                mNextStatus = Status::CancelMessage;
            } else if (pressed == Pressed::Fix) {
                if (calculator->IsOverCoin()) {
                    mConfirmMode = eConfirmMode::Limit;
                    mNextStatus = Status::SetConfirm;
                } else if (calculator->GetDispCoinBuy() >= 1) {
                    mConfirmMode = eConfirmMode::Normal;
                    mNextStatus = Status::SetConfirm;
                } else {
                    mNextStatus = Status::CancelMessage;
                }
            } else {
                if (pressed == Pressed::Clear) setNumber(0);
                return false;
            }
            // Reached only when the entry is over. The choice waits in mNextStatus while TermMain
            // closes the windows.
            mStatus = Status::TermMain;
            return false;
        }
        case Status::TermMain:
            if (calculator) calculator->Close();
            if (ui.closeBtn) ui.closeBtn->Close();
            mStatus = mNextStatus;
            return false;
        case Status::SetConfirm: {
            int message = Message(iCoinUI::BUY_CONFIRM);
            if (mConfirmMode == eConfirmMode::Limit) {
                // The typed number is dropped for the room left: with space for 30 coins at 20
                // gold each, the question names 30 coins and 600 gold.
                mConfirmCoinBuy = GetSpaceCoin();
                mConfirmPayMoney = mConfirmCoinBuy * iCoinUI::COIN_PRICE;
                message = Message(iCoinUI::BUY_CONFIRM_LIMIT);
            } else {
                mConfirmCoinBuy = calculator ? calculator->GetDispCoinBuy() : 0;
                mConfirmPayMoney = calculator ? calculator->GetDispPayMoney() : 0;
            }
            MessageWindowUtility::SetTagValue(0, mConfirmCoinBuy);
            MessageWindowUtility::SetTagValue(1, mConfirmPayMoney);
            ui.mMsgNo = {message};
            mStatus = Status::ConfirmMessage;
            return false;
        }
        case Status::ConfirmMessage:
            if (!ui.RunMessage(true)) return false;
            if (MessageWindowUtility::GetMessageBoxResult() == MessageWindowUtility::InputResult::Yes) {
                mStatus = Status::InitOk;
            } else {
                // An answer other than Yes empties the number and goes to InitMain, which opens
                // again the windows that TermMain closed.
                setNumber(0);
                mStatus = Status::InitMain;
            }
            return false;
        case Status::CancelMessage:
            ui.mMsgNo = {Message(iCoinUI::BYE_CANCEL)};
            if (ui.RunMessage()) mStatus = Status::End;
            return false;
        case Status::InitOk: {
            // The gold is read now: the counter's figures are those of its opening, the purse is the live one.
            CUserData& party = kx_main::SaveData().UserData;
            if (party.Money() >= mConfirmPayMoney && mConfirmCoinBuy > 0) {
                // Both balances change under one condition, so the coins are added and the gold is
                // taken together or not at all.
                Coins().set_Coin(Coins().Coin() + mConfirmCoinBuy);
                party.set_Money(party.Money() - mConfirmPayMoney);
            }
            if (ui.moneyWindow) ui.moneyWindow->SetDispMoney(party.Money());
            ui.mMsgNo = {Message(iCoinUI::BYE_BUY)};
            mStatus = Status::UpdateOk;
            return false;
        }
        case Status::UpdateOk:
            if (ui.RunMessage()) mStatus = Status::TermOk;
            return false;
        case Status::TermOk: mStatus = Status::End; return false;
        case Status::End:
            if (calculator) calculator->Close();
            mStatus = Status::Term;
            return true;
        // Keeps answering true until Init starts a new purchase.
        case Status::Term: return true;
    }
    return false;
}

}  // namespace kx
