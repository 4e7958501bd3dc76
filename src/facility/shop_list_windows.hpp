#pragma once

#include <cstdint>
#include <span>

#include "facility/name_shop.hpp"
#include "facility/shop_delay_window.hpp"
#include "ui/framework/list_data_one.hpp"
#include "ui/framework/list_window_base.hpp"

namespace kx {

class ShopListUtility;
class UxCircularListManager;
class UIAreaItemPanelRadioButton;

/// A row of the sell lists: an item, how many of it the row stands for, and where it is worn.
class ShopListItemOne : public ListDataKind<ShopListItemOne> {
public:
    static constexpr std::uint8_t kNotWorn = 255;

    void Set(int id, int count, std::uint8_t place) {
        item_no = id;
        num = count;
        equip = place;
    }
    static std::vector<Ref<ShopListItemOne>> DimCreate(int count);
    void DebugDump() const override;

    int num = 0;
    std::uint8_t equip = kNotWorn;
    bool enable = true;  ///< it may be sold
};

namespace ShopUtility {
/// In the shops that trade for gold, rather than the casino's prize shop.
bool IsShopMode();
/// The text of a line that has no price.
void SetNullMoneyText(GUIWindow& window, engine::UILabel& label);
/// A common message with one number in its tag `tag`, in a label that the window's own lists need not hold.
void SetNumberText(GUIWindow& window, engine::UILabel& label, int message, int tag, int value);
}  // namespace ShopUtility

/// The goods list's base: lines of touch-area panels on a circular list of pages, filled from a goods table, and a
/// touched line read once.
class ShopListDelayWindow : public ShopDelayWindow {
public:
    /// Lines a page when the first page has no item panel.
    static constexpr int kDefaultLines = 6;
    /// The bits of the touched lines hold this many.
    static constexpr int kMaxLines = 32;

    static void Describe(engine::Class<ShopListDelayWindow>& c);

    void bsInitList();
    int curPage() const;
    /// A negative page is the current one; null without a panel.
    UIAreaItemPanelRadioButton* GetUIAreaItemPanelRadioButton(int page) const;
    /// Fills every page and returns the lines filled.
    int SetItemList(std::span<nameShop::sItemSet> table);
    void SetupCircularList(int pages);
    /// Into the goods table; -1 when nothing on the current page is selected or the line lies past the table.
    int GetSelectedIndex() const;
    /// Returns the line selected before; -1 without a panel.
    int SetSelectedIndex(int line);
    virtual void ActivateRadioButton();
    std::uint32_t PressRadioBtn() const { return pressRadio; }
    bool IsPressRadioBtn() const { return pressRadio != 0; }
    bool Open(int move_no = 0) override;
    bool Close(int move_no = 0) override;
    bool StopCursorBlink(bool fromColor);
    bool RestartCursorBlink();
    void SetEnableListLine(UIAreaItemPanelRadioButton& panel, int line, bool bright, bool touch);
    void SetEnable(bool enable) override;
    static void InitItemSetTbl(std::span<nameShop::sItemSet> table);
    void InitialPanel();
    void ResetActiveRadioButton();
    void EnableCircularListManagerNextBack(bool /*flag*/) {}

protected:
    /// Fills one page and returns the lines filled.
    virtual int abSetItemPage(std::span<nameShop::sItemSet> table, int page) = 0;
    /// Lights one page's lines and returns those that take a touch.
    virtual int abSetEnableItemPage(int page) = 0;
    void UpdateInner() override;
    /// Runs `fill` for each page, the page's object made active for the time of the call.
    int ForEachPage(const std::function<int(int)>& fill);

    Link<UxCircularListManager> cclrList;
    int pageNum = 0, lineNum = kDefaultLines;
    std::uint32_t dataRadio = 0, oldRadio = 0, pressRadio = 0;
    /// The goods table given to the list.
    std::span<nameShop::sItemSet> tableOfList;
};

/// The dimming of the sell lists, which are no facility windows: whole parts or single lines, through a colour
/// changer of the list's own.
class ShopListShading {
public:
    /// Every widget under `target` at full brightness, or dimmed, keeping hue, saturation and alpha.
    void EnableObjectColor(engine::Object& target, bool enable);
    static void EnableObjectCollider(engine::Object& target, bool enable);
    static void EnableObjectTweenColor(engine::Object& target, bool enable);
    /// Colours, then colliders.
    void EnableObject(engine::Object& target, bool enable);
    void SetEnableListLine(UIAreaItemPanelRadioButton& panel, int line, bool bright, bool touch);

protected:
    ColorChanger colorChanger;
};

/// The end of a sell list's SetEnable, once its whole window is lit or dimmed: lit, the current page lights its own
/// lines and the cursor blinks again; dimmed, the cursor stops. The parts beside the list come last.
template <class List>
void LightSellList(List& list, bool enable) {
    if (enable) {
        if (list.areaItemPanel) list.abSetEnableItemPage(list.GetCurrentPageNo(), *list.areaItemPanel);
        UIDebug::Log("RestartAnimation");
        list.RestartCursorBlinkAll();
    } else {
        UIDebug::Log("StopAnimation");
        list.ListWindowBase::StopAnimation(true);
    }
    list.abEnableObjectOther(enable);
}

/// The sell list's base: a list window that slides like a facility window and lights its lines.
class ShopListDelayWindow2 : public SlidingWindow<ListWindowBase>, public ShopListShading {
public:
    static void Describe(engine::Class<ShopListDelayWindow2>& c);
    ~ShopListDelayWindow2() override;

    virtual void SetEnable(bool enable);
    bool RestartCursorBlinkAll();

    using ListWindowBase::InitItemList;
    void InitItemList(UxCircularListManager* list, std::span<const Link<UIAreaItemPanelRadioButton>> panels) override;
    /// The shop layouts slide their buttons in with the tween played forward.
    void ShowButtonsWindow(bool show) override { ListWindowBase::ShowButtonsWindow(!show); }

protected:
    template <class List>
    friend void LightSellList(List& list, bool enable);

    virtual int abSetEnableItemPage(int page, UIAreaItemPanelRadioButton& panel) = 0;
    virtual void abEnableObjectOther(bool enable) = 0;

    std::unique_ptr<ShopListUtility> mSLUtility;
};

/// Lights a line: dim or bright, touchable or not, and the sound of a second tap on it.
void SetShopListLine(ColorChanger& colors, UIAreaItemPanelRadioButton& panel, int line, bool bright, bool touch);
/// Every line of the panel blinks again from white; false without a line.
bool RestartShopListBlink(UIAreaItemPanelRadioButton* panel);

}  // namespace kx
