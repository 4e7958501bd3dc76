/*
 * Lets the player pick a receiver, either a party member or the bag, and one of the receiver's
 * slots for an item being handed over. Init binds the prefab's widgets, then ChangeList opens the
 * window on a destination. ActiveItemTargetChar runs for that opening and again as the face row's
 * callback, rebuilding the list, arrow, name and description. passPlayerIndex and
 * passCarryItemIndex identify the source item and must be set before a list is built. Confirming
 * moves nothing here: it sends TransferDone to FieldTool.
 */
#include "menu/field/tool/field_tool_chara_select_window.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "menu/field/field_tool.hpp"
#include "menu/field/party_bag_list_pages.hpp"
#include "menu/field/tool/field_tool_common_item_windows.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "text/desc/description_msg.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ux_global_setting.hpp"

namespace kx {
namespace {

// The same value also marks the bag as the source when it is stored in passPlayerIndex.
constexpr int kBag = FieldTool::kBagTab;

// Member destinations are positions in the party order, so the valid range shrinks with the party:
// with three members, 0 to 2 and the bag pass, while 3 fails unless it is the bag's own value.
bool IsDestination(int destination) {
    return destination == kBag ||
           (GUIUtility::IsPlayerIndex(destination) && destination < GUIUtility::GetCurrentPartyPlayerNum());
}

}  // namespace

// These strings are lookup keys: Init hands "PressTargetItemOK" to the decide button by name, so
// renaming one here means renaming it there as well.
void FieldToolCharaSelectWindow::Describe(engine::Class<FieldToolCharaSelectWindow>& c) {
    c.Base<ListWindowBase>();
    c.Operation("ActiveItemChar", &FieldToolCharaSelectWindow::ActiveItemChar);
    c.Operation("TwiceTapChar", &FieldToolCharaSelectWindow::TwiceTapChar);
    c.Operation("PressTargetItemOK", &FieldToolCharaSelectWindow::PressTargetItemOK);
}

void FieldToolCharaSelectWindow::Init() {
    // Dropped first because CreatePartyPlayerWithBagTargetSelector builds only when there is none;
    // a repeated Init would otherwise keep a selector made for the earlier prefab tag.
    selector = nullptr;
    InitFontColorByRate();
    if (!toolMethod) toolMethod.emplace();
    if (!windowPrefabTag) return;
    PrefabTag& tag = *windowPrefabTag;
    const Link<UIAreaItemPanelRadioButton> items = engine::EntryOr(tag.areaItemPanelList, AreaItemItem);
    InitItemList(engine::EntryOr(tag.circularList, ItemListCircular).get(), items.get());
    ChangeCurrentUIAreaItemPanel(items.get(), 0);
    if (items) items->onOutAreaTouchDeactiveOnOnceMode = false;
    const Link<PrefabChildTag> desc = engine::EntryOr(tag.prefabChildList, DescChild);
    decideTween = desc ? engine::EntryOr(desc->tweenList, BtnMoveTween) : nullptr;
    descButtonTweener = decideTween;
    // The selector has to exist before the next call, which returns without wiring the face row if
    // it is null.
    CreatePartyPlayerWithBagTargetSelector();
    InitPartySelectAreaItem();
    arrow = engine::EntryOr(tag.otherGameObjectList, CursorObj);
    // The position keys must run consecutively from Pos01 in destination order, since
    // ActiveItemTargetChar indexes arrowPosTransform directly with the destination.
    for (int place = 0; place < kDestinations; ++place)
        arrowPosTransform[static_cast<size_t>(place)] = engine::EntryOr(tag.positionList, Pos01 + place);
    nameLabel = engine::EntryOr(tag.textList, NameLabel);
    descLabel = desc ? engine::EntryOr(desc->textList, DescLabel) : nullptr;
    SetItemDesc(0);
    if (const Link<PrefabChildTag> list = engine::EntryOr(tag.prefabChildList, ListChild)) {
        // Bag first, member second: SetItemList reads this array with ListPosBag and
        // ListPosMember, so the order here must match those values.
        listItemPos = {engine::EntryOr(list->positionList, ListPosBag),
                       engine::EntryOr(list->positionList, ListPosMember)};
        targetListItem = engine::EntryOr(list->otherGameObjectList, TargetList);
    }
    if (desc) {
        buttonText = engine::EntryOr(desc->textList, BtnNameLabel);
        if (const Link<UIButtonInvoke> invoke = engine::EntryOr(desc->setInvokeList, BtnInvoke))
            UIButtonInvoke::SetInvokeParameter(invoke.get(), this, "PressTargetItemOK", 0.0f);
    }
    // A starting value only; SetDecideButton recomputes it once a list is shown and a row is
    // selected.
    passType = ToolMethod::ButtonPassType::Pass;
}

void FieldToolCharaSelectWindow::InitDisplayTagIndex() {}

// The face row.

void FieldToolCharaSelectWindow::CreatePartyPlayerWithBagTargetSelector() {
    if (!selector) selector = MakeRef<PartyPlayerWithBagTargetSelector>(windowPrefabTag.get());
}

// Hands the selector this window's callbacks, so choosing a face rebuilds the item list and a
// double tap on one confirms the transfer.
void FieldToolCharaSelectWindow::InitPartySelectAreaItem() {
    if (!selector || !windowPrefabTag) return;
    const Link<UIAreaItemPanelRadioButton> faces = engine::EntryOr(windowPrefabTag->areaItemPanelList, AreaItemFace);
    selector->InitPartySelectAreaItem(faces.get(), this, {this, &FieldToolCharaSelectWindow::ActiveItemTargetChar},
                                      {this, &FieldToolCharaSelectWindow::TwiceTapTargetChar}, {});
    if (const auto tool = FieldTool::Get()) selector->SetCursorRecordData(tool->recordLastPassCursor);
}

// The event is registered on the window in Describe, so it arrives here and is passed on to the
// selector that owns the face row.
void FieldToolCharaSelectWindow::ActiveItemChar() {
    if (selector) selector->ActiveItemChar();
}

void FieldToolCharaSelectWindow::TwiceTapChar() {
    if (selector) selector->TwiceTapChar();
}

int FieldToolCharaSelectWindow::GetToCharIndex() { return selector ? selector->GetToCharIndex() : -1; }

void FieldToolCharaSelectWindow::ResetPartySelectArea(bool clear) {
    if (selector) selector->ResetPartySelectArea(clear);
}

void FieldToolCharaSelectWindow::SetPartySelectAreaIndex(int index) {
    if (!selector) return;
    selector->SetPartySelectAreaIndex(index);
    selector->SetPartySelectAreaNowTouchButton(index);
}

void FieldToolCharaSelectWindow::EnablePartySelectHoldDelegate(bool on) {
    if (selector) selector->EnableHoldDelegate(on);
}

// Gives a usable destination even when there is no selector or its index is out of range, falling
// back to the first member.
int FieldToolCharaSelectWindow::Destination() const {
    const int index = selector ? selector->GetToCharIndex() : -1;
    return IsDestination(index) ? index : 0;
}

// Opening and choosing.

void FieldToolCharaSelectWindow::ChangeList(int destination) {
    // An invalid request opens on the first member, whereas ActiveItemTargetChar ignores one and
    // leaves the list as it was. The old selection is cleared before the new one is applied, and
    // the destination is passed along explicitly, so building the list does not depend on the face
    // row being updated yet.
    if (!IsDestination(destination)) destination = 0;
    ResetPartySelectArea(true);
    if (areaItemPanel) areaItemPanel->Reset();
    ActiveItemTargetChar(destination);
    SetPartySelectAreaIndex(destination);
    SetItemDesc(destination);
}

void FieldToolCharaSelectWindow::ActiveItemTargetChar(int destination) {
    if (!IsDestination(destination)) return;
    SetItemList(destination);
    if (arrow)
        if (const Link<engine::Object> at = arrowPosTransform[static_cast<size_t>(destination)])
            arrow->set_localPosition(at->localPosition());
    if (nameLabel) {
        const MaybeText name = destination == kBag ? GUIUtility::GetStringSystem(GUIUtilityString::FUKURO)
                                                   : GUIUtility::GetNameByOrder(destination);
        nameLabel->set_text(name.value_or(u""));
    }
    SetItemDesc(destination);
    ResetDecideWindow();
}

void FieldToolCharaSelectWindow::TwiceTapTargetChar(int) { PressTargetItemOK(); }

void FieldToolCharaSelectWindow::SetItemList(int destination) {
    if (!areaItemPanel) return;
    // Cleared before refilling, so rows and selection from the previous receiver do not carry
    // over.
    areaItemPanel->Reset();
    const bool bag = destination == kBag;
    if (targetListItem)
        if (const Link<engine::Object> at = listItemPos[bag ? ListPosBag : ListPosMember])
            targetListItem->set_localPosition(at->localPosition());
    if (bag) {
        listPageData = ListUtility::ApplyPartyBagForPass(kNumPerPage);
        ItemForPassToBagListPage page;
        page.SetGUIWindow(this);
        page.SetUIAreaItemPanelFromListPageData(*areaItemPanel, *listPageData, 0);
        // The bag list always starts on its first row; the search for a free slot is used for
        // members only.
        SelectSlot(0);
        ResetFontColorByRate();
    } else {
        listPageData = ListUtility::ApplyItemListForPass(destination, kNumPerPage);
        ItemForPassListPage page;
        page.SetGUIWindow(this);
        page.SetUIAreaItemPanelFromListPageData(*areaItemPanel, *listPageData, 0);
        const bool own = destination == passPlayerIndex;
        // When the receiver is also the giver, the row holding the item itself is disabled, and
        // GetSelectButtonIndex is told to skip it, so the item is not offered for exchange with
        // itself.
        if (own) areaItemPanel->DisableListbaseItem(passCarryItemIndex, false);
        const int select = GetSelectButtonIndex(own);
        SelectSlot(select);
        const int unit = GUIUtility::GetUnitIDByOrder(destination);
        int now = 0, max = 0;
        if (unit >= 0) GUIUtility::GetHpInfo(unit, now, max);
        // The casts keep the fraction: 45 of 180 HP gives 0.25, where integer division would give
        // 0. A missing unit leaves max at 0, and the default rate then avoids dividing by zero.
        SetFontColorByRate(max > 0 ? static_cast<float>(now) / static_cast<float>(max)
                                   : UxGlobalSetting::HP_RATE_DEFAULT);
    }
    if (circularManager) {
        // The page count comes from the list just built, so this block must follow the assignment
        // of listPageData in either branch.
        circularManager->SetLogicalPageNum(listPageData->totalPageNum());
        circularManager->ResetPageManager();
        circularManager->InitPageNum({}, PageCounter::PageNumberDisp::Auto);
        circularManager->SetPageNum();
        circularManager->RestartInitialPanel();
    }
    // Comes last because the button's label and passType depend on the row that SelectSlot has
    // just chosen.
    SetDecideButton(destination);
}

// Callers must have checked areaItemPanel, as it is used here without a test.
void FieldToolCharaSelectWindow::SelectSlot(int row) {
    // Also the button that the panel turns on when it is next enabled, which would otherwise be its first.
    areaItemPanel->SetSelectButton(row);
    areaItemPanel->SetFirstActiveRadioButton(row);
    areaItemPanel->activeFirstButton = areaItemPanel->GetRadioButtonInList(row);
    areaItemPanel->SetNowTouchButtonFromOutside(row);
}

// Prefers the first empty slot, then the first occupied one, then row 0. Item numbers 12, 0, 7
// give row 1; with 12, 7, 9 and row 0 skipped as the source, no slot is empty and row 1 is
// returned as the first item.
int FieldToolCharaSelectWindow::GetSelectButtonIndex(bool skipSource) const {
    const Ref<ListPageOne> page = GetListPageOne(0);
    if (!page) return 0;
    int firstItem = -1;
    for (int row = 0; row < page->dataPerPage(); ++row) {
        if (skipSource && row == passCarryItemIndex) continue;
        const Ref<ListDataOne> entry = page->GetData(row);
        if (!entry) continue;
        if (entry->item_no == 0) return row;
        if (entry->item_no > 0 && firstItem < 0) firstItem = row;
    }
    return firstItem >= 0 ? firstItem : 0;
}

void FieldToolCharaSelectWindow::SetButtonStyle() { SetDecideButton(Destination()); }

void FieldToolCharaSelectWindow::ActiveItemItem() { SetButtonStyle(); }

void FieldToolCharaSelectWindow::TwiceTapItem() { PressTargetItemOK(); }

// The bag has its own label. For a member, a selected row holding an item means an exchange, while
// an empty row, or no row at all, means a plain pass.
void FieldToolCharaSelectWindow::SetDecideButton(int destination) {
    const int row = GetToItemIndex();
    const Ref<ListDataOne> entry = row >= 0 ? GetListDataOne(0, row) : nullptr;
    const int message =
        destination == kBag ? kBagMessage : (entry && entry->item_no != 0 ? kExchangeMessage : kPassMessage);
    if (buttonText) SetActionButtonText(buttonText.get(), message);
    // Takes the index stored in listItemsIndex for the row, not the row number used for the label
    // above.
    if (toolMethod) passType = toolMethod->GetButtonPassType(destination, GetToItemInsideIndex());
}

// Finds the item being handed over at its source: the common item window's selection for the bag,
// or the save data's carried list for a member. Returns 0 if the source cannot be resolved.
int FieldToolCharaSelectWindow::PassedItem() const {
    if (passPlayerIndex == kBag) {
        const auto tool = FieldTool::Get();
        return tool && tool->commonItem ? tool->commonItem->GetSelectedCarryItemID() : 0;
    }
    const int unit = GUIUtility::GetUnitIDByOrder(passPlayerIndex);
    return unit >= 0 ? kx_main::SaveData().UserData.PartyItemData.GetItemListNo(unit, passCarryItemIndex) : 0;
}

void FieldToolCharaSelectWindow::SetItemDesc(int destination) {
    if (!descLabel) return;
    const int item = PassedItem();
    const Ref<CMessage> mes = DescriptionMsg::AddLabel(*descLabel);
    const int unit = destination == kBag ? -1 : GUIUtility::GetUnitIDByOrder(destination);
    // Tested first, so an item that fails this check gets the same text whoever the receiver is.
    if (itemdata::IsEnableEquipItem(item) != 1) {
        DescriptionMsg::ItemPreciousPass(*mes, item);
    } else if (destination == kBag || unit < 0) {
        DescriptionMsg::ItemPass(*mes, item);
    } else if (kx_main::SaveData().UserData.CheckNowEquip(unit, item)) {
        DescriptionMsg::ItemPassEquip(*mes, item, unit);
    } else if (itemdata::CheckEquipItemChara(item, unit) != 0) {
        DescriptionMsg::ItemPassCanEquip(*mes, item, unit);
    } else {
        DescriptionMsg::ItemPassCanNotEquip(*mes, item);
    }
}

// Shared end point of the decide button, a double tap on a face and a double tap on an item row.
void FieldToolCharaSelectWindow::PressTargetItemOK() {
    if (areaItemPanel) areaItemPanel->DisableListbaseItem(false);
    if (FieldTool* const tool = FieldTool::Get()) tool->InvokeFieldTool(FieldMenuCommand::Sub::TransferDone);
}

int FieldToolCharaSelectWindow::GetToItemIndex() const {
    return areaItemPanel && areaItemPanel->selectButtonIndex >= 0 ? areaItemPanel->selectButtonIndex : -1;
}

// A row of 0 or more implies that the panel exists, which is why it is dereferenced without
// another null test.
int FieldToolCharaSelectWindow::GetToItemInsideIndex() const {
    const int row = GetToItemIndex();
    return row >= 0 && engine::HasIndex(areaItemPanel->listItemsIndex, row)
               ? engine::At(areaItemPanel->listItemsIndex, row)
               : -1;
}

// Returns -1 when no row is selected, unlike PassedItem, which uses 0 for no item.
int FieldToolCharaSelectWindow::GetToItemID() const {
    const int row = GetToItemIndex();
    return row >= 0 && engine::HasIndex(areaItemPanel->listItemsOpt, row) ? engine::At(areaItemPanel->listItemsOpt, row)
                                                                          : -1;
}

void FieldToolCharaSelectWindow::ResetDecideWindow() { ShowButtonsWindow(true); }

void FieldToolCharaSelectWindow::SetFontColorByRate(float rate) {
    if (!commonSpec03 || !areaItemPanel) return;
    // The target is set on each call, before the rate, so the colour goes to this window's current
    // panel.
    commonSpec03->SetTarget(areaItemPanel);
    commonSpec03->SetFontColorByRate(rate);
}

void FieldToolCharaSelectWindow::ResetFontColorByRate() { SetFontColorByRate(UxGlobalSetting::HP_RATE_DEFAULT); }

}  // namespace kx
