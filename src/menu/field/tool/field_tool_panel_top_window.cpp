/*
 * Shows the items that one party member carries and keeps the rest of the window in step with that
 * member. ChangeList goes through SetItemList, which stores the order in targetPlayerIndex first;
 * the list page, HP colour, descriptions, action buttons and dispose button are then worked out
 * from it. Init has to come before this, since it sets up the cursor records, the item list and
 * the button targets. Parts looked up in the prefab tags can be null, so the methods test them and
 * leave out what is not there.
 */
#include "menu/field/tool/field_tool_panel_top_window.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "menu/field/field_menu_cursor_record_buffer.hpp"
#include "menu/field/field_tool.hpp"
#include "menu/field/party_bag_list_pages.hpp"
#include "menu/field/tool/field_menu_party_select_window.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "text/desc/description_msg.hpp"
#include "text/desc/description_tag.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ux_global_setting.hpp"

namespace kx {
namespace {

constexpr int kWhatCaption = 60101, kHowCaption = 60100, kWhoCaption = 60102;
constexpr int kEmptyMember = 61215;  // "{0} carries nothing."
// Added to a unit ID, not to the order in the party: unit 2 gives entry 62.
constexpr int kNameTagBase = 60;     // the message engine's entry of member 0's name
constexpr int kSlots = CPartyItemData::kSlotCount;

}  // namespace

void FieldToolPanel_TopWindow::Describe(engine::Class<FieldToolPanel_TopWindow>& c) {
    c.Base<FieldToolWindowBase>();
    // Operations are registered by text, and InitDisposeItemButton names PressDisposeItem by the
    // same text, so the string and its use have to change together.
    c.Operation("PressDisposeItem", &FieldToolPanel_TopWindow::PressDisposeItem);
    c.Operation("ActivateTargetPlayerInvoke", &FieldToolPanel_TopWindow::ActivateTargetPlayerInvoke);
    c.Operation("TwiceTapTargetPlayerInvoke", &FieldToolPanel_TopWindow::TwiceTapTargetPlayerInvoke);
}

// Null also when there is no window tag, so callers test the label and need no test of the tag.
Link<engine::UILabel> FieldToolPanel_TopWindow::WindowLabel(int index) const {
    return windowPrefabTag ? engine::EntryOr(windowPrefabTag->textList, index) : nullptr;
}

void FieldToolPanel_TopWindow::Init() {
    InitMemberCursorRecords(FieldMenuCursorRecordBuffer::ToolP1, TYPE_TOOL_ONEPERSON);
    ResetShowDescriptionInfo();
    ResetShowButtonsInfo();
    ResetShowCharacterInfo();
    isPageNoItem = false;
    ResetLastTouchListItem();
    EnableActionCommandHistroy(true);
    InitFontColorByRate();
    CreateToolMethod();
    // What stands above needs no layout. Without a window tag the records and flags are set up,
    // but no list, caption or button is.
    if (!windowPrefabTag) return;
    const Link<UIAreaItemPanelRadioButton> panel = engine::EntryOr(windowPrefabTag->areaItemPanelList, AreaItemItem);
    if (panel) InitItemList(engine::EntryOr(windowPrefabTag->circularList, ItemListCircular).get(), panel.get());
    ChangeCurrentUIAreaItemPanel(panel.get(), DescLabel);
    InitDisplayTagIndex();
    InitDisposeItemButton();
    CreatePartyPlayerTargetSelector();
    partyPlayerTargetSelector()->SetUseTargetButton(
        engine::EntryOr(windowPrefabTag->prefabChildList, ListItemChild).get(), this, nullptr, "ToUseMessage");
    if (descTag) SetButtonSettingTargetList(descTag->textList, descTag->setInvokeList);
}

// The list is filled before the panels are chosen, because SettingItemPanelFirst reads
// isPageNoItem, which SetItemList works out for the new member.
void FieldToolPanel_TopWindow::ChangeList(int opt) {
    if (circularManager) circularManager->MoveBack();
    SetItemList(opt);
    SettingItemPanelFirst();
}

void FieldToolPanel_TopWindow::SetItemList(int opt) {
    // Stored even for an order outside the party, so GetCharIndex reports it and HpRate falls back
    // to the default rate.
    targetPlayerIndex = opt;
    if (!GUIUtility::IsPlayerIndex(opt)) {
        if (circularManager) circularManager->MoveBack();
        return;
    }
    // The check above keeps this index within the party; an order that fails it must not reach the
    // array.
    const Ref<CursorRecordData> record = recordLastCursor[static_cast<size_t>(opt)];
    SetCursorRecordData(record);
    listPageData = ListUtility::ApplyItemList(opt, ToolItemListPage::FieldNumPerPage);
    if (circularManager) {
        circularManager->SetLogicalPageNum(listPageData->totalPageNum());
        circularManager->ResetPageManager();
        circularManager->InitPageNum({}, PageCounter::PageNumberDisp::Auto);
    }
    ToolItemNoTouchEmptyListPage page;
    page.SetGUIWindow(this);
    // The member's cursor record and the new page data together give the page number with which
    // the panel is filled below.
    const int pageNo = SettleCursorRecord(page, *listPageData, record.get());
    if (areaItemPanel) {
        isPageNoItem = page.SetUIAreaItemPanelFromListPageData(*areaItemPanel, *listPageData, pageNo,
                                                               {this, &FieldToolPanel_TopWindow::SetNoItemPage});
    }
    // The cursor goes back before the buttons and the description are set, since GetButtonStyle
    // and SetDescriptionItemHave both ask for the selected item.
    if (record) RestoreCursor(record->GetCursor());
    if (circularManager) circularManager->SetPageNum();
    if (areaItemPanel) SetButtonStyle();
    SetDescriptionTool();
    SetFontColorByRate(HpRate());
    if (circularManager) circularManager->RestartInitialPanel();
    set_EnableDisposeItemButton(IsEnableDispDisposeItemButton(opt));
    if (circularManager) circularManager->MoveBack();
}

// One of the operands is cast before the division, as whole numbers would give 0 for any HP below
// the maximum: 30 of 120 gives 0.25. An order without a unit never reaches GetHpInfo.
float FieldToolPanel_TopWindow::HpRate() const {
    const int unit =
        GUIUtility::IsPlayerIndex(targetPlayerIndex) ? GUIUtility::GetUnitIDByOrder(targetPlayerIndex) : -1;
    if (unit < 0) return UxGlobalSetting::HP_RATE_DEFAULT;
    int now = 0, max = 0;
    GUIUtility::GetHpInfo(unit, now, max);
    return max > 0 ? static_cast<float>(now) / static_cast<float>(max) : UxGlobalSetting::HP_RATE_DEFAULT;
}

void FieldToolPanel_TopWindow::SetNoItemPage(bool empty, int /*page*/) {
    const Link<engine::UILabel> label = WindowLabel(EmptyLabel);
    if (!label) return;
    // A page with items clears the text rather than hiding the label, so the message for an
    // earlier member does not stay over the list.
    if (!empty) {
        label->set_text(u"");
        return;
    }
    label->color = UxGlobalSetting::GetFontColorByHpRate(HpRate());
    // The name goes into tag 0 before the text is set, because the message has {0} in its place. A
    // negative unit ID is raised to 0 and so gives entry 60.
    SetTagItem(label.get(), 0, kNameTagBase + std::max(0, GUIUtility::GetUnitIDByOrder(targetPlayerIndex)), false);
    SetLabelText(label.get(), kEmptyMember);
    if (areaItemPanel) areaItemPanel->ClearTouchInfo();
}

// Fills tag 0 with member 0's name, whichever member is shown; SetNoItemPage puts in the shown
// member's name when the page is empty.
void FieldToolPanel_TopWindow::BeforeSetLabelTextAuto() {
    if (const Link<engine::UILabel> label = WindowLabel(EmptyLabel)) SetTagItem(label.get(), 0, kNameTagBase, false);
}

void FieldToolPanel_TopWindow::SetDescriptionTool() {
    SetDescriptionItemHave(descriptionText.get());
    FieldTool* const tool = FieldTool::Get();
    if (tool && tool->partySelect) {
        // The callback reads the selection when it is called, not now, so the text follows a later
        // change of row. It can be called after this window has gone, hence the Link and its test.
        tool->partySelect->DescriptionSetMethod(
            [window = Link<FieldToolPanel_TopWindow>(this)](engine::UILabel* label) {
                if (window) window->SetDescriptionItemHave(label);
            });
    }
}

void FieldToolPanel_TopWindow::SetDescriptionItemHave(engine::UILabel* label) {
    if (!label) return;
    const int item = GetSelectedCarryItemID();
    const int unit = GUIUtility::IsPlayerIndex(targetPlayerIndex) ? GUIUtility::GetUnitIDByOrder(targetPlayerIndex) : 0;
    const int who = std::max(0, unit);
    const Ref<CMessage> mes = DescriptionMsg::AddLabel(*label);
    // The order of the tests decides the text. Anything that is not equipment leaves at the first
    // branch, so the two member checks see equipment alone; a worn item is then reported as worn
    // before the question of whether the member can wear it comes up.
    if (itemdata::IsEnableEquipItem(item) != 1) {
        DescriptionMsg::ItemPrecious(*mes, item);
    } else if (kx_main::SaveData().UserData.CheckNowEquip(who, item)) {
        DescriptionMsg::ItemHaveEquip(*mes, item, who);
    } else if (itemdata::CheckEquipItemChara(item, who) != 0) {
        DescriptionMsg::ItemHaveCanEquip(*mes, item, who);
    } else {
        DescriptionMsg::ItemHaveCanNotEquip(*mes, item);
    }
}

// The tool method is asked with the member's order and the place of the item in the list, not the
// item ID. Without a tool method the count is 0.
int FieldToolPanel_TopWindow::GetButtonStyle(std::vector<ButtonType>& setButtons) {
    ToolMethod::Buttons buttons{};
    const int count =
        toolMethod ? toolMethod->GetToolButtonStyle(targetPlayerIndex, GetSelectedCarryItemInsideIndex(), buttons) : 0;
    return CopyButtons(buttons, count, setButtons);
}

// Plays one tween with true and the other two with false. For num 2, MoveBtn1 gives 1 and gets
// false, MoveBtn2 gives 2 and gets true, MoveBtn3 gives 3 and gets false. A number outside 1 to 3
// leaves the tweens as they are.
void FieldToolPanel_TopWindow::SetButtonArrangement(int num) {
    if (num < 1 || num > 3 || !descTag) return;
    for (int tween = MoveBtn1; tween <= MoveBtn3; ++tween)
        if (const Link<engine::UITweener> t = engine::EntryOr(descTag->tweenList, tween))
            t->Play(tween - MoveBtn1 + 1 == num);
}

// With two buttons, place 0 gives label 5 and invoke 2, and place 1 gives label 0 and invoke 1. As
// 0 is also a real label index, the result alone does not tell a caller that the arguments were
// out of range.
int FieldToolPanel_TopWindow::GetButtonSettingIndex(int x, int y, int z) {
    if (!engine::HasIndex(toolBtnSettingIndex, x) || y < 0 || y > 2 || z < 0 || z > 1) return 0;
    return toolBtnSettingIndex[static_cast<size_t>(x)][static_cast<size_t>(y)][static_cast<size_t>(z)];
}

void FieldToolPanel_TopWindow::ActiveItemItem() {
    FieldToolWindowBase::ActiveItemItem();
    if (FieldTool* const tool = FieldTool::Get()) tool->SettingActiveListTouch();
    // Written last, from the selection as the base class and the tools screen have left it.
    SetDescriptionTool();
}

void FieldToolPanel_TopWindow::InitItemList(UxCircularListManager* targetListManager,
                                            UIAreaItemPanelRadioButton* targetAreaItemPanel) {
    FieldToolWindowBase::InitItemList(targetListManager, targetAreaItemPanel);
    SetActionButtonText(WindowLabel(WHLabel).get(), kWhatCaption);
    SetActionButtonText(WindowLabel(Label2).get(), kHowCaption);
    SetActionButtonText(WindowLabel(Label3).get(), kWhoCaption);
}

void FieldToolPanel_TopWindow::InitDisplayTagIndex() {
    // The first three are tweens of the window tag; MoveButtons is an index of the description
    // tag.
    InitPromptTweens(WhatMoveTween, WhoMoveTween, WhichMoveTween, MoveButtons);
}

// An empty page counts like a window that was not asked for: both pass false.
void FieldToolPanel_TopWindow::SettingItemPanelFirst() { ShowFirstPanels(*this, requestShowWindow && !isPageNoItem); }

void FieldToolPanel_TopWindow::SettingItemPanelDefault() { ShowDefaultPanels(*this); }

void FieldToolPanel_TopWindow::InitDisposeItemButton() {
    const Link<UIButtonInvoke> invoke =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->setInvokeList, Invoke_Btn_11A) : nullptr;
    if (invoke) {
        UIButtonInvoke::SetInvokeParameter(invoke.get(), this, "PressDisposeItem", 0.0f);
        disposeItemButtonObj = &invoke->object();
    }
    set_EnableDisposeItemButton(true);  // no change at set-up: the button keeps its stored visibility
}

void FieldToolPanel_TopWindow::PressDisposeItem() {
    if (FieldTool* const tool = FieldTool::Get()) tool->InvokeFieldTool(FieldMenuCommand::Sub::Dispose);
}

// The flag changes even when there is no button object, and set_active is called just when the
// value differs from the flag. Code that changes the object's visibility directly would put the
// two out of step.
void FieldToolPanel_TopWindow::set_EnableDisposeItemButton(bool value) {
    if (value == enableDisposeItemButton) return;
    enableDisposeItemButton = value;
    if (disposeItemButtonObj) disposeItemButtonObj->set_active(value);
}

// Goes by slot and not by item number, so a second copy of a worn item still counts as loose. With
// a worn sword in slot 0 and a herb in slot 1 the answer is true at slot 1; with the sword alone
// it is false after the last slot. Numbers of 0 or below are empty slots.
bool FieldToolPanel_TopWindow::IsEnableDispDisposeItemButton(int order) const {
    const int unit = GUIUtility::IsPlayerIndex(order) ? GUIUtility::GetUnitIDByOrder(order) : -1;
    if (unit < 0) return false;
    const CUserData& user = kx_main::SaveData().UserData;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (user.PartyItemData.GetItemListNo(unit, slot) > 0 && !user.CheckEquipListNo(unit, slot)) return true;
    }
    return false;
}

}  // namespace kx
