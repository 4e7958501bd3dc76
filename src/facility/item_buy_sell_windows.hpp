#pragma once

#include <array>
#include <span>
#include <vector>

#include "facility/shop_sell_pages.hpp"
#include "ui/framework/cursor_record.hpp"

namespace kx {

class CMessage;
class iPartyItemStatusWindow;

/// The goods of a shop, or the prizes of the casino's exchange, with their prices. What the party cannot afford is dim
/// but can be touched and read about.
class iItemBuyWindow : public ShopListDelayWindow {
public:
    enum ChildIndex { ItemList = 0, None_ = 1, UseButton = 2 };
    enum LineLabel { Name = 0, Gold = 1 };
    enum ButtonIndex { BuyBtn = 0, BackPage = 1, ForwardPage = 2 };
    static constexpr int ITEM_NUM_PAR_PAGE = 6;
    static constexpr int buyBtnLable = 2;

    static void Describe(engine::Class<iItemBuyWindow>& c);

    using ShopListDelayWindow::Init;
    void Init(std::span<nameShop::sItemSet> table, iPartyItemStatusWindow* status, int line);
    bool Open(int move_no = 0) override;
    bool Close(int move_no = 0) override;
    void ActivateRadioButton() override;
    void TwiceTapRadioButton();
    void PressBuyBtn();
    bool IsPressBuyBtn() const { return pressBuyBtn; }
    void PressBackPageBtn() { TurnPage(false); }
    void PressForwardPageBtn() { TurnPage(true); }
    void SetEnableBuyButton();
    bool OpenDescriptWindow(int item = 0, int unit = 0);
    bool CloseDescriptWindow(bool force);
    void DispItemComment(int item);
    void ClearItemComment();

protected:
    int abSetItemPage(std::span<nameShop::sItemSet> table, int page) override;
    int abSetEnableItemPage(int page) override;

private:
    static int Money();
    int PriceOf(const nameShop::sItemSet& row);
    void TurnPage(bool forward);
    void EnableBuyButton(bool on);
    Link<engine::UILabel> DescriptionLabel() const;

    bool pressBuyBtn = false, descWinFlg = false;
    std::span<nameShop::sItemSet> pItemTbl;
    Link<iPartyItemStatusWindow> pPartyItemWindow;
    Ref<CMessage> descriptionMsg;
};

/// What the sell lists, a member's and the bag's, share over their two kinds of list window: the sale asked for by a
/// second tap or the sell button on a line that may be sold, the selected row, and whether the list has been touched.
template <class List>
class ShopSellWindow : public List {
public:
    bool Open(int move_no = 0) override;
    void InitCusrorRecord() override;
    void TwiceTapItem() override;
    void PressSellBtn();
    bool IsPressSellBtn() const { return pressSellBtn; }
    void ClearSellBtn() { pressSellBtn = false; }
    /// Null when the selected line holds no row.
    Ref<ShopListItemOne> GetSelectShopListItemOne() const;
    bool IsListFirstActive() const { return this->isTouchListItem; }
    void ListFirstActive() { this->isTouchListItem = false; }
    virtual void SelectBtn(int line) = 0;

protected:
    /// Whether the selected line may be sold.
    virtual bool IsSelectedSellable() = 0;
    /// The end of ChangeList: the selected line chosen again when the list has pages and has been touched, else the
    /// panel as it stands at first.
    void ReselectLine();

    bool pressSellBtn = false;
    int mLastIndex = -1;
};

extern template class ShopSellWindow<ShopListDelayWindow2>;
extern template class ShopSellWindow<ShopPartyBagWindow>;

/// A member's items with their prices; what is important, or worn and cursed, cannot be sold.
class iItemSellWindow : public ShopSellWindow<ShopListDelayWindow2> {
public:
    static constexpr int ITEM_NUM_PAR_PAGE = 6;
    static constexpr int TYPE_SHOPSELL_ONEPERSON = 1979;
    static constexpr int kChildButton = 2;
    static constexpr int kSellCaption = 60312, kEmptyMember = 61215;

    static void Describe(engine::Class<iItemSellWindow>& c);

    void SelectBtn(int line) override;
    int GetCharIndex() override { return curCharId; }
    // The list window's steps.
    void Init() override;
    void ChangeList(int order) override;
    void SetItemList(int order) override;
    void ActiveItemItem() override;
    void SetPageOne(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex) override;
    void SettingItemPanelDefault() override;

protected:
    bool IsSelectedSellable() override;
    int abSetEnableItemPage(int page, UIAreaItemPanelRadioButton& panel) override;
    void abEnableObjectOther(bool enable) override;

private:
    void SetNoItemPage(bool empty, int page);
    void SetDescriptionSellHave();
    void Draw(int physicalPage, int logicalPage);
    Link<UIButtonInvoke> SellButton() const;

    Link<PrefabChildTag> mpChildTagButton;
    std::vector<Ref<ShopListItemOne>> mItemBuf;
    int curCharId = 0;
    bool mIsListFirstActive = false;
    std::array<Ref<CursorRecordData>, kCharaCount> recordLastCursor{};
    Ref<CMessage> descriptionMsg;
};

/// The bag's items by tab, with their prices; only the important ones cannot be sold.
class iItemSellBagWindow : public ShopSellWindow<ShopPartyBagWindow> {
public:
    static constexpr int ITEM_NUM_PAR_PAGE = 6;
    static constexpr int TYPE_SHOP_PARTYBAG = 1980;
    static constexpr int kChildButton = 1;
    static constexpr int kSellButton = 2;
    static constexpr std::string_view BUTTON_INVOKE_FANC = "PressSellBtn";

    static void Describe(engine::Class<iItemSellBagWindow>& c);

    void SelectBtn(int line) override;
    void ClearItemComment();
    int GetCharIndex() override { return kBagHolder; }
    // The list window's steps.
    void Init() override;
    void ChangeList(int order) override;
    void SetItemList(int order) override;
    void ActiveItemItem() override;
    void SetPageOne(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex) override;
    void CallBackChangeSelectTabIndex(int tab) override;
    void SetSelectTabIndexInner() override;

protected:
    bool IsSelectedSellable() override;
    int abSetEnableItemPage(int page, UIAreaItemPanelRadioButton& panel) override;
    void abEnableObjectOther(bool enable) override;

private:
    void SetNoItemPageForBag(bool empty, int page);
    void SetDescription();
    Link<UIButtonInvoke> SellButton() const;

    Link<PrefabChildTag> mpChildTagButton;
    std::vector<bool> mButtonEnable;
    Ref<ToolPartyBagTabedCursorRecordData> recordLastCursor;
    Ref<CMessage> descriptionMsg;
};

/// Beside the lists: what the item under the cursor means to each member, and how many the bag holds.
class iPartyItemStatusWindow : public ShopDelayWindow {
public:
    enum ChildIndex { Win08_1 = 0, Win08_4 = 3, InfoBag = 4 };
    enum RowLabel {
        Name = 0,
        AfterPoint = 1,
        Attack = 2,
        BeforePoint = 3,
        Point = 4,
        AfterPointNow = 5,
        AttackNow = 6,
        Nothing = 7
    };
    enum eListInfoTween {
        Default = -1,
        Win08 = 0,
        Equip = 1,
        Nothing_ = 2,
        Number = 3,
        None_ = 4,
        EquipNow = 5,
        NUM = 6
    };
    static constexpr int kNotWearable = 63044, kHeldNotWorn = 63045, kNoneHeld = 63046, kHeldCount = 60144;

    static void Describe(engine::Class<iPartyItemStatusWindow>& c) { c.Base<ShopDelayWindow>(); }

    void Init() override;
    void SetPartyItemInfo(int item);
    /// Lights the rows whose bits are set, the bag's being bit 4; returns how many.
    int SetEnableParty(std::uint32_t bits);
    void EnablePartyItemInfoTween(int row, int state);
    void SetPartyItemInfoItem(int row, int item);
    void SetPartyItemInfoEquip(int row, int item);
    void SetPartyItemInfoNone(int row);
    void SetBagItemInfo(int item);

private:
    PrefabChildTag* Row(int row) const;
    Link<engine::UILabel> RowLabelOf(int row, int label) const;
};

}  // namespace kx
