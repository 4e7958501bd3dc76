/*
 * Slides the record screen's windows in and out, dims and locks their touch parts, and keeps a
 * list window's panel, page and cursor in step. The utility holds one window's state: an open flag
 * that turns as a slide starts, a move flag that falls when the tween's end calls back, and a
 * single record of collider states. A list window is bound to its tag first; once pages are built,
 * PlaceCursor settles the cursor record, ShowPagesFromRecord draws from it, and TurnToPage serves
 * later turns. The utility's tag getters throw on a missing tag or index, while the list window's
 * own lookups give null.
 */
#include "record/record_of_battle_window.hpp"

#include "app/input/flick_area.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "engine/ui/ui_widget.hpp"
#include "record/field_record_of_battle.hpp"
#include "script/script_assert_exception.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/message.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_radio_button.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"
#include "ui/message/temp_message_control.hpp"

namespace kx {

void RecordOfBattleWindowUtility::Destroy() {
    if (window && window->IsCreateWindow) window->TweenFinished();
}

void RecordOfBattleWindowUtility::SetActivity(bool active) {
    if (window) window->object().set_active(active);
}

// Only the widgets' colours change here; touch is switched apart, by EnableObjectCollider. This
// search does not ask for inactive objects, as the collider searches do.
void RecordOfBattleWindowUtility::EnableObjectColor(engine::Object& go, bool enb) {
    for (engine::UIWidget* widget : go.GetAllInTree<engine::UIWidget>()) {
        if (enb)
            colorChanger.Revert(widget);
        else
            colorChanger.ChangeBrightness(widget, ColorChangerSettings::DEFAULT_DARKNESS_RATE(), false);
    }
}

// There is one record per window, and each call replaces it. A revert therefore brings back the
// states that stood just before the latest call, whichever object that call was given.
void RecordOfBattleWindowUtility::EnableObjectCollider(engine::Object& go, bool enb) {
    boxcol_list.clear();
    enabled_list.clear();
    for (const auto& collider : go.GetAllInTree<engine::BoxCollider>(engine::Search::InactiveToo)) {
        // The two lists are filled in the same step, so that index i in one belongs to index i in
        // the other. The state has to be read before the line below overwrites it.
        boxcol_list.push_back(collider);
        enabled_list.push_back(collider->enabled());
        collider->set_enabled(enb);
    }
}

void RecordOfBattleWindowUtility::RevertObjectCollider() {
    // With an empty record, as after ClearColliderListInfo, the loop does nothing and the
    // colliders keep the state they have.
    for (size_t i = 0; i < boxcol_list.size(); ++i)
        if (boxcol_list[i]) boxcol_list[i]->set_enabled(enabled_list[i]);
}

void RecordOfBattleWindowUtility::ClearColliderListInfo() {
    boxcol_list.clear();
    enabled_list.clear();
}

bool RecordOfBattleWindowUtility::IsEnableObjetCollider(engine::Object& go) {
    for (const auto& collider : go.GetAllInTree<engine::BoxCollider>(engine::Search::InactiveToo))
        if (!collider->enabled()) return false;
    return true;
}

void RecordOfBattleWindowUtility::EnableObject(engine::Object& go, bool enb) {
    EnableObjectColor(go, enb);
    EnableObjectCollider(go, enb);
}

void RecordOfBattleWindowBase::Describe(engine::Class<RecordOfBattleWindowBase>& c) {
    c.Base<GUIDelayWindow>();
    // Slide passes this method by its name as text, so the name registered here has to stay equal
    // to the one given there; without the call the move flag would stay up after a slide.
    c.Operation("MoveFinishCallback", &RecordOfBattleWindowBase::MoveFinishCallback);
}

bool RecordOfBattleWindowBase::Open() { return windowUtility.Slide(true, 0); }
bool RecordOfBattleWindowBase::Close() { return windowUtility.Slide(false, 0); }

void RecordOfBattleListWindowBase::Describe(engine::Class<RecordOfBattleListWindowBase>& c) {
    c.Base<ListWindowBase>();
    c.Operation("MoveFinishCallback", &RecordOfBattleListWindowBase::MoveFinishCallback);
}

void RecordOfBattleListWindowBase::InitItemList(UxCircularListManager* targetListManager,
                                                std::span<const Link<UIAreaItemPanelRadioButton>> targetAreaItemPanel) {
    InitCircularManager(targetListManager);
    ListWindowBase::InitItemList(targetListManager, targetAreaItemPanel);
    // The panels are bound once more, as a list utility of the record's own.
    InitListItem(targetAreaItemPanel);
}

void RecordOfBattleListWindowBase::InitListItem(std::span<const Link<UIAreaItemPanelRadioButton>> targetAreaItemPanel) {
    // Starts from an empty list utility, so nothing bound by an earlier call is carried over.
    itemListItem = {};
    for (const auto& panel : targetAreaItemPanel) {
        // The calls that follow act on the panel set here, which is why each panel is made current
        // in turn before its tap targets are named.
        itemListItem.SetUIAreaItemPanel(panel);
        itemListItem.SetActiveInvoke(this, "ActiveItemItem");
        itemListItem.SetTwiceTapInvoke(this, "TwiceTapItem");
        itemListItem.SetFirstActiveItem();
    }
    // The loop leaves the last panel current: with three panels that is the third. This sets the
    // utility back to the first.
    if (!targetAreaItemPanel.empty()) itemListItem.SetUIAreaItemPanel(targetAreaItemPanel.front());
}

void RecordOfBattleListWindowBase::SetEnableListLine(UIAreaItemPanelRadioButton& area, int line, bool enb_col,
                                                     bool enb_inv) {
    // An index without a button leaves the panel untouched.
    const Link<UIRadioButton> button = area.GetRadioButtonInList(line);
    if (!button) return;
    windowUtility.EnableObjectColor(button->object(), enb_col);
    // The colliders are switched directly rather than through the utility, so the record of a
    // pending lock is not replaced. If that record holds these colliders, a later revert puts its
    // states over the ones set here.
    for (const auto& collider : button->object().GetAllInTree<engine::BoxCollider>(engine::Search::InactiveToo))
        collider->set_enabled(enb_inv);
}

bool RecordOfBattleListWindowBase::RestartCursorBlinkAll() {
    if (!areaItemPanel) return false;
    bool found = false;
    for (const Link<UIRadioButton>& line : areaItemPanel->listItems) {
        if (!line) continue;
        // One line that exists is enough for a true result, even if it has no tween of its own.
        found = true;
        if (const auto tween = line->object().Get<engine::UITweener>()) tween->set_enabled(true);
        for (engine::UIWidget* widget : line->object().GetAllInTree<engine::UIWidget>()) widget->color = engine::kWhite;
    }
    return found;
}

void RecordOfBattleListWindowBase::SetEnable(bool enb) {
    // This goes through the utility's collider record as well, so it replaces whatever a locked
    // press had stored there.
    if (windowInstance) windowUtility.EnableObject(*windowInstance, enb);
}

void RecordOfBattleListWindowBase::SetListFlickAreaEnable(bool enb) {
    const auto flick = circularManager ? circularManager->object().Get<FlickArea>() : nullptr;
    if (!flick) return;
    // The field is a negative, hence the inversion: enabling flicks writes false.
    flick->disableUseFlick = !enb;
    if (const auto collider = flick->object().Get<engine::BoxCollider>()) collider->set_enabled(enb);
}

void RecordOfBattleListWindowBase::ResetDispBtnStyle() {
    ShowDescriptionWindow(false);
    ResetLastTouchListItem();
}

// A press that does not pass stores the collider states and switches them off; the next one that
// passes puts them back. The record is kept after that, so another passing press applies the same
// states again until it is replaced or cleared.
void RecordOfBattleListWindowBase::ApplyPress(bool passes) {
    if (passes) {
        if (const Link<FieldRecordOfBattle> flow = FieldRecordOfBattle::Get())
            flow->set_PressBtn(PressCommonButton::None);
        windowUtility.RevertObjectCollider();
    } else if (windowInstance) {
        windowUtility.EnableObjectCollider(*windowInstance, false);
    }
}

bool RecordOfBattleListWindowBase::Open() { return Slide(true); }
bool RecordOfBattleListWindowBase::Close() { return Slide(false); }

bool RecordOfBattleListWindowBase::Slide(bool open) {
    // The open flag starts as false, so closing a page that was never opened returns false and
    // plays no tween. No finish call follows in that case.
    if (!windowUtility.Window()) windowUtility.set_Window(this);  // a page may close before it was ever shown
    return windowUtility.Slide(open, ListIndexMoveTween);
}

bool RecordOfBattleWindowUtility::Slide(bool open, int move_no) {
    if (!window || openFlg == open) return false;
    // The flag goes up before the tween is played, so that an end reported during the play itself
    // still brings it down. Set afterwards, it would stay up with nothing left to clear it.
    moveFlg = true;
    MoveWindowAndFinished(open, &window->object(), "MoveFinishCallback", move_no);
    // The flag turns at the start of the slide, not at its end: while IsMove is true, IsOpen
    // already tells where the window is heading. A second call in the same direction is refused
    // even in mid-slide.
    openFlg = open;
    return true;
}

void RecordOfBattleWindowUtility::MoveWindowAndFinished(bool sw, engine::Object* callTarget,
                                                        std::string_view callMethod, int twn_list_id) {
    const Link<engine::UITweener> tween = GetTween(twn_list_id);
    // The listener is attached before the play, so the end of even a very short tween is heard.
    // The tween is used without a null check, so the tag's entry has to be filled.
    GUIWindow::SetTweenFinished(tween.get(), callTarget, callMethod);
    tween->Play(sw);
}

void RecordOfBattleWindowUtility::PlaceAtOnce(bool open) {
    if (window && window->IsCreateWindow && window->windowPrefabTag) window->MoveWindowImmediate(open);
    // The flags are set even when there is no created window to move, so a following Slide toward
    // the same side returns false.
    openFlg = open;
    moveFlg = false;
}

void RecordOfBattleWindowUtility::SetEnable(bool enb) {
    if (window && window->windowInstance) EnableObject(*window->windowInstance, enb);
}

std::u16string RecordOfBattleWindowUtility::ParseTag(std::u16string_view text) {
    if (text.empty()) return {};
    // The control receives the text that the message engine produces, split into pages, and is
    // read after the engine has run.
    const auto control = engine::MakeRef<TempMessageControl>();
    const auto mes = kx_mes::CreateCMes(MessageManager::GetCommonMsg(), control);
    try {
        mes->MakeMesWin(MaybeTextView(text));
    } catch (const ScriptAssertException&) {
        // The whole input is returned, not the pages made before the refusal. Other kinds of
        // exception pass on to the caller.
        return std::u16string(text);  // a tag that the engine refuses leaves the text as it stands
    }
    std::u16string joined;
    // Pages are joined with nothing between them: "AB" and "CD" become "ABCD".
    for (const std::u16string& page : control->Text) joined += page;
    return joined;
}

// Every list getter below passes through here, so a window without its tag throws even when only a
// whole list is asked for. The references they return point into the tag and last no longer than
// it does.
const PrefabTag& RecordOfBattleWindowUtility::Tag() const {
    if (!window || !window->windowPrefabTag) throw engine::RangeError("the record window has no tag");
    return *window->windowPrefabTag;
}

const std::vector<Link<engine::UITweener>>& RecordOfBattleWindowUtility::GetTweenList() const {
    return Tag().tweenList;
}
Link<engine::UITweener> RecordOfBattleWindowUtility::GetTween(int lno) const { return engine::At(GetTweenList(), lno); }
const std::vector<Link<UIAreaItemPanelRadioButton>>& RecordOfBattleWindowUtility::GetAreaPanelList() const {
    return Tag().areaItemPanelList;
}
Link<UIAreaItemPanelRadioButton> RecordOfBattleWindowUtility::GetAreaPanel(int lno) const {
    return engine::At(GetAreaPanelList(), lno);
}
const std::vector<Link<UIButtonInvoke>>& RecordOfBattleWindowUtility::GetInvokeList() const {
    return Tag().setInvokeList;
}
Link<UIButtonInvoke> RecordOfBattleWindowUtility::GetInvoke(int lno) const { return engine::At(GetInvokeList(), lno); }
const std::vector<Link<engine::UILabel>>& RecordOfBattleWindowUtility::GetTextList() const { return Tag().textList; }
Link<engine::UILabel> RecordOfBattleWindowUtility::GetText(int lno) const { return engine::At(GetTextList(), lno); }
const std::vector<Link<PrefabChildTag>>& RecordOfBattleWindowUtility::GetPrefabChildList() const {
    return Tag().prefabChildList;
}
Link<PrefabChildTag> RecordOfBattleWindowUtility::GetPrefabChild(int lno) const {
    return engine::At(GetPrefabChildList(), lno);
}
const std::vector<Link<engine::Object>>& RecordOfBattleWindowUtility::GetOtherGameObjectList() const {
    return Tag().otherGameObjectList;
}
Link<engine::Object> RecordOfBattleWindowUtility::GetOtherGameObject(int lno) const {
    return engine::At(GetOtherGameObjectList(), lno);
}
Link<DescriptionTag> RecordOfBattleWindowUtility::GetDescriptionTag(int lno) const {
    const Link<UIAreaItemPanelRadioButton> panel = GetAreaPanel(lno);
    // An empty panel entry gives null, whereas an index outside the list has already thrown in
    // GetAreaPanel.
    return panel ? panel->descriptionTag : nullptr;
}

void RecordOfBattleListWindowBase::BindTagList(int panels) {
    if (!windowPrefabTag) return;
    std::vector<Link<UIAreaItemPanelRadioButton>> bound;
    // Missing panels are skipped, so the bound list can be shorter than `panels`, and a place in
    // it need not equal the panel's index in the tag.
    for (int i = 0; i < panels; ++i)
        if (UIAreaItemPanelRadioButton* panel = Panel(i)) bound.push_back(panel);
    InitItemList(windowPrefabTag->circularList.empty() ? nullptr : windowPrefabTag->circularList.front().get(), bound);
    ChangeCurrentUIAreaItemPanel(Panel(0), -1);
}

void RecordOfBattleListWindowBase::ListenToPageTurns(const WhenChangePage& onTurn, int panels) {
    if (!circularManager) return;
    circularManager->SetDelegateWhenMoveBack(onTurn);
    circularManager->SetDelegateWhenMoveForward(onTurn);
    // This counts the panels that take turns on the screen, not the pages of the list, whose
    // number BuildPages gives to the manager as the logical one.
    circularManager->SetPhysicalPageNum(panels);
}

UIAreaItemPanelRadioButton* RecordOfBattleListWindowBase::Panel(int index) const {
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->areaItemPanelList, index)) return nullptr;
    return windowPrefabTag->areaItemPanelList[static_cast<size_t>(index)].get();
}

void RecordOfBattleListWindowBase::PlaySpecialTween(int index, bool forward) {
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->tweenSpecialPlayList, index)) return;
    TweenPlayBase* const tween = windowPrefabTag->tweenSpecialPlayList[static_cast<size_t>(index)].get();
    if (!tween) return;
    if (forward)
        tween->PlayForward();
    else
        tween->PlayReverse();
}

int RecordOfBattleListWindowBase::SelectIndexOf(int perPage) const {
    const int page = circularManager ? circularManager->currentPanelIndex() : 0;
    const int line = areaItemPanel ? areaItemPanel->selectButtonIndex : -1;
    const int index = page * perPage + line;
    return index == -1 ? 0 : index;
}

void RecordOfBattleListWindowBase::ClearTouchOnBlankPage(bool sw) {
    if (sw && areaItemPanel) areaItemPanel->ClearTouchInfo();
}

UIAreaItemPanelRadioButton* RecordOfBattleListWindowBase::TurnToPage(int physical, int logical, bool& selected) {
    // This has to be read before the current panel is replaced below, since it speaks of the panel
    // being left. It is filled in even when the method then returns null.
    selected = areaItemPanel && areaItemPanel->selectButtonIndex != -1;
    UIAreaItemPanelRadioButton* const panel = Panel(physical);
    if (!panel) return nullptr;
    areaItemPanel = panel;
    // The list utility has to follow the current panel, or it would go on working with the one
    // just left. A call with physical 0 and logical 3 draws the fourth page on the first panel.
    itemListItem.SetUIAreaItemPanel(panel);
    DrawPage(*panel, logical, false);
    return panel;
}

void RecordOfBattleListWindowBase::RestoreCursorOnLine(int lastCursor, bool touch) {
    if (lastCursor < 0 || !areaItemPanel) return;
    areaItemPanel->selectButtonIndex = lastCursor;
    areaItemPanel->SetFirstActiveRadioButton(lastCursor);
    // The button is stored first because the touch below takes it from this field.
    areaItemPanel->activeFirstButton = areaItemPanel->GetRadioButtonInList(lastCursor);
    if (touch && IsTouchListItem()) areaItemPanel->SetTouchButtonOnEnable(areaItemPanel->activeFirstButton.get());
}

void RecordOfBattleListWindowBase::PlaceCursor(AbstractGetSetListPage& source, const ListPageData& pages,
                                               CursorRecordData* record, CursorSortRecordData* sorted,
                                               const std::function<bool(int& page, int& line)>& findLast) {
    const bool follow = sorted && sorted->Style == CursorSortRecordData::SetStyle::FollowLastSelectItem;
    // The request is cleared before any return, so it is used up even when there is no record or
    // the record is not yet set. `follow` keeps the answer for this call.
    if (sorted) sorted->Style = CursorSortRecordData::SetStyle::None;
    if (!record) return;
    if (!record->IsSet()) {
        source.DecideInitialCursorPosition(pages, *record);
        return;
    }
    if (follow && findLast) {
        int page = 0, line = 0;
        // A failed search may have written one of the two values, so both go back to 0.
        if (!findLast(page, line)) page = line = 0;
        record->Set(page, line);
        return;
    }
    const int check = source.CheckCursorPosition(pages, *record);
    if (check == AbstractGetSetListPage::SUCCESS) return;
    UIDebug::Log("CusorData is invald.");
    // The check's result tells the page source what to correct. Only when that fails is the
    // record's place given up.
    if (!source.CorrectCursorPosition(check, pages, *record)) record->Reset();
}

int RecordOfBattleListWindowBase::ShowPagesFromRecord(const CursorRecordData* record) {
    // A missing record or a negative page counts as page 0. There is no upper limit here, so the
    // record should have gone through PlaceCursor for the pages just built.
    const int page = record ? std::max(0, record->GetPage()) : 0;
    if (areaItemPanel) DrawPage(*areaItemPanel, page, true);
    if (record) RestoreCursor(record->GetCursor());
    if (circularManager) {
        circularManager->SetPageNum();
        if (const auto current = circularManager->CurrentPanel())
            circularManager->RestartInitialPanel(current.get(), page);
        else if (const auto first = circularManager->GetCircularPage(0))
            circularManager->RestartInitialPanel(first.get(), page);
    }
    // States stored before the pages were rebuilt belong to the former lines; dropping them keeps
    // the next passing press from putting them on the new ones.
    windowUtility.ClearColliderListInfo();
    return page;
}

void RecordOfBattleListWindowBase::SelectFirstLine(UIAreaItemPanelRadioButton& panel) {
    panel.selectButtonIndex = 0;
    panel.SetFirstActiveRadioButton(0);
    panel.activeFirstButton = nullptr;
    if (IsTouchListItem()) panel.SetTouchButtonOnEnable(panel.GetRadioButtonInList(0).get());
}

PrefabChildTag* RecordOfBattleListWindowBase::GetPrefabChild(int index) const {
    if (!IsCreateWindow || !windowPrefabTag) return nullptr;
    const auto& children = windowPrefabTag->prefabChildList;
    return engine::HasIndex(children, index) ? children[static_cast<size_t>(index)].get() : nullptr;
}

engine::UILabel* RecordOfBattleListWindowBase::GetText(const PrefabChildTag& tag, int index) const {
    return engine::HasIndex(tag.textList, index) ? tag.textList[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace kx
