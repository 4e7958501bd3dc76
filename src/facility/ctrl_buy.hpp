#pragma once

#include <array>
#include <cstdint>

#include "facility/name_shop.hpp"
#include "facility/shop_talk.hpp"
#include "facility/shop_windows_fwd.hpp"

namespace kx {

class CUserData;
enum class eShopUIStatus : int;

namespace shop_deal {

/// What a purchase placed: with the receiver, and the rest in the bag.
struct Placed {
    int toReceiver = 0, toBag = 0;
    int total() const { return toReceiver + toBag; }
};
/// Whether a goods line can be bought: the party has the price, and the price is no payment to the party, as a
/// negative bargain would make it.
inline bool CanAfford(int money, int price) { return price >= 0 && money >= price; }
/// `count` units at `unitPrice`, without overflow.
std::int64_t Price(int count, int unitPrice);
/// Gives `count` of the item to `receiver`, a character id or the bag, and what it cannot take to the bag; then takes
/// the price of the units placed from the gold or, with `coins`, from the casino coins. A full bag keeps what it
/// cannot take, and nothing is charged for it.
Placed Purchase(int receiver, int item, int count, int unitPrice, bool coins);

}  // namespace shop_deal

/// One visit to a shop's goods or to the prize exchange: the choice, the count, the price, who carries it and whether
/// it is worn, the payment and the hand-over. The shop screen steps it once a frame; it answers with the screen's next
/// status when the visit ends, and -1 before.
class CtrlBuy {
public:
    enum class eBuyStatus {
        Init,
        MsgWhat,
        InitSelectItem,
        UpdateSelectItem,
        TermSelectItem,
        InitSelectNum,
        UpdateSelectNum,
        TermSelectNum,
        MsgConfirmGoldEquip,
        MsgConfirmGoldItem,
        MsgWho,
        InitSelectWhom,
        UpdateSelectWhom,
        TermSelectWhom,
        CheckWho,
        CheckEquip,
        MsgArrange,
        MsgCannotArrange,
        MsgArranged,
        MsgEquipHere,
        MsgCannotEquip,
        MsgOtherHave,
        InitCurse,
        UpdateCurse0,
        UpdateCurse1,
        CheckDead,
        MsgToBag,
        MsgToUser,
        MsgToCoffin,
        Buy,
        IntoBag,
        Equip,
        MsgEquipped,
        InitFin,
        UpdateFin,
        TermFin,
        MsgHokanimo,
        ReturnTopMenu,
        ReturnField,
        Term,
        Unknown,
    };
    enum class eStep { Init, Update, Update2, Term };
    enum class eBuyAct { Have, Equip };
    static constexpr int kGoods = 12;
    /// Battle actions of items that ask nothing about their use in battle.
    static constexpr int kQuietBattleActions[] = {237, 651};
    static constexpr int kCurseJingle = 64;
    static constexpr int kEquipSound = 9;

    CtrlBuy(iItemBuyWindow* buy, iIncDecWindow* quantity, iMoneyWindow* money, iCharaSelectWindow* who,
            iPartyItemStatusWindow* status, iBackBtnWindow* back, iCloseBtnWindow* close,
            iBackCloseBtnWindow* backClose);

    void Init(int shop);
    /// -1 while the visit goes on.
    int Update();
    void Term() {}
    bool CheckIncEnable(int item, int count, int most) const;
    bool CheckDecEnable(int /*item*/, int count) const { return count >= 2; }
    /// The price of `count` units, as the quantity window shows it; the largest int where it would not fit.
    int GetItemMoney(int item, int count) const;
    bool CanOpenQuitDialog() const;

    const std::array<nameShop::sItemSet, kGoods>& goods() const { return setItemTbl; }
    eBuyStatus status() const { return buyStatus; }

private:
    void SetItemTbl();
    int UnitPrice(int item) const;
    /// One pass of a message step; true once its box has finished. `first` runs on the first pass.
    bool Talk(shop_talk::Line line, const shop_talk::Box& box, const std::function<void()>& first = {});
    /// False when the step waits.
    bool Run();
    void Purchase();
    void Next(eBuyStatus next) {
        buyStatus = next;
        meStep = eStep::Init;
    }
    void SetMemberName(int tag) const;

    int shopId = 0;
    Link<iBackCloseBtnWindow> pBackCloseBtn;
    Link<iBackBtnWindow> pBackBtn;
    Link<iCloseBtnWindow> pCloseBtn;
    Link<iItemBuyWindow> pBuyWindow;
    Link<iIncDecWindow> pIncDecWindow;
    Link<iMoneyWindow> pMoneyWindow;
    Link<iCharaSelectWindow> pCharSelWindow;
    Link<iPartyItemStatusWindow> pPartyItemWindow;
    eBuyStatus buyStatus = eBuyStatus::Init, nextBuyStatus = eBuyStatus::Init;
    eStep meStep = eStep::Init;
    int mMsgNo = 0;
    std::array<nameShop::sItemSet, kGoods> setItemTbl{};
    int selectIndex = 0, selectItem = 0, selectCharIndex = 0, selectNum = 0;
    eBuyAct buyAct = eBuyAct::Have;
    int beforeMoney = 0;
    int wornCursed = 0;  // the item in the way of equipping
};

}  // namespace kx
