#pragma once

#include "facility/shop_delay_window.hpp"

namespace kx {

/// The coin counter's calculator: ten digits, erase, clear, max and fix, over the coins held, the number typed and
/// its price. The gold and coins it measures against are those of its creation.
class iCoinColculatorWindow : public ShopDelayWindow {
public:
    enum class eCoinColculatorPressBtn { None = 0, Clear = 1, Fix = 2 };
    enum eInvoke { BackBtn = 0, ClearBtn = 1, btn_0 = 2, btn_9 = 11, MaxBtn = 12, FixBtn = 13 };
    enum eText { FixBtnText = 0 };
    enum eSpecialTween { CalculatorCoin = 0 };
    enum eChild { CoinNow = 0, PayMoney = 1, CoinBuy = 2 };
    enum eChildGoldText { GoldPoint = 0, Label1 = 1, Label2 = 2 };
    enum eChildClearMaxText { Clear = 0, Max = 1 };
    static constexpr int CASINO_COIN_MAX = 99'999'999;
    static constexpr int kDigitSe = 41, kFullSe = 43;

    static void Describe(engine::Class<iCoinColculatorWindow>& c);

    bool Open(int move_no = 0) override;
    bool Close(int move_no = 0) override;
    void Init() override;

    /// Appends a digit while fewer than 8 are typed.
    void PressDigit(int digit);
    void SetNumDispCoinBuy(int num) { PressDigit(num); }
    void PressBackBtn() { SetDispCoinBuy(mDispCoinBuy / 10); }
    void PressClearBtn() { pressBtn = eCoinColculatorPressBtn::Clear; }
    /// As many coins as the gold buys.
    void PressMaxBtn();
    void PressFixBtn() { pressBtn = eCoinColculatorPressBtn::Fix; }
    /// A negative number becomes 0. Shows the number and its price and updates the buttons.
    void SetDispCoinBuy(int value);
    void ButtonUpdate();

    eCoinColculatorPressBtn PressBtn() const { return pressBtn; }
    int GetDispCoinBuy() const { return mDispCoinBuy; }
    int GetDispPayMoney() const { return mDispPayMoney; }
    bool IsOverCoin() const;
    bool IsMinusOn() const { return mDispCoinBuy > 0; }
    bool IsFixOn() const;
    bool IsNumOn() const { return mDispCoinBuy < 10'000'000; }
    Link<engine::UILabel> GetPrefabChildTextLabel(eChild child, int label) const;

protected:
    void OnCreate() override;
    void PostCreate() override;
    void BeforeSetLabelTextAuto() override;

private:
    void ShowAmounts();

    eCoinColculatorPressBtn pressBtn = eCoinColculatorPressBtn::None;
    int mCarryMoney = 0;
    int mDispCoinNow = 0;
    int mDispCoinBuy = 0;
    int mDispPayMoney = 0;
};

}  // namespace kx
