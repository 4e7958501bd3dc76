#pragma once

#include <vector>

#include "app/input/physical_button_manager.hpp"
#include "facility/ctrl_rest.hpp"
#include "facility/kx_shop.hpp"
#include "facility/name_shop.hpp"
#include "facility/shop_delay_window.hpp"
#include "ui/framework/state_flow_base.hpp"

namespace kx {

class iCloseBtnWindow;
class iMoneyWindow;
class kxCScene;

enum class eInnUIStatus : int {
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
    InitStay = 12,
    UpdateStay = 13,
    TermStay = 14,
    InitRest = 15,
    UpdateRest = 16,
    TermRest = 17,
    InitMePlay = 18,
    UpdateMePlay = 19,
    TermMePlay = 20,
    InitFadeIn = 21,
    UpdateFadeIn = 22,
    TermFadeIn = 23,
    InitFin = 24,
    UpdateFin = 25,
    TermFin = 26,
    Close = 27,
    Destroy = 28,
    Term = 29,
};

/// The inn's choice: a stay until morning, or by day a rest until evening.
class iInnTopMenu : public ShopDelayWindow {
public:
    enum class eInnPressBtn { None = 0, Stay = 1, Rest = 2 };
    enum eInvoke { StayBtn = 0, RestBtn = 1 };
    enum eText { StayText = 0, RestText = 1 };
    static constexpr int kStayMessage = 63300, kRestMessage = 63301;

    static void Describe(engine::Class<iInnTopMenu>& c);

    /// Outside the day's time band (0) the rest cannot be chosen.
    bool Open(int timeBand) override;
    bool Close(int move_no = 0) override;
    void PressStayBtn() { pressBtn = eInnPressBtn::Stay; }
    void PressRestBtn() { pressBtn = eInnPressBtn::Rest; }
    eInnPressBtn PressBtn() const { return pressBtn; }

protected:
    void BeforeSetLabelTextAuto() override;

private:
    eInnPressBtn pressBtn = eInnPressBtn::None;
};

/// The inn: a greeting with the price for the living, then a stay or a rest that CtrlRest carries out, which leaves the
/// screen black; the command menu's second inn mode opens this screen again for the waking alone (jingle, the field
/// brought back, thanks). The inn writes no save.
class iInnUI : public StateFlowBaseTemplate<iInnUI, eInnUIStatus>, public IPhysicalBackButton {
public:
    enum class eFinMode { Thankyou = 0, Goodbye = 1 };
    // Numbers of the shop facility's message set.
    enum eMES_NO : int {
        INTRO_DAY1 = 10000,
        INTRO_NIGHT1 = 10001,
        INTRO_DAY2 = 10010,
        INTRO_NIGHT2 = 10011,
        REST = 10020,
        STAYED = 10030,
        MONEY_SHORT = 10040,
        BYE = 10041,
    };
    /// Seconds of the brightness's return on waking.
    static constexpr float FADE_TIME = 0.5f;
    static constexpr int kWakeJingle = 52;
    /// The wake-up mode's step counter starts here.
    static constexpr int kWakeUpCounter = 52;

    static void Describe(engine::Class<iInnUI>& c);

    /// The price for the party: the living members at party positions 0 to n - 1, each at the inn's price.
    static int PartyPrice(int goldPerHead);

    void OnClickPhysicalBackButton() override;
    bool CanOpenQuitDialog() override;
    void InitPhysicalButtonManager();
    void TermPhysicalButtonManager();

    eInnUIStatus CurrentStatus() const { return currentStatus; }
    int InnMoneyAll() const { return innMoneyAll; }
    const std::vector<int>& MessageNumbers() const { return mMsgNo; }
    static eInnMode InnMode() { return innMode; }

    Link<iInnTopMenu> topMenu;
    Link<iCloseBtnWindow> closeBtn;
    Link<iMoneyWindow> moneyWindow;

protected:
    void OnCreate() override;
    void OnStart() override;
    void UpdateStatus() override;

private:
    using Status = eInnUIStatus;

    void Go(Status next) { SetNextStatus(next); }
    bool RunMessage(int endStyle);
    void CloseWindows();

    nameShop::ShopCharTab charTab;
    Status nxtInnStatus = Status::None;
    /// Kept from the inn's screen to its wake-up screen.
    static inline eInnMode innMode = eInnMode::Stay;
    eFinMode finMode = eFinMode::Thankyou;
    kxCScene* pScene = nullptr;
    int timeBand = 0;
    CtrlRest ctrlRest;
    int innId = 0;
    Ref<kx_shop::INN_DATA> innData;
    int innMoneyAll = 0;
    std::vector<int> mMsgNo;
};

}  // namespace kx
