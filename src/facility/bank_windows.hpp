#pragma once

#include "facility/shop_delay_window.hpp"

namespace kx {

class CUserData;

enum class eBankMode : int { Deposit = 0, Withdraw = 1 };

/// The bank's choice of deposit or withdrawal.
class iBankTopMenuWindow : public ShopDelayWindow {
public:
    enum class eBankPressBtn { None = 0, Deposit = 1, Withdraw = 2 };
    enum eInvoke { DepositBtn = 0, WithdrawBtn = 1 };
    enum eText { DepositBtnText = 0, WithdrawBtnText = 1 };

    static void Describe(engine::Class<iBankTopMenuWindow>& c);

    bool Open(int move_no = 0) override;
    bool Close(int move_no = 0) override;
    void PressDepositBtn() { pressBtn = eBankPressBtn::Deposit; }
    void PressWithdrawBtn() { pressBtn = eBankPressBtn::Withdraw; }
    eBankPressBtn PressBtn() const { return pressBtn; }

protected:
    void PostCreate() override;

private:
    eBankPressBtn pressBtn = eBankPressBtn::None;
};

/// The amount calculator: ten digits, erase, clear, all and fix, over the balance and the amount entered. The gold
/// and the balance it shows are those of its creation; what it asks of them is only a guide, and the transfer itself
/// checks the live record.
class iBankColculatorWindow : public ShopDelayWindow {
public:
    enum class eBankColculatorPressBtn { None = 0, Clear = 1, Fix = 2 };
    enum eInvoke {
        BackBtn = 0,
        ClearBtn = 1,
        btn_0 = 2,
        btn_9 = 11,
        AllBtn = 12,
        FixBtn = 13,
    };
    enum eText { FixBtnText = 0, Label = 1 };
    enum eSpecialTween { CalculatorBank = 0 };
    enum eChild { BankGold = 0, SetUpGold = 1 };
    enum eChildGoldText { GUnit = 0, GoldPoint = 1, LabelName = 2 };
    static constexpr int LIMMIT_MONEY = 99'999'999;
    static constexpr int kDepositCaption = 63204, kWithdrawCaption = 63206;
    static constexpr int kDigitSe = 41, kFullSe = 43;

    static void Describe(engine::Class<iBankColculatorWindow>& c);

    using ShopDelayWindow::Init;
    void Init(eBankMode mode);
    bool Open(int move_no = 0) override;
    bool Close(int move_no = 0) override;

    void PressDigit(int digit);
    void SetNumDispMoney(int digit);
    void PressBackBtn() { SetDispMoney(mDispMoney / 10); }
    void PressClearBtn() { pressBtn = eBankColculatorPressBtn::Clear; }
    void PressFixBtn() { pressBtn = eBankColculatorPressBtn::Fix; }
    void PressAllBtn();
    /// Clamped to 0..LIMMIT_MONEY.
    void SetDispMoney(int money);
    void GoldCheckUpdate();

    bool IsOverMoney() const;
    bool IsFixOn() const;
    bool IsNumOn() const { return mDispMoney < 10'000'000; }
    bool IsMinusOn() const { return mDispMoney > 0; }
    int GetDispMoney() const { return mDispMoney; }
    eBankColculatorPressBtn PressBtn() const { return pressBtn; }
    Link<engine::UILabel> GetPrefabChildTextLabel(eChild child, eChildGoldText label) const;

protected:
    void OnCreate() override;
    void PostCreate() override;
    void BeforeSetLabelTextAuto() override;

private:
    void ShowAmounts();

    eBankColculatorPressBtn pressBtn = eBankColculatorPressBtn::None;
    int mCarryMoney = 0;
    int mDispBankMoney = 0;
    int mDispMoney = 0;
    CUserData* pUserMan = nullptr;  // the party record, which lives as long as the process
    eBankMode mBankMode = eBankMode::Deposit;
};

}  // namespace kx
