/*
 * Runs the coin counter's screen from its opening to its closing, one status at a time.
 * UpdateStatus greets the visitor and then either hands the frames to CtrlCoinColculator until its
 * Update returns true, or, with the coins at their cap, plays a farewell and closes. Both sides
 * share the message lists: this class starts mMsgNoList with the greeting, the purchase adds its
 * question, and RunMessage plays what mMsgNo holds. Statuses without a case here go to the step
 * shared by the facility windows.
 */
#include "casino/i_coin_ui.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/ui/ui_camera.hpp"
#include "facility/facility_windows.hpp"
#include "facility/i_money_window.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "save/kx_save_data.hpp"
#include "ui/framework/facility_button_windows.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/message/message_window_utility.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {
namespace {

using Status = eCoinUIStatus;
using Style = MessageWindow::Style;
using Hide = FieldGUIManager::HideRequestPatturn;

int Held() { return kx_main::SaveData().CasinoData.Coin(); }
int Message(int offset) { return iCoinUI::kBase + offset; }

}  // namespace

void iCoinUI::Describe(engine::Class<iCoinUI>& c) {
    c.Operation("OnClickPhysicalBackButton", &iCoinUI::OnClickPhysicalBackButton);
    c.Base<StateFlowBase>();
    c.Field("closeBtn", &iCoinUI::closeBtn);
    c.Field("moneyWindow", &iCoinUI::moneyWindow);
    c.Field("colculatorWindow", &iCoinUI::colculatorWindow);
}

std::string iCoinUI::GetCoinStr() const { return std::to_string(Held()); }

void iCoinUI::OnClickPhysicalBackButton() { UIDebug::Log("Press Physical BackButton."); }

bool iCoinUI::CanOpenQuitDialog() {
    // While the close button is open or moving there is no quit dialog, whatever the status.
    if (closeBtn && (closeBtn->IsOpen() || closeBtn->IsMove())) return false;
    // Relies on the order of the enum: MsgFull (9) still lies before Close (10), so the dialog may
    // open over the full-coins message.
    const bool beforeClose = static_cast<int>(currentStatus) < static_cast<int>(Status::Close);
    if (currentStatus == Status::UpdateBuy) return ctrlColculator->CanOpenQuitDialog() && beforeClose;
    return beforeClose;
}

void iCoinUI::InitPhysicalButtonManager() { engine::UICamera::PushInterface(this); }
void iCoinUI::TermPhysicalButtonManager() { engine::UICamera::PopInterface(this); }

void iCoinUI::OnCreate() {
    InitInstance(this);
    // Has to exist before InitBuy, which uses the pointer unchecked.
    ctrlColculator = std::make_unique<CtrlCoinColculator>(*this);
}

void iCoinUI::OnStart() {
    currentStatus = Status::Init;
    updateStatus = true;
    if (const auto hub = FieldGUIManager::Get()) hub->HideRequest(Hide::HideAll);
    TalkMsgManager::Init(TalkMsgManager::PlaceID::Shop);
}

bool iCoinUI::RunMessage(bool ask) {
    // A line that waits for a tap shows the page mark; a question shows its answers instead.
    return MessageWindowUtility::MessageBox(mMsgNo, false, ask ? Style::MessageWithSelect2 : Style::MessageClick,
                                            Style::None, MessageWindow::Position::Upper, !ask, true, true);
}

void iCoinUI::UpdateStatus() {
    const auto go = [&](Status next) { SetNextStatus(next); };
    const DelayWindowSet windows{moneyWindow.get(), closeBtn.get(), colculatorWindow.get()};
    switch (currentStatus) {
        case Status::InitBegin:
            if (moneyWindow) {
                moneyWindow->Open();
                moneyWindow->SetAutoFlg(false);
            }
            // Emptied first because the purchase only appends; a leftover entry would be played
            // again before the question.
            mMsgNoList.clear();
            mMsgNoList.push_back(Message(INTRO));
            MessageWindowUtility::SetTagItem(0, menu_mes::GetKXCharacterNameID(GUIUtility::GetUnitIDByOrder(0)));
            // One coin below the cap is enough to go on to a purchase, which can then be cut down
            // to that single coin.
            if (Held() <= savedata::CASINO_COIN_MAX - 1) {
                go(Status::UpdateBegin);
            } else {
                mMsgNoList.push_back(Message(BYE_FULL_COIN));
                // This path plays the list itself, so it fills mMsgNo here. On the other path the
                // purchase does so after adding its question.
                mMsgNo = mMsgNoList;
                go(Status::MsgFull);
            }
            break;
        case Status::UpdateBegin: go(Status::TermBegin); break;
        case Status::TermBegin: go(Status::InitBuy); break;
        case Status::InitBuy:
            // Puts the purchase back to its first status, since the controller lives as long as
            // the screen and may have ended an earlier one.
            ctrlColculator->Init();
            go(Status::UpdateBuy);
            break;
        case Status::UpdateBuy:
            if (ctrlColculator->Update()) go(Status::TermBuy);
            break;
        case Status::TermBuy: go(Status::Close); break;
        case Status::MsgFull:
            if (RunMessage()) go(Status::Close);
            break;
        case Status::Close:
            if (moneyWindow) moneyWindow->Close();
            if (closeBtn) closeBtn->Close();
            // The purchase leaves the message box to the screen, so both endings, bought or full,
            // have it closed here.
            MessageWindowUtility::Close(true);
            go(Status::Destroy);
            break;
        default:
            // Init, Load, Create, Destroy and Term; the windows come down in this order.
            if (const auto next = facility_windows::SharedStep(*this, currentStatus, windows, closeBtn.get(),
                                                               colculatorWindow.get(), moneyWindow.get()))
                go(*next);
            break;
    }
    ChangeNextStatus();
}

}  // namespace kx
