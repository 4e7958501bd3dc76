/*
 * Turns the command a party member has picked into a reach, a number of targets and a first
 * target, and passes these to the battle GUI and the monster select window. Two tables indexed by
 * party order, one of ranges and one of action ids, are the shared state: the command lookups fill
 * them, and the target and tap methods read them back. An order's entries must therefore be filled
 * before its first target is asked for. The tap panel is reset whenever the choices are counted
 * anew for a selection, so that it starts from its first item.
 */
#include "battle/ui/monster_target_select.hpp"

#include "app/input/game_input_manager.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/ui/battle_command_menu_base.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_input_event.hpp"
#include "battle/ui/battle_utility.hpp"
#include "battle/ui/list_and_chara_select_window.hpp"
#include "battle/ui/monster_select_window.hpp"
#include "engine/scene/class.hpp"
#include "save/itemdata.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_twice_tap.hpp"

namespace kx {
namespace {

constexpr int kGuard = 78;
constexpr int kAccumulate = 262;  // psych up
// Added to an item's local x to place the panel's marker: an item at x = -200 puts the marker at
// 500.
constexpr float kMarkerOffsetX = 700.0f;

bool IsOneTarget(TARGET_RANGE range) { return range == TARGET_RANGE::ONE; }
// Both group forms take one path here, so leaving the user out changes neither the count nor the
// first target.
bool IsGroupTarget(TARGET_RANGE range) {
    return range == TARGET_RANGE::GROUP || range == TARGET_RANGE::GROUP_OMIT_SELF;
}
bool IsSideTarget(TARGET_RANGE range) { return range == TARGET_RANGE::ALL || range == TARGET_RANGE::ALL_OMIT_SELF; }

// Falls back to order 0 when there is no menu process, so the table lookups built on it still get
// a usable index.
int CurrentOrder() {
    const BattleMenuProcess* const process = BattleGUIMenu::Process();
    return process ? process->GetCurrentPlayerOrder() : 0;
}

}  // namespace

void EnemySelectManager::Describe(engine::Class<EnemySelectManager>& c) {
    c.Field("areaItemPanel", &EnemySelectManager::areaItemPanel);
    c.Field("enableMonsterSelect", &EnemySelectManager::enableMonsterSelect);
    c.Operation("TapItemActionSelect", &EnemySelectManager::TapItemActionSelect);
}

// Gives both tables one slot per party member. The accessors check the index, so before this runs
// and after OnDestroy empties the tables they answer NONE and 0 instead of reading past the end.
void EnemySelectManager::OnCreate() {
    playerWeaponAttackAttr.assign(kPlayers, TARGET_RANGE::NONE);
    playerActionId.assign(kPlayers, 0);
    SetPlayerWeaponAttribute();
}

// Hands the input event a link back to this object, tied to its lifeline. If the current event is
// not a BattleInputEvent, the link is null and nothing is registered.
void EnemySelectManager::OnStart() {
    inputEvent = GameInputManager::GetEvent().As<BattleInputEvent>();
    if (inputEvent) inputEvent->enemySelectManager = Link<EnemySelectManager>(this, lifeline());
}

// Drops the flag once the panel has no selected button, which a negative index marks. Without a
// panel the flag stays as it was.
void EnemySelectManager::OnUpdate() {
    if (enableMonsterSelect && areaItemPanel && areaItemPanel->selectButtonIndex < 0) enableMonsterSelect = false;
}

void EnemySelectManager::OnDestroy() {
    areaItemPanel = nullptr;
    playerWeaponAttackAttr.clear();
    playerActionId.clear();
    inputEvent = nullptr;
}

// ---- Ranges and actions ----

int EnemySelectManager::StartEnemySelector(int order, BattleCommand command) {
    int count = 0;
    // The returned bool can be ignored here, because a command that reaches no one leaves the
    // count at 0.
    MakeTargetAttribute(order, command, count);
    ResetMonsterTapInfo();
    return count;
}

bool EnemySelectManager::MakeTargetAttribute(int order, BattleCommand command, int& count) {
    // This lookup also stores the action id for the order, so both tables are updated even when
    // the function goes on to return false.
    const TARGET_RANGE range = GetAttackAttrByBattleCommand(order, command);
    if (engine::HasIndex(playerWeaponAttackAttr, order)) playerWeaponAttackAttr[order] = range;
    CBattleCharaMan& man = kx_battle::btlChrMan();
    count = 0;
    if (IsOneTarget(range)) {
        // One choice per living monster: two groups with three and two alive give 5 here, while
        // the group branch below gives 2.
        for (const BTL_CHARA_INFO& c : man.battle_chara)
            if (c.IsAlive() && IsMonsterGroup(c.group_id)) ++count;
        return true;
    }
    if (IsGroupTarget(range)) {
        // Walks the group ids as plain numbers, so MONSTERS1 to MONSTERS4 must stay consecutive
        // and in order.
        for (int group = static_cast<int>(GROUP_ID::MONSTERS1); group <= static_cast<int>(GROUP_ID::MONSTERS4); ++group)
            if (!man.IsAllDeadInGroup(group)) ++count;
        return true;
    }
    if (IsSideTarget(range)) {
        // Any living combatant at all, on either side.
        count = std::ranges::any_of(man.battle_chara, [](const BTL_CHARA_INFO& c) { return c.IsAlive(); }) ? 1 : 0;
        return count == 1;
    }
    return false;
}

int EnemySelectManager::GetActionIDByBattleCommand(int order, BattleCommand command) {
    // The list window holds the chosen item, spell or skill. While it is null those three commands
    // give action 0; the others do not need it.
    const ListAndCharaSelectWindow* const list = GetListWindow();
    int action = 0;
    switch (command) {
        case BattleCommand::Attack: action = BattleUtility::GetAttackActionID(order); break;
        case BattleCommand::Tools: action = list ? itemdata::GetActionBattleID(list->GetUseTool()) : 0; break;
        case BattleCommand::Spell: action = list ? list->GetUseMagic() : 0; break;
        case BattleCommand::Guard: action = kGuard; break;
        case BattleCommand::Ability: action = list ? list->GetUseSkill() : 0; break;
        case BattleCommand::Store: action = kAccumulate; break;
        case BattleCommand::Strategy: action = -1; break;
        default: break;
    }
    // An order outside the table still gets its answer; only the storing is skipped.
    if (engine::HasIndex(playerActionId, order)) playerActionId[order] = action;
    return action;
}

TARGET_RANGE EnemySelectManager::GetAttackAttrByBattleCommand(int order, BattleCommand command) {
    const ACTION_DATA* const record = btl_act::bactGetActionData(GetActionIDByBattleCommand(order, command));
    return record ? record->range : TARGET_RANGE::NONE;
}

TARGET_RANGE EnemySelectManager::GetAttackAttr(int order) const {
    return engine::HasIndex(playerWeaponAttackAttr, order) ? playerWeaponAttackAttr[order] : TARGET_RANGE::NONE;
}

int EnemySelectManager::GetActionID(int order) const {
    return engine::HasIndex(playerActionId, order) ? playerActionId[order] : 0;
}

TARGET_RANGE EnemySelectManager::GetTargetRange() const { return GetAttackAttr(CurrentOrder()); }

// Recomputes the range of each party slot from its entered command, and the lookup rewrites the
// action ids on the way. Without a menu process both tables keep their contents.
void EnemySelectManager::UpdatePlayerAttackAttribute() {
    BattleMenuProcess* const process = GetProcess();
    if (!process) return;
    for (int order = 0; order < kPlayers; ++order) {
        const TARGET_RANGE range = GetAttackAttrByBattleCommand(order, process->GetPlayerMoves(order).command);
        if (engine::HasIndex(playerWeaponAttackAttr, order)) playerWeaponAttackAttr[order] = range;
    }
}

void EnemySelectManager::SetPlayerWeaponAttribute() { playerWeaponAttackAttr.assign(kPlayers, TARGET_RANGE::NONE); }

// ---- The first target and the window ----

void EnemySelectManager::GetInitialTargetMonsterIndex(int order, int& groupId, int& groupListId) const {
    // Both stay -1 when the range is a whole side or NONE, and also when no monster is alive.
    groupId = groupListId = -1;
    const TARGET_RANGE range = GetAttackAttr(order);
    if (!IsOneTarget(range) && !IsGroupTarget(range)) return;
    // Returns on the first pass, so the loop only takes the front of the list if there is one. If
    // that monster has list id 2, a single target gives its group and 2, and a group target gives
    // the same group and -1.
    for (const BTL_CHARA_INFO& monster : kx_battle::btlChrMan().GetAliveMonsters()) {
        groupId = static_cast<int>(monster.group_id);
        groupListId = IsOneTarget(range) ? monster.group_list_id : -1;
        return;
    }
}

// Reads the range and action already kept for the current order, so StartEnemySelector or
// MakeTargetAttribute has to run for that order and command first.
void EnemySelectManager::SetInitialMonsterSelect(BattleCommand command) {
    const int order = CurrentOrder();
    const TARGET_RANGE range = GetTargetRange();
    int groupId = -1, groupListId = -1;
    GetInitialTargetMonsterIndex(order, groupId, groupListId);
    BattleGUIMain::EnemySetSelector(groupId, groupListId, static_cast<int>(range));
    const Link<MonsterSelectWindow> window = MonsterSelectWindow::Instance();
    if (window) window->SetTargetRange(range);
    SetNameToMonsterSelectWindow();
    if (window) window->SetSelectCommand(command, GetActionID(order));

    if (!areaItemPanel || areaItemPanel->listItems.empty()) return;
    // Both ids must match, so a group target, whose list id is -1, matches only an item that also
    // carries -1. With no match the index stays 0 and the first item is selected.
    int index = 0;
    for (int i = 0; i < static_cast<int>(areaItemPanel->listItems.size()); ++i) {
        const Link<UIRadioButton> item = areaItemPanel->listItems[static_cast<size_t>(i)];
        const Link<UITwiceTapMonster> tap = item ? item->object().Get<UITwiceTapMonster>() : nullptr;
        if (tap && static_cast<int>(tap->MonsterGroupId) == groupId && tap->MonsterGroupListId == groupListId) {
            index = i;
            break;
        }
    }
    const Link<UIRadioButton> item = areaItemPanel->GetRadioButtonInList(index);
    if (!item) return;
    // The marker moves only along the axes the panel enables; its other coordinates are kept.
    if (const Link<engine::Object> marker = areaItemPanel->hormingObject) {
        Vec3 at = marker->localPosition();
        if (areaItemPanel->hormingDirX) at.x = item->object().localPosition().x + kMarkerOffsetX;
        if (areaItemPanel->hormingDirY) at.y = 0.0f;
        marker->set_localPosition(at);
    }
    areaItemPanel->SetTouchButtonOnEnable(item.get());
    areaItemPanel->SetSelectButton(index, true, true);
}

// Clears the window before refilling it and calls ResetTarget once all four groups are in. Button
// n stands for group MONSTERS1 + n, so button 2 is MONSTERS3. Names and living counts are passed
// for each group, even one that has been wiped out.
void EnemySelectManager::SetNameToMonsterSelectWindow() {
    const Link<MonsterSelectWindow> window = MonsterSelectWindow::Instance();
    if (!window) return;
    window->ClearTargetSelectWindow();
    CBattleCharaMan& man = kx_battle::btlChrMan();
    for (int n = 0; n < 4; ++n) {
        const int group = n + static_cast<int>(GROUP_ID::MONSTERS1);
        window->SetTargetName(n, BattleMenuProcess::GetMonsterGroupName(group, false), man.GetAliveNumInGroup(group));
    }
    window->ResetTarget();
}

void EnemySelectManager::SetMonsterFromOutside(int groupId, int groupListId) {
    BattleMenuProcess* const process = GetProcess();
    const int order = CurrentOrder();
    int count = 0;
    // Refreshes the kept range from the menu's current command, because GetTargetRange below reads
    // it from the table. The count is only there to satisfy the call.
    MakeTargetAttribute(order, process ? process->CurrentCommandMenu : BattleCommand::None, count);
    ResetMonsterTapInfo();
    if (const Link<MonsterSelectWindow> window = MonsterSelectWindow::Instance())
        window->StartMonsterSelect(order, groupId, groupListId, GetTargetRange());
}

void EnemySelectManager::SetSelectMonster(int groupId, int groupListId) {
    _selectGroupId = static_cast<GROUP_ID>(groupId);
    _selectGroupListId = static_cast<int16_t>(groupListId);
}

// ---- The tap panel ----

void EnemySelectManager::ResetMonsterTapInfo() {
    if (!areaItemPanel) return;
    // The old touch and double-tap state is cleared before the first item is made current; the
    // other way round, the reset would wipe the touch index set at the end.
    areaItemPanel->ResetNowTouchButtonFromOutside(true);
    areaItemPanel->ResetAlreadyTwiceTaped();
    if (const Link<UITwiceTapManager> taps = areaItemPanel->object().Get<UITwiceTapManager>()) taps->ReStart();
    const Link<UIRadioButton> first = areaItemPanel->GetRadioButtonInList(0);
    if (!first) return;
    areaItemPanel->ItemActivate(first.get(), false);
    areaItemPanel->SetNowTouchButtonFromOutside(0);
    areaItemPanel->set_selectBtnIndex(0);
}

int EnemySelectManager::GetCurrentMonsterIndex() const { return areaItemPanel ? areaItemPanel->selectButtonIndex : -1; }

Link<UITwiceTapMonster> EnemySelectManager::GetTwiceTapMonster() const {
    // With nothing selected the index passed on is negative, so the item is tested before its
    // object is used.
    const Link<UIRadioButton> item =
        areaItemPanel ? areaItemPanel->GetRadioButtonInList(GetCurrentMonsterIndex()) : nullptr;
    return item ? item->object().Get<UITwiceTapMonster>() : nullptr;
}

void EnemySelectManager::TapItemActionSelect() {
    const Link<UITwiceTapMonster> tap = GetTwiceTapMonster();
    // An item without a monster reports none.
    const int groupId = tap ? static_cast<int>(tap->MonsterGroupId) : -1;
    const int groupListId = tap ? tap->MonsterGroupListId : -1;
    BattleGUIMain::EnemySetSelector(groupId, groupListId, static_cast<int>(GetTargetRange()));
}

// Replaces only the vertical extent, so the rect spans y 450 to 850 while its x and width stay as
// passed.
void EnemySelectManager::AdjustTouchRect(Rect& rect) {
    rect.y = 450.0f;
    rect.height = 400.0f;
}

BattleMenuProcess* EnemySelectManager::GetProcess() { return BattleGUIMenu::Process(); }

BattleCommandMenu_V2* EnemySelectManager::GetCommandMenu() { return battle_command_menu_base::GetCommandMenu(); }

// The pointer owns nothing and is meant for use within the call. Callers must test it for null, as
// GetActionIDByBattleCommand does.
ListAndCharaSelectWindow* EnemySelectManager::GetListWindow() {
    const Link<ListAndCharaSelectWindow> window = ListAndCharaSelectWindow::Instance();
    return window ? window.get() : nullptr;
}

}  // namespace kx
