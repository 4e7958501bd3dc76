#include "facility/bank_windows.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/ui/ui_buttons.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"
#include "text/lang/lang_func.hpp"
#include "ui/framework/tween_players.hpp"

namespace kx {
namespace {

template <class List>
auto Entry(const List& list, int index) -> typename List::value_type {
    return engine::HasIndex(list, index) ? engine::At(list, index) : nullptr;
}

constexpr const char* kDigitMethods[] = {"Press0Btn", "Press1Btn", "Press2Btn", "Press3Btn", "Press4Btn",
                                         "Press5Btn", "Press6Btn", "Press7Btn", "Press8Btn", "Press9Btn"};
constexpr int kDigits = 10;

}  // namespace

// The top menu.

void iBankTopMenuWindow::Describe(engine::Class<iBankTopMenuWindow>& c) {
    c.Base<ShopDelayWindow>();
    c.Operation("PressDepositBtn", &iBankTopMenuWindow::PressDepositBtn);
    c.Operation("PressWithdrawBtn", &iBankTopMenuWindow::PressWithdrawBtn);
}

bool iBankTopMenuWindow::Open(int move_no) {
    pressBtn = eBankPressBtn::None;
    return ShopDelayWindow::Open(move_no);
}

bool iBankTopMenuWindow::Close(int move_no) {
    pressBtn = eBankPressBtn::None;
    return ShopDelayWindow::Close(move_no);
}

void iBankTopMenuWindow::PostCreate() {
    ShopDelayWindow::PostCreate();
    UIButtonInvoke::SetInvokeParameter(Entry(GetInvokeList(), DepositBtn).get(), this, "PressDepositBtn", 0.0f);
    UIButtonInvoke::SetInvokeParameter(Entry(GetInvokeList(), WithdrawBtn).get(), this, "PressWithdrawBtn", 0.0f);
}

// The calculator.

void iBankColculatorWindow::Describe(engine::Class<iBankColculatorWindow>& c) {
    c.Base<ShopDelayWindow>();
    for (int digit = 0; digit < kDigits; ++digit)
        c.Operation(kDigitMethods[digit], [digit](iBankColculatorWindow& w) { w.PressDigit(digit); });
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
    for (int digit = 0; digit < kDigits; ++digit) {
        UIButtonInvoke::SetInvokeParameter(Entry(GetInvokeList(), btn_0 + digit).get(), this, kDigitMethods[digit],
                                           0.0f);
    }
    UIButtonInvoke::SetInvokeParameter(Entry(GetInvokeList(), BackBtn).get(), this, "PressBackBtn", 0.0f);
    UIButtonInvoke::SetInvokeParameter(Entry(GetInvokeList(), ClearBtn).get(), this, "PressClearBtn", 0.0f);
    UIButtonInvoke::SetInvokeParameter(Entry(GetInvokeList(), AllBtn).get(), this, "PressAllBtn", 0.0f);
    UIButtonInvoke::SetInvokeParameter(Entry(GetInvokeList(), FixBtn).get(), this, "PressFixBtn", 0.0f);
}

Link<engine::UILabel> iBankColculatorWindow::GetPrefabChildTextLabel(eChild child, eChildGoldText label) const {
    if (!windowPrefabTag) return nullptr;
    const auto part = Entry(GetPrefabChildList(), child);
    return part ? Entry(part->textList, label) : nullptr;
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
    GoldCheckUpdate();
    if (const auto label = GetPrefabChildTextLabel(SetUpGold, LabelName))
        SetLabelText(label.get(), mode == eBankMode::Withdraw ? kWithdrawCaption : kDepositCaption);
    const auto code = lang_func::GetLanguageCode();
    if (code == LANG_KAN || code == LANG_HAN) {
        if (const auto tween = windowPrefabTag ? Entry(windowPrefabTag->tweenSpecialPlayList, CalculatorBank) : nullptr)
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
    if (mDispMoney <= 9'999'999) SetNumDispMoney(digit);
}

void iBankColculatorWindow::SetNumDispMoney(int digit) { SetDispMoney(mDispMoney * 10 + digit); }

void iBankColculatorWindow::PressAllBtn() {
    if (mBankMode == eBankMode::Withdraw) return SetDispMoney(pUserMan ? pUserMan->BankMoney() : 0);
    int amount = mCarryMoney;
    if (std::int64_t{mDispBankMoney} + amount > LIMMIT_MONEY) amount = LIMMIT_MONEY - mDispBankMoney;
    SetDispMoney(amount);
}

void iBankColculatorWindow::SetDispMoney(int money) {
    mDispMoney = std::clamp(money, 0, LIMMIT_MONEY);
    ShowAmounts();
    GoldCheckUpdate();
}

void iBankColculatorWindow::GoldCheckUpdate() {
    const auto button = [&](int index) { return windowPrefabTag ? Entry(GetInvokeList(), index) : nullptr; };
    for (const int index : {ClearBtn, BackBtn}) {
        if (const auto b = button(index)) EnableObject(b->object(), mDispMoney > 0);
    }
    if (const auto fix = button(FixBtn)) EnableObject(fix->object(), IsFixOn());
    for (int index = btn_0; index <= btn_9; ++index) {
        const auto b = button(index);
        if (const auto sound = b ? b->object().Get<engine::UIButtonSound>() : nullptr)
            sound->seId = IsNumOn() ? kDigitSe : kFullSe;
    }
    pressBtn = eBankColculatorPressBtn::None;
}

bool iBankColculatorWindow::IsOverMoney() const {
    if (mBankMode == eBankMode::Withdraw) return std::int64_t{mDispMoney} + mCarryMoney > LIMMIT_MONEY;
    return std::int64_t{mDispBankMoney} + mDispMoney > LIMMIT_MONEY;
}

bool iBankColculatorWindow::IsFixOn() const {
    if (mDispMoney >= 100'000'000) return false;
    if (mBankMode == eBankMode::Withdraw) return mDispBankMoney >= mDispMoney;
    return mCarryMoney >= mDispMoney && std::int64_t{mDispMoney} + mDispBankMoney < 100'000'000;
}

}  // namespace kx
