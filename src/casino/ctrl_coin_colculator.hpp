#pragma once

namespace kx {

class iCoinUI;

/// The purchase at the coin counter: the question, the number typed, the confirmation and the exchange itself. Coins
/// are added and gold taken in one place only, after a yes.
class CtrlCoinColculator {
public:
    enum class eColculatorStatus {
        Init = 0,
        Start = 1,
        InitMain = 2,
        UpdateMain = 3,
        TermMain = 4,
        SetConfirm = 5,
        ConfirmMessage = 6,
        CancelMessage = 7,
        InitOk = 8,
        UpdateOk = 9,
        TermOk = 10,
        End = 11,
        Term = 12,
    };
    /// The number as typed, or only the coins that still fit under the cap.
    enum class eConfirmMode { Normal = 0, Limit = 1 };

    /// The screen lives as long as its controller.
    explicit CtrlCoinColculator(iCoinUI& icoinUI) : piCoinUI(&icoinUI) {}

    void Init() { mStatus = eColculatorStatus::Init; }
    /// True once the purchase has ended, bought or not.
    bool Update();
    /// While it shows a message.
    bool CanOpenQuitDialog() const;
    /// The coins that still fit under the cap.
    int GetSpaceCoin() const;
    void Term() {}

    eColculatorStatus Status() const { return mStatus; }
    int ConfirmCoinBuy() const { return mConfirmCoinBuy; }
    int ConfirmPayMoney() const { return mConfirmPayMoney; }

private:
    eColculatorStatus mStatus = eColculatorStatus::Init, mNextStatus = eColculatorStatus::Init;
    iCoinUI* piCoinUI;
    eConfirmMode mConfirmMode = eConfirmMode::Normal;
    int mConfirmCoinBuy = 0, mConfirmPayMoney = 0;
};

}  // namespace kx
