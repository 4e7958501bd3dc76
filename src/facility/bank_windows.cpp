/*
 * Runs the bank's two windows: a menu that keeps the last press until its owner reads it, and a
 * calculator that builds an amount digit by digit. Presses arrive through the operations
 * registered by name in Describe, and PostCreate ties the keys to those names. Each change of the
 * amount goes through SetDispMoney, which clamps it, redraws the labels and refreshes the keys. No
 * gold is moved here; the windows only report a press and an amount.
 */
#include "facility/bank_windows.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/ui/ui_buttons.hpp"
#include "facility/calculator_keypad.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"
#include "text/lang/lang_func.hpp"
#include "ui/framework/tween_players.hpp"

namespace kx {
namespace {

using Keys = iBankColculatorWindow;
// The values follow the field order back, clear, firstDigit, own, fix. The ten digits take places
// 2 to 11 from btn_0 on, so AllBtn stands at 12.
constexpr CalculatorKeypad kKeypad{Keys::BackBtn, Keys::ClearBtn, Keys::btn_0, Keys::AllBtn, Keys::FixBtn};

}  // namespace

// The top menu.

void iBankTopMenuWindow::Describe(engine::Class<iBankTopMenuWindow>& c) {
    c.Base<ShopDelayWindow>();
    c.Operation("PressDepositBtn", &iBankTopMenuWindow::PressDepositBtn);
    c.Operation("PressWithdrawBtn", &iBankTopMenuWindow::PressWithdrawBtn);
}

bool iBankTopMenuWindow::Open(int move_no) {
    // A press left from an earlier showing would otherwise be read as a new one.
    pressBtn = eBankPressBtn::None;
    return ShopDelayWindow::Open(move_no);
}

bool iBankTopMenuWindow::Close(int move_no) {
    pressBtn = eBankPressBtn::None;
    return ShopDelayWindow::Close(move_no);
}

void iBankTopMenuWindow::PostCreate() {
    ShopDelayWindow::PostCreate();
    UIButtonInvoke::SetInvokeParameter(engine::EntryOr(GetInvokeList(), DepositBtn).get(), this, "PressDepositBtn",
                                       0.0f);
    UIButtonInvoke::SetInvokeParameter(engine::EntryOr(GetInvokeList(), WithdrawBtn).get(), this, "PressWithdrawBtn",
                                       0.0f);
}

// The calculator.

void iBankColculatorWindow::Describe(engine::Class<iBankColculatorWindow>& c) {
    c.Base<ShopDelayWindow>();
    CalculatorKeypad::DescribeDigits(c);
    c.Operation("PressBackBtn", &iBankColculatorWindow::PressBackBtn);
    c.Operation("PressClearBtn", &iBankColculatorWindow::PressClearBtn);
    c.Operation("PressAllBtn", &iBankColculatorWindow::PressAllBtn);
    c.Operation("PressFixBtn", &iBankColculatorWindow::PressFixBtn);
}

void iBankColculatorWindow::OnCreate() {
    ShopDelayWindow::OnCreate();
    pUserMan = &kx_main::SaveData().UserData;
    mDispBankMoney = pUserMan->BankMoney();
    mCarryMoney = user_param::GetPartyMoney();
}

void iBankColculatorWindow::PostCreate() {
    ShopDelayWindow::PostCreate();
    kKeypad.Bind(*this, "PressAllBtn");
}

Link<engine::UILabel> iBankColculatorWindow::GetPrefabChildTextLabel(eChild child, eChildGoldText label) const {
    return CalculatorKeypad::ChildLabel(*this, child, label);
}

void iBankColculatorWindow::BeforeSetLabelTextAuto() {
    if (const auto label = GetPrefabChildTextLabel(BankGold, GoldPoint))
        SetTagValue(label.get(), 0, mDispBankMoney, false);
}

// The amount labels are built from their number tags: the balance shows tag 0, the amount entered tag 1.
void iBankColculatorWindow::ShowAmounts() {
    if (const auto label = GetPrefabChildTextLabel(BankGold, GoldPoint)) {
        SetTagValue(label.get(), 0, mDispBankMoney, false);
        SetLabelText(label.get(), u"<val_1>");
    }
    if (const auto label = GetPrefabChildTextLabel(SetUpGold, GoldPoint)) {
        SetTagValue(label.get(), 1, mDispMoney, false);
        SetLabelText(label.get(), u"<val_2>");
    }
}

void iBankColculatorWindow::Init(eBankMode mode) {
    mBankMode = mode;
    ShowAmounts();
    // IsFixOn depends on the mode, so the keys are refreshed only after mBankMode is set.
    GoldCheckUpdate();
    if (const auto label = GetPrefabChildTextLabel(SetUpGold, LabelName))
        SetLabelText(label.get(), mode == eBankMode::Withdraw ? kWithdrawCaption : kDepositCaption);
    const auto code = lang_func::GetLanguageCode();
    if (code == LANG_KAN || code == LANG_HAN) {
        if (const auto tween =
                windowPrefabTag ? engine::EntryOr(windowPrefabTag->tweenSpecialPlayList, CalculatorBank) : nullptr)
            tween->PlayForward();
    }
}

bool iBankColculatorWindow::Open(int move_no) {
    pressBtn = eBankColculatorPressBtn::None;
    return ShopDelayWindow::Open(move_no);
}

bool iBankColculatorWindow::Close(int move_no) {
    pressBtn = eBankColculatorPressBtn::None;
    return ShopDelayWindow::Close(move_no);
}

void iBankColculatorWindow::PressDigit(int digit) {
    // Below 10,000,000 one more digit still fits the limit: 9,999,999 and a 9 give 99,999,999.
    // From 10,000,000 on the press is dropped and the amount stays.
    if (mDispMoney <= 9'999'999) SetNumDispMoney(digit);
}

void iBankColculatorWindow::SetNumDispMoney(int digit) { SetDispMoney(mDispMoney * 10 + digit); }

void iBankColculatorWindow::PressAllBtn() {
    // Withdrawal reads the balance from the live record, not from the copy made at creation.
    if (mBankMode == eBankMode::Withdraw) return SetDispMoney(pUserMan ? pUserMan->BankMoney() : 0);
    int amount = mCarryMoney;
    // With 99,000,000 in the bank and 2,000,000 in hand the sum passes the limit, so 999,999 is
    // entered. A balance above the limit would give a negative amount, which SetDispMoney turns
    // into 0.
    if (std::int64_t{mDispBankMoney} + amount > LIMMIT_MONEY) amount = LIMMIT_MONEY - mDispBankMoney;
    SetDispMoney(amount);
}

void iBankColculatorWindow::SetDispMoney(int money) {
    mDispMoney = std::clamp(money, 0, LIMMIT_MONEY);
    ShowAmounts();
    GoldCheckUpdate();
}

void iBankColculatorWindow::GoldCheckUpdate() {
    kKeypad.Update(*this, mDispMoney > 0, IsFixOn(), IsNumOn() ? kDigitSe : kFullSe);
    // A change of the amount also drops a waiting Clear or Fix press, so a Fix is not read
    // together with digits typed after it.
    pressBtn = eBankColculatorPressBtn::None;
}

bool iBankColculatorWindow::IsOverMoney() const {
    // The side that receives the gold is the one checked: the purse on a withdrawal, the bank on a
    // deposit.
    if (mBankMode == eBankMode::Withdraw) return std::int64_t{mDispMoney} + mCarryMoney > LIMMIT_MONEY;
    return std::int64_t{mDispBankMoney} + mDispMoney > LIMMIT_MONEY;
}

bool iBankColculatorWindow::IsFixOn() const {
    if (mDispMoney >= 100'000'000) return false;
    // Room in the purse is not tested here; IsOverMoney answers that.
    if (mBankMode == eBankMode::Withdraw) return mDispBankMoney >= mDispMoney;
    return mCarryMoney >= mDispMoney && std::int64_t{mDispMoney} + mDispBankMoney < 100'000'000;
}

}  // namespace kx
