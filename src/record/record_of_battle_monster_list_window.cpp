/*
 * Runs the bestiary's top window, with its buttons and kill kinds number, and the monster list,
 * with its sort and display buttons. Each window holds one pending press, which Open and Close
 * clear, so a press not read by then is lost. SetMonsterList turns the shared display list into
 * lines and pages and places the cursor; it needs recordCursorCategory set beforehand and has to
 * run again once the display list is reordered. A line carries both its display place and the
 * monster's unit, and the unit is what finds the monster again after a sort.
 */
#include "record/record_of_battle_monster_list_window.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "menu/field/field_menu_cursor_record_buffer.hpp"
#include "record/mons_dic.hpp"
#include "record/record_of_battle_ui.hpp"
#include "save/kx_save_data.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"
#include "ui/framework/ux_circular_page.hpp"

namespace kx {

namespace {

using Press = nsRecordOfBattle::MonsterListPressBtnc;

// The physical panels that the list turns through: page turns are bound for this many, and Open
// releases the touch on each.
constexpr int kPanels = 3;

// The entries of the display list on show: the list keeps its length when it is rebuilt shorter.
int Shown(const CSudueMonsterList* bestiary) {
    // A null list counts as 0 entries, so testing an index against this result also guards the
    // pointer. With 100 elements and mDispNum 40, places 40 to 99 are leftovers and are not
    // counted.
    return bestiary ? std::clamp(bestiary->mDispNum, 0, engine::Count(bestiary->mpDispList)) : 0;
}

// Without a bestiary list the answer is false, and OpenTopBtn then shows the BTN_MOVE2 row.
bool WorldMap() {
    const CSudueMonsterList* const list = mons_dic::SudueMonsterList();
    return list && list->mUseWorldMap;
}

void PlayTweenOf(engine::Object* part, bool forward) {
    if (!part) return;
    if (const auto tween = part->Get<engine::UITweener>()) tween->Play(forward);
}

}  // namespace

// The top window.

void RecordOfBattleMonsterListTopWindow::Describe(engine::Class<RecordOfBattleMonsterListTopWindow>& c) {
    c.Base<RecordOfBattleListWindowBase>();
    c.Operation("PressAllMonsterBtn", &RecordOfBattleMonsterListTopWindow::PressAllMonsterBtn);
    c.Operation("PressHabitatBtn", &RecordOfBattleMonsterListTopWindow::PressHabitatBtn);
    c.Operation("PressLineageBtn", &RecordOfBattleMonsterListTopWindow::PressLineageBtn);
}

void RecordOfBattleMonsterListTopWindow::Init() {
    RecordOfBattleListWindowBase::Init();
    if (windowInstance) {
        // Each path starts from the object found before it, so a part absent high up leaves those
        // below it null. The methods that use these parts test for null and skip them.
        labelSet = RecordOfBattleUI::FindObject(*windowInstance, labelSetPath);
        if (labelSet) {
            titleLabel = RecordOfBattleUI::FindObject(*labelSet, titleLabelRelativePath);
            killKindsLabel = RecordOfBattleUI::FindObject(*labelSet, killKindsLabelRelativePath);
        }
        if (killKindsLabel)
            killKindsNumLabel = RecordOfBattleUI::FindObject(*killKindsLabel, killKindsNumLabelRelativePath);
    }
    pressBtn = Press::None;
}

void RecordOfBattleMonsterListTopWindow::Dispose() {
    labelSet = titleLabel = killKindsLabel = killKindsNumLabel = nullptr;
    RecordOfBattleListWindowBase::Dispose();
}

bool RecordOfBattleMonsterListTopWindow::Open() {
    set_PressBtn(Press::None);
    return RecordOfBattleListWindowBase::Open();
}

bool RecordOfBattleMonsterListTopWindow::Close() {
    set_PressBtn(Press::None);
    return RecordOfBattleListWindowBase::Close();
}

// Special tweens and the plain ones of PlayTween are two lists with separate indices, so an index
// for one must not be used with the other. The result is null until the window has been created,
// and for an index outside the list.
TweenPlayBase* RecordOfBattleMonsterListTopWindow::SpecialTween(int index) const {
    if (!IsCreateWindow || !windowPrefabTag || !engine::HasIndex(windowPrefabTag->tweenSpecialPlayList, index))
        return nullptr;
    return windowPrefabTag->tweenSpecialPlayList[static_cast<size_t>(index)].get();
}

void RecordOfBattleMonsterListTopWindow::PlayTween(int index, bool forward) {
    if (!IsCreateWindow || !windowPrefabTag || !engine::HasIndex(windowPrefabTag->tweenList, index)) return;
    if (engine::UITweener* tween = windowPrefabTag->tweenList[static_cast<size_t>(index)].get()) tween->Play(forward);
}

void RecordOfBattleMonsterListTopWindow::OpenTopBtn() {
    // The choice is remembered so that CloseTopBtn moves out the row that was moved in, even if
    // mUseWorldMap has changed in between.
    rowShown = WorldMap() ? BTN_MOVE3 : BTN_MOVE2;
    // Only one row stands in view: the other stays away.
    if (TweenPlayBase* other = SpecialTween(rowShown == BTN_MOVE3 ? BTN_MOVE2 : BTN_MOVE3))
        other->PlayForwardImmediate();
    // For these rows reverse brings into view and forward takes away, the opposite of the monster
    // list's own move, which opens forward.
    if (TweenPlayBase* row = SpecialTween(rowShown)) row->PlayReverse();
    set_PressBtn(Press::None);
}

void RecordOfBattleMonsterListTopWindow::CloseTopBtn() {
    if (TweenPlayBase* row = SpecialTween(rowShown)) row->PlayForward();
    set_PressBtn(Press::None);
}

void RecordOfBattleMonsterListTopWindow::PressAllMonsterBtn() {
    UIDebug::Log("press all monster");
    set_PressBtn(Press::AllMonster);
}

void RecordOfBattleMonsterListTopWindow::PressHabitatBtn() {
    UIDebug::Log("press habitat");
    set_PressBtn(Press::Habitat);
}

void RecordOfBattleMonsterListTopWindow::PressLineageBtn() {
    UIDebug::Log("press lineage");
    set_PressBtn(Press::Lineage);
}

// Label and star run in opposite directions: sending the label forward sends the star back, and
// sending the label back lets the star come forward if its flag is set.
void RecordOfBattleMonsterListTopWindow::TweenKillKindsLabel(bool enb) {
    PlayTweenOf(killKindsLabel.get(), enb);
    TweenCompleteStar(!enb);
}

// Forward needs both the request and the FLAG_GOSPELRING bit of the save. Otherwise the tween
// plays backward rather than standing still, so asking for the star without the flag also puts it
// away.
void RecordOfBattleMonsterListTopWindow::TweenCompleteStar(bool enb) {
    PlayTween(kCompleteStarTween, enb && kx_main::SaveData().Scenario.GetBitFlag(mons_dic::FLAG_GOSPELRING));
}

void RecordOfBattleMonsterListTopWindow::SetKillKindsNum(int num) {
    engine::UILabel* const label = killKindsNumLabel ? killKindsNumLabel->Get<engine::UILabel>().get() : nullptr;
    if (!label) return;
    // The message is set again before each number because it holds tag 0, which an earlier number
    // has already replaced.
    SetLabelText(label, kKillKindsMsg);
    SetTagValue(label, 0, num, true);
}

void RecordOfBattleMonsterListTopWindow::TweenHabitatBtn(bool enb) { PlayTween(kHabitatBtnTween, enb); }

void RecordOfBattleMonsterListTopWindow::ActiveTitleLabel(bool active) {
    if (titleLabel) titleLabel->set_active(active);
}

// The monster list.

void RecordOfBattleMonsterListWindow::Describe(engine::Class<RecordOfBattleMonsterListWindow>& c) {
    c.Base<RecordOfBattleListWindowBase>();
    c.Operation("PressDispBtn", &RecordOfBattleMonsterListWindow::PressDispBtn);
    c.Operation("PressSortBtn", &RecordOfBattleMonsterListWindow::PressSortBtn);
    // InitSortItemButton names this operation in a string, so the two names have to stay the same.
    c.Operation("PressSortItem", &RecordOfBattleMonsterListWindow::PressSortItem);
}

void RecordOfBattleMonsterListWindow::Init() {
    RecordOfBattleListWindowBase::Init();
    if (windowInstance) {
        sortBtn = RecordOfBattleUI::FindObject(*windowInstance, sortBtnPath);
        dispBtn = RecordOfBattleUI::FindObject(*windowInstance, dispBtnPath);
        if (dispBtn) dispBtnbackGround = RecordOfBattleUI::FindObject(*dispBtn, dispBtnRelativePath);
        subTitle = RecordOfBattleUI::FindObject(*windowInstance, subTitlePath);
    }
    mons_dic::InitMonsterZukan();
    BindTagList(kPanels);
    ListenToPageTurns({this, &RecordOfBattleMonsterListWindow::OnChangePage}, kPanels);
    InitSortItemButton();
    sortType = CSudueMonsterList::SORT_ID_SEQUENCE;
    InitCusrorRecord();
    // Each category gets its own cursor record, from the field menu's buffer if it has one and
    // newly made if not, so no entry is null after Init. Both fields set below start from 0 at
    // each entry to the screen.
    const FieldMenuCursorRecordBuffer* const buffer = FieldMenuCursorRecordBuffer::Get();
    for (int category = 0; category < kCategories; ++category) {
        Ref<RecordOfBattleMonsterListCursorRecordData>& record = recordLastCursor[static_cast<size_t>(category)];
        record = buffer ? buffer->GetRecordOfBattleMonsterListCursorRecordData(category) : nullptr;
        if (!record) record = MakeRef<RecordOfBattleMonsterListCursorRecordData>();
        record->id = 0;
        record->type = 0;
    }
    // No category is chosen yet. Until one from 0 up to kCategories - 1 is set, SetMonsterList
    // logs an error and goes on with the record already in use.
    recordCursorCategory = -1;
    pressBtn = Press::None;
}

void RecordOfBattleMonsterListWindow::Dispose() {
    sortBtn = dispBtnbackGround = subTitle = dispBtn = nullptr;
    monsterListData.clear();
    recordLastCursor = {};
    RecordOfBattleListWindowBase::Dispose();
}

// Plays the first special tween itself and does not run the base class's Open. Releasing the touch
// on the panels drops what an earlier visit left pressed.
bool RecordOfBattleMonsterListWindow::Open() {
    if (windowPrefabTag && !windowPrefabTag->tweenSpecialPlayList.empty())
        if (TweenPlayBase* move = windowPrefabTag->tweenSpecialPlayList.front().get()) move->PlayForward();
    for (int i = 0; i < kPanels; ++i)
        if (UIAreaItemPanelRadioButton* panel = Panel(i)) panel->ResetNowTouchButtonFromOutside(false);
    set_PressBtn(Press::None);
    return true;
}

bool RecordOfBattleMonsterListWindow::Close() {
    if (windowPrefabTag && !windowPrefabTag->tweenSpecialPlayList.empty())
        if (TweenPlayBase* move = windowPrefabTag->tweenSpecialPlayList.front().get()) move->PlayReverse();
    set_PressBtn(Press::None);
    return true;
}

// The page source lives only for this call and reads monsterListData through a pointer, so the
// list must not change while a page is drawn. Nothing is drawn while there are no pages, and a
// negative page counts as page 0. With `blankHandler`, OnNoKillMonster is passed along as the
// callback for blank pages.
void RecordOfBattleMonsterListWindow::DrawPage(UIAreaItemPanelRadioButton& panel, int page, bool blankHandler) {
    if (!listPageData) return;
    RecordOfBattleGetSetMonsterListPage source;
    source.SetGUIWindow(this);
    source.SetItemData(&monsterListData);
    AbstractGetSetListPage::SetBlankPage blank;
    if (blankHandler) blank = {this, &RecordOfBattleMonsterListWindow::OnNoKillMonster};
    source.SetUIAreaItemPanelFromListPageData(panel, *listPageData, std::max(0, page), blank);
}

void RecordOfBattleMonsterListWindow::SetMonsterList() {
    if (areaItemPanel) areaItemPanel->Reset();
    // The category's record is made current first, because the cursor is placed from the current
    // record read back just below.
    if (recordCursorCategory >= 0 && recordCursorCategory < kCategories)
        SetCursorRecordData(recordLastCursor[static_cast<size_t>(recordCursorCategory)]);
    else
        UIDebug::Log("Error : RecordCursorCategory");
    const Ref<CursorRecordData> record = GetLastCursorRecordData();

    const CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList();
    const int n = Shown(bestiary);
    monsterListData.clear();
    for (int i = 0; i < n; ++i) {
        auto entry = MakeRef<RecordOfBattleMonsterListData>();
        // The first two fields hold the display place, which a sort changes; optValue holds the
        // unit, which it does not. GetSelectIndex works with places, while the search after a sort
        // goes by unit.
        entry->item_no = i;
        entry->itemType = i;
        entry->optValue = bestiary->mpDispList[static_cast<size_t>(i)].unique_id;
        monsterListData.push_back(entry);
    }
    // The pages have to be built before the cursor is placed, since listPageData is dereferenced
    // for that.
    BuildPages<RecordOfBattleGetSetMonsterListPage>(monsterListData, n, ITEM_NUM_PER_PAGE,
                                                    {this, &RecordOfBattleMonsterListWindow::SetDispSortItemButton});

    RecordOfBattleGetSetMonsterListPage cursor;
    cursor.SetGUIWindow(this);
    PlaceCursor(cursor, *listPageData, record.get(),
                dynamic_cast<RecordOfBattleMonsterListCursorRecordData*>(record.get()), [this](int& page, int& line) {
                    const bool found = RecordOfBattleGetSetMonsterListPage::SearchItemInList(page, line, *listPageData,
                                                                                             lastSelectItem);
                    if (!found) {
                        UIDebug::Log("SearchItemInList:not found.");
                        page = line = 0;
                    }
                    UIDebug::Log("->Page", page, ":", line);
                    return true;
                });
    ShowPagesFromRecord(record.get());
}

int RecordOfBattleMonsterListWindow::GetSelectIndex() const { return SelectIndexOf(ITEM_NUM_PER_PAGE); }

// Display is possible only for a monster defeated at least once. The order of the tests matters:
// Shown gives 0 for a null list, so the entry is read only at a valid place. Call this after the
// selection has changed, as it reads the selected line.
void RecordOfBattleMonsterListWindow::UpdateDispBtnState() {
    const CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList();
    const int index = GetSelectIndex();
    EnableDispBtn(index >= 0 && index < Shown(bestiary) && bestiary->mpDispList[static_cast<size_t>(index)].kill >= 1);
}

// The background is an object of its own and has to be switched along with the button.
void RecordOfBattleMonsterListWindow::EnableDispBtn(bool enabled) {
    if (dispBtn) EnableObject(*dispBtn, enabled);
    if (dispBtnbackGround) dispBtnbackGround->set_active(enabled);
}

// Stores the unit, not the line, because after the sort the same line may hold another monster. If
// unit 57 stands at place 12 and the sort moves it to 30, it can still be found by 57. Without a
// valid selection, lastSelectItem keeps its earlier value.
void RecordOfBattleMonsterListWindow::PressSortItem() {
    UIDebug::Log("PressSortItem");
    const int index = GetSelectIndex();
    if (engine::HasIndex(monsterListData, index))
        lastSelectItem = monsterListData[static_cast<size_t>(index)]->optValue;
    set_PressBtn(Press::Sort);
}

// Marks the current record so that the cursor follows lastSelectItem. It belongs before
// SetMonsterList, which places the cursor from that record; a record of another kind, or none, is
// left alone.
void RecordOfBattleMonsterListWindow::SortedItem() {
    if (auto* const record = dynamic_cast<RecordOfBattleMonsterListCursorRecordData*>(GetLastCursorRecordData().get()))
        record->Style = CursorSortRecordData::SetStyle::FollowLastSelectItem;
}

void RecordOfBattleMonsterListWindow::ActiveItemItem() {
    set_PressBtn(Press::Select);
    RecordOfBattleListWindowBase::ActiveItemItem();
}

// A second tap stands for the display button, so it counts only while that button's collider is
// enabled.
void RecordOfBattleMonsterListWindow::TwiceTapItem() {
    if (dispBtn && IsEnableObjetCollider(*dispBtn)) set_PressBtn(Press::Disp);
}

// `monsterNo` is a place in the display list, not a unit. The page comes first because the line is
// chosen on the panel in view, and the button state last because it depends on that line.
void RecordOfBattleMonsterListWindow::ChangePageAndIndex(int monsterNo) {
    ChangePage(monsterNo);
    ChangeIndex(monsterNo);
    UpdateDispBtnState();
}

void RecordOfBattleMonsterListWindow::ChangePage(int monsterNo) {
    const int page = std::max(0, monsterNo) / ITEM_NUM_PER_PAGE;
    if (areaItemPanel) DrawPage(*areaItemPanel, page, false);
    if (circularManager)
        if (const auto current = circularManager->CurrentPanel())
            circularManager->RestartInitialPanel(current.get(), page);
}

// Calls the base class's ActiveItemItem and not this window's override, which would post Select as
// if the player had tapped the line.
void RecordOfBattleMonsterListWindow::ChangeIndex(int monsterNo) {
    if (!areaItemPanel) return;
    areaItemPanel->SetSelectButton(std::max(0, monsterNo) % ITEM_NUM_PER_PAGE, true, true);
    RecordOfBattleListWindowBase::ActiveItemItem();
}

// With the flag already true, the setter alone would return early and leave the button as it was
// found. Flipped to false first, the flag goes back to true and set_active(true) runs.
void RecordOfBattleMonsterListWindow::InitSortItemButton() {
    if (sortBtn)
        if (const auto invoke = sortBtn->Get<UIButtonInvoke>())
            UIButtonInvoke::SetInvokeParameter(invoke.get(), this, "PressSortItem", 0.0f);
    enableSortItemButton = !enableSortItemButton;  // so that the write below is a change
    set_EnableSortItemButton(true);
}

// An unchanged value returns at once, so switching the button's object elsewhere would leave the
// flag out of step and a later call without effect.
void RecordOfBattleMonsterListWindow::set_EnableSortItemButton(bool value) {
    if (value == enableSortItemButton) return;
    enableSortItemButton = value;
    if (sortBtn) sortBtn->set_active(value);
}

// SetMonsterList gives this to BuildPages as a callback; only the flag is used.
void RecordOfBattleMonsterListWindow::SetDispSortItemButton(bool sw, int, int) { set_EnableSortItemButton(sw); }

// When TurnToPage sets `selected`, the new panel's first line is chosen, and the display button is
// then updated for that line. Without a panel the turn ends here and the button keeps its state.
void RecordOfBattleMonsterListWindow::OnChangePage(int, int, int setPhysicalPageIndex, int currentLogicalPageIndex) {
    bool selected = false;
    UIAreaItemPanelRadioButton* const panel = TurnToPage(setPhysicalPageIndex, currentLogicalPageIndex, selected);
    if (!panel) return;
    if (selected) SelectFirstLine(*panel);
    UpdateDispBtnState();
}

void RecordOfBattleMonsterListWindow::OnNoKillMonster(bool sw, int) { ClearTouchOnBlankPage(sw); }

// Gives the record list its backup and restore steps; the callback between them is left empty.
void RecordOfBattleMonsterListWindow::InitCusrorRecord() {
    cursorRecordList.InitCusrorRecord(
        {this, &RecordOfBattleMonsterListWindow::BackupCursorOnList}, {},
        {this, &RecordOfBattleMonsterListWindow::RestoreCursorAndActiveFirstButtonOnList});
}

void RecordOfBattleMonsterListWindow::RestoreCursorAndActiveFirstButtonOnList(int lastCursor) {
    RestoreCursorOnLine(lastCursor, true);
}

// The id is kept even when the label is absent and no text can be set.
void RecordOfBattleMonsterListWindow::SetSubTitleLabel(int msgId) {
    subTitleMsgId = msgId;
    if (engine::UILabel* label = subTitle ? subTitle->Get<engine::UILabel>().get() : nullptr)
        SetLabelText(label, msgId);
}

}  // namespace kx
