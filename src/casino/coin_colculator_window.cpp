/*
 * Turns key presses into a number of coins to buy and its price. Accepted digits, back and max all
 * go through `SetDispCoinBuy`, which clamps the number, works out the price and refreshes the
 * labels and buttons. Clear and fix only leave a mark in `pressBtn`, to be read through `PressBtn`
 * before the next refresh, opening or closing wipes it. Nothing here spends gold or saves coins.
 */
#include "casino/coin_colculator_window.hpp"

#include "app/field/kx_main_save.hpp"
#include "casino/i_coin_ui.hpp"
#include "engine/ui/ui_buttons.hpp"
#include "facility/calculator_keypad.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"
#include "text/lang/lang_func.hpp"
#include "ui/framework/tween_players.hpp"

namespace kx {
namespace {

using Keys = iCoinColculatorWindow;
constexpr CalculatorKeypad kKeypad{Keys::BackBtn, Keys::ClearBtn, Keys::btn_0, Keys::MaxBtn, Keys::FixBtn};
constexpr int kMostTyped = 9'999'999;  // a further digit would make nine

}  // namespace

void iCoinColculatorWindow::Describe(engine::Class<iCoinColculatorWindow>& c) {
    c.Base<ShopDelayWindow>();
    CalculatorKeypad::DescribeDigits(c);
    c.Operation("PressBackBtn", &iCoinColculatorWindow::PressBackBtn);
    c.Operation("PressClearBtn", &iCoinColculatorWindow::PressClearBtn);
    c.Operation("PressMaxBtn", &iCoinColculatorWindow::PressMaxBtn);
    c.Operation("PressFixBtn", &iCoinColculatorWindow::PressFixBtn);
}

void iCoinColculatorWindow::OnCreate() {
    ShopDelayWindow::OnCreate();
    mDispCoinNow = kx_main::SaveData().CasinoData.Coin();
    mCarryMoney = user_param::GetPartyMoney();
}

void iCoinColculatorWindow::PostCreate() {
    ShopDelayWindow::PostCreate();
    // The string is the name under which `Describe` registers the max key's operation, so the two
    // have to change together.
    kKeypad.Bind(*this, "PressMaxBtn");
}

Link<engine::UILabel> iCoinColculatorWindow::GetPrefabChildTextLabel(eChild child, int label) const {
    return CalculatorKeypad::ChildLabel(*this, child, label);
}

void iCoinColculatorWindow::BeforeSetLabelTextAuto() {
    if (const auto label = GetPrefabChildTextLabel(CoinNow, GoldPoint))
        SetTagValue(label.get(), 0, mDispCoinNow, false);
}

// The labels are built from their number tags: the coins held show tag 0, the price tag 1, the number typed tag 2.
void iCoinColculatorWindow::ShowAmounts() {
    if (const auto label = GetPrefabChildTextLabel(CoinNow, GoldPoint)) {
        // Tags count from 0 but their marks in the text from 1: tag 0 fills `<val_1>`. The value
        // is set first because the text is built from it.
        SetTagValue(label.get(), 0, mDispCoinNow, false);
        SetLabelText(label.get(), u"<val_1>");
    }
    if (const auto label = GetPrefabChildTextLabel(PayMoney, GoldPoint)) {
        SetTagValue(label.get(), 1, mDispPayMoney, false);
        SetLabelText(label.get(), u"<val_2>");
    }
    if (const auto label = GetPrefabChildTextLabel(CoinBuy, GoldPoint)) {
        SetTagValue(label.get(), 2, mDispCoinBuy, false);
        SetLabelText(label.get(), u"<val_3>");
    }
}

void iCoinColculatorWindow::Init() {
    ShowAmounts();
    ButtonUpdate();
    const auto code = lang_func::GetLanguageCode();
    if (code == LANG_KAN || code == LANG_HAN) {
        if (const auto tween =
                windowPrefabTag ? engine::EntryOr(windowPrefabTag->tweenSpecialPlayList, CalculatorCoin) : nullptr)
            tween->PlayForward();
    }
}

bool iCoinColculatorWindow::Open(int move_no) {
    pressBtn = eCoinColculatorPressBtn::None;
    return ShopDelayWindow::Open(move_no);
}

bool iCoinColculatorWindow::Close(int move_no) {
    pressBtn = eCoinColculatorPressBtn::None;
    return ShopDelayWindow::Close(move_no);
}

void iCoinColculatorWindow::PressDigit(int digit) {
    // With 9,999,999 typed, a 5 still fits and gives 99,999,995. From 10,000,000 on the digit is
    // dropped, the same limit at which `IsNumOn` turns false and the key sound changes.
    if (mDispCoinBuy <= kMostTyped) SetDispCoinBuy(mDispCoinBuy * 10 + digit);
}

// The division rounds down, so the gold covers the result; gold for more than the cap gives
// 99,999,999.
void iCoinColculatorWindow::PressMaxBtn() { SetDispCoinBuy(mCarryMoney / iCoinUI::COIN_PRICE); }

void iCoinColculatorWindow::SetDispCoinBuy(int value) {
    // Eight digits at most, so the price stays below 2,000,000,000 gold.
    mDispCoinBuy = std::clamp(value, 0, CASINO_COIN_MAX);
    mDispPayMoney = mDispCoinBuy * iCoinUI::COIN_PRICE;
    ShowAmounts();
    ButtonUpdate();
}

void iCoinColculatorWindow::ButtonUpdate() {
    kKeypad.Update(*this, IsMinusOn(), IsFixOn(), IsNumOn() ? kDigitSe : kFullSe);
    pressBtn = eCoinColculatorPressBtn::None;
}

// With 99,999,990 coins held, 9 more just reach the cap and give false, 10 give true.
bool iCoinColculatorWindow::IsOverCoin() const { return std::int64_t{mDispCoinNow} + mDispCoinBuy > CASINO_COIN_MAX; }

bool iCoinColculatorWindow::IsFixOn() const {
    // With nothing typed the price is 0, so any gold of 0 or more passes. The coins already held
    // play no part here; `IsOverCoin` counts them.
    return mDispCoinBuy < 100'000'000 && std::int64_t{mCarryMoney} >= std::int64_t{mDispCoinBuy} * iCoinUI::COIN_PRICE;
}

}  // namespace kx
