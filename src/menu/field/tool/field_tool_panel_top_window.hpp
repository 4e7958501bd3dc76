#pragma once

#include <array>

#include "menu/field/tool/field_tool_window_base.hpp"
#include "menu/field/tool/member_list_window.hpp"

namespace kx {

/// The items that one member carries: twelve slots on one page, and the button that moves the loose ones into the
/// bag. The tools flow switches it to a member with ChangeList.
class FieldToolPanel_TopWindow : public MemberListWindow<FieldToolWindowBase> {
public:
    static constexpr int TYPE_TOOL_ONEPERSON = 1920;
    enum ListIndex {
        EmptyLabel = 0,
        WHLabel = 1,
        Label2 = 2,
        Label3 = 3,
        MoveTween = 0,
        WhatMoveTween = 1,
        WhoMoveTween = 2,
        WhichMoveTween = 3,
        Invoke_Btn_11A = 0,
        ListItemChild = 0,
        ItemListCircular = 0,
        AreaItemItem = 0,
    };
    /// The description tag.
    enum DescIndex {
        Btn2RightLabel = 0,
        Btn3CenterLabel = 1,
        Btn3LeftLabel = 2,
        DescLabel = 3,
        Btn1Label = 4,
        Btn2LeftLabel = 5,
        Btn3RightLabel = 6,
        InvokeBtn1 = 0,
        InvokeBtn2R = 1,
        InvokeBtn2L = 2,
        InvokeBtn3C = 3,
        InvokeBtn3L = 4,
        InvokeBtn3R = 5,
        DescMoveTween = 0,
        MoveButtons = 1,
        MoveBtn1 = 2,
        MoveBtn2 = 3,
        MoveBtn3 = 4,
    };

    static void Describe(engine::Class<FieldToolPanel_TopWindow>& c);

    void Init() override;
    void ChangeList(int opt) override;
    /// Nothing but a page back for an order outside 0 to 3.
    void SetItemList(int opt) override;
    int GetCharIndex() override { return targetPlayerIndex; }
    int GetButtonStyle(std::vector<ButtonType>& setButtons) override;
    void SetButtonArrangement(int num) override;
    /// [buttons][place][label 0 or invoke 1]; 0 outside the table.
    int GetButtonSettingIndex(int x, int y, int z) override;
    void ActiveItemItem() override;
    void InitItemList(UxCircularListManager* targetListManager,
                      UIAreaItemPanelRadioButton* targetAreaItemPanel) override;
    void InitDisplayTagIndex() override;
    void SettingItemPanelDefault() override;
    void SettingItemPanelFirst();
    void SetNoItemPage(bool empty, int page);
    void SetDescriptionTool();
    void SetDescriptionItemHave(engine::UILabel* label);
    void InitDisposeItemButton();
    void PressDisposeItem();
    bool EnableDisposeItemButton() const { return enableDisposeItemButton; }
    void set_EnableDisposeItemButton(bool value);
    void SetDispDisposeItemButton(bool on, int /*total*/, int /*current*/) { set_EnableDisposeItemButton(on); }
    /// A slot holds an item that the member does not wear.
    bool IsEnableDispDisposeItemButton(int order) const;
    void ResetDecideWindow() { ShowDescriptionWindow(false); }

    int targetPlayerIndex = 0;
    std::array<std::array<std::array<int, 2>, 3>, 4> toolBtnSettingIndex{{
        {},
        {{{4, 0}, {0, 0}, {0, 0}}},
        {{{5, 2}, {0, 1}, {0, 0}}},
        {{{2, 4}, {1, 3}, {6, 5}}},
    }};
    Link<engine::Object> disposeItemButtonObj;
    bool enableDisposeItemButton = true;

protected:
    void BeforeSetLabelTextAuto() override;

private:
    /// The member's HP over its maximum; the default rate for an empty order or a maximum of 0.
    float HpRate() const;
    Link<engine::UILabel> WindowLabel(int index) const;
};

}  // namespace kx
