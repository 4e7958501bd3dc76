/*
 * Fills and drives two list pages of the battle record, one for the areas where the party has
 * fought and one for the monster families. Each window builds a vector of entries, has BuildPages
 * page it, and lets a short-lived page source draw the lines onto radio-button panels. The habitat
 * window also keeps a map in step with its list, with one set of tweens for visited areas and
 * another for the selected one. Area numbers and map positions are different numberings, which
 * Position() converts. Init must run before SetHabitatList or SetLineageList, since it supplies
 * the cursor record they use.
 */
#include "record/record_of_battle_habitat_list_window.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "menu/field/field_menu_cursor_record_buffer.hpp"
#include "record/btl_savedata.hpp"
#include "record/mons_dic.hpp"
#include "record/mons_dic_data.hpp"
#include "record/record_of_battle_ui.hpp"
#include "save/kx_save_data.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"
#include "ui/framework/ux_circular_page.hpp"

namespace kx {

namespace {

using Press = nsRecordOfBattle::MonsterListPressBtnc;

constexpr int kPanels = 3;
// Added to the page sources' message heads: 61000 + 770 is the first area name and 61000 + 820 the
// first family name.
constexpr int kCommonMsgBase = 61000;
constexpr int kAreas = CSudueMonsterList::HOME_LIST_NUM;
// Areas below this number have a place of their own on the map; those from here up to kAreas share
// the OFF_MAP position.
constexpr int kOnMapAreas = CSudueMonsterList::HOME_LIST_ONMAP_NUM;
constexpr int kHiddenFamily = mons_dic::INHERITED_QUWSTION;
constexpr const char* kMonsterIcon = "_iconMonster";

void Enable(UIAreaItemPanelRadioButton& area, int index, bool enable) {
    if (engine::HasIndex(area.listItems, index)) area.DisableListbaseItem(index, enable);
}

struct Row {
    engine::UILabel* label = nullptr;
    engine::UISprite* icon = nullptr;
};

Row RowOf(ListItemTag& tag) {
    return {tag.textList.empty() ? nullptr : tag.textList.front().get(),
            tag.spriteList.empty() ? nullptr : tag.spriteList.front().get()};
}

// Empties a line that has nothing to show. The button is disabled too, because panels are redrawn
// for other pages and would keep the former line's state.
void Blank(UIAreaItemPanelRadioButton& area, const Row& row, int index) {
    if (row.label) row.label->set_text(u"");
    if (row.icon) row.icon->object().set_active(false);
    Enable(area, index, false);
}

// The reverse of Blank: it switches the icon and button back on, so a line can change between the
// two at a redraw. A message without a body gives an empty label.
void Show(UIAreaItemPanelRadioButton& area, const Row& row, int index, int msg, std::string_view icon) {
    if (row.label) {
        row.label->messageId = msg;
        row.label->set_text(MessageManager::GetCommonMsgBody(msg).value_or(u""));
    }
    if (row.icon) {
        row.icon->spriteName = std::string(icon);
        row.icon->object().set_active(true);
    }
    Enable(area, index, true);
}

}  // namespace

// The habitat page source.

bool RecordOfBattleGetSetHabitatListPage::SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat,
                                                         int getDatIndex, int currentIndex) {
    return CopyLine(orginalDat, getDat, getDatIndex, currentIndex,
                    [](RecordOfBattleHabitatListData& line, const RecordOfBattleHabitatListData& from) {
                        line.item_no = line.itemType = line.optValue = from.item_no;
                    });
}

// Area 4 gives 9 and area 21 gives 1, while 36 to 42 give themselves. No position occurs twice in
// the table; if two areas had the same one, they would share a name and a mark.
int RecordOfBattleGetSetHabitatListPage::Position(int areaNo) {
    return engine::HasIndex(habitat_msg_console_to_touch_conv_tbl, areaNo)
               ? habitat_msg_console_to_touch_conv_tbl[static_cast<size_t>(areaNo)]
               : areaNo;
}

std::string_view RecordOfBattleGetSetHabitatListPage::GetMapIconName(int areaNo) {
    return (areaNo >= 0 && areaNo <= 15) || areaNo == 18 ? "_iconCastle" : "_iconCave";
}

bool RecordOfBattleGetSetHabitatListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea,
                                                                          ListItemTag& listItemTag,
                                                                          const ListPageOne* dat, int dataIndex) {
    const RecordOfBattleHabitatListData* const entry = BindLine(setArea, dat, dataIndex);
    const Row row = RowOf(listItemTag);
    if (!entry || entry->optIndex < 0) {
        Blank(setArea, row, dataIndex);
        return true;
    }
    const int area = entry->item_no;
    // Area 4 stands at position 9, so its name is message 61000 + 770 + 9 = 61779. The icon goes
    // by the area number itself, not the position.
    Show(setArea, row, dataIndex, kCommonMsgBase + MSG_ID_HABITAT_HEAD + Position(area), GetMapIconName(area));
    return true;
}

// The lineage page source.

bool RecordOfBattleGetSetLineageListPage::SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat,
                                                         int getDatIndex, int currentIndex) {
    return CopyLine(orginalDat, getDat, getDatIndex, currentIndex,
                    [](RecordOfBattleLineageListData& line, const RecordOfBattleLineageListData& from) {
                        line.item_no = line.itemType = line.optValue = from.item_no;
                    });
}

bool RecordOfBattleGetSetLineageListPage::IsKillVaskulV2() {
    // The record is found in two steps: the unit gives its list entry, and that entry's list_id
    // indexes the battle records. With no list loaded, no such unit or an index out of range the
    // answer is false, so the hidden family stays blank.
    const MONC_DIC_LISTINFO* const info = mons_dic_data::GetMonsterZukanInfo(mons_dic::MONSID_VASKUL_V2);
    if (!info) return false;
    const auto& records = kx_main::SaveData().BattleData.m_monster_data;
    return engine::HasIndex(records, info->list_id) && records[static_cast<size_t>(info->list_id)].kill_num > 0;
}

bool RecordOfBattleGetSetLineageListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea,
                                                                          ListItemTag& listItemTag,
                                                                          const ListPageOne* dat, int dataIndex) {
    const RecordOfBattleLineageListData* const entry = BindLine(setArea, dat, dataIndex);
    const Row row = RowOf(listItemTag);
    if (!entry || entry->optIndex < 0) {
        Blank(setArea, row, dataIndex);
        return true;
    }
    // item_no is the line on the page, and GetMonsterType turns it into the family whose name is
    // shown; family 3 reads message 61823.
    const int family = mons_dic::GetMonsterType(entry->item_no);
    // A hidden family is blanked in its place, not left out, so no line number shifts when it is
    // revealed. The kill is looked up only for this family.
    if (family != kHiddenFamily || IsKillVaskulV2())
        Show(setArea, row, dataIndex, kCommonMsgBase + MSG_ID_LINEAGE_HEAD + family, kMonsterIcon);
    else
        Blank(setArea, row, dataIndex);
    return true;
}

// The habitat list.

void RecordOfBattleHabitatListWindow::Describe(engine::Class<RecordOfBattleHabitatListWindow>& c) {
    c.Base<RecordOfBattleListWindowBase>();
    c.Operation("PressDispBtn", &RecordOfBattleHabitatListWindow::PressDispBtn);
}

PrefabChildTag* RecordOfBattleHabitatListWindow::MapTag() const {
    return mapObj ? mapObj->Get<PrefabChildTag>().get() : nullptr;
}

// Finds the map and subtitle, binds the panels and page turns, and settles which cursor record to
// use. The list itself is filled later by SetHabitatList.
void RecordOfBattleHabitatListWindow::Init() {
    RecordOfBattleListWindowBase::Init();
    if (windowInstance) {
        mapObj = RecordOfBattleUI::FindObject(*windowInstance, mapObjPath);
        subTitle = RecordOfBattleUI::FindObject(*windowInstance, subTitlePath);
    }
    BindTagList(kPanels);
    ListenToPageTurns({this, &RecordOfBattleHabitatListWindow::OnChangePage}, kPanels);
    InitCusrorRecord();
    const FieldMenuCursorRecordBuffer* const buffer = FieldMenuCursorRecordBuffer::Get();
    recordLastCursor =
        buffer ? buffer->GetCursorRecordData(FieldMenuCursorRecordBuffer::RecordOfBattleHabitat) : nullptr;
    if (!recordLastCursor) recordLastCursor = MakeRef<CursorRecordData>();
    recordLastCursor->id = 0;
    recordLastCursor->type = 0;
    // dispNum is static and outlives the window, so the count from an earlier one is cleared here.
    dispNum = 0;
    lastCursorIndex = 0;
    pressBtn = Press::None;
}

void RecordOfBattleHabitatListWindow::Dispose() {
    habitatListData.clear();
    recordLastCursor = nullptr;
    mapObj = subTitle = nullptr;
    RecordOfBattleListWindowBase::Dispose();
}

void RecordOfBattleHabitatListWindow::OpenHabitatList() { PlaySpecialTween(HABITAT_LIST_MOVE, true); }

void RecordOfBattleHabitatListWindow::CloseHabitatList() { PlaySpecialTween(HABITAT_LIST_MOVE, false); }

bool RecordOfBattleHabitatListWindow::Open() {
    set_PressBtn(Press::None);
    OpenHabitatList();
    return true;
}

bool RecordOfBattleHabitatListWindow::Close() {
    set_PressBtn(Press::None);
    CloseHabitatList();
    return true;
}

// The source lives only for this call and points at habitatListData. A negative page is drawn as
// page 0. The blank-page callback is bound only when asked for; without it OnNoHabitatDat is not
// called from here.
void RecordOfBattleHabitatListWindow::DrawPage(UIAreaItemPanelRadioButton& panel, int page, bool blankHandler) {
    if (!listPageData) return;
    RecordOfBattleGetSetHabitatListPage source;
    source.SetGUIWindow(this);
    source.SetItemData(&habitatListData);
    AbstractGetSetListPage::SetBlankPage blank;
    if (blankHandler) blank = {this, &RecordOfBattleHabitatListWindow::OnNoHabitatDat};
    source.SetUIAreaItemPanelFromListPageData(panel, *listPageData, std::max(0, page), blank);
}

void RecordOfBattleHabitatListWindow::SetHabitatList() {
    SetCursorRecordData(recordLastCursor);
    const CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList();
    habitatListData.clear();
    for (int area = 0; area < kAreas; ++area) {
        if (!bestiary || !bestiary->mHomeList[static_cast<size_t>(area)].used) continue;
        auto entry = MakeRef<RecordOfBattleHabitatListData>();
        entry->item_no = area;
        habitatListData.push_back(entry);
    }
    dispNum = engine::Count(habitatListData);
    BuildPages<RecordOfBattleGetSetHabitatListPage>(habitatListData, dispNum, ITEM_NUM_PER_PAGE);
    RecordOfBattleGetSetHabitatListPage cursor;
    cursor.SetGUIWindow(this);
    PlaceCursor(cursor, *listPageData, recordLastCursor.get());
    ShowPagesFromRecord(recordLastCursor.get());
}

// Plays the mark of a visited area forward and that of an unvisited one backward. Areas without a
// place on the map share the OFF_MAP mark, which plays forward if at least one of them has been
// visited.
void RecordOfBattleHabitatListWindow::SetHomeListIcon() {
    const PrefabChildTag* const map = MapTag();
    const CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList();
    if (!map || !bestiary) return;
    const auto mark = [&](int position, bool shown) {
        if (!engine::HasIndex(map->tweenList, position)) return;
        if (engine::UITweener* tween = map->tweenList[static_cast<size_t>(position)].get()) tween->Play(shown);
    };
    for (int area = 0; area < kOnMapAreas; ++area)
        mark(RecordOfBattleGetSetHabitatListPage::Position(area), bestiary->mHomeList[static_cast<size_t>(area)].used);
    bool offMap = false;
    for (int area = kOnMapAreas; area < kAreas; ++area) offMap |= bestiary->mHomeList[static_cast<size_t>(area)].used;
    mark(OFF_MAP, offMap);
}

// Only a TweenDelayPlay can be reset and stopped here. Another kind of tween, or an empty slot,
// ends in the log line instead, since the cast gives null for both.
void RecordOfBattleHabitatListWindow::StopHighlight(int position) {
    const PrefabChildTag* const map = MapTag();
    if (!map || !engine::HasIndex(map->tweenSpecialPlayList, position)) return;
    if (auto* const group =
            dynamic_cast<TweenDelayPlay*>(map->tweenSpecialPlayList[static_cast<size_t>(position)].get()))
        group->ResetAndStopAllTween();
    else
        UIDebug::Log("Element is not \"TweenDelayPlay\"!");
}

// Lights the selected line's area and stops the highlight of all the others, since the formerly
// lit area is not remembered. The tweens are ordered by map position, so area 4 lights tween 9. An
// area from kOnMapAreas up lights the shared OFF_MAP tween.
void RecordOfBattleHabitatListWindow::SetActiveArea() {
    const PrefabChildTag* const map = MapTag();
    if (!map) return;
    const int area = GetAreaCode(GetSelectIndex());
    const auto light = [&](int position) {
        if (!engine::HasIndex(map->tweenSpecialPlayList, position)) return;
        if (TweenPlayBase* tween = map->tweenSpecialPlayList[static_cast<size_t>(position)].get()) tween->PlayForward();
    };
    for (int i = 0; i < kOnMapAreas; ++i) {
        const int position = RecordOfBattleGetSetHabitatListPage::Position(i);
        if (i == area)
            light(position);
        else
            StopHighlight(position);
    }
    if (area >= kOnMapAreas)
        light(OFF_MAP);
    else
        StopHighlight(OFF_MAP);
}

// Puts a logical page on the physical panel that a turn brings in. When TurnToPage reports a
// selection, the first line of the new page takes it over, and ActiveItemItem announces that as a
// Select press.
void RecordOfBattleHabitatListWindow::OnChangePage(int, int, int setPhysicalPageIndex, int currentLogicalPageIndex) {
    bool selected = false;
    UIAreaItemPanelRadioButton* const panel = TurnToPage(setPhysicalPageIndex, currentLogicalPageIndex, selected);
    if (!panel) return;
    if (selected) {
        SelectFirstLine(*panel);
        ActiveItemItem();
    }
    // Comes last because it reads the selection, which the steps above may have moved.
    SetActiveArea();
}

void RecordOfBattleHabitatListWindow::OnNoHabitatDat(bool sw, int) { ClearTouchOnBlankPage(sw); }

int RecordOfBattleHabitatListWindow::GetSelectIndex() const { return SelectIndexOf(ITEM_NUM_PER_PAGE); }

void RecordOfBattleHabitatListWindow::ActiveItemItem() {
    set_PressBtn(Press::Select);
    lastCursorIndex = GetSelectIndex();
    RecordOfBattleListWindowBase::ActiveItemItem();
}

void RecordOfBattleHabitatListWindow::InitCusrorRecord() {
    cursorRecordList.InitCusrorRecord(
        {this, &RecordOfBattleHabitatListWindow::BackupCursorOnList}, {},
        {this, &RecordOfBattleHabitatListWindow::RestoreCursorAndActiveFirstButtonOnList});
}

void RecordOfBattleHabitatListWindow::RestoreCursorAndActiveFirstButtonOnList(int lastCursor) {
    RestoreCursorOnLine(lastCursor, true);
}

void RecordOfBattleHabitatListWindow::SetSubTitleLabel() {
    if (engine::UILabel* label = subTitle ? subTitle->Get<engine::UILabel>().get() : nullptr)
        SetLabelText(label, kSubTitleMsg);
}

// An index outside the list gives 0, which is also the number of a real area, so the result alone
// does not tell that nothing was found.
int RecordOfBattleHabitatListWindow::GetAreaCode(int selected) const {
    return engine::HasIndex(habitatListData, selected) ? habitatListData[static_cast<size_t>(selected)]->item_no : 0;
}

int RecordOfBattleHabitatListWindow::GetAreaId(int selected) const {
    return RecordOfBattleGetSetHabitatListPage::Position(GetAreaCode(selected));
}

// The lineage list.

void RecordOfBattleLineageListWindow::Describe(engine::Class<RecordOfBattleLineageListWindow>& c) {
    c.Base<RecordOfBattleListWindowBase>();
    c.Operation("PressDispBtn", &RecordOfBattleLineageListWindow::PressDispBtn);
}

void RecordOfBattleLineageListWindow::Init() {
    RecordOfBattleListWindowBase::Init();
    if (windowInstance) subTitle = RecordOfBattleUI::FindObject(*windowInstance, subTitlePath);
    BindTagList(kPanels);
    ListWindowBase::InitCusrorRecord();
    const FieldMenuCursorRecordBuffer* const buffer = FieldMenuCursorRecordBuffer::Get();
    recordLastCursor =
        buffer ? buffer->GetCursorRecordData(FieldMenuCursorRecordBuffer::RecordOfBattleLineage) : nullptr;
    if (!recordLastCursor) recordLastCursor = MakeRef<CursorRecordData>();
    recordLastCursor->id = 0;
    recordLastCursor->type = 0;
    pressBtn = Press::None;
}

void RecordOfBattleLineageListWindow::Dispose() {
    subTitle = nullptr;
    recordLastCursor = nullptr;
    lineageListData.clear();
    RecordOfBattleListWindowBase::Dispose();
}

bool RecordOfBattleLineageListWindow::Open() {
    PlaySpecialTween(LINEAGE_LIST_MOVE, true);
    set_PressBtn(Press::None);
    return true;
}

bool RecordOfBattleLineageListWindow::Close() {
    PlaySpecialTween(LINEAGE_LIST_MOVE, false);
    set_PressBtn(Press::None);
    return true;
}

// Builds fourteen fixed entries, draws them on the first panel and restores the recorded cursor.
// item_no holds just the line; the family is worked out at drawing, so the entries are the same
// whether or not the hidden family is shown. It needs the record that Init sets and Dispose drops.
void RecordOfBattleLineageListWindow::SetLineageList() {
    SetCursorRecordData(recordLastCursor);
    if (areaItemPanel) areaItemPanel->Reset();
    lineageListData.clear();
    for (int line = 0; line < ITEM_NUM_PER_PAGE; ++line) {
        auto entry = MakeRef<RecordOfBattleLineageListData>();
        entry->item_no = line;
        lineageListData.push_back(entry);
    }
    BuildPages<RecordOfBattleGetSetLineageListPage>(lineageListData, ITEM_NUM_PER_PAGE, ITEM_NUM_PER_PAGE);
    RecordOfBattleGetSetLineageListPage cursor;
    cursor.SetGUIWindow(this);
    PlaceCursor(cursor, *listPageData, recordLastCursor.get());
    UIAreaItemPanelRadioButton* const first = Panel(0);
    itemListItem.SetUIAreaItemPanel(first);
    if (first) {
        areaItemPanel = first;
        RecordOfBattleGetSetLineageListPage drawer;
        drawer.SetGUIWindow(this);
        drawer.SetItemData(&lineageListData);
        drawer.SetUIAreaItemPanelFromListPageData(*first, *listPageData, std::max(0, recordLastCursor->GetPage()));
    }
    RestoreCursor(recordLastCursor->GetCursor());
    // The circular manager is given the new page count before its first page is restarted at the
    // recorded page.
    if (circularManager) {
        circularManager->SetPageNum();
        if (const auto page0 = circularManager->GetCircularPage(0))
            circularManager->RestartInitialPanel(page0.get(), std::max(0, recordLastCursor->GetPage()));
    }
    windowUtility.ClearColliderListInfo();
}

int RecordOfBattleLineageListWindow::GetSelectIndex() const { return SelectIndexOf(ITEM_NUM_PER_PAGE); }

void RecordOfBattleLineageListWindow::ActiveItemItem() {
    set_PressBtn(Press::Select);
    RecordOfBattleListWindowBase::ActiveItemItem();
}

void RecordOfBattleLineageListWindow::SetSubTitleLabel() {
    if (engine::UILabel* label = subTitle ? subTitle->Get<engine::UILabel>().get() : nullptr)
        SetLabelText(label, kSubTitleMsg);
}

}  // namespace kx
