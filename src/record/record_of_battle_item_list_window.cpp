/*
 * Runs the battle record's page of collected items: a choice of category, then that category's
 * list with descriptions and sorting. CtrlRecordOfBattleItemList is a state machine that moves at
 * most one state per UpdateCommand call, reading the presses that the window and the common
 * buttons have stored. The window does the drawing and takes its numbers from the shared item
 * collection. SetItemCollectionDispNum must count first, because the stars, the category title and
 * the size of the list all come from the counts it stores there.
 */
#include "record/record_of_battle_item_list_window.hpp"

#include "alchemy/item_collection.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "engine/ui/ui_widget.hpp"
#include "menu/field/field_menu_cursor_record_buffer.hpp"
#include "menu/field/field_small_types.hpp"
#include "menu/legacy/fieldcmd/fieldcmd_util.hpp"
#include "record/field_record_of_battle.hpp"
#include "record/record_of_battle_ui.hpp"
#include "save/item_utility.hpp"
#include "save/itemdata.hpp"
#include "text/desc/description_msg.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_branch.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"
#include "ui/framework/ux_circular_page.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {

namespace {

using Press = nsRecordOfBattle::ItemListPressBtnc;
using Status = CtrlRecordOfBattleItemList::Status;
using UIStatus = nsRecordOfBattle::eRecordOfBattleUIStatus;
using Answer = MessageWindowUtility::InputResult;
using Style = MessageWindowUtility::Style;

constexpr int kPanels = 3;
constexpr int kLangFrench = 3;
// The count labels lie in three runs of nine in one set: the whole phrase, the bare number and the
// word. Category 2 uses labels 2, 11 and 20. More than nine categories would make the runs
// overlap.
constexpr int kTwoLabelNumber = 9, kTwoLabelWord = 18;

CITEM_COLLECTION& Collection() { return item_collection::item_c_mode(); }

}  // namespace

// The page source.

bool RecordOfBattleGetSetItemListPage::SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat,
                                                      int getDatIndex, int currentIndex) {
    return CopyLine(orginalDat, getDat, getDatIndex, currentIndex,
                    [](RecordOfBattleItemListData& line, const RecordOfBattleItemListData& from) {
                        // item_no has to be set first, as the item type below is looked up from
                        // it.
                        line.item_no = line.optValue = from.item_no;
                        line.itemType = static_cast<int>(itemdata::GetItemType(line.item_no));
                    });
}

// Draws one line of a page, or empties it when it has no item. Both paths set the button's enabled
// state, because the line may have been drawn differently before.
bool RecordOfBattleGetSetItemListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea,
                                                                       ListItemTag& listItemTag, const ListPageOne* dat,
                                                                       int dataIndex) {
    setArea.tapDecideAction = AreaItemTAPACTIVE::TWICE;
    engine::UILabel* const label = listItemTag.textList.empty() ? nullptr : listItemTag.textList.front().get();
    engine::UISprite* const icon = listItemTag.spriteList.empty() ? nullptr : listItemTag.spriteList.front().get();
    const Ref<ListDataOne> data = dat && dataIndex < dat->totalDataNum ? dat->GetData(dataIndex) : nullptr;
    const auto* const entry = dynamic_cast<const RecordOfBattleItemListData*>(data.get());
    if (!entry || entry->optIndex < 0 || entry->item_no <= 0) {
        if (label) {
            label->set_text(u"");
            if (!dat && dataIndex == 0) label->color = engine::kWhite;
        }
        if (icon) icon->object().set_active(false);
        if (engine::HasIndex(setArea.listItems, dataIndex)) setArea.DisableListbaseItem(dataIndex, false);
        return true;
    }
    SetRecordListLineOption(setArea, dataIndex, entry->item_no, entry->optIndex);
    if (label) label->set_text(MsgUtility::GetNameStringForItem(entry->item_no));
    if (icon) {
        icon->spriteName = std::string(ItemUtility::GetIconNameByItemNo(entry->item_no));
        icon->object().set_active(true);
    }
    if (engine::HasIndex(setArea.listItems, dataIndex)) setArea.DisableListbaseItem(dataIndex, true);
    return true;
}

// Walks the pages in order and stops at the first match. The outputs are a page and a line within
// it, not a position in the whole list, and both become -1 when nothing matches. Lines with a
// negative optIndex are empty and do not count.
bool RecordOfBattleGetSetItemListPage::SearchItemInList(int& existpage, int& existindex, const ListPageData& dat,
                                                        int itemID) {
    for (int page = 0; page < dat.totalPageNum(); ++page) {
        const Ref<ListPageOne> one = dat.GetPage(page);
        for (int line = 0; one && line < one->totalDataNum; ++line) {
            const Ref<ListDataOne> data = one->GetData(line);
            if (data && data->optIndex >= 0 && data->item_no == itemID) {
                existpage = page;
                existindex = line;
                return true;
            }
        }
    }
    existpage = existindex = -1;
    return false;
}

// The window.

void RecordOfBattleItemListWindow::Describe(engine::Class<RecordOfBattleItemListWindow>& c) {
    c.Base<RecordOfBattleListWindowBase>();
    c.Operation("PressAllBtn", &RecordOfBattleItemListWindow::PressAllBtn);
    c.Operation("PressWeaponBtn", &RecordOfBattleItemListWindow::PressWeaponBtn);
    c.Operation("PressArmorBtn", &RecordOfBattleItemListWindow::PressArmorBtn);
    c.Operation("PressShieldBtn", &RecordOfBattleItemListWindow::PressShieldBtn);
    c.Operation("PressHelmBtn", &RecordOfBattleItemListWindow::PressHelmBtn);
    c.Operation("PressAccessoryBtn", &RecordOfBattleItemListWindow::PressAccessoryBtn);
    c.Operation("PressItemBtn", &RecordOfBattleItemListWindow::PressItemBtn);
    c.Operation("PressImportantBtn", &RecordOfBattleItemListWindow::PressImportantBtn);
    c.Operation("PressSortBtn", &RecordOfBattleItemListWindow::PressSortBtn);
    // InitSortItemButton gives the sort button this same name, so the two strings have to change
    // together.
    c.Operation("PressSortItem", &RecordOfBattleItemListWindow::PressSortItem);
}

PrefabChildTag* RecordOfBattleItemListWindow::CountLabels() const {
    return CollectionNumAllLabelSet ? CollectionNumAllLabelSet->Get<PrefabChildTag>().get() : nullptr;
}

engine::UILabel* RecordOfBattleItemListWindow::CountLabel(int index) const {
    const PrefabChildTag* const set = CountLabels();
    return set ? GetText(*set, index) : nullptr;
}

void RecordOfBattleItemListWindow::Init() {
    RecordOfBattleListWindowBase::Init();
    if (windowInstance) {
        engine::Object& root = *windowInstance;
        CollectionNumAllLabelSet = RecordOfBattleUI::FindObject(root, CollectionNumAllLabelSetPath);
        SelectCategoryLabelSet = RecordOfBattleUI::FindObject(root, SelectCategoryLabelSetPath);
        SubTitle = RecordOfBattleUI::FindObject(root, SubTitlePath);
        SortBtn = RecordOfBattleUI::FindObject(root, SortBtnPath);
        ItemDescription = RecordOfBattleUI::FindObject(root, ItemDescriptionPath);
        ItemDescriptionLabel = RecordOfBattleUI::FindObject(root, ItemDescriptionLabelPath);
    }
    BindTagList(kPanels);
    InitCusrorRecord();
    const FieldMenuCursorRecordBuffer* const buffer = FieldMenuCursorRecordBuffer::Get();
    // Every category has its own record, so coming back to one finds its own cursor. A record
    // missing from the buffer is replaced by a new one, which keeps the array free of nulls.
    for (int category = 0; category < kCategories; ++category) {
        auto& record = recordLastCursor[static_cast<size_t>(category)];
        record = buffer ? buffer->GetRecordOfBattleItemListCursorRecordData(category) : nullptr;
        if (!record) record = MakeRef<RecordOfBattleItemListCursorRecordData>();
        record->id = 0;
        record->type = 0;
    }
    selectedCategory = -1;
    ListenToPageTurns({this, &RecordOfBattleItemListWindow::OnChangePage}, kPanels);
    InitSortItemButton();
    if (engine::UILabel* label = ItemDescriptionLabel ? ItemDescriptionLabel->Get<engine::UILabel>().get() : nullptr)
        descriptionMsg = DescriptionMsg::AddLabel(*label);
}

void RecordOfBattleItemListWindow::Dispose() {
    CollectionNumAllLabelSet = SelectCategoryLabelSet = SubTitle = SortBtn = ItemDescription = ItemDescriptionLabel =
        nullptr;
    descriptionMsg = nullptr;
    RecordOfBattleListWindowBase::Dispose();
}

bool RecordOfBattleItemListWindow::Open() {
    set_PressBtn(Press::None);
    return RecordOfBattleListWindowBase::Open();
}

bool RecordOfBattleItemListWindow::Close() {
    set_PressBtn(Press::None);
    return RecordOfBattleListWindowBase::Close();
}

void RecordOfBattleItemListWindow::set_PressBtn(Press value) {
    ApplyPress(value == Press::None);
    pressBtn = value;
}

void RecordOfBattleItemListWindow::InitSortItemButton() {
    if (SortBtn)
        if (const auto invoke = SortBtn->Get<UIButtonInvoke>())
            UIButtonInvoke::SetInvokeParameter(invoke.get(), this, "PressSortItem", 0.0f);
    // set_EnableSortItemButton ignores a value equal to the stored one. Clearing the flag first
    // makes the call below really switch the button on, even if the flag was left true.
    enableSortItemButton = false;
    set_EnableSortItemButton(true);
    lastSelectItem = 0;
}

// In these two languages the number and the word stand in labels of their own; in the others one
// label holds a message with the number filled in.
bool RecordOfBattleItemListWindow::IsUseTwoLabelForDispNum() {
    const int lang = lang_func::GetLanguageCode();
    return lang == LANG_USA || lang == kLangFrench;
}

// Counts what has been collected in each category, stores the counts in the shared collection and
// writes them to the labels. Run it before the star methods, SetSelectCategory and
// SetItemCollecttionList, which read the stored counts and do not count again.
void RecordOfBattleItemListWindow::SetItemCollectionDispNum() {
    CITEM_COLLECTION& collection = Collection();
    const bool two = IsUseTwoLabelForDispNum();
    for (int i = 0; i < kCategories; ++i) {
        int total = 0;
        const int n = item_collection::get_collectred_list(i, nullptr, total, static_cast<int>(C_LISTMENU::MSORT::ID));
        collection.p_collected_num[static_cast<size_t>(i)] = n;
        collection.p_collected_total[static_cast<size_t>(i)] = total;
        const int msg = message::CheckSingVal(n) ? kOneItemMsg : kItemsMsg;
        if (two) {
            // The combined label gets a space, so its old phrase does not show beside the two
            // separate labels. Fifteen items in category 2 put 15 in label 11 and the word in
            // label 20.
            if (engine::UILabel* label = CountLabel(i)) SetLabelText(label, u" ");
            if (engine::UILabel* word = CountLabel(i + kTwoLabelWord)) SetLabelText(word, msg);
            if (engine::UILabel* number = CountLabel(i + kTwoLabelNumber))
                SetLabelText(number, engine::ToUtf16(std::to_string(n)));
        } else if (engine::UILabel* label = CountLabel(i)) {
            SetLabelText(label, msg);
            SetTagValue(label, 0, n, true);
        }
    }
}

// Plays the star's tween forward for a complete category and backward otherwise. A missing label
// set, index or tween makes it a no-op.
void RecordOfBattleItemListWindow::PlayStar(int tween, bool forward) {
    const PrefabChildTag* const set = CountLabels();
    if (!set || !engine::HasIndex(set->tweenList, tween)) return;
    if (engine::UITweener* star = set->tweenList[static_cast<size_t>(tween)].get()) star->Play(forward);
}

// A category is complete when the collected count equals the total, so one with a total of 0 is
// complete as well. The result is also stored in the shared collection.
void RecordOfBattleItemListWindow::EnableDispCompletionStar() {
    CITEM_COLLECTION& collection = Collection();
    for (int c = 0; c < kCategories; ++c) {
        const bool complete =
            collection.p_collected_num[static_cast<size_t>(c)] == collection.p_collected_total[static_cast<size_t>(c)];
        collection.p_colleted_complete[static_cast<size_t>(c)] = complete;
        PlayStar(c + COMPLETE_STAR_TWEEN_HEAD, complete);
    }
}

void RecordOfBattleItemListWindow::ChangeLabelColorBlack() {
    PrefabChildTag* const first = GetPrefabChild(0);
    if (!first) return;
    ColorChanger darkener;  // nothing gives these colours back
    for (engine::UIWidget* widget : first->object().GetAllInTree<engine::UIWidget>())
        darkener.ChangeBrightness(widget, 0.0f, false);
}

// Compares the stored counts itself, so it does not depend on EnableDispCompletionStar having run.
void RecordOfBattleItemListWindow::EnableDispCompletionStarSelect(int category_select) {
    if (category_select < 0 || category_select >= kCategories) return;
    const CITEM_COLLECTION& collection = Collection();
    const auto c = static_cast<size_t>(category_select);
    PlayStar(kSelectedStarTween, collection.p_collected_num[c] == collection.p_collected_total[c]);
}

// The title and count messages are neighbours: msg_id names the category and msg_id + 1 is its
// count text, whose tag 0 takes the collected number. A category out of range leaves the count
// label untouched, but the title is still set.
void RecordOfBattleItemListWindow::SetSelectCategory(MaybeTextView category_subjection_select, int msg_id,
                                                     int category_num_select) {
    const PrefabChildTag* const set =
        SelectCategoryLabelSet ? SelectCategoryLabelSet->Get<PrefabChildTag>().get() : nullptr;
    if (!set) return;
    if (engine::UILabel* title = GetText(*set, SELECTED_CATEGORY_SUBJECTION_LABEL)) {
        title->messageId = msg_id;
        SetLabelText(title, category_subjection_select);
    }
    if (engine::UILabel* count = GetText(*set, SELECTED_CATEGORY_NUM_LABEL);
        count && category_num_select >= 0 && category_num_select < kCategories) {
        SetLabelText(count, msg_id + 1);
        SetTagValue(count, 0, Collection().p_collected_num[static_cast<size_t>(category_num_select)], true);
    }
}

void RecordOfBattleItemListWindow::SetSubTitleWindow(MaybeTextView sub_title, int msg_id) {
    engine::UILabel* const label = SubTitle ? SubTitle->Get<engine::UILabel>().get() : nullptr;
    if (!label) return;
    label->messageId = msg_id;
    SetLabelText(label, sub_title);
}

void RecordOfBattleItemListWindow::SetListType(int type) { Collection().list_type = type; }
// Kept in the shared collection, so the order chosen in one category also holds for those opened
// after it, until it is set again.
void RecordOfBattleItemListWindow::SetSortMode(C_LISTMENU::MSORT sort) { Collection().m_sort = sort; }

void RecordOfBattleItemListWindow::DrawPage(UIAreaItemPanelRadioButton& panel, int page, bool blankHandler) {
    if (!listPageData) return;
    RecordOfBattleGetSetItemListPage source;
    source.SetGUIWindow(this);
    source.SetItemData(&itemListData);
    AbstractGetSetListPage::SetBlankPage blank;
    if (blankHandler) blank = {this, &RecordOfBattleItemListWindow::SetNoItemPageForBag};
    source.SetUIAreaItemPanelFromListPageData(panel, *listPageData, std::max(0, page), blank);
}

// Rebuilds the list on entering a category and after sorting: it fetches the item numbers, builds
// the pages, places the cursor and draws. The selected category, list type and sort mode have to
// be set beforehand.
void RecordOfBattleItemListWindow::SetItemCollecttionList() {
    if (selectedCategory >= 0 && selectedCategory < kCategories)
        SetCursorRecordData(recordLastCursor[static_cast<size_t>(selectedCategory)]);
    const Ref<CursorRecordData> record = GetLastCursorRecordData();

    CITEM_COLLECTION& collection = Collection();
    const int type = std::clamp(collection.list_type, 0, kCategories - 1);
    // The buffer is sized by the stored count and afterwards cut to what was returned: a count of
    // 12 with 10 items returned leaves 10. The clamp below also turns a negative result into an
    // empty list.
    const int n = std::max(0, collection.p_collected_num[static_cast<size_t>(type)]);
    isNoItemCategory = n == 0;
    ItemCollectionListData.assign(static_cast<size_t>(n), 0);
    int total = 0;
    const int got =
        item_collection::get_collectred_list(type, ItemCollectionListData, total, static_cast<int>(collection.m_sort));
    ItemCollectionListData.resize(static_cast<size_t>(std::clamp(got, 0, n)));

    if (areaItemPanel) areaItemPanel->Reset();
    itemListData.clear();
    for (const int item : ItemCollectionListData) {
        auto entry = MakeRef<RecordOfBattleItemListData>();
        entry->item_no = item;
        itemListData.push_back(entry);
    }
    if (windowPrefabTag && engine::HasIndex(windowPrefabTag->prefabChildList, 1))
        if (const PrefabChildTag* second = windowPrefabTag->prefabChildList[1].get();
            second && engine::HasIndex(second->tweenList, kNoItemTween))
            if (engine::UITweener* note = second->tweenList[kNoItemTween].get()) note->Play(isNoItemCategory);

    BuildPages<RecordOfBattleGetSetItemListPage>(itemListData, engine::Count(itemListData), ITEM_NUM_PAR_PAGE,
                                                 {this, &RecordOfBattleItemListWindow::SetDispSortItemButton});

    RecordOfBattleGetSetItemListPage cursor;
    cursor.SetGUIWindow(this);
    // The lambda lets the cursor be looked for by item: after a sort it finds the page and line to
    // which the item remembered in lastSelectItem has moved.
    PlaceCursor(cursor, *listPageData, record.get(),
                dynamic_cast<RecordOfBattleItemListCursorRecordData*>(record.get()), [this](int& page, int& line) {
                    return RecordOfBattleGetSetItemListPage::SearchItemInList(page, line, *listPageData,
                                                                              lastSelectItem);
                });
    ShowPagesFromRecord(record.get());
    // Forgets the described item, so the next SetItemDescriptionLabel writes a description even if
    // the cursor is on the same item.
    describedItem = -1;
    // An empty kind describes nothing: the last kind's item must not stay under it.
    if (engine::UILabel* label = ItemDescriptionLabel ? ItemDescriptionLabel->Get<engine::UILabel>().get() : nullptr;
        label && isNoItemCategory)
        label->set_text(u"");
}

int16_t RecordOfBattleItemListWindow::GetItemCursorOn() const {
    const int page = circularManager ? circularManager->currentPanelIndex() : 0;
    const int line = areaItemPanel ? areaItemPanel->selectButtonIndex : -1;
    int index = page * ITEM_NUM_PAR_PAGE + line;
    if (index == -1) index = 0;
    if (!engine::HasIndex(ItemCollectionListData, index)) return 0;
    return static_cast<int16_t>(ItemCollectionListData[static_cast<size_t>(index)]);
}

// Called repeatedly while the item view waits for input, so it returns early unless the cursor has
// moved to another item. Equipment and other items have their descriptions collected by different
// calls.
void RecordOfBattleItemListWindow::SetItemDescriptionLabel() {
    if (isNoItemCategory || !descriptionMsg) return;
    const int item = GetItemCursorOn();
    if (item <= 0 || item == describedItem) return;
    describedItem = item;
    if (itemdata::IsEnableEquipItem(item))
        DescriptionMsg::CollectItemList(*descriptionMsg, item);
    else
        DescriptionMsg::CollectItemListPrecious(*descriptionMsg, item);
}

void RecordOfBattleItemListWindow::CloseItemDesctiption() {
    if (ItemDescription)
        if (const auto tween = ItemDescription->Get<engine::UITweener>()) tween->Play(false);
    ShowDescriptionWindow(false);
}

void RecordOfBattleItemListWindow::OpenItemList() { PlaySpecialTween(ITEM_LIST_MOVE, true); }

void RecordOfBattleItemListWindow::CloseItemList() { PlaySpecialTween(ITEM_LIST_MOVE, false); }

// Redraws the panel that a page turn brings in and makes it the current one. If the old panel had
// a selection, the new page starts with its first line selected; otherwise no line is selected
// here.
void RecordOfBattleItemListWindow::OnChangePage(int, int, int setPhysicalPageIndex, int currentLogicalPageIndex) {
    // Read before areaItemPanel is replaced and the panel reset, since it asks about the page
    // being left.
    const bool selected = areaItemPanel && areaItemPanel->selectButtonIndex != -1;
    UIAreaItemPanelRadioButton* const panel = Panel(setPhysicalPageIndex);
    if (!panel) return;
    panel->Reset();
    areaItemPanel = panel;
    itemListItem.SetUIAreaItemPanel(panel);
    DrawPage(*panel, currentLogicalPageIndex, false);
    if (selected) {
        panel->selectButtonIndex = 0;
        panel->SetFirstActiveRadioButton(0);
        panel->activeFirstButton = panel->GetRadioButtonInList(0);
    }
}

void RecordOfBattleItemListWindow::LightCursor(bool enb, int) {
    if (!areaItemPanel) return;
    if (enb) {
        if (const Ref<CursorRecordData> record = GetLastCursorRecordData()) RestoreCursor(record->GetCursor());
        return;
    }
    if (areaItemPanel->selectButtonIndex < 0) areaItemPanel->SetSelectButton(0, false, true);
    areaItemPanel->ClearTouchInfo();
}

// The item is noted before the list is re-sorted, because its line may change;
// SetItemCollecttionList searches for it afterwards.
void RecordOfBattleItemListWindow::PressSortItem() {
    lastSelectItem = GetItemCursorOn();
    set_PressBtn(Press::Sort);
}

// Asks the cursor record to follow the item kept in lastSelectItem. It must precede
// SetItemCollecttionList, which hands the record to PlaceCursor. A record of another type is left
// alone.
void RecordOfBattleItemListWindow::SortedItem() {
    if (auto* const record = dynamic_cast<RecordOfBattleItemListCursorRecordData*>(GetLastCursorRecordData().get()))
        record->Style = CursorSortRecordData::SetStyle::FollowLastSelectItem;
}

void RecordOfBattleItemListWindow::set_EnableSortItemButton(bool value) {
    if (value == enableSortItemButton) return;
    enableSortItemButton = value;
    if (SortBtn) SortBtn->set_active(value);
}

// Acts on the button directly and leaves enableSortItemButton unchanged, so that flag holds the
// last value given to the setter and not the button's visibility.
void RecordOfBattleItemListWindow::SetDispSortItemButton(bool sw, int, int) {
    if (SortBtn) SortBtn->set_active(sw);
}

void RecordOfBattleItemListWindow::SetNoItemPageForBag(bool sw, int) {
    if (sw && areaItemPanel) areaItemPanel->ClearTouchInfo();
}

void RecordOfBattleItemListWindow::InitCusrorRecord() {
    cursorRecordList.InitCusrorRecord({this, &RecordOfBattleItemListWindow::BackupCursorOnList}, {},
                                      {this, &RecordOfBattleItemListWindow::RestoreCursorAndActiveFirstButtonOnList});
}

void RecordOfBattleItemListWindow::RestoreCursorAndActiveFirstButtonOnList(int lastCursor) {
    RestoreCursorOnLine(lastCursor, false);
}

// The controller.

CtrlRecordOfBattleItemList::CtrlRecordOfBattleItemList(RecordOfBattleItemListWindow* itemListWindow,
                                                       FieldBackCloseButtonWindow* backCloseBtn)
    : pItemListWindow(itemListWindow), pBackCloseBtn(backCloseBtn) {}

void CtrlRecordOfBattleItemList::SlideBackClose(bool in) {
    if (pBackCloseBtn && pBackCloseBtn->IsCreateWindow) pBackCloseBtn->MoveWindow(in);
}

// The counts come first because EnableDispCompletionStar compares them.
void CtrlRecordOfBattleItemList::InitCommand() {
    if (pItemListWindow) {
        pItemListWindow->SetItemCollectionDispNum();
        pItemListWindow->EnableDispCompletionStar();
        pItemListWindow->Open();
    }
    SlideBackClose(true);
    itemListStatus = Status::InitCategorySelect;
    nextStatus = Status::None;
}

// Does one step and returns 0 while the page goes on. A Close press is looked at before the state
// machine, so it ends the page from any state. Changes pass through a Term state and cost calls:
// after a category is chosen, the next call moves to InitItemVeiw, the second opens the list, and
// the third reads input.
int CtrlRecordOfBattleItemList::UpdateCommand() {
    const Link<FieldRecordOfBattle> flow = FieldRecordOfBattle::Get();
    if (flow && flow->PressBtn() == PressCommonButton::Close) {
        RecordOfBattleUI::SetRecordOfBattleUIExit(nsRecordOfBattle::RecordOfBattleUIExit::Field);
        return static_cast<int>(UIStatus::Close);
    }
    switch (itemListStatus) {
        case Status::InitCategorySelect:
            if (pItemListWindow) pItemListWindow->CloseItemList();
            itemListStatus = Status::UpdateCategorySelect;
            break;
        case Status::UpdateCategorySelect: StepUpdateCategorySelect(); break;
        // Both states just go on to nextStatus, so it has to be set whenever one of them is
        // entered.
        case Status::TermCategorySelect:
        case Status::TermItemVeiw: itemListStatus = nextStatus; break;
        case Status::InitItemVeiw:
            if (pItemListWindow) pItemListWindow->OpenItemList();
            itemListStatus = Status::UpdateItemVeiw;
            break;
        case Status::UpdateItemVeiw: StepUpdateItemView(); break;
        case Status::InitSort: InitSortFunc(); break;
        case Status::UpdateSort: UpdateSortFunc(); break;
        case Status::TermSort: TermSortFunc(); break;
        case Status::Term: return termStatus;
        default: break;
    }
    return 0;
}

// Back leaves for the top page by way of Term; a category press builds that category's list. The
// Back press is cleared as it is used, so it does not act a second time on the page that follows.
void CtrlRecordOfBattleItemList::StepUpdateCategorySelect() {
    const Link<FieldRecordOfBattle> flow = FieldRecordOfBattle::Get();
    if (flow && flow->PressBtn() == PressCommonButton::Back) {
        flow->set_PressBtn(PressCommonButton::None);
        termStatus = static_cast<int>(UIStatus::InitTop);
        nextStatus = Status::Term;
        itemListStatus = Status::TermCategorySelect;
        return;
    }
    if (!pItemListWindow) return;
    const int c = static_cast<int>(pItemListWindow->PressBtn());
    if (c < 0 || c >= RecordOfBattleItemListWindow::kCategories) return;
    category_select = c;
    // The category and list type go in before SetItemCollecttionList, which reads both; in the
    // other order it would list the former category.
    pItemListWindow->set_SelectedCategory(c);
    pItemListWindow->set_PressBtn(Press::None);
    RecordOfBattleItemListWindow::SetListType(c);
    pItemListWindow->SetItemCollecttionList();
    // Category titles lie a fixed strip apart: category 0 has its title at the head, category 2
    // two strips further on. SetSelectCategory takes the count text from the number just after the
    // title.
    const int msg = kCommonMsgBase + MSG_ID_ITEM_CATEGORY_HEAD + MSG_ID_ITEM_CATEGORY_STRIP * c;
    const MaybeText title = MessageManager::GetCommonMsgBody(msg);
    pItemListWindow->SetSubTitleWindow(title, msg);
    pItemListWindow->SetSelectCategory(title, msg, c);
    pItemListWindow->EnableDispCompletionStarSelect(c);
    nextStatus = Status::InitItemVeiw;
    itemListStatus = Status::TermCategorySelect;
}

// Handles Back first, then Sort, and otherwise keeps the description in step with the cursor.
// After Back the list itself is closed by InitCategorySelect, two calls later.
void CtrlRecordOfBattleItemList::StepUpdateItemView() {
    const Link<FieldRecordOfBattle> flow = FieldRecordOfBattle::Get();
    if (flow && flow->PressBtn() == PressCommonButton::Back) {
        flow->set_PressBtn(PressCommonButton::None);
        if (pItemListWindow) pItemListWindow->CloseItemDesctiption();
        nextStatus = Status::InitCategorySelect;
        itemListStatus = Status::TermItemVeiw;
        return;
    }
    if (pItemListWindow && pItemListWindow->PressBtn() == Press::Sort) {
        nextStatus = Status::InitSort;
        itemListStatus = Status::TermItemVeiw;
        return;
    }
    if (pItemListWindow) pItemListWindow->SetItemDescriptionLabel();
}

// Opens the sort question and sets the page behind it aside: the back and close buttons slide out
// and the list's touch state is cleared.
void CtrlRecordOfBattleItemList::InitSortFunc() {
    nsRecordOfBattle::OpenSortQuestion(kSortQuestion, kByNameBtn, kByNumberBtn, kCancelBtn);
    MessageWindowUtility::FadeBgWithRevert(false);
    SlideBackClose(false);
    if (pItemListWindow) {
        pItemListWindow->LightCursor(false, 0);
        pItemListWindow->SetListFlickAreaEnable(false);
        // Clears the Sort press that led here; left in place, it would open the question again as
        // soon as the item view resumed.
        pItemListWindow->set_PressBtn(Press::None);
    }
    sortChosen = false;
    itemListStatus = Status::UpdateSort;
}

// Runs in two phases. Until sortChosen is set it waits for an answer to the question; after that
// it waits for the confirmation to end. Cancelling skips the second phase and leaves the order as
// it was.
void CtrlRecordOfBattleItemList::UpdateSortFunc() {
    const Answer answer = MessageWindowUtility::GetInputResult();
    if (sortChosen) {
        // The confirmation ends the dialog at its touch; a game without a message window has none to wait for.
        if (answer == Answer::Window || !MessageWindowUtility::Control()) itemListStatus = Status::TermSort;
        return;
    }
    C_LISTMENU::MSORT sort = C_LISTMENU::MSORT::ID;
    int confirmation = 0;
    switch (answer) {
        case Answer::Window:
        case Answer::No:
        case Answer::RightOfSelect3:
            MessageWindowUtility::Close();
            itemListStatus = Status::TermSort;
            return;
        case Answer::Yes:
        case Answer::LeftOfSelect3: confirmation = kSortedByNumber; break;
        case Answer::CenterOfSelect3:
            confirmation = kSortedByName;
            sort = C_LISTMENU::MSORT::READ;
            break;
        default: return;
    }
    MessageWindowUtility::Open(confirmation, Style::MessageClick, MessageWindowUtility::Position::Upper, false, true);
    // Sort mode, then the record's style, then the list: the rebuild uses the first two, so both
    // must be in place.
    RecordOfBattleItemListWindow::SetSortMode(sort);
    if (pItemListWindow) {
        pItemListWindow->SortedItem();
        pItemListWindow->SetItemCollecttionList();
    }
    sortChosen = true;
}

// Brings back the buttons, background and cursor, after a sort and after a cancel alike. It
// returns through InitItemVeiw, so OpenItemList is called again before input is read.
void CtrlRecordOfBattleItemList::TermSortFunc() {
    SlideBackClose(true);
    MessageWindowUtility::FadeBgWithRevert(true);
    if (pItemListWindow) {
        pItemListWindow->LightCursor(true, 0);
        pItemListWindow->SetListFlickAreaEnable(false);
    }
    itemListStatus = Status::InitItemVeiw;
}

}  // namespace kx
