/*
 * Runs the input flows of the spell, skill, item and tactics commands, and moves the windows for
 * the plain attack. A list flow registers itself with the battle menu in StartMenu and then steps
 * through its status in UpdateStatus. The list's choices arrive as named operations and count only
 * in the status that waits for them. An accepted choice is written to the command process with its
 * target, and the flow then closes the list and leaves. The windows belong to the command menu and
 * are shared by the flows, so each helper fetches them anew and copes with a missing one.
 */
#include "battle/ui/battle_command_routine.hpp"

#include "battle/action/data/btl_act_data.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/ui/battle_command_menu.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_item_list.hpp"
#include "battle/ui/battle_menu_process.hpp"
#include "battle/ui/battle_utility.hpp"
#include "battle/ui/list_and_chara_select_window.hpp"
#include "battle/ui/monster_select_window.hpp"
#include "battle/ui/monster_target_select.hpp"
#include "engine/scene/class.hpp"
#include "menu/field/magic_spell_utility.hpp"
#include "save/itemdata.hpp"
#include "text/desc/msg_utility.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/framework/common_windows.hpp"

namespace kx {
namespace {

// Message numbers: the titles go to the common title bar, and the team call label goes to the
// monster team selector with the action's name as its tag.
constexpr int kSpellTitle = 62103;
constexpr int kSkillTitle = 62105;
constexpr int kToolTitle = 62102;
constexpr int kStrategyTitle = 62107;
constexpr int kAttackTitle = 62101;
constexpr int kTeamCallLabel = 62124;
// In the list window's child of the party selector: the label and the icon of the team call.
constexpr int kTeamCallChild = 3;

// Asks for a non-null pointer, the creation flag and a window instance together, so callers can
// pass a getter's result straight in, null included.
bool IsUp(const GUIDelayWindow* window) { return window && window->IsCreateWindow && window->windowInstance; }

// Short forms of the shared getters for the flows below. Either can give null, so callers check
// the result before they use it.
ListAndCharaSelectWindow* List() { return battle_command_menu_base::GetListWindow(); }
BattleCommandMenu_V2* Menu() { return battle_command_menu_base::GetCommandMenu(); }

// Does nothing while there is no command menu or its title screen is not up; a title asked for
// then is dropped, not kept for later.
void SetTitle(int msgId) {
    if (BattleCommandMenu_V2* const menu = Menu(); menu && IsUp(menu->GetTitleScreen()))
        menu->GetTitleScreen()->SetCommonTitleBarText(msgId);
}

void HideBattleCommandLabel() {
    if (BattleCommandMenu_V2* const menu = Menu(); menu && IsUp(menu->GetTitleScreen()))
        menu->GetTitleScreen()->EnableBattleCommandLabel(false);
}

/// The monster choice window in (sw) or out, the list the other way.
void SwapListAndMonsterSelect(bool sw, engine::Object* receiver = nullptr, std::string_view method = {}) {
    // With a receiver, the monster window reports the end of its move to the named method; without
    // one it just moves. The list moves even if there is no monster window, so the two are checked
    // apart.
    BattleCommandMenu_V2* const menu = Menu();
    if (!menu) return;
    if (MonsterSelectWindow* const select = menu->GetMonsterSelectWindow()) {
        receiver ? select->MoveWindowAndFinished(sw, receiver, method) : select->MoveWindow(sw);
    }
    if (ListAndCharaSelectWindow* const list = List(); IsUp(list)) list->MoveWindow(!sw);
}

/// A list command's move-window callback, shared by the spell, skill, item and tactics flows.
void ListCommandMoveWindow(bool sw, int titleMsg) {
    // On the way in (sw set) the command window leaves, the list comes and the title changes to
    // the command's own. On the way out the title text is left as it stands.
    BattleCommandMenu_V2* const menu = Menu();
    if (!menu) return;
    menu->MoveWindowCommonForProcess(sw);
    if (sw) SetTitle(titleMsg);
}

}  // namespace

// ---- What the flows share ----

namespace battle_command_menu_base {

// Gives a plain pointer taken from the menu's link, null without a menu. It is meant for use
// within one call, not for keeping.
BattleCommandMenu_V2* GetCommandMenu() { return BattleCommandMenu_V2::Get().get(); }

// Null means that there is no menu or that the menu holds no list window. A pointer that is not
// null may still belong to a window that is not up, which is why the callers below add IsUp.
ListAndCharaSelectWindow* GetListWindow() {
    BattleCommandMenu_V2* const menu = GetCommandMenu();
    return menu ? menu->GetListWindow() : nullptr;
}

BattleMenuProcess* GetProcess() { return BattleGUIMenu::Process(); }

void MoveDescriptionWindow(bool on) {
    if (ListAndCharaSelectWindow* const list = GetListWindow(); IsUp(list)) list->ShowDescriptionWindow(on);
}

// The party selector and the description take turns: on brings the selector in and hides the
// description, off does the reverse. The reset in both directions keeps a choice from the previous
// mode from being taken for one in the new mode.
void ChangePartySelectMode(bool on) {
    ListAndCharaSelectWindow* const list = GetListWindow();
    if (!IsUp(list)) return;
    list->MovePartySelecterWindow(on);
    list->ShowDescriptionWindow(!on);
    list->ResetResult();
}

// Sends out the party selector and the description even if they were not in use, so callers need
// not know which mode the list was in. The title's label is hidden even when the list is not up.
void CloseList() {
    if (ListAndCharaSelectWindow* const list = GetListWindow(); IsUp(list)) {
        list->MoveWindow(false);
        list->MovePartySelecterWindow(false);
        list->ShowDescriptionWindow(false);
    }
    HideBattleCommandLabel();
}

// The type is passed on to the flow below: CancelToBack sends 0 and DecideToBack sends 1. Unlike
// Exit, this does not end the command process.
void CloseListAndBack(int type) {
    CloseList();
    if (const Link<BattleGUIMenu> host = BattleGUIMenu::Get()) host->BackStateFlow(type, false);
}

// Leaves after a recorded command. The process pointer is fetched once at the top and serves both
// the first step, which detaches its window callback, and the last, which ends it.
void Exit() {
    BattleMenuProcess* const process = GetProcess();
    // The move-window callback is taken off before anything closes, so that ending the process
    // below cannot move the list and command windows through it again.
    if (process)
        if (BattleMenuBaseProcess* const current = process->GetCurrentProcess())
            current->SetProcessMoveWindowDelegate(nullptr);
    // The receiver of the command window's tween 0 is cleared as well, so the end of that tween
    // has nobody to tell once this flow is left.
    if (BattleCommandMenu_V2* const menu = GetCommandMenu(); menu && IsUp(menu->GetWindow()))
        menu->GetWindow()->SetPrefabTagTweenWhinished(0, nullptr, "");
    CloseList();
    if (const Link<BattleGUIMenu> host = BattleGUIMenu::Get()) host->BackStateFlow(StateMenu::BACKSTATE_CONFIRM, false);
    // Comes last: the flow below has already received the confirm code when the process ends.
    if (process) process->EndProcess();
}

// Both numbers are set to -1 first, so without a list the caller gets -1 and -1 and not what its
// variables held before.
void GetListTarget(int& groupId, int& groupListId) {
    groupId = groupListId = -1;
    if (const ListAndCharaSelectWindow* const list = List()) list->GetUseTargetPlayer(groupId, groupListId);
}

// Reads the enemy selection manager, not the list window, so it works while the list is out.
// Without a manager both numbers are -1.
void GetMonsterTarget(int& groupId, int& groupListId) {
    const Link<EnemySelectManager> targets = BattleGUIMenu::EnemySelectMngr();
    groupId = targets ? targets->GetCurrentMonsterGroupID() : -1;
    groupListId = targets ? targets->GetCurrentMonsterGroupListID() : -1;
}

}  // namespace battle_command_menu_base

// ---- Spells and skills ----

namespace {

/// What tells the spell and the skill flows apart.
template <class TClass>
struct ActionFlowTraits;

// The general template has no body, so using the shared flow with a class that has no entry here
// fails to compile. Each entry names the title, the writer of the command, the getter of the
// choice, and the pair of process calls that start and take back a monster choice.
template <>
struct ActionFlowTraits<BattleCommandMenuMagic> {
    static constexpr const char* kName = "BattleCommandMenuMagic";
    static constexpr int kTitle = kSpellTitle;
    static constexpr auto kRecord = &BattleCommandMenuMagic::SetUseMagicToProcess;
    static constexpr auto kChosen = &ListAndCharaSelectWindow::GetUseMagic;
    static constexpr auto kChooseMonster = &BattleMenuProcess::BattleCommandMagicAttackEnemy;
    static constexpr auto kBackFromMonster = &BattleMenuProcess::BackBattleCommandMagicAttack;
};

// Has the same members as the spell entry, since the shared code reads them by name. The monster
// team choice is not covered here; the skill class handles it in its own overrides.
template <>
struct ActionFlowTraits<BattleCommandMenuSkill> {
    static constexpr const char* kName = "BattleCommandMenuSkill";
    static constexpr int kTitle = kSkillTitle;
    static constexpr auto kRecord = &BattleCommandMenuSkill::SetUseAbilityToProcess;
    static constexpr auto kChosen = &ListAndCharaSelectWindow::GetUseSkill;
    static constexpr auto kChooseMonster = &BattleMenuProcess::BattleCommandSkillAttackEnemy;
    static constexpr auto kBackFromMonster = &BattleMenuProcess::BackBattleCommandSkillAttack;
};

}  // namespace

// Registers with the host before Begin, so the back, close and return callbacks are in place when
// the status machine starts. Without a host the flow still begins, but nothing is registered.
template <class TClass, class TStatus>
void BattleCommandMenuActionFlow<TClass, TStatus>::StartMenu() {
    TClass* const self = static_cast<TClass*>(this);
    // The callbacks are bound to TClass and not to this template, so a method that the skill class
    // defines itself, such as BackButton, is the one named.
    if (const Link<BattleGUIMenu> host = BattleGUIMenu::Get())
        host->SetStateFlow(ActionFlowTraits<TClass>::kName, self, {self, &TClass::BackButton},
                           {self, &TClass::CloseButton}, {self, &TClass::BringInBack});
    this->Begin();
}

template <class TClass, class TStatus>
void BattleCommandMenuActionFlow<TClass, TStatus>::RecordOnMemberIn(TStatus status) {
    // A choice that comes in another status is dropped. This also covers a second tap: after the
    // first one the flow is on its way to End and no longer waits.
    if (this->Hears(status)) this->RecordWithListTarget(ActionFlowTraits<TClass>::kRecord);
}

template <class TClass, class TStatus>
void BattleCommandMenuActionFlow<TClass, TStatus>::ToUseParty() {
    // Takes the target that the party selector holds at this moment and opens no further
    // selection.
    RecordOnMemberIn(TStatus::WaitCommand);
}

template <class TClass, class TStatus>
void BattleCommandMenuActionFlow<TClass, TStatus>::ToUseNoTargetSelect() {
    // Takes the same path as ToUseParty: the target pair is still read from the list and passed
    // along, and can be -1 and -1.
    RecordOnMemberIn(TStatus::WaitCommand);
}

template <class TClass, class TStatus>
void BattleCommandMenuActionFlow<TClass, TStatus>::DecidePartyCharacter() {
    // The second half of ToUseWithSelect: the member tapped in the party selector counts only
    // after that method has moved the flow to CharacterSelect.
    RecordOnMemberIn(TStatus::CharacterSelect);
}

template <class TClass, class TStatus>
void BattleCommandMenuActionFlow<TClass, TStatus>::ToUseWithSelect() {
    // Opens the party selector and marks its icons for the chosen action. Nothing is recorded yet;
    // that waits for DecidePartyCharacter.
    if (!this->Hears(TStatus::WaitCommand)) return;
    this->ChangePartySelectMode(true);
    if (ListAndCharaSelectWindow* const list = List())
        list->SetCharSelWindowIconEnabled((list->*ActionFlowTraits<TClass>::kChosen)());
    this->SetNextStatus(TStatus::CharacterSelect);
}

template <class TClass, class TStatus>
void BattleCommandMenuActionFlow<TClass, TStatus>::ToUseWithEnemySelect() {
    if (!this->Hears(TStatus::WaitCommand)) return;
    TClass* const self = static_cast<TClass*>(this);
    // Set before the process gets its callbacks, so a callback that came at once would not be
    // overwritten. It must also be set before EnemySelect is reached, because UpdateStatus reads a
    // clear flag there as a finished choice and would record at once.
    IsActionSetting = true;
    if (BattleMenuProcess* const process = this->GetProcess())
        (process->*ActionFlowTraits<TClass>::kChooseMonster)({self, &TClass::AttackActionMoveWindow},
                                                             {self, &TClass::WhenEndSetAction});
    // Only the description is hidden here; the list itself leaves through AttackActionMoveWindow,
    // which was handed to the process. BackToList shows the description again.
    this->MoveDescriptionWindow(false);
    this->SetNextStatus(TStatus::EnemySelect);
}

template <class TClass, class TStatus>
void BattleCommandMenuActionFlow<TClass, TStatus>::ActionMoveWindow(bool sw) {
    ListCommandMoveWindow(sw, ActionFlowTraits<TClass>::kTitle);
}

template <class TClass, class TStatus>
void BattleCommandMenuActionFlow<TClass, TStatus>::AttackActionMoveWindow(bool sw) {
    SwapListAndMonsterSelect(sw);
}

template <class TClass, class TStatus>
void BattleCommandMenuActionFlow<TClass, TStatus>::WhenDecide() {
    HideBattleCommandLabel();
}

template <class TClass, class TStatus>
void BattleCommandMenuActionFlow<TClass, TStatus>::UpdateStatus() {
    // Begin and EnemySelect are handled here, and the other statuses go to the shared steps.
    // EnemySelect is polled: each update returns without effect until IsActionSetting is cleared,
    // and then records the command and leaves.
    switch (this->currentStatus) {
        case TStatus::Begin:
            // The list window is shared by the flows, so its member callback is pointed at this
            // flow on each start, before the flow begins to listen.
            if (ListAndCharaSelectWindow* const list = List())
                list->SetDecidePartyMemberMethod({static_cast<TClass*>(this), &TClass::DecidePartyCharacter});
            this->SetNextStatus(TStatus::WaitCommand);
            break;
        case TStatus::EnemySelect: this->RecordWhenMonsterChosen(ActionFlowTraits<TClass>::kRecord); break;
        default: this->UpdateSharedStatus(); break;
    }
    this->ChangeNextStatus();
}

template <class TClass, class TStatus>
void BattleCommandMenuActionFlow<TClass, TStatus>::BackButton() {
    // One press goes back one step: from a member or monster choice to the list, and from the list
    // to the flow below. In other statuses, such as End while the list slides out, the press is
    // ignored.
    switch (this->currentStatus) {
        case TStatus::WaitCommand: this->CancelToBack(); break;
        case TStatus::EnemySelect:
            // The process takes back its monster choice first; the fall-through then restores the
            // list's description and the WaitCommand status.
            if (BattleMenuProcess* const process = this->GetProcess())
                (process->*ActionFlowTraits<TClass>::kBackFromMonster)();
            // IsActionSetting stays set: cleared, it would tell the wait in EnemySelect that a monster was chosen.
            [[fallthrough]];
        case TStatus::CharacterSelect: this->BackToList(); break;
        default: break;
    }
}

// Registers the choices that both flows share under text names. The name is a string apart from
// the method, so renaming a method means changing both.
template <class TClass, class TStatus>
void BattleCommandMenuActionFlow<TClass, TStatus>::DescribeChoices(engine::Class<TClass>& c) {
    c.template Base<StateBattleFlowBase<TClass, TStatus>>();
    c.Operation("ToUseParty", &TClass::ToUseParty);
    c.Operation("ToUseNoTargetSelect", &TClass::ToUseNoTargetSelect);
    c.Operation("ToUseWithSelect", &TClass::ToUseWithSelect);
    c.Operation("ToUseWithEnemySelect", &TClass::ToUseWithEnemySelect);
    c.Operation("DecidePartyCharacter", &TClass::DecidePartyCharacter);
}

// The template's bodies are in this source file, so these two lines produce the code that other
// sources link against. A further flow of this kind needs its own traits entry above and a line
// here.
template class BattleCommandMenuActionFlow<BattleCommandMenuMagic, BattleCommandMenuMagicStatus>;
template class BattleCommandMenuActionFlow<BattleCommandMenuSkill, BattleCommandMenuSkillStatus>;

void BattleCommandMenuMagic::Describe(engine::Class<BattleCommandMenuMagic>& c) { DescribeChoices(c); }

// Writes the spell that the list holds now, so it has to run before the list is closed or reset;
// the callers record first and call Exit after. Without a process or a list nothing is written.
void BattleCommandMenuMagic::SetUseMagicToProcess(int groupId, int groupListId) {
    BattleMenuProcess* const process = GetProcess();
    const ListAndCharaSelectWindow* const list = List();
    if (process && list) process->SetUseMagic(list->GetUseMagic(), groupId, groupListId);
}

void BattleCommandMenuSkill::Describe(engine::Class<BattleCommandMenuSkill>& c) {
    DescribeChoices(c);
    c.Operation("ToUseWithMonsterTeamSelect", &BattleCommandMenuSkill::ToUseWithMonsterTeamSelect);
    c.Operation("DecidePartyCharacter", &BattleCommandMenuSkill::DecidePartyCharacter);
    c.Operation("WhenClickTeamButton", &BattleCommandMenuSkill::WhenClickTeamButton);
}

void BattleCommandMenuSkill::SetUseAbilityToProcess(int groupId, int groupListId) {
    BattleMenuProcess* const process = GetProcess();
    const ListAndCharaSelectWindow* const list = List();
    if (process && list) process->SetUseSkill(list->GetUseSkill(), groupId, groupListId);
}

// The order matters: the flag is set before the status that polls it, and the label and icon are
// filled in before the selector slides in and the list's result is reset.
void BattleCommandMenuSkill::ToUseWithMonsterTeamSelect() {
    if (!Hears(BattleCommandMenuSkillStatus::WaitCommand)) return;
    IsActionSetting = true;
    SetActionTextAndIcon();
    ChangeMonsterTeamSelectMode(true);
    SetNextStatus(BattleCommandMenuSkillStatus::MonsterTeamSelect);
}

void BattleCommandMenuSkill::SetActionTextAndIcon() {
    // The selector's child is reached by index, so the list must have at least four children: with
    // three, the last index is 2 and the method returns with nothing changed.
    ListAndCharaSelectWindow* const list = List();
    if (!IsUp(list) || !list->windowPrefabTag ||
        !engine::HasIndex(list->windowPrefabTag->prefabChildList, kTeamCallChild))
        return;
    const PrefabChildTag* const child = list->windowPrefabTag->prefabChildList[kTeamCallChild].get();
    if (!child) return;
    const int skill = list->GetUseSkill();
    // The label and the icon are checked apart, so one can be updated without the other. The label
    // is the second text of the child, at index 1, and its tag 0 receives the action's name before
    // the message is set.
    if (engine::HasIndex(child->textList, 1)) {
        engine::UILabel* const label = child->textList[1].get();
        list->SetTagString(label, 0, MsgUtility::GetActionName(skill), false);
        list->SetLabelText(label, kTeamCallLabel);
    }
    // An action without data leaves the icon that was there before.
    const ACTION_DATA* const action = btl_act::bactGetActionData(skill);
    if (engine::HasIndex(child->spriteList, 0) && child->spriteList[0] && action)
        child->spriteList[0]->spriteName =
            std::string(MagicSpellUtility::GetIconName(static_cast<int>(action->effectType)));
}

// The counterpart of ChangePartySelectMode for the monster team selector: selector and description
// swap, and the list's earlier result is forgotten in both directions.
void BattleCommandMenuSkill::ChangeMonsterTeamSelectMode(bool on) {
    ListAndCharaSelectWindow* const list = List();
    if (!IsUp(list)) return;
    list->MoveMonsterTeamSelecterWindow(on);
    list->ShowDescriptionWindow(!on);
    list->ResetResult();
}

void BattleCommandMenuSkill::UpdateStatus() {
    // The shared update already ends with ChangeNextStatus, so returning its result here keeps
    // that step to one per update.
    if (currentStatus != BattleCommandMenuSkillStatus::MonsterTeamSelect)
        return BattleCommandMenuActionFlow::UpdateStatus();
    // Waits until the flag is cleared, then takes the team from the list. Only 0 and 1 are
    // accepted: an index of 2 or -1 logs a warning and becomes 0, and a missing list gives 0 from
    // the start.
    if (!IsActionSetting) {
        ListAndCharaSelectWindow* const list = List();
        int team = list ? list->GetMonsterTeamButtonIndex() : 0;
        Debug::Log("MonsterTeamIndex:", team);
        if (team != 0 && team != 1) {
            Debug::LogWarning("InvalidMonsterTeamIndex!");
            team = 0;
        }
        // The called team is set in the battle manager apart from the command, since SetUseSkill
        // carries just the skill and the target pair.
        battle_cmd::KXCmdBattleMan().NowCallingTeam(team);
        int groupId = -1, groupListId = -1;
        battle_command_menu_base::GetMonsterTarget(groupId, groupListId);
        SetUseAbilityToProcess(groupId, groupListId);
        // CloseList, which Exit runs, does not touch the team selector, so it is moved out here,
        // and its choice is reset for the next use.
        if (IsUp(list)) {
            list->MoveMonsterTeamSelecterWindow(false);
            list->ResetMonsterTeamSelect();
        }
        Exit();
    }
    ChangeNextStatus();
}

// Leaves the team choice for the list. IsActionSetting is not cleared, since in MonsterTeamSelect
// a clear flag means that a team was chosen.
void BattleCommandMenuSkill::BackButton() {
    if (currentStatus != BattleCommandMenuSkillStatus::MonsterTeamSelect)
        return BattleCommandMenuActionFlow::BackButton();
    ChangeMonsterTeamSelectMode(false);
    SetNextStatus(BattleCommandMenuSkillStatus::WaitCommand);
}

// ---- Items ----

void BattleCommandMenuTool::Describe(engine::Class<BattleCommandMenuTool>& c) {
    c.Base<StateBattleFlowBase<BattleCommandMenuTool, BattleCommandMenuToolStatus>>();
    c.Operation("ToUseParty", &BattleCommandMenuTool::ToUseParty);
    c.Operation("ToUseWithSelect", &BattleCommandMenuTool::ToUseWithSelect);
    c.Operation("ToUseWithEnemySelect", &BattleCommandMenuTool::ToUseWithEnemySelect);
    c.Operation("ToEquip", &BattleCommandMenuTool::ToEquip);
    c.Operation("ToUnequip", &BattleCommandMenuTool::ToUnequip);
    c.Operation("DecidePartyCharacter", &BattleCommandMenuTool::DecidePartyCharacter);
}

// Items follow the same pattern as spells and skills but are written out separately, because they
// add the Equip and Unequip statuses.
void BattleCommandMenuTool::StartMenu() {
    if (const Link<BattleGUIMenu> host = BattleGUIMenu::Get())
        host->SetStateFlow("BattleCommandMenuTool", this, {this, &BattleCommandMenuTool::BackButton},
                           {this, &BattleCommandMenuTool::CloseButton}, {this, &BattleCommandMenuTool::BringInBack});
    Begin();
}

void BattleCommandMenuTool::SetUseToolToProcess(int groupId, int groupListId) {
    BattleMenuProcess* const process = GetProcess();
    const ListAndCharaSelectWindow* const list = List();
    if (process && list) process->SetUseTool(list->GetUseTool(), groupId, groupListId);
}

// The item is used on the target that the list holds now, without opening the member choice.
void BattleCommandMenuTool::ToUseParty() {
    if (Hears(BattleCommandMenuToolStatus::WaitCommand))
        RecordWithListTarget(&BattleCommandMenuTool::SetUseToolToProcess);
}

void BattleCommandMenuTool::DecidePartyCharacter() {
    if (Hears(BattleCommandMenuToolStatus::CharacterSelect))
        RecordWithListTarget(&BattleCommandMenuTool::SetUseToolToProcess);
}

// Only asks for the Equip status; the outcome is dealt with by AfterEquip during an update, where
// a curse message can hold the flow up over several updates.
void BattleCommandMenuTool::ToEquip() {
    if (Hears(BattleCommandMenuToolStatus::WaitCommand)) SetNextStatus(BattleCommandMenuToolStatus::Equip);
}

void BattleCommandMenuTool::ToUnequip() {
    if (Hears(BattleCommandMenuToolStatus::WaitCommand)) SetNextStatus(BattleCommandMenuToolStatus::Unequip);
}

void BattleCommandMenuTool::ToUseWithSelect() {
    if (!Hears(BattleCommandMenuToolStatus::WaitCommand)) return;
    ChangePartySelectMode(true);
    // The icons are set by a battle action, so the item number is first turned into its action.
    // Spells and skills pass their own number directly.
    if (ListAndCharaSelectWindow* const list = List())
        list->SetCharSelWindowIconEnabled(itemdata::GetActionBattleID(list->GetUseTool()));
    SetNextStatus(BattleCommandMenuToolStatus::CharacterSelect);
}

void BattleCommandMenuTool::ToUseWithEnemySelect() {
    if (!Hears(BattleCommandMenuToolStatus::WaitCommand)) return;
    // As with spells, the flag goes up before the process is called and is polled in EnemySelect.
    IsActionSetting = true;
    if (BattleMenuProcess* const process = GetProcess())
        process->BattleCommandToolUseEnemy({this, &BattleCommandMenuTool::UseActionMoveWindow},
                                           {this, &BattleCommandMenuTool::WhenEndSetAction});
    MoveDescriptionWindow(false);
    SetNextStatus(BattleCommandMenuToolStatus::EnemySelect);
}

void BattleCommandMenuTool::ActionMoveWindow(bool sw) { ListCommandMoveWindow(sw, kToolTitle); }
void BattleCommandMenuTool::UseActionMoveWindow(bool sw) { SwapListAndMonsterSelect(sw); }

// Finishes an equip or unequip. It has three outcomes: a curse keeps the flow waiting, an item
// that cannot be taken off returns to the list, and the rest leaves as decided.
void BattleCommandMenuTool::AfterEquip(bool unequip) {
    ListAndCharaSelectWindow* const list = List();
    BattleToolList* const tools = list ? list->ToolList() : nullptr;
    // Returning early leaves the status at Equip or Unequip, so the next update comes here again,
    // and the flow moves on only once IsCurse is false. The colliders below are not switched on
    // until then.
    if (tools && tools->IsCurse()) {
        // The message opens once the curse sound has ended; closing it clears the curse.
        tools->DisplayCurseMessage();
        return;
    }
    // A cursed item that cannot be taken off leaves the list open.
    if (!unequip || !tools || !tools->IsNotRemove()) {
        DecideToBack();
    } else {
        SetNextStatus(BattleCommandMenuToolStatus::WaitCommand);
    }
    // Runs for both outcomes, so the button and the item list take touches again whether the list
    // stays open or is opened again later.
    if (list) {
        list->SetUseButtonCollider(true);
        list->SetItemListCollider(true);
    }
}

void BattleCommandMenuTool::UpdateStatus() {
    using S = BattleCommandMenuToolStatus;
    // Equip and Unequip differ only in the flag they pass, which decides whether an item that
    // cannot be removed matters.
    switch (currentStatus) {
        case S::Begin:
            if (ListAndCharaSelectWindow* const list = List())
                list->SetDecidePartyMemberMethod({this, &BattleCommandMenuTool::DecidePartyCharacter});
            SetNextStatus(S::WaitCommand);
            break;
        case S::Equip: AfterEquip(false); break;
        case S::Unequip: AfterEquip(true); break;
        case S::EnemySelect: RecordWhenMonsterChosen(&BattleCommandMenuTool::SetUseToolToProcess); break;
        default: UpdateSharedStatus(); break;
    }
    ChangeNextStatus();
}

void BattleCommandMenuTool::BackButton() {
    using S = BattleCommandMenuToolStatus;
    switch (currentStatus) {
        case S::WaitCommand: CancelToBack(); break;
        // The process takes back the monster choice, then the fall-through reopens the list.
        // IsActionSetting is left set here too, as clearing it would count as a chosen monster.
        case S::EnemySelect:
            if (BattleMenuProcess* const process = GetProcess()) process->BackBattleCommandToolUse();
            [[fallthrough]];
        case S::CharacterSelect: BackToList(); break;
        default: break;
    }
}

// ---- Tactics ----

void BattleCommandMenuStrategy::Describe(engine::Class<BattleCommandMenuStrategy>& c) {
    c.Base<StateBattleFlowBase<BattleCommandMenuStrategy, BattleCommandMenuStrategyStatus>>();
    c.Operation("DecidePlayerStrategy", &BattleCommandMenuStrategy::DecidePlayerStrategy);
}

void BattleCommandMenuStrategy::StartMenu() {
    if (const Link<BattleGUIMenu> host = BattleGUIMenu::Get())
        host->SetStateFlow("BattleCommandMenuStrategy", this, {this, &BattleCommandMenuStrategy::BackButton},
                           {this, &BattleCommandMenuStrategy::CloseButton},
                           {this, &BattleCommandMenuStrategy::BringInBack});
    Begin();
}

// Tactics need no target, so one tap records the choice and leaves. Exit runs even if there was no
// process or list to write to.
void BattleCommandMenuStrategy::DecidePlayerStrategy() {
    if (!Hears(BattleCommandMenuStrategyStatus::WaitCommand)) return;
    BattleMenuProcess* const process = GetProcess();
    const ListAndCharaSelectWindow* const list = List();
    if (process && list) process->SetUseStrategy(list->GetUseTactics());
    Exit();
}

void BattleCommandMenuStrategy::ActionMoveWindow(bool sw) { ListCommandMoveWindow(sw, kStrategyTitle); }
void BattleCommandMenuStrategy::WhenDecide() { HideBattleCommandLabel(); }

void BattleCommandMenuStrategy::UpdateStatus() {
    using S = BattleCommandMenuStrategyStatus;
    switch (currentStatus) {
        // No member callback is set here, because this flow has no CharacterSelect step.
        case S::Begin:
            Debug::Log("BattleCommandMenuStrategy Start!");
            SetNextStatus(S::WaitCommand);
            break;
        default: UpdateSharedStatus(); break;
    }
    ChangeNextStatus();
}

// The list is the only step of this flow, so back leaves it altogether; in any other status the
// press is ignored.
void BattleCommandMenuStrategy::BackButton() {
    if (currentStatus == BattleCommandMenuStrategyStatus::WaitCommand) CancelToBack();
}

// ---- The plain attack ----

BattleCommandMenu_V2* BattleCommandMenuAttackRoutine::GetCommandMenu() { return BattleCommandMenu_V2::Get().get(); }

BattleCommandMenu_V2_Window* BattleCommandMenuAttackRoutine::GetCommandMenuWindow() {
    BattleCommandMenu_V2* const menu = GetCommandMenu();
    return menu ? menu->GetWindow() : nullptr;
}

// Returns the title screen only when it is up, so callers need a null check and no IsUp of their
// own.
CommonTitleScreen* BattleCommandMenuAttackRoutine::GetTitleScreen() {
    BattleCommandMenu_V2* const menu = GetCommandMenu();
    return menu && IsUp(menu->GetTitleScreen()) ? menu->GetTitleScreen() : nullptr;
}

// Unlike the list commands, the plain attack keeps the command window in place while a monster is
// chosen: it is dimmed and its buttons' touch areas are switched off. The way back undoes this and
// brings in the back-and-close window.
void BattleCommandMenuAttackRoutine::AttackActionMoveWindow(bool sw) {
    BattleCommandMenu_V2* const menu = GetCommandMenu();
    BattleCommandMenu_V2_Window* const window = GetCommandMenuWindow();
    if (!menu) return;
    MonsterSelectWindow* const select = menu->GetMonsterSelectWindow();
    if (sw) {
        // The menu is told by method name when the monster window is fully in, so the string has
        // to match the name under which the menu registers that method.
        if (select) select->MoveWindowAndFinished(true, &menu->object(), "WhenFinishMonsterSelect");
        if (window) window->SetCommandMenuBrightness(ColorChangerSettings::DEFAULT_DARKNESS_RATE());
    } else {
        if (window) window->MoveDelayPlayWindow(true);
        if (select) select->MoveWindow(false);
        if (CommonTitleScreen* const title = GetTitleScreen()) title->EnableBattleCommandLabel(false);
        if (window) window->ResetCommandMenuBrightness();
        menu->SetCancelAreaActive(true);
    }
    if (CommonTitleScreen* const title = GetTitleScreen()) title->SetCommonTitleBarText(kAttackTitle);
}

// Prepares for the next member's command: the command window is put in place at once instead of
// sliding, and the back-and-close window comes in.
void BattleCommandMenuAttackRoutine::WhenAttackDecide() {
    BattleCommandMenu_V2* const menu = GetCommandMenu();
    if (!menu) return;
    if (BattleCommandMenu_V2_Window* const window = GetCommandMenuWindow()) window->MoveWindowFTL(false);
    if (MonsterSelectWindow* const select = menu->GetMonsterSelectWindow()) select->MoveWindow(false);
    if (CommonTitleScreen* const title = GetTitleScreen()) title->EnableBattleCommandLabel(false);
    menu->SetCancelAreaActive(true);
}

// The variant for the last member: the command window is not moved, just brought back to full
// brightness, and the back window without the close button comes in.
void BattleCommandMenuAttackRoutine::WhenAttackDecideLastPlayer() {
    BattleCommandMenu_V2* const menu = GetCommandMenu();
    if (!menu) return;
    if (MonsterSelectWindow* const select = menu->GetMonsterSelectWindow()) select->MoveWindow(false);
    if (CommonTitleScreen* const title = GetTitleScreen()) title->EnableBattleCommandLabel(false);
    if (BattleCommandMenu_V2_Window* const window = GetCommandMenuWindow()) window->ResetCommandMenuBrightness();
    menu->SetCancelAreaActive(false);
}

}  // namespace kx
