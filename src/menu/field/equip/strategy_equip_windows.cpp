/*
 * Fills the two windows of the equipment screen: the top one lists what a member wears, the other
 * the items that fit one place, page by page. In both, Init binds the cursor records and panels,
 * and SetItemList then picks the record, builds the page data, settles the cursor against it and
 * draws the panel, so Init has to run first. The item window's slot rows are drawn from the top
 * window's page data, reached through the running StrategyEquip flow. Button presses go back to
 * that flow, which decides whether they count.
 */
#include "menu/field/equip/strategy_equip_windows.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "menu/field/equip/strategy_equip.hpp"
#include "menu/field/equipment_list_pages.hpp"
#include "menu/field/field_menu_cursor_record_buffer.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "text/desc/description_msg.hpp"
#include "text/desc/description_tag.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ux_global_setting.hpp"

namespace kx {
namespace {

using Sub = FieldMenuCommand::Sub;

/// A member's HP over its maximum: the default for an order that is nobody's or a maximum of 0.
float HpRateOf(int member) {
    // An order outside the party becomes unit -1, so both bad cases leave through the one test
    // below.
    const int unit = GUIUtility::IsPlayerIndex(member) ? GUIUtility::GetUnitIDByOrder(member) : -1;
    if (unit < 0) return UxGlobalSetting::HP_RATE_DEFAULT;
    int now = 0, max = 0;
    GUIUtility::GetHpInfo(unit, now, max);
    // Both numbers are cast before the division: 30 of 120 gives 0.25, where whole numbers would
    // give 0.
    return max > 0 ? static_cast<float>(now) / static_cast<float>(max) : UxGlobalSetting::HP_RATE_DEFAULT;
}

void PressAction(Sub action) {
    // The press is dropped when no flow is registered.
    if (const auto flow = StrategyEquip::Get()) flow->PressActionButton(action);
}

/// Checks a remembered cursor against the list, mends it or forgets it, or places it for a first visit.
void SettleCursor(AbstractGetSetListPage& page, const ListPageData& data, CursorRecordData& record) {
    if (!record.IsSet()) {
        page.DecideInitialCursorPosition(data, record);
        return;
    }
    const int check = page.CheckCursorPosition(data, record);
    // A record survives if it passed the check or could be corrected. It is forgotten when both
    // fail, so that a cursor the list cannot honour is not used again.
    if (check != AbstractGetSetListPage::SUCCESS && !page.CorrectCursorPosition(check, data, record)) record.Reset();
}

/// Selects a row as the one the list starts on.
void SelectFirst(UIAreaItemPanelRadioButton& panel, int row) {
    panel.selectButtonIndex = row;
    panel.SetFirstActiveRadioButton(row);
    panel.activeFirstButton = panel.GetRadioButtonInList(row);
}

}  // namespace

// The top window.

Link<engine::UILabel> StrategyEquipTopWindow::WindowLabel(int index) const {
    return windowPrefabTag ? engine::EntryOr(windowPrefabTag->textList, index) : nullptr;
}

void StrategyEquipTopWindow::PlayWindowTween(int index, bool forward) const {
    if (const Link<engine::UITweener> tween =
            windowPrefabTag ? engine::EntryOr(windowPrefabTag->tweenList, index) : nullptr) {
        // A finish handler left from an earlier play would fire again at the end of this one, so
        // it is cleared first.
        tween->onFinished = {};
        tween->Play(forward);
    }
}

void StrategyEquipTopWindow::InitCusrorRecord() {
    cursorRecordList.InitCusrorRecord({this, &StrategyEquipTopWindow::BackupCursorOnList}, {},
                                      {this, &StrategyEquipTopWindow::RestoreCursorAndActiveFirstButtonOnList});
}

void StrategyEquipTopWindow::RestoreCursorAndActiveFirstButtonOnList(int lastCursor) {
    // A negative cursor means that there is no row to restore.
    if (lastCursor < 0 || !areaItemPanel) return;
    SelectFirst(*areaItemPanel, lastCursor);
    areaItemPanel->SetNowTouchButtonFromOutside(lastCursor);
}

void StrategyEquipTopWindow::Init() {
    InitCusrorRecord();
    if (const FieldMenuCursorRecordBuffer* const buffer = FieldMenuCursorRecordBuffer::Get()) {
        for (int member = 0; member < engine::Count(recordLastCursor); ++member) {
            // The members' records lie one after another in the buffer, so member 2 uses
            // EquipmentTopP1 + 2.
            Ref<CursorRecordData> record =
                buffer->GetCursorRecordData(FieldMenuCursorRecordBuffer::EquipmentTopP1 + member);
            if (record) {
                record->id = member;
                record->type = TYPE_STRATEGYEQUIP_TOP;
            }
            // A missing record is stored as null too; SetItemList then shows page 0 and restores
            // no cursor.
            recordLastCursor[static_cast<size_t>(member)] = std::move(record);
        }
    }
    isPageNoItem = false;
    pickUpItemList = {};
    // SetFontColorByRate does nothing until this object exists.
    InitFontColorByRate();
    if (windowPrefabTag) {
        const Link<UIAreaItemPanelRadioButton> panel =
            engine::EntryOr(windowPrefabTag->areaItemPanelList, AreaItemPanel01);
        InitItemList(nullptr, panel.get());
        ChangeCurrentUIAreaItemPanel(panel.get(), 0);
    }
    InitDisplayTagIndex();
    InitEquipmentButton();
    if (windowPrefabTag) SetButtonSettingTargetList(windowPrefabTag->textList, windowPrefabTag->setInvokeList);
}

void StrategyEquipTopWindow::InitEquipmentButton() {
    // The button finds its handler by name, so the string must match the operation registered in
    // StrategyEquip::Describe.
    if (const Link<UIButtonInvoke> invoke =
            windowPrefabTag ? engine::EntryOr(windowPrefabTag->setInvokeList, InvokeBtn01) : nullptr)
        UIButtonInvoke::SetInvokeParameter(invoke.get(), StrategyEquip::Get().get(), "PressEquipment", 0.0f);
}

void StrategyEquipTopWindow::BeforeSetLabelTextAuto() {
    ListWindowBase::BeforeSetLabelTextAuto();
    // Tag 0 holds the member's name, which MoveNoHaveEquipmentItemWindow fills in. A space keeps
    // the place until then.
    if (const Link<engine::UILabel> label = WindowLabel(TextLabelNoItem)) SetTagString(label.get(), 0, u" ", false);
}

void StrategyEquipTopWindow::ChangeList(int member) {
    SetItemList(member);
    SettingItemPanelDefault();
}

void StrategyEquipTopWindow::SetItemList(int member) {
    targetPlayerIndex = member;
    // An order outside the party leaves the list on show as it is, though targetPlayerIndex has
    // already changed.
    if (!GUIUtility::IsPlayerIndex(member)) return;
    const Ref<CursorRecordData> record = recordLastCursor[static_cast<size_t>(member)];
    SetCursorRecordData(record);
    listPageData = ListUtility::ApplyCharacterEquipmentList(member);
    CharacterEquipmentList page;
    page.SetGUIWindow(this);
    // The cursor is settled before the panel is drawn, because the page to draw is read from the
    // record.
    if (record && listPageData) SettleCursor(page, *listPageData, *record);
    if (areaItemPanel && listPageData) {
        isPageNoItem =
            page.SetUIAreaItemPanelFromListPageData(*areaItemPanel, *listPageData, record ? record->GetPage() : 0);
    }
    // The test counts what the member could equip, not what is worn. At 0 the list and its button
    // give way to a message with the member's name; from 1 on the list is shown.
    if (GetEquipableItemNum(member) < 1) {
        MoveButtonAndEquipmentWindow(false);
        MoveNoHaveEquipmentItemWindow(true);
    } else {
        if (record) RestoreCursor(record->GetCursor());
        SetButtonStyle();
        SetDescriptionText();
        MoveButtonAndEquipmentWindow(true);
        MoveNoHaveEquipmentItemWindow(false);
    }
    SetFontColorByRate(HpRateOf(member));
}

int StrategyEquipTopWindow::GetEquipableItemNum(int member) {
    if (!GUIUtility::IsPlayerIndex(member)) return 0;
    const int unit = GUIUtility::GetUnitIDByOrder(member);
    if (unit < 0) return 0;
    int count = 0;
    // The counts for the places are added up, so 2 for one place, 1 for another and 0 for the rest
    // give 3. An order without a unit has already returned 0, which SetItemList treats as nothing
    // to equip.
    for (int type = 0; type < EQUIP_ITEM_NUM; ++type)
        count += kx_main::SaveData().UserData.GetNowEquipableList(unit, type, pickUpItemList, kPickUpMax);
    return count;
}

// This tween runs the other way round from the message's: playing it forward hides the list, so
// show is inverted here but not in MoveNoHaveEquipmentItemWindow.
void StrategyEquipTopWindow::MoveButtonAndEquipmentWindow(bool show) { PlayWindowTween(TweenNormal, !show); }

void StrategyEquipTopWindow::MoveNoHaveEquipmentItemWindow(bool show) {
    // The label is written only when it is about to appear; while it slides out it keeps its
    // words.
    if (show) {
        if (const Link<engine::UILabel> label = WindowLabel(TextLabelNoItem)) {
            label->color = UxGlobalSetting::GetFontColorByHpRate(HpRateOf(targetPlayerIndex));
            SetTagString(label.get(), 0, GUIUtility::GetNameByOrder(targetPlayerIndex), true);
        }
    }
    PlayWindowTween(TweenNoItem, show);
}

int StrategyEquipTopWindow::GetSelectedItemType() const {
    // The row number doubles as the place number, so the rows must stay in the order of the
    // EQUIP_ITEM values. ToEquip catches INVALID_INDEX and other values outside the places.
    return areaItemPanel ? areaItemPanel->selectButtonIndex : INVALID_INDEX;
}

void StrategyEquipTopWindow::ResetEquipmentListPageData(int member) {
    // Renews the data without drawing this window's panel; the item window's slot rows are what
    // read it next.
    listPageData = ListUtility::ApplyCharacterEquipmentList(member);
}

void StrategyEquipTopWindow::InitFontColorByRate() { commonSpec03 = std::make_unique<UICommonSpecification03>(); }

void StrategyEquipTopWindow::SetFontColorByRate(float rate) {
    if (!commonSpec03 || !areaItemPanel) return;
    commonSpec03->SetTarget(areaItemPanel);
    commonSpec03->SetFontColorByRate(rate);
}

// The equipment window.

void StrategyEquipWindow::Describe(engine::Class<StrategyEquipWindow>& c) {
    c.Base<ListWindowBase>();
    // Buttons call these operations by name, as InitNoItemButtonWindow does with "PressThrough",
    // so a renamed string has to change in both places.
    c.Operation("PressEquip", &StrategyEquipWindow::PressEquip);
    c.Operation("PressUnEquip", &StrategyEquipWindow::PressUnEquip);
    c.Operation("PressThrough", &StrategyEquipWindow::PressThrough);
}

void StrategyEquipWindow::PressEquip() { PressAction(Sub::Equip); }
void StrategyEquipWindow::PressUnEquip() { PressAction(Sub::Remove); }
void StrategyEquipWindow::PressThrough() { PressAction(Sub::Through); }

// StrategyEquip passes a place number as the row to colour, so places and child rows have to share
// their numbering. A row outside Child01 to Child05 gives null, which the colouring skips.
Link<PrefabChildTag> StrategyEquipWindow::SlotRow(int row) const {
    return windowPrefabTag && row >= Child01 && row <= Child05 ? engine::EntryOr(windowPrefabTag->prefabChildList, row)
                                                               : nullptr;
}

Ref<CursorRecordData> StrategyEquipWindow::RecordOf(int member, int type) const {
    // There is one record for each pair of member and place. Either index out of range gives null,
    // which SetItemList takes as having no remembered cursor.
    if (!engine::HasIndex(recordLastCursor, member) || type < 0 || type >= EQUIP_ITEM_NUM) return nullptr;
    return recordLastCursor[static_cast<size_t>(member)][static_cast<size_t>(type)];
}

float StrategyEquipWindow::HpRate() const { return HpRateOf(targetPlayerIndex); }

void StrategyEquipWindow::InitCusrorRecord() {
    cursorRecordList.InitCusrorRecord({this, &StrategyEquipWindow::BackupCursorOnList}, {},
                                      {this, &StrategyEquipWindow::RestoreCursorAndActiveFirstButtonOnList});
}

void StrategyEquipWindow::RestoreCursorAndActiveFirstButtonOnList(int lastCursor) {
    if (lastCursor < 0 || !areaItemPanel) return;
    SelectFirst(*areaItemPanel, lastCursor);
    // The touch state is set only while the list itself takes touches, but the row is coloured in
    // either case.
    if (IsTouchListItem()) areaItemPanel->SetNowTouchButtonFromOutside(lastCursor);
    areaItemPanel->SetTrueColor(lastCursor);
}

void StrategyEquipWindow::Init() {
    InitCusrorRecord();
    if (const FieldMenuCursorRecordBuffer* const buffer = FieldMenuCursorRecordBuffer::Get()) {
        for (int member = 0; member < engine::Count(recordLastCursor); ++member) {
            for (int type = 0; type < EQUIP_ITEM_NUM; ++type) {
                // The table gives the member's first slot in the buffer and the place is added to
                // it: member 1 at place 2 reads equipmentPTBL[1] + 2.
                Ref<CursorRecordData> record =
                    buffer->GetCursorRecordData(equipmentPTBL[static_cast<size_t>(member)] + type);
                if (record) {
                    // Here the id is the place, where the top window's records hold the member.
                    record->id = type;
                    record->type = TYPE_STRATEGYEQUIP_ONEPERSON;
                }
                recordLastCursor[static_cast<size_t>(member)][static_cast<size_t>(type)] = std::move(record);
            }
        }
    }
    isPageNoItem = false;
    targetItemType = EQUIP_ITEM_WEAPON;
    if (const FieldMenuCursorRecordBuffer* const buffer = FieldMenuCursorRecordBuffer::Get())
        EnableActionCommandHistroy(true, buffer->GetCursorRecordData(FieldMenuCursorRecordBuffer::EquipActionCmd));
    commonSpec03 = std::make_unique<UICommonSpecification03>();
    // The helper is made once and kept if Init runs again.
    if (!toolMethod) toolMethod.emplace();
    if (windowPrefabTag) {
        std::vector<Link<UIAreaItemPanelRadioButton>> panels;
        // The circular list turns between these two physical panels, however many pages the data
        // has. A panel missing from the layout is left out.
        for (const int page : {AreaItemPanel01, AreaItemPanel02})
            if (const auto panel = engine::EntryOr(windowPrefabTag->areaItemPanelList, page)) panels.push_back(panel);
        InitItemList(engine::EntryOr(windowPrefabTag->circularList, ItemListCircular).get(), panels);
        ChangeCurrentUIAreaItemPanel(engine::EntryOr(windowPrefabTag->areaItemPanelList, AreaItemPanel01).get(),
                                     DescLabel);
    }
    InitDisplayTagIndex();
    InitNoItemButtonWindow();
    if (descTag) SetButtonSettingTargetList(descTag->textList, descTag->setInvokeList);
    if (circularManager) {
        // Both directions share one handler, since it draws from the page numbers it is given and
        // needs no direction.
        circularManager->SetDelegateWhenMoveBack({this, &StrategyEquipWindow::SetCharacterEquipableItemListPageOne});
        circularManager->SetDelegateWhenMoveForward({this, &StrategyEquipWindow::SetCharacterEquipableItemListPageOne});
    }
}

void StrategyEquipWindow::InitNoItemButtonWindow() {
    if (!windowPrefabTag) return;
    if (const Link<engine::UILabel> caption = engine::EntryOr(windowPrefabTag->textList, NoItemButtonLabel))
        SetLabelText(caption.get(), kPassOverMessage);
    if (const Link<UIButtonInvoke> invoke = engine::EntryOr(windowPrefabTag->setInvokeList, NoItemButtonInvoke))
        UIButtonInvoke::SetInvokeParameter(invoke.get(), this, "PressThrough", 0.0f);
}

void StrategyEquipWindow::InitDisplayTagIndex() {
    descButtonTweener = descTag ? engine::EntryOr(descTag->tweenList, MoveButtons) : nullptr;
}

void StrategyEquipWindow::ChangeList(int member) {
    SetItemList(member);
    // SetItemList has just set isPageNoItem, so it must come first. On an empty page the
    // description and the action buttons make way for the single button that passes over the
    // place.
    if (isPageNoItem) {
        if (descriptionText) descriptionText->set_text(u"");
        SettingItemPanelDefault();
        ShowDescriptionWindow(false);
        ShowButtonsWindow(false);
        ShowNoItemButtonWindow(true);
        SetFalseColor();
    } else {
        SettingItemPanelDefault();
        ShowDescriptionWindow(true);
        ShowButtonsWindow(true);
        ShowNoItemButtonWindow(false);
    }
}

void StrategyEquipWindow::ShowNoItemButtonWindow(bool show) {
    if (const Link<engine::UITweener> tween =
            windowPrefabTag ? engine::EntryOr(windowPrefabTag->tweenList, NoItemButtonMoveTween) : nullptr)
        tween->Play(!show);
}

void StrategyEquipWindow::SetItemList(int member) {
    targetPlayerIndex = member;
    if (!GUIUtility::IsPlayerIndex(member)) return;
    // The record and the list both depend on targetItemType, so the place must be set before this
    // call, as SyncWaitCommand does with SetEquipItemType.
    const Ref<CursorRecordData> record = RecordOf(member, targetItemType);
    SetCursorRecordData(record);
    listPageData = ListUtility::ApplyCharacterEquipableItemList(member, targetItemType);
    if (!listPageData) return;
    if (circularManager) {
        // The page count belongs to this member and place, so the circular list is given the new
        // total before its pages are reset and its counter is set up.
        circularManager->SetLogicalPageNum(listPageData->totalPageNum());
        circularManager->ResetPageManager();
        circularManager->InitPageNum({}, PageCounter::PageNumberDisp::Auto);
    }
    CharacterEquipableItemNoTouchEmptyListPage page;
    page.SetGUIWindow(this);
    if (record) SettleCursor(page, *listPageData, *record);
    // No record, or a negative page in it, means page 0; a remembered page 2 is drawn as page 2.
    const int pageNo = record && record->GetPage() >= 0 ? record->GetPage() : 0;
    const Link<UIAreaItemPanelRadioButton> first =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->areaItemPanelList, AreaItemPanel01) : nullptr;
    // Turning pages may have left the second panel current. The list starts on the first one
    // again, which matches the panel handed to RestartInitialPanel below.
    ChangeCurrentUIAreaItemPanel(first.get(), DescLabel);
    itemListItem.SetUIAreaItemPanel(first.get());
    if (first) {
        isPageNoItem = page.SetUIAreaItemPanelFromListPageData(*first, *listPageData, pageNo,
                                                               {this, &StrategyEquipWindow::SetNoItemPage});
    }
    // The row is restored before the buttons and the description are set, as both are worked out
    // from the selected row.
    if (record && first) RestoreCursor(record->GetCursor());
    if (circularManager) circularManager->SetPageNum();
    if (areaItemPanel) SetButtonStyle();
    SetDescriptionText();
    SetFontColorByRate(HpRate());
    // Ties physical panel 0 to the page just drawn. With pageNo 2 the first panel stands for the
    // third page, and turning goes on from there.
    if (circularManager)
        circularManager->RestartInitialPanel(circularManager->GetCircularPage(0).get(), std::max(0, pageNo));
}

void StrategyEquipWindow::SetCharacterEquipableItemListPageOne(int /*current*/, int /*num*/, int physicalPage,
                                                               int logicalPage) {
    // This is read before the current panel is swapped below, because the selection belongs to the
    // page being left.
    const bool wasSelected = areaItemPanel && areaItemPanel->selectButtonIndex >= 0;
    if (areaItemPanel) areaItemPanel->SetAllFalseColor();
    // physicalPage picks the panel and logicalPage the data. With two panels and three pages, the
    // last page can be drawn on the first panel.
    const Link<UIAreaItemPanelRadioButton> panel =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->areaItemPanelList, physicalPage) : nullptr;
    if (!panel || !listPageData) return;
    ChangeCurrentUIAreaItemPanel(panel.get(), DescLabel);
    itemListItem.SetUIAreaItemPanel(panel.get());
    CharacterEquipableItemNoTouchEmptyListPage page;
    page.SetGUIWindow(this);
    isPageNoItem = page.SetUIAreaItemPanelFromListPageData(*panel, *listPageData, logicalPage,
                                                           {this, &StrategyEquipWindow::SetNoItemPage});
    // A selection carries over as the first row of the new page, with its description. If nothing
    // was selected, nothing becomes selected by turning.
    if (wasSelected) {
        SelectFirst(*panel, 0);
        SetDescriptionText();
    }
    SetFontColorByRate(HpRate());
}

int StrategyEquipWindow::GetMsgIDEquipmentIsEmpty(int type) const {
    // The place comes from the item command; one outside the table reads as the first.
    const int entry = engine::HasIndex(noEquipmentTypeMsgIDTBL, type)
                          ? noEquipmentTypeMsgIDTBL[static_cast<size_t>(type)]
                          : noEquipmentTypeMsgIDTBL[0];
    return kEmptyMessageBase + entry;
}

void StrategyEquipWindow::SetNoItemPage(bool show, int /*page*/) {
    const Link<engine::UILabel> label =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->textList, EmptyLabel) : nullptr;
    if (!label) return;
    // The label is emptied rather than hidden when the page has items.
    if (!show) {
        label->set_text(u"");
        return;
    }
    label->color = UxGlobalSetting::GetFontColorByHpRate(HpRate());
    SetLabelText(label.get(), GetMsgIDEquipmentIsEmpty(targetItemType));
    // Touches noted for the rows of an earlier page must not carry over to an empty one.
    if (areaItemPanel) areaItemPanel->ClearTouchInfo();
}

int StrategyEquipWindow::SelectedInsideIndex() const {
    if (!areaItemPanel) return INVALID_INDEX;
    const int row = areaItemPanel->selectButtonIndex;
    // Turns the row on the panel into the item's index among those the member carries. With
    // listItemsIndex holding 0, 3 and 5, row 1 gives 3. A row outside the list, -1 included, gives
    // INVALID_INDEX.
    return engine::HasIndex(areaItemPanel->listItemsIndex, row)
               ? areaItemPanel->listItemsIndex[static_cast<size_t>(row)]
               : INVALID_INDEX;
}

void StrategyEquipWindow::SetDescriptionItemHave(engine::UILabel* label) {
    if (!label || !areaItemPanel || areaItemPanel->selectButtonIndex < 0) return;
    const int inside = SelectedInsideIndex();
    // An index outside the carried slots reads as item 0.
    const int item = inside >= 0 && inside < CPartyItemData::kSlotCount
                         ? GUIUtility::GetPlayerCarryItem(targetPlayerIndex, inside)
                         : 0;
    const int unit =
        GUIUtility::IsPlayerIndex(targetPlayerIndex) ? std::max(0, GUIUtility::GetUnitIDByOrder(targetPlayerIndex)) : 0;
    const Ref<CMessage> mes = DescriptionMsg::AddLabel(*label);
    // The order of the tests decides the words: an item that is no equipment comes first, then one
    // the member wears, then one the member could wear. Testing fitness before wear would describe
    // worn items as merely fit.
    if (itemdata::IsEnableEquipItem(item) != 1) {
        DescriptionMsg::ItemPrecious(*mes, item);
    } else if (kx_main::SaveData().UserData.CheckNowEquip(unit, item)) {
        DescriptionMsg::ItemHaveEquip(*mes, item, unit);
    } else if (itemdata::CheckEquipItemChara(item, unit) != 0) {
        DescriptionMsg::ItemHaveCanEquip(*mes, item, unit);
    } else {
        DescriptionMsg::ItemHaveCanNotEquip(*mes, item);
    }
}

void StrategyEquipWindow::ActiveItemItem() {
    ListWindowBase::ActiveItemItem();
    SetDescriptionText();
}

void StrategyEquipWindow::SetButtonStyle() {
    // The default choice applies each time: the remembered button is forgotten first.
    if (const Ref<CursorRecordData> action = GetLastActionCursorRecordData()) action->Reset();
    ListWindowBase::SetButtonStyle();
}

int StrategyEquipWindow::GetButtonStyle(std::vector<ButtonType>& setButtons) {
    ToolMethod::Buttons buttons{};
    const int inside = SelectedInsideIndex();
    const int count = toolMethod ? toolMethod->GetEquipmentButtonStyle(targetPlayerIndex, inside, buttons) : 0;
    // The whole fixed array is copied, so the returned count, not the vector's size, tells how
    // many buttons are meant. Without the helper the count is 0.
    setButtons.assign(buttons.begin(), buttons.end());
    return count;
}

void StrategyEquipWindow::SetButtonArrangement(int style) {
    if (!descTag || (style != 1 && style != 2)) return;
    // The two tweens are set as a pair: style 1 plays the first forward and the second back, style
    // 2 the reverse. Any other style has returned above and leaves the buttons where they are.
    if (const Link<engine::UITweener> one = engine::EntryOr(descTag->tweenList, MoveBtn1)) one->Play(style == 1);
    if (const Link<engine::UITweener> two = engine::EntryOr(descTag->tweenList, MoveBtn2)) two->Play(style == 2);
}

int StrategyEquipWindow::GetButtonSettingIndex(int count, int position, int kind) {
    if (!engine::HasIndex(toolBtnSettingIndex, count) || position < 0 || position > 2 || kind < 0 || kind > 1) return 0;
    // The table is read by number of buttons, position and kind: two buttons, position 1, kind 0
    // reads entry [2][1][0]. Indexes out of range have already given 0.
    return toolBtnSettingIndex[static_cast<size_t>(count)][static_cast<size_t>(position)][static_cast<size_t>(kind)];
}

void StrategyEquipWindow::SettingItemPanelDefault() {
    ShowWhat(true);
    ShowHow(false);
    ShowWho(false);
}

void StrategyEquipWindow::SetEquipmentItemList() {
    const auto flow = StrategyEquip::Get();
    const Link<StrategyEquipTopWindow> top = flow ? flow->windowControl : nullptr;
    const Ref<ListPageData> data = top ? top->GetEquipmentListPageData() : nullptr;
    // Without a flow, a top window or its data, the rows keep what they show.
    if (!data || !windowPrefabTag) return;
    std::vector<Link<PrefabChildTag>> rows;
    // A missing row is added as null rather than skipped, so that the later rows keep their
    // positions against the data.
    for (int row = Child01; row <= Child05; ++row) rows.push_back(SlotRow(row));
    CharacterEquipmentList filler;
    filler.SetTacticsEquipmentFromListPageData(rows, *data, 0);
}

void StrategyEquipWindow::SetColorEquipmentItemName(Color color) {
    for (int row = Child01; row <= Child05; ++row) SetColorEquipmentItemName(row, color);
}

void StrategyEquipWindow::SetColorEquipmentItemName(int row, Color color) {
    const Link<PrefabChildTag> child = SlotRow(row);
    if (!child) return;
    // The name, the mark and the icon are looked up one by one, so a row lacking one of them still
    // has the others coloured.
    if (const Link<engine::UILabel> name = CharacterEquipmentList::GetItemNameUILabel(*child)) name->color = color;
    if (const Link<engine::UILabel> mark = CharacterEquipmentList::GetSemicolonUILabel(*child)) mark->color = color;
    if (const Link<engine::UISprite> icon = CharacterEquipmentList::GetItemIconUISprite(*child)) icon->color = color;
}

void StrategyEquipWindow::SetFalseColor() {
    // PressActionButton calls this so that no row stays lit while the command runs.
    if (areaItemPanel) areaItemPanel->SetAllFalseColor();
}

void StrategyEquipWindow::SetFontColorByRate(float rate) {
    if (!commonSpec03 || !areaItemPanel) return;
    // The target is set on each call because turning a page changes which panel is current.
    commonSpec03->SetTarget(areaItemPanel);
    commonSpec03->SetFontColorByRate(rate);
}

}  // namespace kx
