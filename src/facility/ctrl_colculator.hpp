#pragma once

namespace kx {

class CUserData;
class iBankUI;
enum class eBankUIStatus : int;
enum class eBankMode : int;

/// Moves `amount` from the purse to the bank, or back, when it is above 0 and both new amounts lie within
/// 0..99,999,999; otherwise nothing moves and the result is false. Gold plus balance never changes.
bool BankTransfer(CUserData& party, eBankMode mode, int amount);

/// The calculator's dialogue at the bank: the prompt, the entry, and the transfer with its message.
class CtrlColculator {
public:
    enum class eColculatorStatus {
        Init = 0,
        Start = 1,
        InitMain = 2,
        UpdateMain = 3,
        TermMain = 4,
        OrverMessage = 5,
        CancelMessage = 6,
        InitOk = 7,
        UpdateOk = 8,
        TermOk = 9,
        End = 10,
        Term = 11,
        ReturnTopMenu = 12,
    };

    /// The screen lives as long as its controller.
    explicit CtrlColculator(iBankUI& bank) : piBankUI(&bank) {}

    void Init();
    /// The screen's next status, or None while the dialogue goes on.
    eBankUIStatus Update();
    bool CanOpenQuitDialog() const;
    /// The room left: in the bank for a deposit, in the purse for a withdrawal.
    int GetSpaceMoney() const;
    void Term() {}

    eColculatorStatus Status() const { return mStatus; }

private:
    void Prompt();

    eColculatorStatus mStatus = eColculatorStatus::Init, mNextStatus = eColculatorStatus::Init;
    iBankUI* piBankUI;
};

}  // namespace kx
