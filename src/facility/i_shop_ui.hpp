/*
 * Declares the shop screen's states, its message numbers and the windows and controllers that it
 * drives. The state numbers are shared with the controllers, which give them back as plain
 * integers to choose where the screen goes. The windows are links that may be empty, while the
 * controllers belong to the screen and exist from OnCreate on. The message offsets come in two
 * sets, one counted from the current shop's own block and one from the exchange's fixed block.
 */
#pragma once

#include <memory>

#include "app/input/physical_button_manager.hpp"
#include "facility/name_shop.hpp"
#include "facility/shop_windows_fwd.hpp"
#include "ui/framework/state_field_flow_base.hpp"

namespace kx {

// Forward declarations are enough for the unique_ptr members, because the constructor and
// destructor are defined in the source file, where these types are complete.
class CtrlBuy;
class CtrlSell;
class CtrlTopMenu;
class GUIDelayWindow;

// The values are part of the contract and not free to renumber. Controllers return them as int
// with negative numbers for "stay", and CanOpenQuitDialog compares them with Close. The casino's
// states lie above Close, so that comparison refuses them unless a controller is asked first.
enum class eShopUIStatus : int {
    None = -1,
    Init = 0,
    Load = 1,
    Create = 2,
    InitBegin = 3,
    InitTopMenu = 4,
    CommandTopMenu = 5,
    TermTopMenu = 6,
    LoadBuy = 7,
    CreateBuy = 8,
    InitBuy = 9,
    CommandBuy = 10,
    TermBuy = 11,
    LoadSell = 12,
    CreateSell = 13,
    InitSell = 14,
    CommandSell = 15,
    TermSell = 16,
    MsgElse = 17,
    InitFin = 18,
    UpdateFin = 19,
    TermFin = 20,
    Close = 21,
    Destroy = 22,
    Term = 23,
    InitCasinoBegin = 24,
    UpdateCasinoBegin = 25,
    UpdateCasinoBeginSecond = 26,
    TermCasinoBegin = 27,
    LoadCasinoExchange = 28,
    CreateCasinoExchange = 29,
    InitCasinoExchange = 30,
    CommandCasinoExchange = 31,
    TermCasinoExchange = 32,
};

/// The screen of a shop, which buys and sells for gold, and of the casino's prize exchange, which sells for coins.
/// It greets, offers its top menu, hands each branch to its controller, says goodbye and takes itself down.
class iShopUI : public StateFieldFlowBase<iShopUI, eShopUIStatus>, public IPhysicalBackButton {
public:
    /// Offsets in a shop's block of messages.
    enum SHOP_MES_OFFSET : int {
        INTRO = 10,
        INTRO_BUY = 11,
        HOKANI_GOYO = 13,
        QUIT = 14,
        BUY_CONFIRM_BUY_ONE = 15,
        BUY_CONFIRM_BUY = 16,
        BUY_BUTTLE_USE = 17,
        DAREGA_MOTSU = 20,
        BUY_ARRANGE = 21,
        BUY_ARRANGED = 22,
        BUY_CANNOT_ARRANGE = 23,
        BUY_OTHER_HAVE = 24,
        BUY_PUT_IN_BUG = 25,
        BUY_EQUIP_HERE = 26,
        BUY_CANNOT_EQUIP = 27,
        BUY_CURSE = 28,
        BUY_HAND_OVER_USER = 29,
        BUY_HAND_OVER_COFFIN = 30,
        BUY_OVER_PUT_IN_BAG = 31,
        BUY_EQUIPPED = 32,
        BUY_HOKANIMO = 35,
        INTRO_SELL = 40,
        SELL_NIDOTO = 44,
        SELL_CONFIRM_SELL_ONE = 45,
        SELL_ITEM_NUM = 46,
        SELL_CONFIRM_SELL = 47,
        SELL_BOUGHT = 48,
        SELL_OVER = 50,
        SELL_OTHER = 52,
        MAX = 99,
    };
    /// Offsets from 13000 of the prize exchange's messages.
    enum CASINO_MES_OFFSET : int {
        // Zero makes the exchange's greeting the first message of its block, number 13000 itself.
        FIRST_INTRO = 0,
        C_INTRO_BUY = 1,
        INTRO_EXCHANGE = 6,
        C_BUY_CONFIRM_BUY_ONE = 10,
        C_DAREGA_MOTSU = 11,
        C_BUY_CONFIRM_BUY = 13,
        C_BUY_ARRANGE = 20,
        C_BUY_PUT_IN_BUG = 21,
        C_BUY_ARRANGED = 22,
        C_BUY_CANNOT_ARRANGE = 23,
        C_BUY_CANNOT_EQUIP = 30,
        C_BUY_EQUIP_HERE = 31,
        C_BUY_CURSE = 32,
        C_BUY_EQUIPPED = 35,
        C_BUY_HAND_OVER_USER = 40,
        C_BUY_HAND_OVER_COFFIN = 41,
        C_BUY_OVER_PUT_IN_BAG = 50,
        C_BUY_HOKANIMO = 90,
        C_QUIT = 91,
        C_BUY_OTHER_HAVE = 92,
    };
    // Added to a CASINO_MES_OFFSET: C_QUIT (91) gives message 13091.
    static constexpr int kCasinoMessages = 13000;
    // Common messages.
    static constexpr int kBuyTitle = 63000, kSellTitle = 63001, kExchangeTitle = 60608;
    /// Name numbers of the shop kinds, for the greeting.
    static constexpr int kShopKindName = 100, kShopKindNameTalking = 105;

    static void Describe(engine::Class<iShopUI>& c);
    iShopUI();
    ~iShopUI() override;

    void OnClickPhysicalBackButton() override;
    bool CanOpenQuitDialog() override;
    void InitPhysicalButtonManager();
    void TermPhysicalButtonManager();
    /// Creates a loaded window that is not created yet.
    static bool SafeCreateStart(GUIDelayWindow* window);
    eShopUIStatus GetStatus() const { return currentStatus; }
    // Dereferences without a test, so it may be called only after OnCreate has made the
    // controller.
    const CtrlBuy& buyController() const { return *ctrlBuy; }

    // OnCreate passes these windows on to the controllers as plain pointers, so a link changed
    // later would not reach them.
    Link<iTopMenuWindow> topMenu;
    Link<iMoneyWindow> moneyWindow;
    Link<iTitleWindow> titleWindow;
    Link<iPartyItemStatusWindow> partyItemStatus;
    Link<iCharaSelectWindow> charaSelectWindow;
    Link<iItemBuyWindow> buyWindow;
    Link<iItemSellWindow> sellWindow;
    Link<iItemSellBagWindow> sellBagWindow;
    Link<iCloseBtnWindow> closeBtn;
    Link<iBackBtnWindow> backBtn;
    Link<iBackCloseBtnWindow> backCloseBtn;
    Link<iIncDecWindow> incDecWindow;
    float mesCnt = 0.0f;  ///< not read

protected:
    void OnCreate() override;
    void OnStart() override;
    void UpdateStatus() override;

private:
    // Gives all twelve windows in one list for the final teardown, with null for an empty link.
    std::vector<GUIDelayWindow*> AllWindows() const;
    void CloseAll();
    // Used when a needed window failed to load. It goes straight to Close and so skips the goodbye
    // message.
    void CloseShortOfAWindow();
    /// The greeting's message: the shop's block, or the exchange's.
    int Message(int shopOffset, int casinoOffset) const;

    // Opened with the top menu and for selling, closed for buying and at the end.
    nameShop::ShopCharTab charTab;
    // The controllers hold pointers to the windows above but do not own them through this class;
    // only the controllers themselves are deleted with the screen.
    std::unique_ptr<CtrlTopMenu> ctrlTopMenu;
    std::unique_ptr<CtrlBuy> ctrlBuy;
    std::unique_ptr<CtrlSell> ctrlSell;
    // The state to enter after the current branch's Term state. It is written when a controller
    // answers and read once the branch's windows have been told to close.
    eShopUIStatus nextNextStatus = eShopUIStatus::None;
};

}  // namespace kx
