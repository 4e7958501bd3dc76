#pragma once

#include <array>
#include <memory>
#include <optional>

#include "menu/field/tool_method.hpp"
#include "save/party_def.hpp"
#include "save/party_item_data.hpp"
#include "ui/framework/list_window_base.hpp"
#include "ui/framework/ui_common_specification03.hpp"

namespace kx {

/// The chosen member's five places with what is worn in each, the button that starts changing them from the chosen
/// place, and the panel that tells the member has nothing to wear.
class StrategyEquipTopWindow : public ListWindowBase {
public:
    static constexpr int TYPE_STRATEGYEQUIP_TOP = 1930;
    static constexpr int kPickUpMax = 13;
    enum ListIndex {
        TextLabelBtn = 0,
        TextLabel01 = 1,
        TextLabel02_NONE = 2,
        TextLabelNoItem = 3,
        MoveTween = 0,
        TweenNormal = 1,
        TweenNoItem = 2,
        PosLabel01_NONE = 0,
        PosLabel05_NONE = 4,
        InvokeBtn01 = 0,
        AreaItemPanel01 = 0,
    };

    static void Describe(engine::Class<StrategyEquipTopWindow>& c) { c.Base<ListWindowBase>(); }

    void Init() override;
    void ChangeList(int member) override;
    /// Nothing for an order outside 0 to 3.
    void SetItemList(int member) override;
    /// How many items the member could wear in all five places.
    int GetEquipableItemNum(int member);
    void MoveButtonAndEquipmentWindow(bool show);
    void MoveNoHaveEquipmentItemWindow(bool show);
    /// The selected place, or -1.
    int GetSelectedItemType() const;
    void ResetEquipmentListPageData(int member);
    Ref<ListPageData> GetEquipmentListPageData() const { return listPageData; }
    int GetCharIndex() override { return targetPlayerIndex; }
    int GetActiveButtonIndex(int /*btnNum*/) override { return 0; }
    int GetCurrentPageNo() override { return 0; }
    void SetButtonStyle() override {}
    void SetFontColorByRate(float rate);
    void ResetFontColorByRate() { SetFontColorByRate(1.0f); }
    void InitFontColorByRate();
    void InitCusrorRecord() override;
    void RestoreCursorAndActiveFirstButtonOnList(int lastCursor);

    int targetPlayerIndex = 0;
    std::array<Ref<CursorRecordData>, 4> recordLastCursor{};
    std::array<PICKUP_ITEMINFO, kPickUpMax> pickUpItemList{};
    bool isPageNoItem = false;
    std::unique_ptr<UICommonSpecification03> commonSpec03;

protected:
    void BeforeSetLabelTextAuto() override;

private:
    void InitEquipmentButton();
    Link<engine::UILabel> WindowLabel(int index) const;
    void PlayWindowTween(int index, bool forward) const;
};

/// What the member could wear in the place the item command is at, six to a page, with a description that compares
/// an item with what is worn, its one or two action buttons, the pass-over button of an empty page, and the member's
/// five places beside it.
class StrategyEquipWindow : public ListWindowBase {
public:
    static constexpr int TYPE_STRATEGYEQUIP_ONEPERSON = 1931;
    static constexpr int kEmptyMessageBase = 61000;
    static constexpr int kPassOverMessage = 60309;
    enum ListIndex {
        EmptyLabel = 0,
        NoItemButtonLabel = 1,
        MoveTween = 0,
        NoItemButtonMoveTween = 1,
        BtnBackInvoke = 0,
        BtnNextInvoke = 1,
        NoItemButtonInvoke = 2,
        NextBackObj = 0,
        Child01 = 0,
        Child05 = 4,
        AreaItemPanel01 = 0,
        AreaItemPanel02 = 1,
        ItemListCircular = 0,
    };
    enum DescIndex {
        Btn1Label = 0,
        Btn2LeftLabel = 1,
        Btn2RightLabel = 2,
        BtnN = 3,
        DescLabel = 4,
        BtnN2 = 5,
        DescMoveTween = 0,
        MoveButtons = 1,
        MoveBtn1 = 2,
        MoveBtn2 = 3,
        InvokeBtn1 = 0,
        InvokeBtn2L = 1,
        InvokeBtn2R = 2,
    };

    static void Describe(engine::Class<StrategyEquipWindow>& c);

    void Init() override;
    void ChangeList(int member) override;
    /// Nothing for an order outside 0 to 3.
    void SetItemList(int member) override;
    void ShowNoItemButtonWindow(bool show);
    void SetDescriptionItemHave(engine::UILabel* label);
    void SetDescriptionText() override { SetDescriptionItemHave(descriptionText.get()); }
    /// The fillers' blank-page handler.
    void SetNoItemPage(bool show, int page);
    /// The empty page's message for a place; the weapon's for a place outside the table.
    int GetMsgIDEquipmentIsEmpty(int type) const;
    void ActiveItemItem() override;
    void SetButtonStyle() override;
    int GetButtonStyle(std::vector<ButtonType>& setButtons) override;
    void SetButtonArrangement(int style) override;
    /// [buttons][place][label 0 or invoke 1]; 0 outside the table.
    int GetButtonSettingIndex(int count, int position, int kind) override;
    /// The page list's handler for either way.
    void SetCharacterEquipableItemListPageOne(int current, int num, int physicalPage, int logicalPage);
    void SettingItemPanelDefault() override;
    void InitDisplayTagIndex() override;
    int GetCharIndex() override { return targetPlayerIndex; }

    void PressEquip();
    void PressUnEquip();
    void PressThrough();

    /// The five places, from the top window's list.
    void SetEquipmentItemList();
    void SetColorEquipmentItemName(Color color);
    /// Nothing for a place without a row.
    void SetColorEquipmentItemName(int row, Color color);
    void SetFalseColor();
    void SetEquipItemType(int type) { targetItemType = type; }
    void SetFontColorByRate(float rate);
    void ResetFontColorByRate() { SetFontColorByRate(1.0f); }
    void InitCusrorRecord() override;
    void RestoreCursorAndActiveFirstButtonOnList(int lastCursor);

    int targetPlayerIndex = 0;
    int targetItemType = EQUIP_ITEM_WEAPON;
    bool isPageNoItem = false;
    std::array<int, 4> equipmentPTBL{23, 28, 33, 38};
    std::array<std::array<Ref<CursorRecordData>, EQUIP_ITEM_NUM>, 4> recordLastCursor{};
    std::array<int, EQUIP_ITEM_NUM> noEquipmentTypeMsgIDTBL{693, 694, 695, 696, 697};
    std::array<std::array<std::array<int, 2>, 3>, 3> toolBtnSettingIndex{{
        {},
        {},
        {{{1, 1}, {2, 2}, {0, 0}}},
    }};
    std::optional<ToolMethod> toolMethod;
    std::unique_ptr<UICommonSpecification03> commonSpec03;

private:
    void InitNoItemButtonWindow();
    /// The record of the member and place shown; null outside the table.
    Ref<CursorRecordData> RecordOf(int member, int type) const;
    /// The selected row's place among the member's items; -1 without one.
    int SelectedInsideIndex() const;
    float HpRate() const;
    Link<PrefabChildTag> SlotRow(int row) const;
};

}  // namespace kx
