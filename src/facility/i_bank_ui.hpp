#pragma once

#include <vector>

#include "app/input/physical_button_manager.hpp"
#include "facility/bank_windows.hpp"
#include "facility/ctrl_colculator.hpp"
#include "ui/framework/state_flow_base.hpp"

namespace kx {

class iBackCloseBtnWindow;
class iCloseBtnWindow;
class iMoneyWindow;

enum class eBankUIStatus : int {
    None = -1,
    Init = 0,
    Load = 1,
    Create = 2,
    InitBegin = 3,
    UpdateBegin = 4,
    TermBegin = 5,
    InitTopMenu = 6,
    UpdateTopMenu = 7,
    TermTopMenu = 8,
    InitCheckMoney = 9,
    UpdateCheckMoney = 10,
    TermCheckMoney = 11,
    InitDeposit = 12,
    UpdateDeposit = 13,
    TermDeposit = 14,
    InitWithdraw = 15,
    UpdateWithdraw = 16,
    TermWithdraw = 17,
    InitFin = 18,
    UpdateFin = 19,
    TermFin = 20,
    Close = 21,
    Destroy = 22,
    Term = 23,
};

/// The bank screen: one deposit or withdrawal a visit, between a greeting and a farewell. The balance lives in the
/// party record beside the gold.
class iBankUI : public StateFlowBaseTemplate<iBankUI, eBankUIStatus>, public IPhysicalBackButton {
public:
    // Numbers of the shop facility's message set.
    enum eMES_NO : int {
        INTRO_FIRST = 11000,
        WHAT_DEPOSIT = 11001,
        WHAT_EMPTY = 11002,
        INTRO_SECOND = 11003,
        WHAT_FIRST = 11004,
        BYE_DEPOSIT = 11010,
        BYE_NO_DEPOSIT = 11011,
        HOW_MATCH_DEPOSIT = 11020,
        DEPOSIT = 11023,
        FULL = 11024,
        HOW_MATCH_WITHDRAW = 11030,
        NO_DEPOSIT = 11031,
        CANCEL = 11033,
        CANNOT_HAVE = 11034,
        WITHDRAW = 11035,
    };
    /// Short flag of the save root: a bank has been visited.
    static constexpr int kVisitedFlag = 11;

    static void Describe(engine::Class<iBankUI>& c);

    eBankMode BankMode() const { return mBankMode; }
    eBankUIStatus CurrentStatus() const { return currentStatus; }
    std::string GetBankMoneyStr() const;
    void OnClickPhysicalBackButton() override;
    bool CanOpenQuitDialog() override;
    void InitPhysicalButtonManager();
    void TermPhysicalButtonManager();

    Link<iBankTopMenuWindow> topMenu;
    Link<iCloseBtnWindow> closeBtn;
    Link<iMoneyWindow> moneyWindow;
    Link<iBankColculatorWindow> colculatorWindow;
    Link<iBackCloseBtnWindow> backCloseBtn;

    // What the calculator's dialogue shares with the screen.
    std::vector<int> mMsgNo;
    std::vector<int> mMsgNoList;
    bool mIsFirst = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void UpdateStatus() override;

private:
    /// One frame of the message box over `mMsgNo`; true once it has finished.
    bool RunMessage(int endStyle);

    eBankUIStatus nxtBankStatus = eBankUIStatus::None;
    eBankMode mBankMode = eBankMode::Deposit;
    std::unique_ptr<CtrlColculator> ctrlColculator;
};

}  // namespace kx
