#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/input/physical_button_manager.hpp"
#include "casino/coin_colculator_window.hpp"
#include "casino/ctrl_coin_colculator.hpp"
#include "ui/framework/state_flow_base.hpp"

namespace kx {

class iCloseBtnWindow;
class iMoneyWindow;

enum class eCoinUIStatus : int {
    None = -1,
    Init = 0,
    Load = 1,
    Create = 2,
    InitBegin = 3,
    UpdateBegin = 4,
    TermBegin = 5,
    InitBuy = 6,
    UpdateBuy = 7,
    TermBuy = 8,
    MsgFull = 9,
    Close = 10,
    Destroy = 11,
    Term = 12,
};

/// The casino's coin counter: gold buys coins at a fixed price, one purchase a visit, between a greeting and a
/// farewell. With the coins at their cap the counter greets, says so and closes.
class iCoinUI : public StateFlowBaseTemplate<iCoinUI, eCoinUIStatus>, public IPhysicalBackButton {
public:
    /// Numbers of the shop facility's message set.
    enum eMES_NO : int {
        kBase = 12000,
        INTRO = 0,
        HOW_MANY = 1,
        BYE_CANCEL = 2,
        BYE_BUY = 5,
        BUY_CONFIRM = 10,
        BYE_FULL_COIN = 14,
        BUY_CONFIRM_LIMIT = 20,
    };
    static constexpr int COIN_PRICE = 20;  // gold a coin

    static void Describe(engine::Class<iCoinUI>& c);

    eCoinUIStatus CurrentStatus() const { return currentStatus; }
    std::string GetCoinStr() const;
    void OnClickPhysicalBackButton() override;
    bool CanOpenQuitDialog() override;
    void InitPhysicalButtonManager();
    void TermPhysicalButtonManager();

    /// One frame of the message box over `mMsgNo`, with the yes/no choice when `ask`; true once it has finished.
    bool RunMessage(bool ask = false);

    Link<iCloseBtnWindow> closeBtn;
    Link<iMoneyWindow> moneyWindow;
    Link<iCoinColculatorWindow> colculatorWindow;

    // What the purchase's dialogue shares with the screen.
    std::vector<int> mMsgNo;
    std::vector<int> mMsgNoList;

protected:
    void OnCreate() override;
    void OnStart() override;
    void UpdateStatus() override;

private:
    std::unique_ptr<CtrlCoinColculator> ctrlColculator;
};

}  // namespace kx
