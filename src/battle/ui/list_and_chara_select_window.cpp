/*
 * Runs the battle window in which a member picks an item, spell, skill or strategy and, where
 * needed, a party member or monster team. Set-up collects the window's child parts and connects
 * the lists, buttons and party selector. Opening a list stores the current command, and the move,
 * description and collider methods then act on the list that belongs to it, so a list has to be
 * opened before the window is moved. The lists and the party selector share one result object,
 * which the choice getters read.
 */
#include "battle/ui/list_and_chara_select_window.hpp"

#include "app/field/kx_main_save.hpp"
#include "arena/user_monsteam.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/ui/battle_command_routine.hpp"
#include "battle/ui/battle_item_list.hpp"
#include "battle/ui/battle_list_magic.hpp"
#include "battle/ui/battle_list_skill.hpp"
#include "battle/ui/battle_list_strategy.hpp"
#include "battle/ui/party_select.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/box_collider.hpp"
#include "save/kx_save_data.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/page_count_manager.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"

namespace kx {
namespace {

constexpr int kTeamNameMessages[] = {62111, 62113};
constexpr int kRevival = 4;  // effect type

}  // namespace

void ListAndCharaSelectWindow::Describe(engine::Class<ListAndCharaSelectWindow>& c) {
    c.Base<GUIDelayWindow>();
    c.Field("toolList", &ListAndCharaSelectWindow::_toolList);
    c.Field("magicList", &ListAndCharaSelectWindow::_magicList);
    c.Field("skillList", &ListAndCharaSelectWindow::_skillList);
    c.Field("strategyList", &ListAndCharaSelectWindow::_strategyList);
    c.Field("nullList", &ListAndCharaSelectWindow::_nullList);
    c.Field("buttons", &ListAndCharaSelectWindow::_buttons);
    c.Field("partySelect", &ListAndCharaSelectWindow::_partySelect);
    // The list tween calls these two back by name, so the strings must match those in MoveWindow.
    c.Operation("WhenListWindowMoveTrueFinished", &ListAndCharaSelectWindow::WhenListWindowMoveTrueFinished);
    c.Operation("WhenListWindowMoveFalseFinished", &ListAndCharaSelectWindow::WhenListWindowMoveFalseFinished);
}

void ListAndCharaSelectWindow::OnCreate() {
    GUIDelayWindow::OnCreate();
    instance = Link<ListAndCharaSelectWindow>(this, lifeline());
}

void ListAndCharaSelectWindow::OnDestroyInner() {
    GUIDelayWindow::OnDestroyInner();
    // Another window may have become the instance since, and its link must stay.
    if (instance.get() == this) instance = nullptr;
}

int ListAndCharaSelectWindow::UseItemListIndexOf(int order) {
    return instance ? instance->GetUseItemListIndex(order) : -1;
}

bool ListAndCharaSelectWindow::IsTargetRangeOne(int actionId) {
    const ACTION_DATA* const record = btl_act::bactGetActionData(actionId);
    // An id without a record counts as not single-target.
    return record && record->range == TARGET_RANGE::ONE;
}

// ---- Set-up ----

void ListAndCharaSelectWindow::PostCreate() {
    // Without a tag no part is collected or connected, and later look-ups in the child list find
    // nothing.
    if (!windowPrefabTag) return;
    _childTags = windowPrefabTag->prefabChildList;
    const PrefabChildTag* const list = engine::EntryOr(_childTags, Child02ItemList).get();
    // Inactive objects are searched too, so a hidden page counter is still found. OpenList passes
    // it on to the list it opens.
    _pageCountMngr = list ? list->object().GetInTree<PageCountManager>(engine::Search::InactiveToo) : nullptr;
    if (_partySelect) {
        // The selector gets the same result object as the lists, so the action and its target can
        // be read from one place.
        _partySelect->listAndChara = Link<ListAndCharaSelectWindow>(this, lifeline());
        _partySelect->Init(windowPrefabTag, _childTags, _result, {});
    }
    if (_buttons) _buttons->Init(windowPrefabTag, _childTags);

    // The monster teams' call buttons.
    const CMonsterTeamData& teams = kx_main::SaveData().MonsterTeam;
    const PrefabChildTag* const faces = engine::EntryOr(_childTags, Child05CharSel).get();
    // Team, label and message run in step: team 0 takes label 14 and message 62111, team 1 takes
    // label 15 and message 62113.
    for (int team = 0; team < kTeams; ++team) {
        engine::UILabel* const label =
            faces ? engine::EntryOr(faces->textList, MonsterTeamName1Label + team).get() : nullptr;
        if (!label) continue;
        // The team number is also the tag number for the name, which is in place before the
        // message is set.
        SetTagString(label, team, teams.GetTeamName(team), false);
        SetLabelText(label, kTeamNameMessages[team]);
    }
    if (const Link<engine::Object> pict = windowInstance->FindInTree("TeamPict"))
        _areaItemPanelMonsterTeam = pict->Get<UIAreaItemPanelRadioButton>();
    if (_areaItemPanelMonsterTeam) {
        _areaItemPanelMonsterTeam->tapDecideAction = AreaItemTAPACTIVE::ONCE;
        _areaItemPanelMonsterTeam->onOutAreaTouchDeactiveOnOnceMode = true;
        // The tap is delivered by method name, so the string has to match the method on the skill
        // menu. It is connected only if that menu exists when this window is set up.
        if (const Link<BattleCommandMenuSkill> skill = BattleCommandMenuSkill::Get()) {
            _areaItemPanelMonsterTeam->twiceTapScriptWithMethodToInvoke = skill;
            _areaItemPanelMonsterTeam->twiceTapMethodToInvoke = "WhenClickTeamButton";
        }
    }
    // The index is the team number here and in the colour changers, so a button and its changer
    // are replaced together.
    _aMonsterTeamButton = {windowInstance->FindInTree("btnTeam01"), windowInstance->FindInTree("btnTeam02")};
    _aColorChangerMonsterTeam = {};

    // The casts bring the four list types to one base pointer for the loop. These lists start
    // hidden, and OpenList shows the one that is needed.
    for (BattleListBase* listWindow :
         {static_cast<BattleListBase*>(_toolList.get()), static_cast<BattleListBase*>(_magicList.get()),
          static_cast<BattleListBase*>(_skillList.get()), static_cast<BattleListBase*>(_strategyList.get())}) {
        if (!listWindow) continue;
        listWindow->LabelWindow = Link<ListAndCharaSelectWindow>(this, lifeline());
        listWindow->object().set_active(false);
    }
    // The empty list gets its link but keeps its active state.
    if (_nullList) _nullList->LabelWindow = Link<ListAndCharaSelectWindow>(this, lifeline());
    SetTweenInListWindowEnabled(false);
}

// Switches the colour tweens of the rows and of the action buttons. For rows only a tween on the
// radio button's own object counts, while under the buttons the whole tree is taken. Hidden
// objects are included, so a page or button shown later already has the right state.
void ListAndCharaSelectWindow::SetTweenInListWindowEnabled(bool enable) {
    if (const PrefabChildTag* const list = engine::EntryOr(_childTags, Child02ItemList).get())
        for (const Link<UIRadioButton>& row : list->object().GetAllInTree<UIRadioButton>(engine::Search::InactiveToo))
            if (const Link<engine::TweenColor> tween = row->object().Get<engine::TweenColor>())
                tween->set_enabled(enable);
    if (const PrefabChildTag* const buttons = engine::EntryOr(_childTags, Child04UseButton).get())
        for (const Link<engine::TweenColor>& tween :
             buttons->object().GetAllInTree<engine::TweenColor>(engine::Search::InactiveToo))
            tween->set_enabled(enable);
}

// ---- Opening a list ----

void ListAndCharaSelectWindow::OpenList(BattleListBase& list, BattleCommand command, int order) {
    // Stored first, so that GetCurrentList already answers with this list for anything called
    // during Init.
    _currentBattleCmd = command;
    list.object().set_active(true);
    list.Init(order, windowPrefabTag, _childTags, _result, _pageCountMngr);
}

// Without a list it returns before the command changes, so the previous one stays current.
// Otherwise OpenList comes first, because its Init gives the list the window's parts, and only
// then are the rows, the description and the buttons set up. The magic and skill versions follow
// the same steps.
void ListAndCharaSelectWindow::InitCharacterToolSelect(int order) {
    if (!_toolList) return;
    OpenList(*_toolList, BattleCommand::Tools, order);
    _toolList->InitListItemArea(_partySelect);
    _toolList->InitDescriptionArea();
    _toolList->InitButtons(_buttons);
    _toolList->LabelWindow = Link<ListAndCharaSelectWindow>(this, lifeline());
    SetTweenInListWindowEnabled(true);
}

void ListAndCharaSelectWindow::InitCharacterMagicSelect(int order) {
    if (!_magicList) return;
    OpenList(*_magicList, BattleCommand::Spell, order);
    _magicList->InitListItemArea(_partySelect);
    _magicList->InitDescriptionArea();
    _magicList->InitButtons(_buttons);
    _magicList->LabelWindow = Link<ListAndCharaSelectWindow>(this, lifeline());
    SetTweenInListWindowEnabled(true);
}

void ListAndCharaSelectWindow::InitCharacterSkillSelect(int order) {
    if (!_skillList) return;
    OpenList(*_skillList, BattleCommand::Ability, order);
    _skillList->InitListItemArea(_partySelect);
    _skillList->InitDescriptionArea();
    _skillList->InitButtons(_buttons);
    _skillList->LabelWindow = Link<ListAndCharaSelectWindow>(this, lifeline());
    SetTweenInListWindowEnabled(true);
}

// Follows the same steps as the other lists, but the rows are given the current tactics instead of
// the party selector.
void ListAndCharaSelectWindow::InitStrategySelect(int order, BattleTactics nowTactics) {
    if (!_strategyList) return;
    OpenList(*_strategyList, BattleCommand::Strategy, order);
    _strategyList->InitListItemArea(nowTactics);
    _strategyList->InitDescriptionArea();
    _strategyList->InitButtons(_buttons);
    _strategyList->LabelWindow = Link<ListAndCharaSelectWindow>(this, lifeline());
    SetTweenInListWindowEnabled(true);
}

// Maps the command to its list and returns a reference, so callers need no null check. No open
// command, or a command whose list is missing, yields the empty list; if that is missing as well,
// it throws.
BattleListBase& ListAndCharaSelectWindow::GetCurrentList() const {
    BattleListBase* list = nullptr;
    switch (_currentBattleCmd) {
        case BattleCommand::Tools: list = _toolList.get(); break;
        case BattleCommand::Spell: list = _magicList.get(); break;
        case BattleCommand::Ability: list = _skillList.get(); break;
        case BattleCommand::Strategy: list = _strategyList.get(); break;
        default: break;
    }
    if (!list) list = _nullList.get();
    if (!list) engine::ThrowNull();
    return *list;
}

// ---- Moving its parts ----

void ListAndCharaSelectWindow::PlaySpecial(int index, bool forward) const {
    // A missing tag or player makes the call do nothing. One player serves both directions,
    // forward to bring its part in and reverse to take it back.
    TweenPlayBase* const tween =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->tweenSpecialPlayList, index).get() : nullptr;
    if (tween) forward ? tween->PlayForward() : tween->PlayReverse();
}

// Slides the list part, then the part that depends on its content. With ValidAreaItemNum at 3 it
// goes on to MoveWhatWindow; with 0 it plays special tween 1, the one for an empty list.
void ListAndCharaSelectWindow::MoveWindow(bool forward) {
    BattleListBase& list = GetCurrentList();
    if (const PrefabChildTag* const child = engine::EntryOr(_childTags, Child02ItemList).get()) {
        if (engine::HasIndex(child->tweenList, MoveTween)) {
            // The finish method is chosen by direction and set before the tween starts. It asks
            // for the current list again when the tween ends, so changing the command during a
            // slide would switch the object of the newly opened list instead.
            GUIWindow::SetPrefabChildTagTweenWhinished(
                *child, MoveTween, &object(),
                forward ? "WhenListWindowMoveTrueFinished" : "WhenListWindowMoveFalseFinished");
            if (engine::UITweener* const tween = child->tweenList[MoveTween]) tween->Play(forward);
        }
    }
    if (list.ValidAreaItemNum > 0) {
        MoveWhatWindow(forward);
    } else {
        PlaySpecial(TweenSPNoItem, forward);
    }
}

// Can also be called without MoveWindow, so it checks the row count itself: 3 rows and forward
// give true, while 0 rows or a move back give false.
void ListAndCharaSelectWindow::MoveWhatWindow(bool forward) {
    BattleListBase& list = GetCurrentList();
    list.ShowWhat(forward && list.ValidAreaItemNum > 0);
}

void ListAndCharaSelectWindow::WhenListWindowMoveTrueFinished() {
    // Activated again here, since the end of an earlier slide out may have hidden it.
    GetCurrentList().object().set_active(true);
    SetTweenInListWindowEnabled(true);
}

// Hides the list only once it has slid out, so its rows stay visible on the way.
void ListAndCharaSelectWindow::WhenListWindowMoveFalseFinished() {
    GetCurrentList().object().set_active(false);
    SetTweenInListWindowEnabled(false);
}

void ListAndCharaSelectWindow::ShowDescriptionWindow(bool forward) { GetCurrentList().ShowDescriptionWindow(forward); }

void ListAndCharaSelectWindow::MovePartySelecterWindow(bool forward) {
    // The flag follows the request at once and does not wait for the slide to end.
    _isDispPartySelectWindow = forward;
    if (_partySelect) _partySelect->MoveWindow(forward);
}

// Refreshes both buttons before the slide starts, so they come in with their present state. While
// IsInBattleLoad holds, both are off and the team state is not asked; otherwise a team is on only
// for state 0. A count of two or more enabled teams plays special tween 3, a lower count plays
// tween 4.
void ListAndCharaSelectWindow::MoveMonsterTeamSelecterWindow(bool forward) {
    const bool arena = CBattleConditionManager::IsInBattleLoad();
    for (int team = 0; team < kTeams; ++team)
        SetEnableMonsterTeamButton(team, !arena && battle_cmd::_chk_call_team_state(team) == 0);
    PlaySpecial(user_monsteam::now_enable_teamnum() >= 2 ? TweenSPMonsterTeamSelect2 : TweenSPMonsterTeamSelect1,
                forward);
    _isDispMonsterTeamSelectWindow = forward;
}

// Keeps look and input together: the widgets are darkened or restored, and the panel's row is
// switched with the same flag. DisableListbaseItem is given the enabled state, so true goes with a
// usable button. An index outside the button array is ignored.
void ListAndCharaSelectWindow::SetEnableMonsterTeamButton(int index, bool enable) {
    if (!engine::HasIndex(_aMonsterTeamButton, index)) return;
    engine::Object* const button = _aMonsterTeamButton[static_cast<size_t>(index)];
    ColorChanger& changer = _aColorChangerMonsterTeam[static_cast<size_t>(index)];
    if (button) {
        const auto widgets = button->GetAllInTree<engine::UIWidget>(engine::Search::InactiveToo);
        enable ? changer.Revert(widgets)
               : changer.ChangeBrightness(widgets, ColorChangerSettings::DEFAULT_DARKNESS_RATE(), false);
    }
    if (_areaItemPanelMonsterTeam && engine::HasIndex(_areaItemPanelMonsterTeam->listItems, index))
        _areaItemPanelMonsterTeam->DisableListbaseItem(index, enable);
}

void ListAndCharaSelectWindow::ResetMonsterTeamSelect() {
    if (!_areaItemPanelMonsterTeam) return;
    // The rows' values are cleared first and then the panel's record of the touched button, so
    // neither keeps the earlier pick.
    for (const Link<UIRadioButton>& item : _areaItemPanelMonsterTeam->listItems)
        if (item) item->set_Value(false);
    _areaItemPanelMonsterTeam->ResetNowTouchButtonFromOutside(true);
}

int ListAndCharaSelectWindow::GetMonsterTeamButtonIndex() const {
    return _areaItemPanelMonsterTeam ? _areaItemPanelMonsterTeam->selectButtonIndex : -1;
}

// A face is on if its member has HP left or the action's effect is of type 4. A member with 0 HP
// is therefore off for a healing action but on for a reviving one. An unknown action id counts as
// not reviving.
void ListAndCharaSelectWindow::SetCharSelWindowIconEnabled(int actionId) {
    const ACTION_DATA* const action = btl_act::bactGetActionData(actionId);
    const bool revives = action && static_cast<int>(action->effectType) == kRevival;
    for (int order = 0; order < 4; ++order) {
        // Set to 0 anew for each member, so that no HP value carries over from the one before.
        int now = 0, max = 0;
        GUIUtility::GetHpInfo(GUIUtility::GetUnitIDByOrder(order), now, max);
        if (_partySelect) _partySelect->SetCharSelWindowIconEnabled(order, now > 0 || revives);
    }
}

void ListAndCharaSelectWindow::SetDecidePartyMemberMethod(DecidePartyMember d) {
    // The delegate is moved on to the selector and not kept here, so without a selector it is
    // dropped.
    if (_partySelect) _partySelect->SetDecidePartyMemberMethod(std::move(d));
}

void ListAndCharaSelectWindow::ResetResult() {
    // The object is reused rather than replaced, since the lists and the party selector were
    // handed this one and would go on using it.
    _result->IsDecide(false);
    for (BattleListBase* list :
         {static_cast<BattleListBase*>(_toolList.get()), static_cast<BattleListBase*>(_magicList.get()),
          static_cast<BattleListBase*>(_skillList.get())})
        if (list) list->ResetLastTouchListItem();
}

// Only the colliders change, not the look of the buttons. Entries without a button or a box
// collider are skipped.
void ListAndCharaSelectWindow::SetUseButtonCollider(bool enable) {
    const PrefabChildTag* const buttons = engine::EntryOr(_childTags, Child04UseButton).get();
    for (int i = 0; buttons && i < static_cast<int>(buttons->setInvokeList.size()); ++i)
        if (UIButtonInvoke* const invoke = engine::EntryOr(buttons->setInvokeList, i).get())
            if (const Link<engine::BoxCollider> box = invoke->object().Get<engine::BoxCollider>())
                box->set_enabled(enable);
}

// A physical panel stands for the page of its number, which holds for the twelve carry slots on two panels.
void ListAndCharaSelectWindow::SetItemListCollider(bool enable) {
    BattleListBase& list = GetCurrentList();
    const UxCircularListManager* const circular =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->circularList, ItemCircularList).get() : nullptr;
    // Without a circular list the count is 0 and no row is touched.
    const int panels = circular ? circular->totalPysicalPanelCount() : 0;
    const Ref<ListPageData> data = list.GetCurrentListPageData();
    for (int page = 0; page < panels; ++page) {
        UIAreaItemPanelRadioButton* const panel =
            windowPrefabTag ? engine::EntryOr(windowPrefabTag->areaItemPanelList, page).get() : nullptr;
        const Ref<ListPageOne> one = data ? data->GetPage(page) : nullptr;
        if (!panel || !one) continue;
        for (int row = 0; row < static_cast<int>(panel->listItems.size()); ++row) {
            // Rows past the page's data, and entries whose item number is not above 0, keep their
            // state. With five entries on a panel of six rows, row 5 gives no entry and is passed
            // over.
            const Ref<ListDataOne> entry = row < one->totalDataNum ? one->GetData(row) : nullptr;
            if (entry && entry->item_no > 0) panel->DisableListbaseItem(row, enable);
        }
    }
}

}  // namespace kx
