/*
 * Runs the entry of one battle command for the party member whose turn it is in the command menu.
 * Starting a command builds a sub-process, gives it the caller's callbacks and begins it: an
 * attack goes straight to choosing monsters, the others open a list. CurrentCommandMenu ties the
 * steps together, since the later calls look up the running sub-process and the chosen subject
 * through it. A target choice passes from StartSelectMonster through StartMonsterDeciding and
 * UpdateShowMonster to DecideSelectMonster, which records the move and then fires the end
 * callbacks. Those callbacks end an attack at once, while tool, spell and ability commands stay
 * current until EndProcess is called.
 */
#include "battle/ui/battle_command_menu.hpp"
#include "battle/ui/battle_command_routine.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_menu_process.hpp"
#include "battle/ui/battle_top_menu.hpp"
#include "battle/ui/battle_utility.hpp"
#include "battle/ui/list_and_chara_select_window.hpp"
#include "battle/ui/monster_target_select.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ui_twice_tap.hpp"

namespace kx {
namespace {

// Null while there is no command menu, so callers test the result before they use it.
ListAndCharaSelectWindow* ListWindow() {
    BattleCommandMenu_V2* const menu = BattleMenuProcess::GetCommandMenu();
    return menu ? menu->GetListWindow() : nullptr;
}

/// Starts a list flow of the command menu, when it has one.
template <class Flow>
void StartFlow(Link<Flow> BattleCommandMenu_V2::*field) {
    if (BattleCommandMenu_V2* const menu = BattleMenuProcess::GetCommandMenu(); menu && menu->*field)
        (menu->*field)->StartMenu();
}

}  // namespace

// ---- The command being entered ----

void BattleMenuBaseProcess::End() {
    // The end callback always runs first. With a decide callback set, the move-window callback is
    // dropped before deciding, so a later step back cannot slide a window for a command already
    // settled.
    CallProcessEndDelegate();
    if (!_processDecideMethod) return;
    _processMoveWindowMethod = nullptr;
    CallProcessDecideDelegate();
}

void BattleMenuBaseProcess::CallProcessEndDelegate() {
    if (_processEndMethod) _processEndMethod();
}

void BattleMenuBaseProcess::CallProcessDecideDelegate() {
    if (_processDecideMethod) _processDecideMethod();
}

void BattleMenuBaseProcess::CallProcessMoveWindowDelegate(bool sw) {
    if (_processMoveWindowMethod) _processMoveWindowMethod(sw);
}

// Serves the target choice inside a list command, apart from the callback that moves the list's
// own window: true when the choice opens, false when it closes.
void BattleMenuBaseProcess::CallActionMoveWindowDelegate(bool sw) {
    if (_actionMoveWindow) _actionMoveWindow(sw);
}

// Runs _processEndDelegate, which belongs to the target choice of a list command. It is not
// _processEndMethod, which End() runs when the whole command finishes.
void BattleMenuBaseProcess::CallWhenActionEndDelegate() {
    if (_processEndDelegate) _processEndDelegate();
}

BattleCommandMenu_V2* BattleMenuBaseProcess::GetCommandMenu() { return BattleMenuProcess::GetCommandMenu(); }

void BattleMenuAttackProcess::Begin(int order) {
    PartyOrder = order;
    // True means the player has several monsters to choose from, so the windows make room.
    // Otherwise the callback is cleared, and a later call with false has nothing to slide back.
    if (Outer && Outer->CheckStartSelectMonster()) {
        CallProcessMoveWindowDelegate(true);
    } else {
        SetProcessMoveWindowDelegate(nullptr);  // decided at once
    }
}

void BattleMenuToolProcess::Begin(int order) {
    PartyOrder = order;
    // The list is set up for this member before the flow starts. Without a command menu both steps
    // are skipped, yet the move-window callback still runs.
    if (ListAndCharaSelectWindow* const list = ListWindow()) list->InitCharacterToolSelect(order);
    StartFlow(&BattleCommandMenu_V2::toolCommandMenu);
    CallProcessMoveWindowDelegate(true);
}

void BattleMenuMagicProcess::Begin(int order) {
    PartyOrder = order;
    if (ListAndCharaSelectWindow* const list = ListWindow()) list->InitCharacterMagicSelect(order);
    StartFlow(&BattleCommandMenu_V2::magicCommandMenu);
    CallProcessMoveWindowDelegate(true);
}

void BattleMenuAbilityProcess::Begin(int order) {
    PartyOrder = order;
    if (ListAndCharaSelectWindow* const list = ListWindow()) list->InitCharacterSkillSelect(order);
    StartFlow(&BattleCommandMenu_V2::skillCommandMenu);
    CallProcessMoveWindowDelegate(true);
}

void BattleMenuStrategyProcess::Begin(int order) {
    PartyOrder = order;
    // Tactics already entered for this member this turn win. Only when they are None does the list
    // start from the member's standing tactics, converted to the battle's own type.
    BattleTactics tactics = Outer ? Outer->GetValidPlayerMovesInputing(order).operation : BattleTactics::None;
    if (tactics == BattleTactics::None)
        tactics = BattleUtility::ConvertTacticsType(GUIUtility::GetTacticsByOrder(order));
    if (ListAndCharaSelectWindow* const list = ListWindow()) list->InitStrategySelect(order, tactics);
    StartFlow(&BattleCommandMenu_V2::strategyCommandMenu);
    CallProcessMoveWindowDelegate(true);
}

template <class Process>
void BattleMenuProcess::StartProcess(engine::Ref<Process>& slot, BattleCommand command, MoveWindowMethod moveWindow,
                                     EndMethod end, DecideMethod decide) {
    // Must be set before Begin(), because an attack starts its target choice there and reads the
    // command from this field.
    CurrentCommandMenu = command;
    // Held here too, so that a callback that starts another command cannot end this one's life under it.
    const engine::Ref<Process> process = engine::MakeRef<Process>();
    // Replaces the sub-process left from the last time this command was entered; ending a command
    // does not empty its slot.
    slot = process;
    process->Outer = this;
    process->SetProcessEndDelegate(std::move(end));
    process->SetProcessDecideDelegate(std::move(decide));
    process->SetProcessMoveWindowDelegate(std::move(moveWindow));
    // Comes last, since Begin() may call the move-window callback straight away and the attack and
    // strategy processes use Outer.
    process->Begin(GetCurrentPlayerOrder());
}

void BattleMenuProcess::BattleCommandAttack(MoveWindowMethod moveWindow, EndMethod end, DecideMethod decide) {
    StartProcess(_attackProcess, BattleCommand::Attack, std::move(moveWindow), std::move(end), std::move(decide));
}

void BattleMenuProcess::BattleCommandTool(MoveWindowMethod moveWindow, EndMethod end, DecideMethod decide) {
    StartProcess(_toolProcess, BattleCommand::Tools, std::move(moveWindow), std::move(end), std::move(decide));
}

void BattleMenuProcess::BattleCommandMagic(MoveWindowMethod moveWindow, EndMethod end, DecideMethod decide) {
    StartProcess(_magicProcess, BattleCommand::Spell, std::move(moveWindow), std::move(end), std::move(decide));
}

void BattleMenuProcess::BattleCommandSkill(MoveWindowMethod moveWindow, EndMethod end, DecideMethod decide) {
    StartProcess(_abilityProcess, BattleCommand::Ability, std::move(moveWindow), std::move(end), std::move(decide));
}

void BattleMenuProcess::BattleCommandStrategy(MoveWindowMethod moveWindow, EndMethod end, DecideMethod decide) {
    StartProcess(_strategyProcess, BattleCommand::Strategy, std::move(moveWindow), std::move(end), std::move(decide));
}

// Null when no command is current or its slot was never filled. A finished sub-process may still
// sit in its slot, but it is not found here once the command is back to None.
BattleMenuBaseProcess* BattleMenuProcess::GetCurrentProcess() const {
    switch (CurrentCommandMenu) {
        case BattleCommand::Attack: return _attackProcess.get();
        case BattleCommand::Tools: return _toolProcess.get();
        case BattleCommand::Spell: return _magicProcess.get();
        case BattleCommand::Ability: return _abilityProcess.get();
        case BattleCommand::Strategy: return _strategyProcess.get();
        default: return nullptr;
    }
}

void BattleMenuProcess::EndProcess() {
    // Held here, so that the end callbacks cannot end the sub-process's life under it.
    engine::Ref<BattleMenuBaseProcess> current;
    switch (CurrentCommandMenu) {
        case BattleCommand::Attack: current = _attackProcess; break;
        case BattleCommand::Tools: current = _toolProcess; break;
        case BattleCommand::Spell: current = _magicProcess; break;
        case BattleCommand::Ability: current = _abilityProcess; break;
        case BattleCommand::Strategy: current = _strategyProcess; break;
        default: break;
    }
    if (current) current->End();
    // Reset after the callbacks, so that while they run GetCurrentProcess() still finds the
    // sub-process that is ending.
    CurrentCommandMenu = BattleCommand::None;
}

void BattleMenuProcess::WhenBringInBack() {
    if (BattleMenuBaseProcess* const current = GetCurrentProcess()) current->CallProcessMoveWindowDelegate(false);
}

// Follows a decided target. An attack has no step beneath it and ends whole; the list commands
// close just their target choice here and leave CurrentCommandMenu as it is. Strategy picks no
// monster and does nothing.
void BattleMenuProcess::CallEndDelegate() {
    switch (CurrentCommandMenu) {
        case BattleCommand::Attack: EndProcess(); break;
        case BattleCommand::Tools:
        case BattleCommand::Spell:
        case BattleCommand::Ability:
            if (BattleMenuBaseProcess* const current = GetCurrentProcess()) {
                // Does nothing when the target was settled without a choice, because
                // GotoSelectEnemyAction then cleared this callback.
                current->CallActionMoveWindowDelegate(false);
                current->CallWhenActionEndDelegate();
            }
            break;
        default: break;
    }
}

// ---- Commands of the current member ----

void BattleMenuProcess::BattleCommandKeep() {
    const int order = GetCurrentPlayerOrder();
    SetPlayerActionText(order);
    SetCurrentActionText(order);
    if (BattleCommandMenu_V2* const menu = GetCommandMenu()) menu->RestoreAttackHistory(order);
}

void BattleMenuProcess::ClearPlayerMoves() {
    for (int order = 0; order < BattlePlayerCommandManager::kOrders; ++order) {
        SetPlayerMoves(order, BattleTactics::MeireiSasero, BattleCommand::Attack, 0, -1, -1);
        SetPlayerMovesFlag(order, false);
        _playerCommandMngr.Clear(order, InputMoves::Decide);
    }
}

// ---- Monster targets ----

int BattleMenuProcess::StartSelectMonster(BattleCommand command) {
    // Raised first, as StartMonsterDeciding ignores requests unless a choice is open. Without a
    // target manager the count returned is 0, which CheckStartSelectMonster handles like a single
    // target.
    _choosingMonster = true;
    EnemySelectManager* const targets = _enemySelectManager.get();
    const int count = targets ? targets->StartEnemySelector(GetCurrentPlayerOrder(), command) : 0;
    if (targets) targets->SetInitialMonsterSelect(command);
    if (BattleCommandMenu_V2* const menu = GetCommandMenu()) menu->StartMonsterSelect();
    return count;
}

bool BattleMenuProcess::CheckStartSelectMonster() {
    // With three choices this returns true and waits for the player. With one, the selector is set
    // from the preselected item, a decision is requested and false is returned.
    if (StartSelectMonster(CurrentCommandMenu) > 1) return true;
    // One choice or none: the target-select window's own first choice decides it in the next update.
    int groupId = -1, groupListId = -1;
    TARGET_RANGE range = TARGET_RANGE::NONE;
    if (EnemySelectManager* const targets = _enemySelectManager.get()) {
        if (const Link<UITwiceTapMonster> item = targets->GetTwiceTapMonster()) {
            groupId = static_cast<int>(item->MonsterGroupId);
            groupListId = item->MonsterGroupListId;
        }
        range = targets->GetAttackAttr(GetCurrentPlayerOrder());
    }
    BattleGUIMain::EnemySetSelector(groupId, groupListId, static_cast<int>(range));
    // Merely raises a flag. The decision waits for UpdateShowMonster, so the caller sees false and
    // can drop its move-window callback before any end callback runs.
    StartMonsterDeciding();
    return false;
}

void BattleMenuProcess::StartMonsterDeciding() {
    if (IsProcessLive() && _choosingMonster) enableShowMonster = true;
}

void BattleMenuProcess::UpdateShowMonster() {
    if (!enableShowMonster) return;
    DecideSelectMonster();
    enableShowMonster = false;
}

void BattleMenuProcess::DecideSelectMonster() {
    const int order = GetCurrentPlayerOrder();
    const ListAndCharaSelectWindow* const list = ListWindow();
    // What the move is done with: the attack's action ID, or the tool, spell or ability picked in
    // the list. It stays 0 when there is no list window.
    int subject = 0;
    switch (CurrentCommandMenu) {
        case BattleCommand::Attack: subject = BattleUtility::GetAttackActionID(order); break;
        case BattleCommand::Tools: subject = list ? list->GetUseTool() : 0; break;
        case BattleCommand::Spell: subject = list ? list->GetUseMagic() : 0; break;
        case BattleCommand::Ability: subject = list ? list->GetUseSkill() : 0; break;
        default: break;
    }
    EndSelectMonster(true);
    const EnemySelectManager* const targets = _enemySelectManager.get();
    DecideMonster(order, CurrentCommandMenu, subject, targets ? targets->GetCurrentMonsterGroupID() : -1,
                  targets ? targets->GetCurrentMonsterGroupListID() : -1);
    // Last, so that the move is already recorded when the callbacks run, and because ending an
    // attack resets the CurrentCommandMenu that DecideMonster is given.
    CallEndDelegate();
}

// Pass true when a target was decided and false when the player steps back; either way, further
// decision requests are ignored until a new choice starts.
void BattleMenuProcess::EndSelectMonster(bool decide) {
    _choosingMonster = false;
    if (BattleCommandMenu_V2* const menu = GetCommandMenu()) menu->EndMonsterSelect(decide);
}

// Returns true only if the player now has to choose. False covers two cases: no sub-process is
// current, and then the end callback is dropped uncalled, or the target settles itself and the end
// callback follows on a later update.
bool BattleMenuProcess::GotoSelectEnemyAction(MoveWindowMethod moveWindow, EndMethod end) {
    BattleMenuBaseProcess* const current = GetCurrentProcess();
    if (!current) return false;
    current->SetWhenActionEndDelegate(std::move(end));
    if (!CheckStartSelectMonster()) {
        current->SetActionMoveWindowDelegate(nullptr);
        return false;
    }
    current->SetActionMoveWindowDelegate(std::move(moveWindow));
    current->CallActionMoveWindowDelegate(true);
    return true;
}

// This and the two calls below do the same work. The command is taken from CurrentCommandMenu, not
// from which of them is called.
bool BattleMenuProcess::BattleCommandToolUseEnemy(MoveWindowMethod moveWindow, EndMethod end) {
    return GotoSelectEnemyAction(std::move(moveWindow), std::move(end));
}

bool BattleMenuProcess::BattleCommandMagicAttackEnemy(MoveWindowMethod moveWindow, EndMethod end) {
    return GotoSelectEnemyAction(std::move(moveWindow), std::move(end));
}

bool BattleMenuProcess::BattleCommandSkillAttackEnemy(MoveWindowMethod moveWindow, EndMethod end) {
    return GotoSelectEnemyAction(std::move(moveWindow), std::move(end));
}

// Steps back from the targets to the list. The sub-process stays current, so the player can pick
// another entry and start a new target choice.
void BattleMenuProcess::BackFromSelectEnemyAction() {
    if (BattleMenuBaseProcess* const current = GetCurrentProcess()) {
        current->CallActionMoveWindowDelegate(false);
        current->SetActionMoveWindowDelegate(nullptr);
    }
    if (BattleCommandMenu_V2* const menu = GetCommandMenu(); menu && menu->GetWindow())
        menu->GetWindow()->MovePanelStrategy(false);
    EndSelectMonster(false);
}

// Goes to the attack's slot directly, whatever command is current, and leaves CurrentCommandMenu
// unchanged.
void BattleMenuProcess::BackBattleCommandAttack() {
    if (_attackProcess) _attackProcess->CallProcessMoveWindowDelegate(false);
    EndSelectMonster(false);
}

// ---- The menus ----

int BattleMenuProcess::GetCurrentPlayerOrder() {
    // Without a command menu this falls back to order 0, so callers get a usable index rather than
    // an error value.
    const BattleCommandMenu_V2* const menu = GetCommandMenu();
    return menu ? menu->targetPlayerOrder : 0;
}

BattleCommandMenu_V2* BattleMenuProcess::GetCommandMenu() { return BattleCommandMenu_V2::Get().get(); }

BattleTopMenu_V2* BattleMenuProcess::GetTopMenu() { return BattleTopMenu_V2::Get().get(); }

}  // namespace kx
