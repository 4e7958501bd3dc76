/*
 * Runs the free mixing screen: the bag as a paged list beside the formula of up to three materials
 * and a result. Bag contents are filtered by tab into mItemBuf, turned into list pages and drawn
 * on two panels that take turns as the list moves. Taps only leave a value in pressBtn; the
 * setters that refresh the formula clear it again. The cursor record is shared with the menu's
 * record buffer, so page and row can outlive the window. Init has to run before the list is used,
 * because it creates the record, the buffer and the inner helper.
 */
#include "alchemy/alchemy_pot_free_window.hpp"

#include "alchemy/alchemy_ctrl_common.hpp"
#include "alchemy/alchemy_pot_list_window_base.hpp"
#include "alchemy/ctrl_alchemy_pot_mix.hpp"
#include "alchemy/kx_renkin.hpp"
#include "app/field/kx_main_save.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "menu/field/field_menu_cursor_record_buffer.hpp"
#include "menu/field/tool/field_tool_common_item_windows_tab_ctrl.hpp"
#include "menu/field/tool/party_bag_alchemy_pot_free_inner.hpp"
#include "menu/field/tool/recorded_bag_tab.hpp"
#include "save/item_utility.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "save/party_def.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/label/label_msg_dictionary.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/list_page_data.hpp"
#include "ui/framework/list_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"

namespace kx {
namespace {

using Press = AlchemyPotFreeWindow::FreePressBtn;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
// Places of the two list panels in the stored object's areaItemPanelList; entry 0 is the one every
// rebuilt list starts on.
constexpr int kListPanels[] = {0, 1};

void SetLabel(const Link<engine::UILabel>& label, std::u16string_view text) {
    if (label) label->set_text(std::u16string(text));
}

void Colour(const Link<engine::UILabel>& label, const Color& color) {
    if (label) label->color = color;
}

void ScaleLabel(const Link<engine::UILabel>& label, float scale) {
    if (label) label->object().set_localScale({scale, scale, 1.0f});
}

}  // namespace

// A line of the bag.

bool AlchemyPotFreeGetSetListPage::SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                                                  int currentIndex) {
    // Both casts must succeed: the destination has to be a bag row and the source has to hold one
    // by value. The pointer form of any_cast gives null on another type instead of throwing, so a
    // mismatch ends in false with the row untouched.
    AlchemyPotBagItemData* const row = dynamic_cast<AlchemyPotBagItemData*>(orginalDat);
    if (!row) return false;
    const std::any source = getDat(getDatIndex);
    const AlchemyPotBagItemData* const item = std::any_cast<AlchemyPotBagItemData>(&source);
    if (!item) return false;
    row->item_no = item->item_no;
    row->optValue = item->item_no;
    row->itemType = static_cast<int>(itemdata::GetItemType(item->item_no));
    row->optIndex = currentIndex;
    row->item_num = item->item_num;
    return true;
}

// Draws one line of a page. An empty line is still a success: it is blanked and reported as true,
// so false never comes from here.
bool AlchemyPotFreeGetSetListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea,
                                                                   ListItemTag& listItemTag, const ListPageOne* dat,
                                                                   int dataIndex) {
    setArea.tapDecideAction = AreaItemTAPACTIVE::ONCE;
    const Link<engine::UILabel> name = engine::EntryOr(listItemTag.textList, Text_Name);
    const Link<engine::UILabel> count = engine::EntryOr(listItemTag.textList, Text_Count);
    const Link<engine::UISprite> icon = engine::EntryOr(listItemTag.spriteList, Sprite_Icon);
    const AlchemyPotBagItemData* const row = BindLine(setArea, dat, dataIndex);
    if (!row || row->item_no == 0) {
        SetLabel(count, u"");
        alchemy_pot_list::BlankLine(setArea, dataIndex, name, icon);
        return true;
    }
    const bool lined = engine::HasIndex(setArea.listItems, dataIndex);
    // Things in the pot are still counted in item_num, so the label shows the difference: 5 in the
    // bag with 2 of them in the pot reads 3.
    const int inPot = CtrlAlchemyPotFree::GetExistItemNumInAlchemyPot(row->item_no);
    const bool allowed = kx_renkin::IsCheckEnableRecipeItem(row->item_no) != 0;
    // Being in the pot wins over being allowed: such an item is cyan even if the recipe check
    // would make it grey.
    const Color& color = CtrlAlchemyPotFree::IsExistItemInAlchemyPot(row->item_no) ? kCyan : allowed ? kWhite : kGrey;
    SetLabel(name, MsgUtility::GetNameStringForItem(row->item_no));
    Colour(name, color);
    Colour(count, color);
    if (lined) setArea.DisableListbaseItem(dataIndex, allowed);
    // Each count label's text holds the tag of its own line's place on the page.
    if (count && guiWindow && guiWindow->LabelMsgDic() && count->messageId >= 0) {
        // A label must be known to the dictionary before its message can be set, so it is added
        // the first time it is met and found there on later redraws.
        if (!guiWindow->LabelMsgDic()->GetMessage(*count)) guiWindow->LabelMsgDic()->AddLabel(*count);
        guiWindow->SetLabelText(count.get(), count->messageId);
        // Comes after SetLabelText, because the number goes into a tag of the text that call has
        // just set; dataIndex picks the tag belonging to this line.
        guiWindow->SetTagValue(count.get(), dataIndex, row->item_num - inPot, true);
    } else if (count) {
        // Without a dictionary or a message the bare number is written, so the count still shows.
        count->set_text(engine::ToUtf16(fmt::format("{}", row->item_num - inPot)));
    }
    if (icon) {
        icon->spriteName = std::string(ItemUtility::GetIconNameByItemNo(row->item_no));
        icon->object().set_active(true);
    }
    return true;
}

// The bag window as a pot window.

void AlchemyPotFreePartyBagWindow::Describe(engine::Class<AlchemyPotFreePartyBagWindow>& c) {
    c.Base<CommonItemWindow>();
    c.Operation("MoveFinishCallback", &AlchemyPotFreePartyBagWindow::MoveFinishCallback);
    c.Operation("ActiveItemItem", &AlchemyPotFreePartyBagWindow::ActiveItemItem);
}

AlchemyPotFreePartyBagWindow::AlchemyPotFreePartyBagWindow() = default;
AlchemyPotFreePartyBagWindow::~AlchemyPotFreePartyBagWindow() = default;

// This and the calls below hand over to the inner helper, which exists only between CreateInner
// and Dispose. Outside that span they do nothing, and RestartCursorBlinkAll answers false.
void AlchemyPotFreePartyBagWindow::SetEnableListLine(UIAreaItemPanelRadioButton& panel, int line, bool colorEnable,
                                                     bool touchEnable) {
    if (inner) inner->SetEnableListLine(panel, line, colorEnable, touchEnable);
}

bool AlchemyPotFreePartyBagWindow::RestartCursorBlinkAll() { return inner && inner->RestartCursorBlinkAll(); }

void AlchemyPotFreePartyBagWindow::EnableObject(engine::Object& target, bool enable) {
    if (inner) inner->EnableObject(target, enable);
}

void AlchemyPotFreePartyBagWindow::SetEnable(bool enable) {
    if (inner) inner->SetEnable(enable);
}

void AlchemyPotFreePartyBagWindow::SetListFlickAreaEnable(bool enable) {
    if (inner) inner->SetListFlickAreaEnable(enable);
}

// The base gets the list manager but an empty set of panels; the panels themselves are registered
// by InitItemListItem, after utility has been reset.
void AlchemyPotFreePartyBagWindow::InitItemList(UxCircularListManager* targetListManager,
                                                std::span<const Link<UIAreaItemPanelRadioButton>> targetAreaItemPanel) {
    ListWindowBase::InitItemList(targetListManager, std::span<const Link<UIAreaItemPanelRadioButton>>());
    utility = {};
    InitItemListItem(targetAreaItemPanel);
}

void AlchemyPotFreePartyBagWindow::InitListItem(std::span<const Link<UIAreaItemPanelRadioButton>> panels) {
    InitItemListItem(panels);
}

// The helper keeps raw pointers into this window and takes the list manager as it stands at this
// moment. Init therefore calls this only after InitItemList.
void AlchemyPotFreePartyBagWindow::CreateInner() {
    inner = std::make_unique<PartyBagAlchemyPotFreeInner>(this, &windowUtility, circularManager.get(), &itemListItem);
}

void AlchemyPotFreePartyBagWindow::Dispose() {
    windowUtility = {};
    // Released before the base is disposed of, since the helper points at members of this window.
    inner.reset();
    CommonItemWindow::Dispose();
}

// Free mixing's window.

void AlchemyPotFreeWindow::Describe(engine::Class<AlchemyPotFreeWindow>& c) {
    c.Base<AlchemyPotFreePartyBagWindow>();
    c.Operation("TwiceTapItem", &AlchemyPotFreeWindow::TwiceTapItem);
    c.Operation("PressPutInBtn", &AlchemyPotFreeWindow::PressPutInBtn);
    c.Operation("PressRemoveBtn", &AlchemyPotFreeWindow::PressRemoveBtn);
    c.Operation("PressMaterial1Btn", &AlchemyPotFreeWindow::PressMaterial1Btn);
    c.Operation("PressMaterial2Btn", &AlchemyPotFreeWindow::PressMaterial2Btn);
    c.Operation("PressMaterial3Btn", &AlchemyPotFreeWindow::PressMaterial3Btn);
    c.Operation("PressAlchemyBtn", &AlchemyPotFreeWindow::PressAlchemyBtn);
    c.Operation("PressUnfinishedBtn", &AlchemyPotFreeWindow::PressUnfinishedBtn);
    c.Operation("PressCandidateBtn", &AlchemyPotFreeWindow::PressCandidateBtn);
    c.Operation("PressSortBtn", &AlchemyPotFreeWindow::PressSortBtn);
    c.Operation("PressSortItem", &AlchemyPotFreeWindow::PressSortItem);
}

// Like the accessors below, gives null when the formula part or the entry is absent; callers test
// the result instead of relying on the stored object being complete.
Link<PrefabChildTag> AlchemyPotFreeWindow::FormulaChild(int index) const {
    return formula ? engine::EntryOr(formula->prefabChildList, index) : nullptr;
}
Link<engine::UILabel> AlchemyPotFreeWindow::FormulaText(int index) const {
    return engine::EntryOr(textListAlchemyPotIn, index);
}
Link<engine::UITweener> AlchemyPotFreeWindow::FormulaTween(int index) const {
    return formula ? engine::EntryOr(formula->tweenList, index) : nullptr;
}
Link<UIButtonInvoke> AlchemyPotFreeWindow::FormulaInvoke(int index) const {
    return formula ? engine::EntryOr(formula->setInvokeList, index) : nullptr;
}
Link<engine::UILabel> AlchemyPotFreeWindow::TelopLabel() const {
    return telop ? engine::EntryOr(telop->textList, 0) : nullptr;
}
Link<engine::UITweener> AlchemyPotFreeWindow::TelopTween() const {
    return telop ? engine::EntryOr(telop->tweenList, 0) : nullptr;
}

// Finds the telop and formula parts and ties the buttons to this window. The strings are the
// operation names registered in Describe, so a renamed operation has to change in both places.
void AlchemyPotFreeWindow::PostCreate() {
    AlchemyPotFreePartyBagWindow::PostCreate();
    const auto bind = [this](const Link<UIButtonInvoke>& invoke, std::string_view method) {
        if (invoke) UIButtonInvoke::SetInvokeParameter(invoke.get(), this, method, 0.0f);
    };
    telop = windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, Telop) : nullptr;
    formula = windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, Formula) : nullptr;
    textListAlchemyPotIn = formula ? formula->textList : std::vector<Link<engine::UILabel>>();
    // The button and its icon both lead to the same operation, so a tap on either starts the
    // mixing.
    bind(FormulaInvoke(BtnRenkin), "PressAlchemyBtn");
    bind(FormulaInvoke(IconRenkin), "PressAlchemyBtn");
    bind(FormulaInvoke(List01), "PressMaterial1Btn");
    bind(FormulaInvoke(List02), "PressMaterial2Btn");
    bind(FormulaInvoke(List03Invoke), "PressMaterial3Btn");
    bind(FormulaInvoke(BtnRenkinCandidate), "PressCandidateBtn");
    if (windowPrefabTag) bind(engine::EntryOr(windowPrefabTag->setInvokeList, kUnfinishedInvoke), "PressUnfinishedBtn");
    Init();
}

void AlchemyPotFreeWindow::InitCusrorRecord() {
    cursorRecordList.InitCusrorRecord({this, &AlchemyPotFreeWindow::BackupCursorOnList}, {},
                                      {this, &AlchemyPotFreeWindow::RestoreCursorAndActiveFirstButtonOnList});
}

// Order matters here: the record and buffer come first, then panels, sort button and tabs, then
// the inner helper, and the list is filled last because it reads all of these.
void AlchemyPotFreeWindow::Init() {
    AlchemyPotFreePartyBagWindow::Init();
    isPageNoItem = false;
    InitCusrorRecord();
    FieldMenuCursorRecordBuffer* const buffer = FieldMenuCursorRecordBuffer::Get();
    recordLastCursor =
        buffer ? buffer->GetToolPartyBagTabedCursorRecordData(FieldMenuCursorRecordBuffer::FreeAlchemyBag) : nullptr;
    // With no shared buffer, or no record in it, a private record takes its place, so the cursor
    // still works but is not remembered beyond this window.
    if (!recordLastCursor) recordLastCursor = MakeRef<ToolPartyBagTabedCursorRecordData>();
    recordLastCursor->id = 0;
    recordLastCursor->type = 0;
    mItemBuf.assign(kItemBufferSize, AlchemyPotBagItemData());
    // Without a stored object nothing more is set up: there is no inner helper, and its forwarding
    // calls stay idle.
    if (!windowPrefabTag) return;
    std::vector<Link<UIAreaItemPanelRadioButton>> panels;
    for (const int panel : kListPanels)
        if (const auto found = engine::EntryOr(windowPrefabTag->areaItemPanelList, panel)) panels.push_back(found);
    InitItemList(engine::EntryOr(windowPrefabTag->circularList, 0).get(), panels);
    ChangeCurrentUIAreaItemPanel(panels.empty() ? nullptr : panels.front().get(), DescLabel);
    InitSortItemButton();
    InitItemBagTab();
    // Moving within the list turns a page; moving when there is no further page goes to the
    // neighbouring tab instead.
    if (circularManager) {
        circularManager->SetDelegateWhenMoveBack({this, &CommonItemWindow::SetPageBack});
        circularManager->SetDelegateWhenMoveForward({this, &CommonItemWindow::SetPageNext});
        circularManager->SetDelegateWhenNoMoveBack({this, &CommonItemWindow::SetTabBack});
        circularManager->SetDelegateWhenNoMoveForward({this, &CommonItemWindow::SetTabNext});
    }
    lastTelopString.clear();
    CreateInner();
    // The tab is chosen before ChangeList, as the list is filtered by the selected tab.
    TurnToRecordedBagTab(*this, recordLastCursor);
    ChangeList(CHANGE_LIST_ARG_DUMMY);
}

bool AlchemyPotFreeWindow::Open(int move_no) {
    pressBtn = FreePressBtn::None;
    // Gives back the touch areas that PressLocked switched off before the window last closed.
    if (windowInstance) AlchemyPotWindowUtility::EnableObjectCollider(*windowInstance, true);
    return windowUtility.Open(move_no);
}

bool AlchemyPotFreeWindow::Close(int move_no) {
    pressBtn = FreePressBtn::None;
    return windowUtility.Close(move_no);
}

// Records the press and shuts out further touches in two ways: this window's colliders go off and
// the whole interface is locked under kLockName. The lock outlasts this call and has to be
// released under the same name, as DropPress does.
void AlchemyPotFreeWindow::PressLocked(FreePressBtn press) {
    pressBtn = press;
    if (windowInstance) AlchemyPotWindowUtility::EnableObjectCollider(*windowInstance, false);
    engine::UICamera::LockInput(kLockName);
}

void AlchemyPotFreeWindow::PressSortItem() {
    // Taken before the sort changes the order; SetItemList later passes it to SettleCursor so the
    // cursor can look for the same item in the new list. It is 0 when the cursor is on nothing.
    lastSelectItem = GetItemCursorOn();
    PressLocked(FreePressBtn::Sort);
}

void AlchemyPotFreeWindow::DropPress() {
    // Takes the press and clears it in one step, so a second call finds None and does not try to
    // release the lock again.
    const FreePressBtn press = std::exchange(pressBtn, FreePressBtn::None);
    if (press != FreePressBtn::Alchemy && press != FreePressBtn::Unfinished && press != FreePressBtn::Sort &&
        press != FreePressBtn::Candidate)
        return;
    // Its touch areas stay off: the window is closing, and opening gives them back.
    alchemy_ctrl::ReleaseLockIfHeld(kLockName);
}

// Replaces the record instead of clearing it, so the one in the shared buffer keeps its values and
// this window stops writing to it. The next Init fetches the buffer's record again.
void AlchemyPotFreeWindow::ForgetCursor() {
    recordLastCursor = MakeRef<ToolPartyBagTabedCursorRecordData>();
    SetCursorRecordData(recordLastCursor);
}

void AlchemyPotFreeWindow::TwiceTapItem() { pressBtn = FreePressBtn::ActivateRadioBtn; }

// Rebuilds the list from the first panel; the argument is ignored. The line state is reset first
// so that nothing from the former list stays selected.
void AlchemyPotFreeWindow::ChangeList(int /*opt*/) {
    itemListItem.Reset();
    SettingItemPanelDefault();
    if (windowPrefabTag) {
        const Link<UIAreaItemPanelRadioButton> first =
            engine::EntryOr(windowPrefabTag->areaItemPanelList, kListPanels[0]);
        ChangeCurrentUIAreaItemPanel(first.get(), DescLabel);
        itemListItem.SetUIAreaItemPanel(first.get());
    }
    SetItemList(kBagHolder);
}

// Reads the bag through the tab's filter into mItemBuf, builds the pages from it, settles the
// cursor, and only then draws the page the cursor is on. Player indices are refused, as is a call
// before Init has made a record.
void AlchemyPotFreeWindow::SetItemList(int charIndex) {
    // The free window lists the bag only.
    if (GUIUtility::IsPlayerIndex(charIndex) || !recordLastCursor) return;
    SetCursorRecordData(recordLastCursor);
    const std::span<const ITEMTYPE> kinds =
        tabCtrl ? tabCtrl->GetTabITEMTYPEInfo(selectTabIndex) : std::span<const ITEMTYPE>();
    // A tab with no kinds, or whose first kind is ITEMTYPE_NONE, sets no filter, so the whole bag
    // is listed.
    const bool narrowed = !kinds.empty() && kinds.front() != ITEMTYPE_NONE;
    std::vector<PARTYBAG_USER_ITEM_DATA> bag = ItemUtility::DimCreate<PARTYBAG_USER_ITEM_DATA>(kItemBufferSize);
    const int count = ItemUtility::HUKURO_SHIBORIKOMI_EXE(bag, narrowed ? std::optional(kinds) : std::nullopt);
    mItemBuf.resize(kItemBufferSize);
    // Every row is cleared before it is filled, so a shorter list leaves no items of the former
    // tab behind for GetItemCursorOn to find.
    for (int i = 0; i < kItemBufferSize; ++i) {
        AlchemyPotBagItemData& row = mItemBuf[static_cast<size_t>(i)];
        row = AlchemyPotBagItemData();
        if (!engine::HasIndex(bag, i)) continue;
        row.item_no = bag[static_cast<size_t>(i)].item_no;
        row.item_num = bag[static_cast<size_t>(i)].num;
    }
    AlchemyPotFreeGetSetListPage page;
    page.SetGUIWindow(this);
    page.SetItemData(mItemBuf);
    listPageData = ListPageData::Create(ListUtility::GetNeedPage(count, ITEM_NUM_PAR_PAGE), ITEM_NUM_PAR_PAGE,
                                        &AlchemyPotBagItemData::Create);
    page.SetListPageData(*listPageData, {&page, &AlchemyPotFreeGetSetListPage::GetBagItemData}, count);
    InitBagPageList();
    ToolPartyBagTabedCursorRecordData& record = *recordLastCursor;
    // Must precede the drawing below, which takes page and row from the record.
    record.SettleCursor(page, *listPageData, &AlchemyPotFreeGetSetListPage::SearchItemInList, lastSelectItem);
    const Link<UIAreaItemPanelRadioButton> first =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->areaItemPanelList, kListPanels[0]) : nullptr;
    ChangeCurrentUIAreaItemPanel(first.get(), DescLabel);
    itemListItem.SetUIAreaItemPanel(first.get());
    // A record without a page holds a negative number; the list then opens on page 0.
    const int pageNo = std::max(record.GetPage(), 0);
    if (first) {
        isPageNoItem = page.SetUIAreaItemPanelFromListPageData(*first, *listPageData, pageNo,
                                                               {this, &AlchemyPotFreeWindow::SetNoItemPageForBag});
        if (record.GetCursor() >= 0) RestoreCursor(record.GetCursor());
    }
    if (circularManager) {
        circularManager->SetPageNum();
        // The ring restarts with panel 0 on pageNo, the same panel and page that were just filled,
        // so that what is shown and what the ring counts agree.
        circularManager->RestartInitialPanel(circularManager->GetCircularPage(0).get(), pageNo);
    }
    BackupCursor(pageNo, GetCurrentSelectIndex());
    formula = windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, Formula) : nullptr;
    textListAlchemyPotIn = formula ? formula->textList : std::vector<Link<engine::UILabel>>();
}

// Called with show true for a page without items, false to wipe the message again.
void AlchemyPotFreeWindow::SetNoItemPageForBag(bool show, int /*page*/) {
    const Link<engine::UILabel> label = EmptyPageLabel();
    if (!label) return;
    if (!show) return label->set_text(u"");
    // If the bag holds anything at all, the message is the one for the selected tab; -1 asks for
    // the one about the bag as a whole.
    const int tab = kx_main::SaveData().UserData.CountNumChara(kBagHolder) > 0 ? selectTabIndex : -1;
    SetLabelText(label.get(), MsgUtility::GetMsgIDPartyBagIsEmpty(tab));
    if (areaItemPanel) areaItemPanel->ClearTouchInfo();
}

void AlchemyPotFreeWindow::CallBackChangeSelectTabIndex(int tab) { set_SelectTabIndex(tab); }

void AlchemyPotFreeWindow::SetSelectTabIndexInner() {
    if (selectTabIndex == Important && areaItemPanel) areaItemPanel->ClearTouchInfo();
    ChangeList(CHANGE_LIST_ARG_DUMMY);
    // Tested after ChangeList, because SetItemList sets isPageNoItem afresh for the new tab.
    if (isPageNoItem && areaItemPanel) areaItemPanel->SetAllFalseColor();
}

void AlchemyPotFreeWindow::SetPageOne(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex) {
    SetPageOneBag(current, num, setPhysicalPageIndex, currentLogicalPageIndex);
}

// Fills the panel that is coming into view. setPhysicalPageIndex picks one of the two panels,
// currentLogicalPageIndex the page of the list to draw on it; the pages already built are used, so
// the bag is not read again.
void AlchemyPotFreeWindow::SetPageOneBag(int /*current*/, int /*num*/, int setPhysicalPageIndex,
                                         int currentLogicalPageIndex) {
    // Read before the current panel is switched below; afterwards areaItemPanel is the new panel
    // and the old selection is out of reach.
    const bool wasSelected = areaItemPanel && areaItemPanel->selectButtonIndex >= 0;
    const Link<UIAreaItemPanelRadioButton> panel =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->areaItemPanelList, setPhysicalPageIndex) : nullptr;
    if (!panel || !listPageData) return;
    ChangeCurrentUIAreaItemPanel(panel.get(), DescLabel);
    itemListItem.SetUIAreaItemPanel(panel.get());
    AlchemyPotFreeGetSetListPage page;
    page.SetGUIWindow(this);
    page.SetItemData(mItemBuf);
    page.SetUIAreaItemPanelFromListPageData(*panel, *listPageData, currentLogicalPageIndex);
    // A selection is carried over as the first row of the new page, not as the row it was on; with
    // none before, none is made.
    if (wasSelected) {
        panel->selectButtonIndex = 0;
        panel->SetFirstActiveRadioButton(0);
        panel->activeFirstButton = nullptr;
    }
    BackupCursor(currentLogicalPageIndex, GetCurrentSelectIndex());
}

// Sets index, first active row and button together so that they name the same row. A negative row
// means nothing was recorded and leaves the panel alone.
void AlchemyPotFreeWindow::RestoreCursorAndActiveFirstButtonOnList(int row) {
    if (row < 0 || !areaItemPanel) return;
    areaItemPanel->selectButtonIndex = row;
    areaItemPanel->SetFirstActiveRadioButton(row);
    areaItemPanel->activeFirstButton = areaItemPanel->GetRadioButtonInList(row);
}

// Item number under the cursor, or 0 for none. Panel index 2 and row 3 give entry 2 *
// ITEM_NUM_PAR_PAGE + 3 of mItemBuf. The row needs its own test for being negative: page 2 with
// row -1 would otherwise give the last entry of page 1.
int AlchemyPotFreeWindow::GetItemCursorOn() const {
    if (!circularManager || !areaItemPanel) return 0;
    const int index = circularManager->currentPanelIndex() * ITEM_NUM_PAR_PAGE + areaItemPanel->selectButtonIndex;
    if (areaItemPanel->selectButtonIndex < 0 || index < 0 || !engine::HasIndex(mItemBuf, index)) return 0;
    return mItemBuf[static_cast<size_t>(index)].item_no;
}

// levelUp sets the direction of the third material's tween, while the special tween that moves the
// first two plays only when it is true.
void AlchemyPotFreeWindow::SetAlchemyPotInWindow(bool levelUp) {
    pressBtn = FreePressBtn::None;
    if (const auto tween = FormulaTween(List03Tween)) tween->Play(levelUp);
    if (levelUp && windowPrefabTag) {
        if (const auto special = engine::EntryOr(windowPrefabTag->tweenSpecialPlayList, Position_List1List2))
            special->PlayForward();
    }
}

// place runs from 0 to 2 and is added to the first light tween's index, so the three entries must
// stay next to each other. Lit, the tween swings back and forth until it is disabled.
void AlchemyPotFreeWindow::LightAlchemyPotInLabel(bool light, int place) {
    const Link<engine::UITweener> tween = FormulaTween(LightBgMaterial1 + place);
    if (!tween) return;
    if (light) {
        tween->style = engine::UITweener::Style::PingPong;
        tween->Play(true);
    } else {
        tween->set_enabled(false);
    }
}

// Shows the pot's contents; count is how many places are filled, so place == count is the next one
// to fill and blinks. With count 1 and one name, place 0 gets the cyan background, place 1 blinks
// and place 2 gets the normal one. With count 3 nothing blinks.
void AlchemyPotFreeWindow::SetLabelAlchemyPotInWindow(const std::array<std::u16string, 3>& names,
                                                      std::u16string_view result, int count) {
    pressBtn = FreePressBtn::None;
    for (int place = 0; place < 3; ++place) {
        const Link<engine::UILabel> label = FormulaText(Material1 + place);
        SetLabel(label, names[static_cast<size_t>(place)]);
        ScaleLabel(label, NORMAL_LABEL_SCALE);
        if (place == count) {
            LightAlchemyPotInLabel(true, place);
            continue;
        }
        LightAlchemyPotInLabel(false, place);
        // Judged by the text just written; a missing label counts as empty.
        const bool empty = !label || label->text().empty();
        if (const auto tween = FormulaTween((empty ? NormalBgMaterial1 : CyanBgMaterial1) + place)) tween->Play(true);
    }
    const Link<engine::UILabel> finish = FormulaText(Finish);
    SetLabel(finish, result);
    Colour(finish, kCyan);
    ScaleLabel(finish, SMALL_LAVEL_SCALE);
}

// Switches between choosing in the list and having the focus elsewhere: on, the recorded row is
// restored; off, the touch state is cleared with the selection kept at row 0 or above.
void AlchemyPotFreeWindow::LightCursor(bool enable, int count) {
    if (enable) {
        if (const Ref<CursorRecordData> record = GetLastCursorRecordData()) RestoreCursor(record->GetCursor());
    } else if (areaItemPanel) {
        if (areaItemPanel->selectButtonIndex < 0) areaItemPanel->selectButtonIndex = 0;
        areaItemPanel->ClearTouchInfo();
    }
    // A full pot has no next place; without this bound, count 3 would reach past the three light
    // tweens.
    if (count >= 0 && count <= 2) LightAlchemyPotInLabel(enable, count);
}

void AlchemyPotFreeWindow::SetCandidateBtn(int count, int most) {
    pressBtn = FreePressBtn::None;
    // Candidates are offered only for a partly filled pot: with most 3, counts 1 and 2 enable the
    // button, 0 and 3 do not.
    SetEnableCandidateBtn(count != 0 && count != most);
}

void AlchemyPotFreeWindow::SetEnableCandidateBtn(bool enable) {
    if (const auto child = FormulaChild(AlchemyCandidateBtn)) GUIUtility::EnableObject(child->object(), enable);
}

void AlchemyPotFreeWindow::SetEnableAlchemyBtn(bool enable) {
    if (const auto child = FormulaChild(AlchemyBtn)) GUIUtility::EnableObject(child->object(), enable);
    pressBtn = FreePressBtn::None;
}

void AlchemyPotFreeWindow::SetLabelAlchemyPotInWindowPos(bool show) {
    if (const auto tween = FormulaTween(EqualSetTween)) tween->Play(show);
}

// Puts up a new line and keeps the one it replaces in lastTelopString, so passing lastTelopString
// back in swaps the two.
void AlchemyPotFreeWindow::SetTelop(std::u16string_view text) {
    const Link<engine::UILabel> label = TelopLabel();
    if (!label) return;
    const std::u16string shown(text);  // the text may be lastTelopString itself
    lastTelopString = label->text();
    label->set_text(shown);
    const Link<engine::UITweener> tween = TelopTween();
    if (tween) tween->Reset();
    if (!PlayTelop(true) && tween) {
        // Text that stays still is put back at x 0, since the tween may have left it shifted; y
        // and z are kept.
        engine::Object& moved = tween->object();
        const Vec3 at = moved.localPosition();
        moved.set_localPosition({0.0f, at.y, at.z});
    }
}

// Returns whether the text scrolls. Only text longer than kTelopStillLength does; one of exactly
// that length stays still, and play false stops the tween.
bool AlchemyPotFreeWindow::PlayTelop(bool play) {
    const Link<engine::UILabel> label = TelopLabel();
    if (!label) return false;
    const bool scroll = play && engine::Count(label->text()) > kTelopStillLength;
    if (const Link<engine::UITweener> tween = TelopTween()) tween->set_enabled(scroll);
    return scroll;
}

}  // namespace kx
