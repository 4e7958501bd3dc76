/*
 * Shows the party's gold or the casino's coins and slides the window that holds the number in and
 * out. dispMoney is the number to show and setTagMoney the one last written to the label, so
 * UpdateInner rewrites the label only when the two differ. dispMoney moves by single steps while
 * autoFlg is on, by the timed count of UpdateDispCount, or by its owner's hand. openFlg turns as a
 * slide begins, while moveFlg stays set until MoveFinishCallback.
 */
#include "facility/i_money_window.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/core/clock.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/debug.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"
#include "ui/framework/tween_players.hpp"

namespace kx {
namespace {

bool IsCasinoShop() { return kx_menu::state().menu_info.mode == KX_CMD_CASINO_SHOP; }

}  // namespace

void iMoneyWindow::Describe(engine::Class<iMoneyWindow>& c) {
    c.Base<GUIDelayWindow>();
    // Open and Close hand this operation to the tween by name, so the strings must stay the same
    // in all three places.
    c.Operation("MoveFinishCallback", &iMoneyWindow::MoveFinishCallback);
}

int iMoneyWindow::StoredAmount() {
    return IsCasinoShop() ? kx_main::SaveData().CasinoData.Coin() : user_param::GetPartyMoney();
}

void iMoneyWindow::OnCreate() {
    GUIDelayWindow::OnCreate();
    dispMoney = StoredAmount();
}

void iMoneyWindow::SetUpLabel(bool atOnce) {
    if (!windowPrefabTag) return;
    const auto label =
        engine::HasIndex(windowPrefabTag->textList, GPoint) ? windowPrefabTag->textList[GPoint] : nullptr;
    if (label) {
        label->set_text(u"");
        SetLabelText(label.get(), IsCasinoShop() ? kCoinMessage : kGoldMessage);
        SetTagValue(label.get(), 0, dispMoney, true);
        // Noting the written number keeps UpdateInner from writing the same one again.
        setTagMoney = dispMoney;
    }
    if (!IsCasinoShop() || !engine::HasIndex(windowPrefabTag->tweenSpecialPlayList, TweenSpecialPlay_Money)) return;
    if (const auto special = windowPrefabTag->tweenSpecialPlayList[TweenSpecialPlay_Money])
        atOnce ? special->PlayForwardImmediate() : special->PlayForward();
}

bool iMoneyWindow::Open(int move_no) {
    // The label is refreshed even when the window is already open and the call then gives false.
    SetUpLabel(false);
    if (openFlg) return false;
    moveFlg = true;
    PlayTagTween(move_no, true, &object(), "MoveFinishCallback");
    openFlg = true;
    return true;
}

bool iMoneyWindow::Close(int move_no) {
    if (!openFlg) return false;
    moveFlg = true;
    PlayTagTween(move_no, false, &object(), "MoveFinishCallback");
    openFlg = false;
    return true;
}

void iMoneyWindow::OpenImmediate() {
    SetUpLabel(true);
    if (!openFlg) MoveWindowImmediate(true);
}

void iMoneyWindow::CloseImmediate() {
    if (openFlg) MoveWindowImmediate(false);
}

void iMoneyWindow::MoveWindowImmediate(bool sw) {
    GUIDelayWindow::MoveWindowImmediate(sw);
    moveFlg = false;
    openFlg = sw;
}

void iMoneyWindow::MoveWindowAndDestroy() {
    GUIDelayWindow::MoveWindowAndDestroy();
    openFlg = moveFlg = false;
}

void iMoneyWindow::InitDispCount(int before, float start, float seconds) {
    Debug::Assert(seconds >= 0.0f);
    countBeforeMoney = before;
    countSecBeg = start;
    finishCountSec = seconds;
    countSec = 0.0f;
}

void iMoneyWindow::UpdateDispCount() {
    countSec = engine::clock::RealTime() - countSecBeg;
    const int stored = StoredAmount();
    // A count of zero seconds ends here once its start is reached, before the division below.
    if (finishCountSec <= countSec) {
        dispMoney = stored;
        return;
    }
    const double share = static_cast<double>(countSec) / finishCountSec;
    // From 100 to a stored 300 over 2 seconds, 0.5 seconds in gives a share of 0.25 and shows 150.
    // Subtracting as double keeps the difference from overflowing an int.
    dispMoney = countBeforeMoney + static_cast<int>(share * (static_cast<double>(stored) - countBeforeMoney));
}

void iMoneyWindow::UpdateInner() {
    if (!IsCreateWindow || !windowPrefabTag || !openFlg) return;
    if (autoFlg) {
        const int stored = StoredAmount();
        // A shown 105 reaches a stored 100 in five frames. A step down never passes the stored
        // amount, so the next line cannot undo it.
        if (dispMoney > stored) --dispMoney;
        if (dispMoney < stored) ++dispMoney;
    }
    if (dispMoney == setTagMoney) return;
    if (const auto label =
            engine::HasIndex(windowPrefabTag->textList, GPoint) ? windowPrefabTag->textList[GPoint] : nullptr) {
        SetTagValue(label.get(), 0, dispMoney, true);
    }
    setTagMoney = dispMoney;
}

}  // namespace kx
