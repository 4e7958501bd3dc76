#pragma once

#include <cstdint>

#include "facility/shop_list_windows.hpp"
#include "facility/shop_talk.hpp"
#include "facility/shop_windows_fwd.hpp"

namespace kx {

class FieldCharacterTab;
class FieldCharacterTabWindow;
class FieldPartyBagWindow;
class UIRadioButton;

namespace shop_deal {

/// Gold is refused from this sum on.
inline constexpr std::int64_t kGoldLimit = 100'000'000;
/// Whether gold can take the price of a sale: the sum must stay below the limit.
inline bool SaleFits(int gold, std::int64_t price) { return gold + price < kGoldLimit; }
/// `count` units sold after `soldBefore` of the item ever: each priced as the next one of its market, in 64 bits.
std::int64_t SalePrice(int item, int count, int soldBefore);
/// Removes up to `count` unworn units of the item from a member's slots, first slot first, and packs the list;
/// returns how many went.
int RemoveFromMember(int unit, int item, int count);
/// Sells `count` of the item from a member (a character id, taking the worn one off first when `place` is a worn
/// place) or from the bag: pays for the units that left the party, counts them as sold, and returns how many.
int Sell(int holder, int item, int count, std::uint8_t place, int soldBefore);

}  // namespace shop_deal

/// The shop's first choice: the close button, then buying, then selling.
class CtrlTopMenu {
public:
    CtrlTopMenu(iTopMenuWindow* topMenu, iCloseBtnWindow* close);
    void InitCommand() {}
    void TermCommand() {}
    /// The shop screen's next status, or -1.
    int UpdateCommand();

private:
    Link<iTopMenuWindow> pTopMenu;
    Link<iCloseBtnWindow> pCloseBtn;
};

/// The selling dialogue: a member or the bag on the party tab, an item, for several units a count, the price
/// question, and the units leave the party for gold.
class CtrlSell {
public:
    enum class eSellStatus {
        Init,
        MsgWho,
        InitSelectItem,
        UpdateSelectItem,
        TermSelectItem,
        InitSelectNum,
        UpdateSelectNum,
        TermSelectNum,
        InitValuable,
        UpdateValuable,
        TermValuable,
        MsgConfirmGoldOne,
        MsgConfirmGoldPlural,
        InitSell,
        LimmitMoney,
        Sell,
        InitFin,
        UpdateFin,
        TermFin,
        MsgBought,
        ReturnTopMenu,
        ReturnField,
        Term,
        Unknown,
    };
    enum class eStep { Init, Update, Update2, Term };
    /// The character tab's kinds.
    static constexpr int kTabOrdinary = 0, kTabSelling = 1;

    CtrlSell(iItemSellWindow* sell, iItemSellBagWindow* bag, iIncDecWindow* quantity, iMoneyWindow* money,
             iBackBtnWindow* back, iBackCloseBtnWindow* backClose);
    /// A shop that goes mid-sale leaves the party's tabs to the next screen as it found them.
    ~CtrlSell();
    CtrlSell(const CtrlSell&) = delete;
    CtrlSell& operator=(const CtrlSell&) = delete;

    void Init();
    /// The shop screen's next status, or -1.
    int Update();
    void Term();
    bool CheckIncEnable(int /*item*/, int count, int most) const { return count + 1 <= most; }
    bool CheckDecEnable(int /*item*/, int count) const { return count >= 2; }
    /// The price of `count` units counted on from the sold count taken when the item was chosen; the largest int
    /// where it would not fit.
    int GetItemMoney(int item, int count) const;
    bool DeleteItem(int unit, int item, int count);
    bool IsSellEnableItem() const;
    void TapCharTab(UIRadioButton& tab);
    void TapBagTab(UIRadioButton& tab);
    bool CanOpenQuitDialog() const;

    eSellStatus status() const { return sellStatus; }

private:
    bool Talk(shop_talk::Line line, const shop_talk::Box& box, const std::function<void()>& first = {});
    bool Run();
    void Next(eSellStatus next) {
        sellStatus = next;
        meStep = eStep::Init;
    }
    void ShowList(int tab, bool fromBag);

    Link<iBackBtnWindow> pBackBtn;
    Link<iBackCloseBtnWindow> pBackCloseBtn;
    Link<iItemSellWindow> pSellWindow;
    Link<iItemSellBagWindow> pSellBagWindow;
    Link<iIncDecWindow> pIncDecWindow;
    Link<iMoneyWindow> pMoneyWindow;
    Link<FieldCharacterTab> pFiledCharTab;
    Link<FieldCharacterTabWindow> pCharTab;
    Link<FieldPartyBagWindow> pBagTab;
    eSellStatus sellStatus = eSellStatus::Init, nextSellStatus = eSellStatus::Init;
    eStep meStep = eStep::Init;
    int mMsgNo = 0;
    bool isChangeList = true;
    int curCharId = 0;
    int selectNum = 0;
    ShopListItemOne selectItemSet;
    int beforeMoney = 0;
    int oldSellCount = 0;
};

}  // namespace kx
