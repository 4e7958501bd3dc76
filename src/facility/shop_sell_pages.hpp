#pragma once

#include <span>
#include <vector>

#include "facility/shop_list_windows.hpp"
#include "menu/field/tool/common_item_window.hpp"
#include "ui/framework/abstract_get_set_list_page.hpp"
#include "ui/framework/list_utility.hpp"

namespace kx {

/// The paged lists of the sell screens.
class ShopListUtility : public ListUtility {
public:
    static constexpr int kRowBuffer = 480;

    /// A member's items by party order: the worn ones first, by their place, then the others, like items merged into
    /// one row with a count. `rows` is filled from its start.
    Ref<ListPageData> ApplyItemList(std::span<Ref<ShopListItemOne>> rows, int numPerPage, int orderIndex);
    /// The first row from `first` to before `end` with the item, or -1.
    static int GetSameItemListPos(int itemNo, int first, int end, std::span<const Ref<ShopListItemOne>> rows);
    /// The bag's stacks of the tab's item types, all of them when the first type is none.
    Ref<ListPageData> ApplyItemListForShopBag(std::span<PARTYBAG_USER_ITEM_DATA> rows, int numPerPage,
                                              std::span<const ITEMTYPE> types);
};

/// The sell lists' pages: a row with nothing to show is an empty record.
class ShopSellRowsPage : public AbstractGetSetListPage {
public:
    bool SetListDataNone(ListDataOne* orginalDat) override;
};

/// A member's sell rows in the list: name, price or why it cannot be sold, count, icon; all in the member's colour.
class ShopSellListPage : public ShopSellRowsPage {
public:
    enum Tag { Text_Name = 0, Text_Price = 1, Text_Count = 2, Sprite_Icon = 0 };

    void SetItemData(std::span<const Ref<ShopListItemOne>> rows) { pItemBuf = rows; }
    Ref<ShopListItemOne> GetPersonItemData(int index) const;
    Color HPColor() const { return mHPColor; }
    void set_HPColor(Color color) { mHPColor = color; }

    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;

private:
    std::span<const Ref<ShopListItemOne>> pItemBuf;
    Color mHPColor = engine::kWhite;
};

/// The bag's sell rows: name, count, price or why it cannot be sold, icon.
class ShopSellBagListPage : public ShopSellRowsPage {
public:
    enum Tag { Text_Name = 0, Text_Count = 1, Text_Price = 2, Sprite_Icon = 0 };

    void SetItemData(std::span<const PARTYBAG_USER_ITEM_DATA> rows) { pItemBuf = rows; }
    /// Empty outside the rows.
    PARTYBAG_USER_ITEM_DATA GetBagItemData(int index) const;

    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;

private:
    std::span<const PARTYBAG_USER_ITEM_DATA> pItemBuf;
};

class ShopPartyBagWindow;

/// What the bag's sell window would have of a facility window, had it been one: its layout, its dimming and its lines.
class PartyBagShopInner : public ShopListShading {
public:
    PartyBagShopInner() = default;
    PartyBagShopInner(ShopPartyBagWindow* window, PrefabTag* layout, UxCircularListManager* list,
                      UIAreaItemPanelUtility* panel)
        : thisComponent(window), windowPrefabTag(layout), circularManager(list), itemListItem(panel) {}

    bool Open(int /*move_no*/) { return false; }
    bool Close(int /*move_no*/) { return false; }
    void MoveFinishCallback() { moveFlg = false; }
    bool IsMove() const { return moveFlg; }
    bool IsOpen() const { return openFlg; }

    void SetEnable(bool enable);
    bool RestartCursorBlinkAll();
    PrefabTag* layout() const { return windowPrefabTag; }
    UxCircularListManager* list() const { return circularManager; }
    int abSetEnableItemPage(int /*page*/, UIAreaItemPanelRadioButton& /*panel*/) { return 0; }
    void abEnableObjectOther(bool /*enable*/) {}

private:
    // The window that owns this object, and its parts.
    ShopPartyBagWindow* thisComponent = nullptr;
    PrefabTag* windowPrefabTag = nullptr;
    UxCircularListManager* circularManager = nullptr;
    UIAreaItemPanelUtility* itemListItem = nullptr;
    bool openFlg = false, moveFlg = false;
};

/// The base of the bag's sell window: the field tools' bag window that slides like a facility window.
class ShopPartyBagWindow : public SlidingWindow<CommonItemWindow> {
public:
    static void Describe(engine::Class<ShopPartyBagWindow>& c);
    ~ShopPartyBagWindow() override;

    void CreateInner();
    void EnableObject(engine::Object& target, bool enable) { inner->EnableObject(target, enable); }
    void SetEnableListLine(UIAreaItemPanelRadioButton& panel, int line, bool bright, bool touch) {
        inner->SetEnableListLine(panel, line, bright, touch);
    }
    bool RestartCursorBlinkAll() { return inner ? inner->RestartCursorBlinkAll() : false; }
    virtual void SetEnableShop(bool enable);

    using ListWindowBase::InitItemList;
    void InitItemList(UxCircularListManager* list, std::span<const Link<UIAreaItemPanelRadioButton>> panels) override;

protected:
    template <class List>
    friend void LightSellList(List& list, bool enable);

    virtual int abSetEnableItemPage(int /*page*/, UIAreaItemPanelRadioButton& /*panel*/) { return 0; }
    virtual void abEnableObjectOther(bool /*enable*/) {}

    std::unique_ptr<ShopListUtility> mSLUtility;
    std::unique_ptr<PartyBagShopInner> inner;
};

}  // namespace kx
