/*
 * Drives one party member's paged battle list and the action buttons under it, on parts of a
 * window that other lists also draw on. BattleListBase::Init gathers the panels, resets the
 * decision in the result and ends in the subclass's InitInner. Page moves come back from the
 * circular list manager, which recolours the panel in view and then calls the subclass's
 * WhenPageChange. Selecting a row binds its panel, refreshes the description and may set up
 * BattleListButtons, whose stored style decides which button a second tap presses. Parts are
 * looked up by index, and a missing one makes its step do nothing.
 */
#include "battle/ui/battle_list.hpp"

#include "battle/action/data/btl_act_data.hpp"

#include "battle/ui/list_and_chara_select_window.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/box_collider.hpp"
#include "menu/field/magic_spell_utility.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "text/desc/description_msg.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/page_count_manager.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"

namespace kx {
namespace {

using W = ListAndCharaSelectWindow;

// Handed to the label window by SetNoItemLabelText, one for each command that has an empty-list
// text.
constexpr int kNoItemSpell = 62150, kNoItemSkill = 62151, kNoItemTools = 62152;

}  // namespace

// ---- The action buttons ----

void BattleListButtons::Init(Link<kx::PrefabTag> prefabTag, std::vector<Link<kx::PrefabChildTag>> prefabChildTag) {
    PrefabTag = std::move(prefabTag);
    PrefabChildTag = std::move(prefabChildTag);
    // The position in setInvokeList is also the button's position in _colliders and _tweenColors,
    // so DisableDisp can take the same number. A missing button leaves null in both arrays.
    const kx::PrefabChildTag* const buttons = engine::EntryOr(PrefabChildTag, W::Child04UseButton).get();
    const auto invoke = [&](int index) {
        return buttons ? engine::EntryOr(buttons->setInvokeList, index).get() : nullptr;
    };
    _rootObj = invoke(W::BtnInvoke) ? Link<engine::Object>(&invoke(W::BtnInvoke)->object()) : nullptr;
    for (int i = 0; i < Num; ++i) {
        UIButtonInvoke* const button = invoke(i);
        _colliders[static_cast<size_t>(i)] = button ? button->object().Get<engine::BoxCollider>() : nullptr;
        _tweenColors[static_cast<size_t>(i)] =
            button ? button->object().GetInTree<engine::TweenColor>(engine::Search::InactiveToo) : nullptr;
    }
    // The left button of the pair starts as the chosen radio button, so the pair has a selection
    // before anything is touched.
    if (UIButtonInvoke* const left = invoke(W::Btn2LInvoke))
        if (const Link<UIRadioButton> radio = left->object().Get<UIRadioButton>()) radio->set_Value(true);
    _darker = ColorChanger();
}

void BattleListButtons::PlayTween(int index, bool forward) const {
    const kx::PrefabChildTag* const buttons = engine::EntryOr(PrefabChildTag, W::Child04UseButton).get();
    if (engine::UITweener* const tween = buttons ? engine::EntryOr(buttons->tweenList, index).get() : nullptr)
        tween->Play(forward);
}

// The two tweens run in opposite directions, so showing one arrangement puts the other away. The
// style is stored even when no tween plays, because GetLeftButtonInvokeIndex reads it later.
void BattleListButtons::SetDecideButtonArrangement(Style bstyle) {
    switch (bstyle) {
        case Style::Button1:
            PlayTween(W::Button1Tween, true);
            PlayTween(W::Button2Tween, false);
            break;
        case Style::Button2:
            PlayTween(W::Button1Tween, false);
            PlayTween(W::Button2Tween, true);
            break;
        default: break;
    }
    _style = bstyle;
}

// Returns a place in setInvokeList, not the Style value: Button1 has the value 1 but gives 0, and
// Button2 has the value 2 but gives 1.
int BattleListButtons::GetLeftButtonInvokeIndex() const {
    switch (_style) {
        case Style::Button1: return 0;
        case Style::Button2: return 1;
        default: return -1;
    }
}

// An index outside the buttons changes nothing. The darkening covers the widgets under _rootObj,
// inactive ones included, while the touch box is switched off for btnNo alone.
void BattleListButtons::DisableDisp(int btnNo) {
    if (!engine::HasIndex(_tweenColors, btnNo)) return;
    if (engine::UITweener* const tween = _tweenColors[static_cast<size_t>(btnNo)]) {
        // The colour tween is finished and stopped before the darkening, since a tween still
        // running could write its own colour over the grey.
        tween->SetToEnd();
        tween->set_enabled(false);
    }
    if (_rootObj)
        _darker.ChangeBrightness(_rootObj->GetAllInTree<engine::UIWidget>(engine::Search::InactiveToo),
                                 ColorChangerSettings::DEFAULT_DARKNESS_RATE(), false);
    if (engine::BoxCollider* const box = _colliders[static_cast<size_t>(btnNo)]) box->set_enabled(false);
}

// Undoes DisableDisp for all the buttons at once, as nothing records which one was disabled.
void BattleListButtons::ResetDisp() {
    for (const Link<engine::BoxCollider>& box : _colliders)
        if (box) box->set_enabled(true);
    for (const Link<engine::UITweener>& tween : _tweenColors)
        if (tween) tween->set_enabled(true);
    _darker.Revert();
}

void BattleListButtons::SetActive(bool active) {
    if (_rootObj) _rootObj->set_active(active);
    // The pair stands beside the single button; the arrangement's tweens show one or the other.
    const kx::PrefabChildTag* const buttons = engine::EntryOr(PrefabChildTag, W::Child04UseButton).get();
    for (int i = 1; buttons && i < Num; ++i)
        if (UIButtonInvoke* const invoke = engine::EntryOr(buttons->setInvokeList, i).get())
            invoke->object().set_active(active);
}

// Leaves _style as it was, so GetLeftButtonInvokeIndex goes on answering for the last arrangement
// while the buttons are hidden.
void BattleListButtons::HideAll() {
    const kx::PrefabChildTag* const buttons = engine::EntryOr(PrefabChildTag, W::Child04UseButton).get();
    for (int i = 0; buttons && i < Num; ++i)
        if (UIButtonInvoke* const invoke = engine::EntryOr(buttons->setInvokeList, i).get())
            invoke->object().set_active(false);
}

// ---- The list ----

void BattleListBase::Describe(engine::Class<BattleListBase>& c) {
    c.Base<ListWindowBase>();
    // Both operations are virtual, so a call through these pointers reaches the subclass's
    // override.
    c.Operation("ActiveItemItem", &BattleListBase::ActiveItemItem);
    c.Operation("TwiceTapItem", &BattleListBase::TwiceTapItem);
}

// The order matters: the member, the window parts and the panels are in place before InitInner, so
// a subclass can use them all there.
void BattleListBase::Init(int order, Link<kx::PrefabTag> prefabTag, std::vector<Link<kx::PrefabChildTag>> childTags,
                          Ref<BattleListResult> result, Link<PageCountManager> pageCounter) {
    PlayerOrder = order;
    UnitID = GUIUtility::GetUnitIDByOrder(order);
    HostTag = std::move(prefabTag);
    PrefabChildTag = std::move(childTags);
    // A null result keeps the one the list already holds, so Result can be used below without a
    // check.
    if (result) Result = std::move(result);
    InitCusrorRecord();
    AreaItemPanels.clear();
    // PageMax is virtual and 0 here, so a subclass that doesn't override it gets no panels;
    // BattleToolList returns 2. Missing panels are skipped, not stored as null.
    for (int page = 0; HostTag && page < PageMax(); ++page)
        if (UIAreaItemPanelRadioButton* const panel = engine::EntryOr(HostTag->areaItemPanelList, page).get())
            AreaItemPanels.emplace_back(panel);
    // The first panel's row count stands for all pages, and GetIndexInAllPage multiplies by it.
    ItemNumInPage = AreaItemPanels.empty() ? 0 : static_cast<int>(AreaItemPanels.front()->listItems.size());
    UxCircularListManager* const list =
        HostTag ? engine::EntryOr(HostTag->circularList, W::ItemCircularList).get() : nullptr;
    if (list) {
        if (pageCounter) list->SetUICommonSpecification09(pageCounter);
        InitItemList(list, AreaItemPanels);
        list->SetDelegateWhenMoveBack({this, &BattleListBase::WhenMoveBack});
        list->SetDelegateWhenMoveForward({this, &BattleListBase::WhenMoveForward});
    }
    InitFontColorByRate();
    // The result may be shared and still hold an earlier decision, which would make
    // ActiveActionItem return at once.
    Result->IsDecide(false);
    InitInner();
}

// With 8 rows to a page, row 2 of page 1 gives 2 + 1 * 8 = 10; rows and pages both count from 0.
int BattleListBase::GetIndexInAllPage() { return GetCurrentSelectIndex() + GetCurrentPageNo() * ItemNumInPage; }

engine::UILabel* BattleListBase::ChildLabel(int child, int index) const {
    const kx::PrefabChildTag* const tag = engine::EntryOr(PrefabChildTag, child).get();
    return tag ? engine::EntryOr(tag->textList, index).get() : nullptr;
}

engine::UITweener* BattleListBase::ChildTween(int child, int index) const {
    const kx::PrefabChildTag* const tag = engine::EntryOr(PrefabChildTag, child).get();
    return tag ? engine::EntryOr(tag->tweenList, index).get() : nullptr;
}

engine::UILabel* BattleListBase::GetDescriptionLabelList() const { return ChildLabel(W::Child03Desc, 0); }

engine::UILabel* BattleListBase::GetDescriptionLabelPartySelect() const { return ChildLabel(W::Child06Desc2, 0); }

Ref<CMessage> BattleListBase::GetDescriptionCMessageList() const {
    engine::UILabel* const label = GetDescriptionLabelList();
    return label ? DescriptionMsg::AddLabel(*label) : nullptr;
}

Ref<CMessage> BattleListBase::GetDescriptionCMessagePartySelect() const {
    engine::UILabel* const label = GetDescriptionLabelPartySelect();
    return label ? DescriptionMsg::AddLabel(*label) : nullptr;
}

// The label is kept in descriptionText as well, because BindPanel reads it from there to hand it
// over again for each new panel.
void BattleListBase::SetDescriptionArea() {
    engine::UILabel* const label = GetDescriptionLabelList();
    itemListItem.SetDescriptionTextArea(label);
    descriptionText = label;
}

// The flag follows the request even when there is no tween; UpdateCursorIndex reads it to decide
// whether to move the touched button.
void BattleListBase::ShowDescriptionWindow(bool show) {
    if (TweenPlayBase* const tween =
            HostTag ? engine::EntryOr(HostTag->tweenSpecialPlayList, W::TweenSPDescAndButton).get() : nullptr)
        show ? tween->PlayForward() : tween->PlayReverse();
    IsShowDescriptionWindow = show;
}

// The tween's forward direction puts the prompt away, hence the negation.
void BattleListBase::ShowWhat(bool show) {
    if (engine::UITweener* const tween = ChildTween(W::Child02ItemList, W::Title01Tween)) tween->Play(!show);
}

// A command without its own text returns before the label is touched, so the label keeps what it
// had. The member's name is set as tag 0 before the message is.
void BattleListBase::SetNoItemLabelText(BattleCommand cmd) {
    int message = -1;
    switch (cmd) {
        case BattleCommand::Tools: message = kNoItemTools; break;
        case BattleCommand::Spell: message = kNoItemSpell; break;
        case BattleCommand::Ability: message = kNoItemSkill; break;
        default: return;
    }
    engine::UILabel* const label = ChildLabel(W::Child02ItemList, W::TextNoItem);
    if (!label || !LabelWindow) return;
    LabelWindow->SetTagItemListAndChara(label, 0, menu_mes::GetKXCharacterNameID(UnitID), false);
    LabelWindow->SetLabelTextListAndChara(label, message);
    label->color = GUIUtility::GetHPColor(UnitID);
}

// Logical pages are those of the data and physical pages are the panels that take turns showing
// them, so 5 logical pages can run on 2 panels. With one logical page or none, the page controls
// are hidden.
void BattleListBase::SetupCircularList(int totalLogicalPage, int totalPhysicalPage) {
    const kx::PrefabChildTag* const list = engine::EntryOr(PrefabChildTag, W::Child02ItemList).get();
    if (engine::Object* const controls =
            list ? engine::EntryOr(list->otherGameObjectList, W::NextBackObj).get() : nullptr)
        controls->set_active(totalLogicalPage > 1);
    if (!circularManager) return;
    circularManager->SetLogicalPageNum(totalLogicalPage);
    circularManager->SetPhysicalPageNum(totalPhysicalPage);
    circularManager->ResetPageManager();
    circularManager->SetPageNum();
    circularManager->RestartInitialPanel();
    circularManager->InitPageNum();
    // Comes after the restart, because it colours whichever panel the manager then reports as
    // current.
    SetFontColorByRate(GUIUtility::GetRateByHP(PlayerOrder));
}

void BattleListBase::SetFontColorByRate(float rate) {
    if (UIAreaItemPanelRadioButton* const panel = CurrentAreaItemPanel()) {
        commonSpec03.SetTarget(Link<UIAreaItemPanelRadioButton>(panel));
        commonSpec03.SetFontColorByRate(rate);
    }
}

// Recolours before calling the hook, since SetFontColorByRate reaches just the panel in view and
// the one arriving may carry an older colour. The false passed on means backwards.
void BattleListBase::WhenMoveBack(int, int, int physicalPage, int logicalPage) {
    SetFontColorByRate(GUIUtility::GetRateByHP(PlayerOrder));
    WhenPageChange(false, physicalPage, logicalPage);
}

void BattleListBase::WhenMoveForward(int, int, int physicalPage, int logicalPage) {
    SetFontColorByRate(GUIUtility::GetRateByHP(PlayerOrder));
    WhenPageChange(true, physicalPage, logicalPage);
}

// Without a manager, or while its index is still negative, panel 0 counts as the one in view.
UIAreaItemPanelRadioButton* BattleListBase::CurrentAreaItemPanel() const {
    const int physical = circularManager ? std::max(circularManager->currentPhysicalPanelIndex(), 0) : 0;
    return engine::EntryOr(AreaItemPanels, physical).get();
}

void BattleListBase::BindPanel(UIAreaItemPanelRadioButton* panel) {
    if (!panel) return;
    ChangeCurrentUIAreaItemPanel(panel, 0);
    // Read before the panel changes and given back afterwards, so the list keeps its description
    // label whatever the switch does to it.
    engine::UILabel* const description = descriptionText;
    itemListItem.SetUIAreaItemPanel(panel);
    if (description) itemListItem.SetDescriptionTextArea(description);
}

// Selects a row in the panel the circular manager reports as current, then shows that row's
// description in place of the prompt.
void BattleListBase::UpdateCursorIndex(int index) {
    UIAreaItemPanelRadioButton* const panel = CurrentAreaItemPanel();
    if (!panel) return;
    BindPanel(panel);
    panel->SetSelectButton(index, true, true);
    // The requested row may not be selectable, so the index moves to the one found here; a
    // negative answer leaves the selection as it is.
    const int first = panel->SetFirstActiveRadioButton(index);
    if (first >= 0) panel->set_selectBtnIndex(first);
    // The qualified name bypasses the subclass's override, so moving the cursor doesn't run what a
    // list adds for a touched row.
    ListWindowBase::ActiveItemItem();
    ShowWhat(false);
    SetDescriptionText();
    // With the description already open, a button that was touched before is replaced by the newly
    // selected row, so the touch state and the selection agree.
    if (IsShowDescriptionWindow) {
        panel->activeFirstButton = nullptr;
        if (panel->nowTouchButton())
            panel->SetTouchButtonOnEnable(panel->GetRadioButtonInList(panel->selectButtonIndex).get());
    }
}

// Null buttons or a style without a left button give -1, which finds no invoke, so nothing is
// pressed. With Button2 it is invoke 1 that plays.
void BattleListBase::PressLeftButton(const BattleListButtons* buttons) {
    const int left = buttons ? buttons->GetLeftButtonInvokeIndex() : -1;
    const kx::PrefabChildTag* const child = engine::EntryOr(PrefabChildTag, W::Child04UseButton).get();
    if (UIButtonInvoke* const invoke = child ? engine::EntryOr(child->setInvokeList, left).get() : nullptr)
        invoke->PlayInvoke();
}

// The caption and the call are set separately, so a missing label still leaves a working button.
// The method travels as a string that the compiler can't check: renaming an operation means
// changing the callers' text too.
void BattleListBase::SetActionButton(int labelIndex, int invokeIndex, int message, std::string_view method) {
    const kx::PrefabChildTag* const child = engine::EntryOr(PrefabChildTag, W::Child04UseButton).get();
    if (!child) return;
    if (engine::UILabel* const label = engine::EntryOr(child->textList, labelIndex).get(); label && LabelWindow)
        LabelWindow->SetLabelTextListAndChara(label, message);
    if (UIButtonInvoke* const invoke = engine::EntryOr(child->setInvokeList, invokeIndex).get())
        UIButtonInvoke::SetInvokeParameter(invoke, this, method, 0.0f);
}

// ResetDisp comes first so that grey from the previous row doesn't stay, and DisableDisp last
// because the reset would undo it. The caption number is 60000 + 300 = 60300.
void BattleListBase::SetUseButtonStyle(BattleListButtons* buttons, bool canUse) {
    if (!buttons) return;
    buttons->ResetDisp();
    buttons->SetDecideButtonArrangement(BattleListButtons::Style::Button1);
    buttons->SetActive(true);
    SetActionButton(0, 0, kButtonMessages + MSG_ID_USE, "PressButtonUse");
    if (!canUse) buttons->DisableDisp(BattleListButtons::_1);
}

void BattleListBase::InitRecords(std::array<Ref<CursorRecordData>, 4>& records, int type) {
    for (int order = 0; order < static_cast<int>(records.size()); ++order) {
        Ref<CursorRecordData>& record = records[static_cast<size_t>(order)];
        // An existing record is kept with its position, so calling this again doesn't lose where
        // each member's cursor was.
        if (record) continue;
        record = MakeRef<CursorRecordData>();
        record->Reset();
        record->id = order;
        record->type = type;
    }
}

void BattleListBase::PlaceCursor(AbstractGetSetListPage& page, CursorRecordData& record) {
    if (!listPageData) return;
    if (record.IsSet()) {
        const int check = page.CheckCursorPosition(*listPageData, record);
        // Correction is tried only after a failed check, and the record is reset only if that
        // fails too. No initial position is chosen in its place during this call.
        if (check != AbstractGetSetListPage::SUCCESS && !page.CorrectCursorPosition(check, *listPageData, record))
            record.Reset();
    } else {
        page.DecideInitialCursorPosition(*listPageData, record);
    }
}

// A record with page 2 and cursor 3 fills panel 0 with page 2, restores row 3 and restarts the
// manager with panel 0 standing for page 2. An unset page counts as 0, and a negative cursor
// restores no row.
void BattleListBase::ShowRecordPage(AbstractGetSetListPage& page, const CursorRecordData& record,
                                    AbstractGetSetListPage::SetBlankPage blank) {
    UIAreaItemPanelRadioButton* const panel = engine::EntryOr(AreaItemPanels, 0).get();
    if (!panel || !listPageData) return;
    if (circularManager) circularManager->SetCurPanel(0);
    BindPanel(panel);
    const int pageNo = std::max(record.GetPage(), 0);
    // Has to run before the fill, which may write new costs into the same labels.
    ClearRowCosts(*panel);
    page.SetUIAreaItemPanelFromListPageData(*panel, *listPageData, pageNo, std::move(blank));
    if (record.GetCursor() >= 0) RestoreCursor(record.GetCursor());
    if (circularManager) circularManager->RestartInitialPanel(circularManager->GetCircularPage(0), pageNo);
}

void BattleListBase::FillArrivingPage(AbstractGetSetListPage& page, int physicalPage, int logicalPage,
                                      AbstractGetSetListPage::SetBlankPage blank) {
    // Taken before BindPanel makes the arriving panel current; afterwards the selection of the
    // leaving panel could no longer be read here.
    UIAreaItemPanelRadioButton* const old = areaItemPanel;
    const bool selected = old && old->selectButtonIndex >= 0;
    UIAreaItemPanelRadioButton* const panel = engine::EntryOr(AreaItemPanels, physicalPage).get();
    if (!panel || !listPageData) return;
    BindPanel(panel);
    ClearRowCosts(*panel);
    page.SetUIAreaItemPanelFromListPageData(*panel, *listPageData, logicalPage, std::move(blank));
    // UpdateCursorIndex works on the panel the circular manager reports, not on physicalPage, so
    // the manager must already have moved to the arriving panel.
    if (selected) UpdateCursorIndex(0);
}

void BattleListBase::ClearRowCosts(UIAreaItemPanelRadioButton& panel) {
    constexpr size_t kCost = 1;  // after the name in a row's ListItemTag
    for (const auto& row : panel.listItems) {
        const Link<ListItemTag> tag = row ? row->object().Get<ListItemTag>() : nullptr;
        // Rows without a tag, or whose tag has no label after the name, are passed over.
        if (tag && tag->textList.size() > kCost && tag->textList[kCost]) tag->textList[kCost]->set_text(u"");
    }
}

// Counts entries instead of multiplying pages by rows, since a page can hold blanks: item numbers
// 12, 0 and 45 count as 2. Null data gives 0.
int BattleListBase::CountFilledRows(const ListPageData* data) {
    int count = 0;
    for (int page = 0; data && page < data->totalPageNum(); ++page) {
        const Ref<ListPageOne> one = data->GetPage(page);
        for (int row = 0; one && row < one->totalDataNum; ++row)
            if (const Ref<ListDataOne> entry = one->GetData(row); entry && entry->item_no > 0) ++count;
    }
    return count;
}

int BattleListBase::CurrentMp(int unit) {
    int now = 0, max = 0;
    GUIUtility::GetMpInfo(unit, now, max);
    return now;
}

// An action without data goes in with a base cost of 0, yet still passes through the member's
// rules. MPIsNotEnough compares with a strict less-than, so 5 MP is enough for a cost of 5.
int BattleListBase::GetUseMp(int actionId) const {
    const ACTION_DATA* const action = btl_act::bactGetActionData(actionId);
    return MagicSpellUtility::GetUseMp(UnitID, action ? action->usedMP : 0);
}

void BattleListBase::ActiveActionItem() {
    if (Result->IsDecide()) return;
    // The qualified call keeps an override of ActiveItemItem that calls this method from being
    // entered again without end.
    BattleListBase::ActiveItemItem();
    SetDescriptionText();
    ShowWhat(false);
    ShowDescriptionWindow(true);
}

}  // namespace kx
