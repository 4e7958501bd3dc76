/*
 * Fills a paged list of stocked monsters, marks those that belong to a team and lets the player
 * re-sort it through a sort window. The data comes from the shared TeamInfomation, and
 * UpdateStockMonsterList rebuilds entries, labels and page count from it. PostCreate collects the
 * marks and checkboxes that later calls write to; BeginSetting has to follow SetTeamInfomation,
 * because it loads the stock. Taps arrive by operation name and leave through a delegate as a
 * monster id, so the owner decides what a tap means.
 */
#include "arena/team_monster_window.hpp"

#include "arena/team_infomation.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "text/desc/description_tag.hpp"
#include "text/lang/lang_func.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ux_global_setting.hpp"

namespace kx {
namespace {

using SortCategory = StockMonsterProfile::SortCategory;

// The sort window of the two Chinese languages has no reading entry, so its entries start one later.
bool ChineseSortWindow() {
    // TeamOrganization::Begin tests the same two codes to choose the window prefab, so both tests
    // have to change together.
    const int code = static_cast<int>(lang_func::GetLanguageCode());
    return code == 7 || code == 8;
}

}  // namespace

void TeamMonsterWindow::Describe(engine::Class<TeamMonsterWindow>& c) {
    c.Base<ListWindowBase>();
    // These names are the strings that BeginSetting and MoveWindow pass on; a name changed here
    // has to change there too.
    c.Operation("PressSortButton", &TeamMonsterWindow::PressSortButton);
    c.Operation("PressDecideButton", &TeamMonsterWindow::PressDecideButton);
    c.Operation("PressStockList0", &TeamMonsterWindow::PressStockList0);
    c.Operation("PressStockList1", &TeamMonsterWindow::PressStockList1);
    c.Operation("PressStockList2", &TeamMonsterWindow::PressStockList2);
    c.Operation("PressStockList3", &TeamMonsterWindow::PressStockList3);
    c.Operation("MoveFinishCallback", &TeamMonsterWindow::MoveFinishCallback);
}

PrefabChildTag* TeamMonsterWindow::GetChild(int index) const {
    return windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, ChildStock01 + index).get() : nullptr;
}

engine::UILabel* TeamMonsterWindow::WindowLabel(int index) const {
    return windowPrefabTag ? engine::EntryOr(windowPrefabTag->textList, index).get() : nullptr;
}

const StockMonsterProfile* TeamMonsterWindow::ProfileAt(int index) const {
    return _teamInfo ? _teamInfo->GetStockMonsterProfile(index) : nullptr;
}

void TeamMonsterWindow::PostCreate() {
    ListWindowBase::PostCreate();
    _checkMarkSprite = {};
    _selectedStateCheckBox = {};
    for (int k = 0; k < kEntryCount; ++k) {
        PrefabChildTag* entry = GetChild(k);
        if (!entry) continue;
        if (engine::UITweener* check = engine::EntryOr(entry->tweenList, TweenCheck).get()) {
            check->PlayImmediate(true);
            // The search takes in inactive objects because SetCheckMark hides a mark by
            // deactivating it. A mark that was missed here would stay null, and IsMarked would
            // report false for its entry.
            _checkMarkSprite[static_cast<size_t>(k)] =
                check->object().GetInTree<engine::UISprite>(engine::Search::InactiveToo);
        }
        if (UIButtonInvoke* button =
                windowPrefabTag ? engine::EntryOr(windowPrefabTag->setInvokeList, ButtonMonster01 + k).get() : nullptr)
            _selectedStateCheckBox[static_cast<size_t>(k)] = button->object().Get<engine::UICheckbox>();
    }
    // The sort category is static and outlives the window, so it is put back to the default before
    // BeginSetting sorts by it.
    StockMonsterProfile::set_sortCategoryProperty(SortCategory::Default);
    Init();
}

void TeamMonsterWindow::Init() {
    if (!windowPrefabTag) return;
    UxCircularListManager* list = engine::EntryOr(windowPrefabTag->circularList, CircularList).get();
    UIAreaItemPanelRadioButton* sort = engine::EntryOr(windowPrefabTag->areaItemPanelList, AreaItemPanel).get();
    circularManager = list;
    InitItemList(list, sort);
    ChangeCurrentUIAreaItemPanel(sort, Label);
    itemListItem.SetUIAreaItemPanel(sort);
    // The remembered cursor and the active radio button both start at the first sort entry;
    // ShowSortWindow later restores the panel from this cursor.
    _lastSortCursor = 0;
    if (sort) sort->SetFirstActiveRadioButton(0);
}

void TeamMonsterWindow::Dispose() {
    ListWindowBase::Dispose();
    _defalutParent = nullptr;
    _teamInfo.reset();
    _stockMonsterListDelegate = {};
    _hideColliderObject = nullptr;
    _checkMarkSprite = {};
    _selectedStateCheckBox = {};
    _switchedSortWindowMethod = {};
}

void TeamMonsterWindow::BeginSetting() {
    // The parent is recorded once, before SetTransFormParent can move the window. Recording it
    // again after such a move would make RevertTransFormParent return the window to the borrowed
    // parent.
    if (!_defalutParent)
        _defalutParent = windowInstance && windowInstance->parent() ? windowInstance->parent() : nullptr;
    if (_teamInfo) {
        _stockNum = _teamInfo->LoadStockMonsterList();
        _teamInfo->SortStockMonsterList(StockMonsterProfile::sortCategoryProperty());
    }
    if (!windowPrefabTag) return;
    if (UIButtonInvoke* sort = engine::EntryOr(windowPrefabTag->setInvokeList, ButtonSort).get())
        UIButtonInvoke::SetInvokeParameter(sort, this, "PressSortButton", 0.0f);
    // The decide button belongs to the description part, not to the window's own prefab tag.
    if (descTag)
        if (UIButtonInvoke* decide = engine::EntryOr(descTag->setInvokeList, ButtonDecide).get())
            UIButtonInvoke::SetInvokeParameter(decide, this, "PressDecideButton", 0.0f);
    static constexpr std::string_view kPress[] = {"PressStockList0", "PressStockList1", "PressStockList2",
                                                  "PressStockList3"};
    // Twelve entry buttons share four handlers, one for each place on a page. Entry 6 gets
    // PressStockList2 (6 % 4), and PressStockList adds the page back to find the entry.
    for (int k = 0; k < kEntryCount; ++k)
        if (UIButtonInvoke* button = engine::EntryOr(windowPrefabTag->setInvokeList, ButtonMonster01 + k).get())
            UIButtonInvoke::SetInvokeParameter(button, this, kPress[k % _perPageNum], 0.0f);
}

void TeamMonsterWindow::SetListName(int message) {
    if (engine::UILabel* label = WindowLabel(LabelListName)) SetLabelText(label, message);
}

// The order of steps matters. SetAllList may replace _stockNum in organise mode, so the count
// label and the number of pages have to be worked out after it, and the sort has to come before
// the entries are filled.
void TeamMonsterWindow::UpdateStockMonsterList(bool isPageStartImmediate, bool isPageStartCurrent, bool isLoadList) {
    if (!_teamInfo) return;
    if (isLoadList) _stockNum = _teamInfo->LoadStockMonsterList();
    _teamInfo->SortStockMonsterList(StockMonsterProfile::sortCategoryProperty());
    SetAllList();
    SetStockNumLabel();
    SetSortCategoryLabel();
    // Read before the page manager is reset below, since SetStartPage needs the page that was
    // showing. A negative page number counts as the first page.
    const int previous = std::max(GetCurrentPageNo(), 0);
    // Rounds up: 9 monsters give (9 + 3) / 4 = 3 pages, 8 give 2, and an empty list gives 0.
    const int pages = (_stockNum + _perPageNum - 1) / _perPageNum;
    if (circularManager) {
        circularManager->SetLogicalPageNum(pages);
        circularManager->SetPhysicalPageNum(pages);
        circularManager->ResetPageManager();
        circularManager->InitPageNum();
    }
    SetStartPage(previous, pages, isPageStartImmediate, isPageStartCurrent);
}

// The immediate start wins over keeping the page. With previous = 2, a list that still has 3 pages
// stays on page 2 at once, while one that has shrunk to 2 pages brings in page 1.
void TeamMonsterWindow::SetStartPage(int previous, int pages, bool isPageStartImmediate, bool isPageStartCurrent) {
    if (!circularManager) return;
    if (isPageStartImmediate) return circularManager->RestartInitialPanelImmediate();
    if (!isPageStartCurrent) return circularManager->RestartInitialPanel();
    if (previous < pages)
        return circularManager->RestartInitialPanelImmediate(circularManager->GetCircularPage(previous).get(),
                                                             previous);
    // The last page has gone: the one before it comes in.
    const int page = std::max(previous - 1, 0);
    circularManager->RestartInitialPanel(circularManager->GetCircularPage(page).get(), page);
}

void TeamMonsterWindow::SetAllList() {
    // Has to come first: it settles _stockNum, on which the empty test and the loop below depend.
    SetShowButton();
    _isNoExistMonster = _stockNum < 1;
    SetShowNoExist(_isNoExistMonster);
    if (_isNoExistMonster) return;
    for (int k = 0; k < _stockNum && k < kEntryCount; ++k) {
        // Each entry is released before it is filled, so a press left from the previous filling
        // does not stay. The team's members are pressed again afterwards. For these checkboxes,
        // checked means released and unchecked means pressed.
        CancelSelectedButton(k, true);
        SetOneOfListLabel(k);
        if (isOrganizeWindow)
            if (const StockMonsterProfile* profile = ProfileAt(k); profile && profile->isBelongTeam)
                if (engine::UICheckbox* box = _selectedStateCheckBox[static_cast<size_t>(k)].get())
                    box->CheckImmediate(false);
    }
}

void TeamMonsterWindow::SetShowButton() {
    // Leaving out the other team's members changes the count, so _stockNum is replaced here by the
    // number that remains. This is repeated on each refill, including one that does not reload the
    // stock.
    if (isOrganizeWindow && _teamInfo)
        _stockNum = _teamInfo->NoTreatStockMonster(teamId == TeamInfomation::FirstTeamId ? TeamInfomation::SecondTeamId
                                                                                         : TeamInfomation::FirstTeamId);
    // Entries past the count are switched off together with their number labels, so a last page
    // that is partly filled shows just its monsters.
    for (int k = 0; k < kEntryCount; ++k) {
        const bool shown = k < _stockNum;
        if (PrefabChildTag* entry = GetChild(k)) entry->object().set_active(shown);
        if (engine::UILabel* number = WindowLabel(LabelNum01 + k)) number->object().set_active(shown);
    }
}

// Despite its name, isExist is true when the list is empty: the empty-list tweens then play
// forward, and the sort label and button are hidden as there is nothing to sort.
void TeamMonsterWindow::SetShowNoExist(bool isExist) {
    if (!windowPrefabTag) return;
    for (const int tween : {TweenNoMonster, TweenClip})
        if (engine::UITweener* play = engine::EntryOr(windowPrefabTag->tweenList, tween).get()) play->Play(isExist);
    if (engine::UILabel* sort = WindowLabel(LabelSort)) sort->object().set_active(!isExist);
    if (UIButtonInvoke* sort = engine::EntryOr(windowPrefabTag->setInvokeList, ButtonSort).get())
        sort->object().set_active(!isExist);
}

// Two profiles are used. The listed one gives the id, the team membership and the hp that picks
// the colour; the one fetched by id gives the texts and values shown, with the combined bonus
// outside organise mode.
void TeamMonsterWindow::SetOneOfListLabel(int index) {
    const StockMonsterProfile* profile = ProfileAt(index);
    PrefabChildTag* entry = GetChild(index);
    if (!profile || !_teamInfo || !entry) return;
    const int id = profile->monsterId();
    if (engine::UISprite* face = engine::EntryOr(entry->spriteList, 0).get())
        face->spriteName = TeamInfomation::GetMonsterIconNameFromMonsterId(id).value_or("");
    const Color color = profile->hp == 0 ? UxGlobalSetting::COLOR_DEAD : UxGlobalSetting::COLOR_DEFAULT;
    for (const Link<engine::UILabel>& label : entry->textList)
        if (label) label->color = color;
    SetCheckMark(id, profile->isBelongTeam, false);
    const StockMonsterProfile shown = _teamInfo->GetMonsterProfile(id, !isOrganizeWindow);
    // The order has to match LabelName to LabelGroupName, because the position serves as both
    // label offset and tag number. The values below follow LabelHp to LabelSpeed likewise: attack
    // is position 2, so it goes to label 5 with tag 2.
    const std::u16string* strings[] = {&shown.name, &shown.tribeName, &shown.groupName};
    for (int tag = 0; tag < 3; ++tag)
        if (engine::UILabel* label = engine::EntryOr(entry->textList, LabelName + tag).get())
            SetTagString(label, tag, *strings[tag], true);
    const int values[] = {shown.hp, shown.mp, shown.attack, shown.defence, shown.speed};
    for (int tag = 0; tag < 5; ++tag)
        if (engine::UILabel* label = engine::EntryOr(entry->textList, LabelHp + tag).get())
            SetTagValue(label, tag, values[tag], true);
}

// The mark sprite's own active flag is the record of the selection; no separate list is kept. An
// index out of range or a missing sprite counts as unmarked.
bool TeamMonsterWindow::IsMarked(int index) const {
    if (!engine::HasIndex(_checkMarkSprite, index)) return false;
    const engine::UISprite* mark = _checkMarkSprite[static_cast<size_t>(index)].get();
    return mark && mark->object().active();
}

void TeamMonsterWindow::SetCheckMark(int monsterId, bool isCheckMark, bool pressListButton) {
    for (int k = 0; k < _stockNum && k < kEntryCount; ++k) {
        const StockMonsterProfile* profile = ProfileAt(k);
        // The search goes on after a match, so if an id is listed more than once, all its entries
        // within the first twelve change.
        if (!profile || profile->monsterId() != monsterId) continue;
        if (engine::UISprite* mark = _checkMarkSprite[static_cast<size_t>(k)].get()) {
            mark->spriteName = std::string(isOrganizeWindow ? kOrganizeMark : kPlainMark);
            mark->object().set_active(isCheckMark);
        }
        // With pressListButton the tap came from the entry itself and its checkbox is left alone.
        // Otherwise, as when a member is taken out from the team's side, the checkbox has to be
        // released here, at once if the entry is not active in the scene.
        if (!isCheckMark && !pressListButton) {
            PrefabChildTag* entry = GetChild(k);
            CancelSelectedButton(k, !entry || !entry->object().activeInScene());
        }
    }
}

// Switches the checkboxes alone; the colour and collider of an entry belong to
// SetEnableMonsterButton.
void TeamMonsterWindow::SetCanSelectButtonAll(bool canSelect) {
    for (int k = 0; k < _stockNum && k < kEntryCount; ++k)
        if (engine::UICheckbox* box = _selectedStateCheckBox[static_cast<size_t>(k)].get()) box->set_enabled(canSelect);
}

void TeamMonsterWindow::SetEnableMonsterButton(bool enable, bool excludeSelected) {
    // ShowSortWindow has switched the colliders behind the sort window off. The flow calls this
    // repeatedly while it waits, and without this test it would switch the entries back on.
    if (_isShowSortWindow) return;
    for (int k = 0; k < _stockNum && k < kEntryCount; ++k) {
        PrefabChildTag* entry = GetChild(k);
        if (!entry) continue;
        // With enable false and excludeSelected true, a marked entry stays usable and an unmarked
        // one is greyed. With enable true the mark makes no difference.
        const bool usable = excludeSelected && IsMarked(k) ? true : enable;
        GUIUtility::EnableObjectColor(entry->object(), usable);
        GUIUtility::EnableObjectCollider(entry->object(), usable);
    }
}

void TeamMonsterWindow::CancelSelectedButton(int index, bool immediate) {
    if (!engine::HasIndex(_selectedStateCheckBox, index)) return;
    engine::UICheckbox* box = _selectedStateCheckBox[static_cast<size_t>(index)].get();
    if (!box) return;
    immediate ? box->CheckImmediate(true) : box->set_isChecked(true);
}

void TeamMonsterWindow::SetStockNumLabel() {
    if (engine::UILabel* label = WindowLabel(LabelStockNum)) SetTagValue(label, 0, _stockNum, true);
}

void TeamMonsterWindow::SetSortCategoryLabel() {
    engine::UILabel* label = WindowLabel(LabelSort);
    if (!label) return;
    const SortCategory category = StockMonsterProfile::sortCategoryProperty();
    // The default order is named as the number order.
    const int message =
        category == SortCategory::Default ? kDefaultSortMessage : static_cast<int>(category) + kSortMessageBase;
    SetTagString(label, 0, MessageManager::GetCommonMsgBody(message).value_or(u""), true);
}

// Opening puts the cursor back on the last decided entry, so a cursor moved without deciding is
// forgotten.
void TeamMonsterWindow::ShowSortWindow(bool isShow) {
    if (isShow) {
        if (areaItemPanel) areaItemPanel->Reset();
        RestoreCursorOnList(_lastSortCursor);
    } else if (descTag) {
        if (engine::UITweener* tween = engine::EntryOr(descTag->tweenList, Tween).get()) tween->PlayImmediate(false);
    }
    engine::UITweener* window =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->tweenList, TweenSortWindow).get() : nullptr;
    if (window) window->Play(isShow);
    _isShowSortWindow = isShow;
    // While the list hangs inside another window, the owner names that window here, so that its
    // buttons are blocked along with the list.
    engine::Object* target = _hideColliderObject ? _hideColliderObject.get() : windowInstance.get();
    if (isShow) {
        // The whole target goes off first, then the sort window and the sort button come back on.
        // The other way round would switch them off again. The sort button has to stay usable
        // because a second press closes the window.
        if (target) GUIUtility::EnableObjectCollider(*target, false);
        if (window) GUIUtility::EnableObjectCollider(window->object(), true);
        if (UIButtonInvoke* sort =
                windowPrefabTag ? engine::EntryOr(windowPrefabTag->setInvokeList, ButtonSort).get() : nullptr)
            GUIUtility::EnableObjectCollider(sort->object(), true);
    } else if (target) {
        GUIUtility::EnableObjectCollider(*target, true);
    }
    if (_switchedSortWindowMethod) _switchedSortWindowMethod(isShow);
}

void TeamMonsterWindow::PressDecideButton() {
    const int selected = std::max(GetCurrentSelectIndex(), 0);
    // The cursor counts from the first entry of the sort window. Cursor 2 means JapaneseSyllabary
    // + 2, or + 3 with the Chinese window; the result is capped at Speed.
    const int category = static_cast<int>(SortCategory::JapaneseSyllabary) + selected + (ChineseSortWindow() ? 1 : 0);
    StockMonsterProfile::set_sortCategoryProperty(
        static_cast<SortCategory>(std::min(category, static_cast<int>(SortCategory::Speed))));
    // The cursor is kept, not the category, so reopening finds the same row whichever language
    // offset applies.
    _lastSortCursor = selected;
    // Organise mode keeps the listed profiles with the membership being edited.
    UpdateStockMonsterList(false, false, !isOrganizeWindow);
    ShowSortWindow(false);
}

void TeamMonsterWindow::TwiceTapItem() {
    UIDebug::Log("TwiceTap");
    PressDecideButton();
}

void TeamMonsterWindow::PressStockList(int index) {
    const int page = circularManager ? circularManager->currentPanelIndex() : 0;
    // Place 2 on page 1 is entry 2 + 4 * 1 = 6. An entry at or past the count is ignored, while
    // the delegate gets the place on the page, not n.
    const int n = index + _perPageNum * page;
    UIDebug::Log("PressStockMonsterList:Index = ", n);
    const StockMonsterProfile* profile = n < _stockNum ? ProfileAt(n) : nullptr;
    if (profile && _stockMonsterListDelegate) _stockMonsterListDelegate(profile->monsterId(), index);
}

void TeamMonsterWindow::MoveWindow(bool sw) {
    // Set before the move starts, so that the finish callback, whenever it comes, is what clears
    // it. The flow waits for this flag before it exits.
    IsMove = true;
    MoveWindowAndFinished(sw, &object(), "MoveFinishCallback");
}

void TeamMonsterWindow::SetTransFormParent(engine::Object* parent) {
    if (windowInstance && parent) windowInstance->SetParent(parent);
}

// Does nothing until BeginSetting has recorded the first parent.
void TeamMonsterWindow::RevertTransFormParent() {
    if (windowInstance && _defalutParent) windowInstance->SetParent(_defalutParent.get());
}

}  // namespace kx
