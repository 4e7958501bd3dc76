/*
 * Keeps the party's commands in three stages per party order: NotSet holds the proposal, Inputing
 * what is being entered, and Decide what will be fought with. Menu choices write to Inputing. At
 * the end of input CopyInputingToDecide moves the set records on, and FillNoInputMoves gives a
 * tactic to members still undecided. SetNextTurn then turns the decided records into the next
 * round's proposals. The flag isSetted tells which stage counts, so a write to a record and a
 * change of its flag are separate steps.
 */
#include "battle/ui/battle_menu_process.hpp"

#include "app/field/kx_main_save.hpp"
#include "arena/btl_monsterteam.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/ai/kx_player_ai.hpp"
#include "battle/core/battle_def.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_top_menu.hpp"
#include "battle/ui/battle_utility.hpp"
#include "menu/field/field_character_tab.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "save/player_grow.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {
namespace {

using InputMoves = BattlePlayerCommandManager::InputMoves;
constexpr int kOrders = BattlePlayerCommandManager::kOrders;

// Actions that the menus name.
constexpr int kGuard = 78;
constexpr int kAccumulate = 262;  // psych up
constexpr int kTeamCall = 269;
constexpr int kPlainAttacks[] = {75, 76, 260, 261, 612, 613, 614};

// Leaves isSetted and last_op as they were; a caller that wants the command to count raises the
// flag itself.
void Write(BattlePlayerCommand& record, BattleTactics operation, BattleCommand command, int subject, int groupId,
           int groupListId) {
    record.operation = operation;
    record.command = command;
    record.subject = subject;
    record.targetGroupId = groupId;
    record.targetGroupListId = static_cast<int16_t>(groupListId);
}

// These three values give a member no tactic to act by, so a refused order cannot fall back to
// them.
bool IsTacticToFallBackFrom(BattleTactics tactics) {
    return tactics == BattleTactics::None || tactics == BattleTactics::MeireiSasero || tactics == BattleTactics::End;
}

}  // namespace

// ---- Turns ----

void BattleMenuProcess::InitPlayerPartyInput() {
    _playerCommandMngr.Init();
    InitPrevCommandData();
    InitRecordActionText();
}

void BattleMenuProcess::InitPrevCommandData() {
    for (int order = 0; order < kOrders; ++order) _aPrevCommandData[order] = BattlePlayerCommand(order);
}

void BattleMenuProcess::InitRecordActionText() {
    recordAction.fill({});
    // The texts are emptied first because this call shows the kept text, which would otherwise be
    // last battle's.
    SetCurrentActionText(0);
}

void BattleMenuProcess::SetNextTurn() {
    // Comes before the text refresh, so that the texts are rebuilt after the new proposals are in
    // place.
    SetPlayerMovesByBeforeTurnAction();
    // While the monster team fights, the party's texts are not shown.
    if (!btl_monsterteam::IsMonsterTeamEnable()) ClearBalloonTacticsText();
    if (const BattleTopMenu_V2* const top = GetTopMenu(); top && top->characterTab)
        top->characterTab->DisableCharacterTab();
}

void BattleMenuProcess::SetPlayerMovesByBeforeTurnAction() {
    for (int order = 0; order < kOrders; ++order) {
        BattlePlayerCommand& record = _playerCommandMngr.GetCommand(order, InputMoves::Decide);
        // A member told nothing last turn (the party tried to run) has nothing to repeat: it is proposed nothing, as
        // in the first turn, rather than the defence that an action of none would stand for.
        const bool nothingToRepeat =
            record.operation == BattleTactics::MeireiSasero && record.command == BattleCommand::None;
        if (nothingToRepeat) {
            record.isSetted = false;
            // Copy writes this record into its argument, so Decide is the source here. With
            // Inputing left unset, FillNoInputMoves can later give the member its tactic.
            record.Copy(_playerCommandMngr.GetCommand(order, InputMoves::Inputing));
            record.Copy(_playerCommandMngr.GetCommand(order, InputMoves::NotSet));
            continue;
        }
        if (record.operation == BattleTactics::MeireiSasero) {
            // These three are locals because VerifyPreTurnAction may change them to aim the action
            // again. Zero means the action can be repeated, and only then are they written back to
            // the record.
            int action = GetActionIDFromPlayerMoves(order, record);
            GROUP_ID group = static_cast<GROUP_ID>(record.targetGroupId);
            int slot = record.targetGroupListId;
            if (kx_player_ai::VerifyPreTurnAction(order, action, group, slot) != 0) {
                record.command = BattleCommand::Strategy;
                // The refused order gives way to the last tactic noted in last_op, or to
                // BatchiriGanbare when last_op holds none. The subject repeats the tactic, as in
                // SetTacticsCommand.
                if (IsTacticToFallBackFrom(record.last_op)) record.last_op = BattleTactics::BatchiriGanbare;
                record.operation = record.last_op;
                record.subject = static_cast<int>(record.last_op);
            } else {
                record.command = GetBattleCommandFromActionID(action);
                // A Tools record keeps the item number, not the action id, so the action is
                // translated back; GetActionIDFromPlayerMoves does the reverse.
                record.subject =
                    record.command == BattleCommand::Tools ? itemdata::GetItemNoFromActionID(action) : action;
                record.targetGroupId = static_cast<int>(group);
                record.targetGroupListId = static_cast<int16_t>(slot);
            }
        } else {
            // Remembered for a later round in which a direct order can no longer be repeated.
            record.last_op = record.operation;
        }
        record.isSetted = false;
        record.Copy(_playerCommandMngr.GetCommand(order, InputMoves::Inputing));
        // Raised after the copy, so the copy cannot undo it. The proposal now counts as entered:
        // if the player changes nothing, CopyInputingToDecide carries it into Decide.
        _playerCommandMngr.GetCommand(order, InputMoves::Inputing).isSetted = true;
        record.Copy(_playerCommandMngr.GetCommand(order, InputMoves::NotSet));
    }
}

// ---- Commands of the current member ----

void BattleMenuProcess::BattleCommandDefence() {
    // Defending has no subject or target, hence 0 and -1; GetActionIDFromPlayerMoves supplies its
    // action id from the command alone.
    DecideMonster(GetCurrentPlayerOrder(), BattleCommand::Guard, 0, -1, -1);
}

void BattleMenuProcess::BattleCommandStore() {
    DecideMonster(GetCurrentPlayerOrder(), BattleCommand::Store, 0, -1, -1);
}

void BattleMenuProcess::SetUseTool(int itemNo, int groupId, int groupListId) {
    DecideMonster(GetCurrentPlayerOrder(), BattleCommand::Tools, static_cast<int16_t>(itemNo), groupId, groupListId);
}

void BattleMenuProcess::SetUseMagic(int actionId, int groupId, int groupListId) {
    DecideMonster(GetCurrentPlayerOrder(), BattleCommand::Spell, actionId, groupId, groupListId);
}

void BattleMenuProcess::SetUseSkill(int actionId, int groupId, int groupListId) {
    DecideMonster(GetCurrentPlayerOrder(), BattleCommand::Ability, actionId, groupId, groupListId);
}

void BattleMenuProcess::SetUseStrategy(BattleTactics tactics) {
    BattlePlayerCommand& record = GetPlayerMoves(GetCurrentPlayerOrder());
    Write(record, tactics, BattleCommand::Strategy, static_cast<int>(tactics), -1, -1);
    record.isSetted = true;
}

// MeireiSasero as the operation marks a direct order. GetActionIDFromPlayerMoves goes by the
// command, and the hand-over between rounds goes by the operation.
void BattleMenuProcess::DecideMonster(int order, BattleCommand command, int subject, int groupId, int groupListId) {
    BattlePlayerCommand& record = GetPlayerMoves(order);
    Write(record, BattleTactics::MeireiSasero, command, subject, groupId, groupListId);
    record.isSetted = true;
}

// ---- The end of input ----

void BattleMenuProcess::CopyInputingToDecide() {
    for (int order = 0; order < kOrders; ++order)
        if (_playerCommandMngr.GetCommand(order, InputMoves::Inputing).isSetted)
            _playerCommandMngr.Copy(order, InputMoves::Inputing, InputMoves::Decide);
    // Has to follow the loop, since it resets the records that the loop copies from.
    _playerCommandMngr.Clear(InputMoves::Inputing);
}

void BattleMenuProcess::FillNoInputMoves() {
    for (int order = 0; order < kOrders; ++order) {
        if (_playerCommandMngr.IsDecide(order)) continue;
        // An entered command is kept and only an unset one is replaced by the tactic. Both end up
        // in Inputing, which is why the copy below serves either case.
        if (!GetPlayerMoves(order).isSetted) SetTacticsCommand(order);
        _playerCommandMngr.Copy(order, InputMoves::Inputing, InputMoves::Decide);
    }
}

void BattleMenuProcess::CommitPrevCommandData() {
    for (int order = 0; order < kOrders; ++order) GetDecideMoves(order).Copy(_aPrevCommandData[order]);
}

bool BattleMenuProcess::CheckCallMonsterTeam() {
    // The search runs to the end, so the last caller wins: if orders 0 and 2 both call the team, 2
    // is the caller and the records of 0 are unset with the others.
    int caller = -1;
    for (int order = 0; order < kOrders; ++order) {
        const BattlePlayerCommand& record = GetDecideMoves(order);
        if (record.operation == BattleTactics::MeireiSasero && GetActionIDFromPlayerMoves(order, record) == kTeamCall)
            caller = order;
    }
    if (caller < 0) return false;
    for (int order = 0; order < kOrders; ++order) {
        if (order == caller) continue;
        // Unsetting Decide alone would not do: a set Inputing record would still be found by
        // GetValidPlayerMovesInputing and copied by CopyInputingToDecide.
        for (const InputMoves stage : {InputMoves::Decide, InputMoves::Inputing, InputMoves::NotSet})
            _playerCommandMngr.GetCommand(order, stage).isSetted = false;
    }
    return true;
}

bool BattleMenuProcess::CheckChangeEquip(int equipKind) {
    const int order = GetCurrentPlayerOrder();
    const BattlePlayerCommand& record = GetValidPlayerMovesInputing(order);
    // The skill check wants the character's id, not the position in the party.
    const int charaId = kx_main::SaveData().UserData.GetPartyOrder(order);
    const bool skillForbidden =
        record.command == BattleCommand::Ability && player_grow::CheckEnableUseSkill(charaId, record.subject) != 0;
    // Only a weapon change affects a planned attack: kind 0 replaces it with the tactic, while
    // kind 1 leaves it alone. Spells and items pass both tests unchanged.
    const bool weaponChanged = record.command == BattleCommand::Attack && equipKind == 0;
    if (!skillForbidden && !weaponChanged) return false;
    // The reference above may point to the very record overwritten here, so both tests are
    // finished before this call.
    SetTacticsCommand(order);
    // Rebuilds the kept text, which the next call then shows in the command menu; swapped, the
    // menu would show the old text.
    SetPlayerActionText(order);
    SetCurrentActionText(order);
    return true;
}

void BattleMenuProcess::CancelPlayerInputCommand() { _playerCommandMngr.Clear(InputMoves::Inputing); }

// Writes to Inputing, not Decide; FillNoInputMoves copies the record on, and after an equipment
// change it waits for the normal end of input.
void BattleMenuProcess::SetTacticsCommand(int order) {
    const BattleTactics tactics = BattleUtility::ConvertTacticsType(GUIUtility::GetTacticsByOrder(order));
    BattlePlayerCommand& record = GetPlayerMoves(order);
    Write(record, tactics, BattleCommand::Strategy, static_cast<int>(tactics), -1, -1);
    record.isSetted = true;
}

// ---- Records ----

BattlePlayerCommand& BattleMenuProcess::GetPlayerMoves(int order) {
    return _playerCommandMngr.GetCommand(order, InputMoves::Inputing);
}

const BattlePlayerCommand& BattleMenuProcess::GetValidPlayerMovesInputing(int order) const {
    // The stage being entered hides the decided one. If neither is set, the NotSet record is
    // returned whatever its own flag says.
    for (const InputMoves stage : {InputMoves::Inputing, InputMoves::Decide})
        if (const BattlePlayerCommand& record = _playerCommandMngr.GetCommand(order, stage); record.isSetted)
            return record;
    return _playerCommandMngr.GetCommand(order, InputMoves::NotSet);
}

// Does not touch isSetted, so the command counts only if the flag is already up or
// SetPlayerMovesFlag raises it.
void BattleMenuProcess::SetPlayerMoves(int order, BattleTactics operation, BattleCommand command, int subject,
                                       int groupId, int groupListId) {
    Write(GetPlayerMoves(order), operation, command, subject, groupId, groupListId);
}

void BattleMenuProcess::SetPlayerMovesFlag(int order, bool set) { GetPlayerMoves(order).isSetted = set; }

const BattlePlayerCommand& BattleMenuProcess::GetDecideMoves(int order) const {
    return _playerCommandMngr.GetCommand(order, InputMoves::Decide);
}

const BattlePlayerCommand& BattleMenuProcess::GetPrevCommandData(int order) const {
    // Static, so that the reference returned for an order outside the party stays valid after the
    // call.
    static const BattlePlayerCommand kNone;
    return order >= 0 && order < kOrders ? _aPrevCommandData[order] : kNone;
}

// Returns a copy, so the caller's record does not change with later input and outlives the menu.
BattlePlayerCommand BattleMenuProcess::GetDecidePlayerMovesExt(int order) {
    const BattleMenuProcess* const process = BattleGUIMenu::Process();
    return process ? process->GetDecideMoves(order) : BattlePlayerCommand();
}

int BattleMenuProcess::GetActionIDFromPlayerMoves(int order, const BattlePlayerCommand& record) {
    switch (record.command) {
        case BattleCommand::Attack: return BattleUtility::GetAttackActionID(order);
        // The subject's meaning depends on the command: here it is an item number to look up,
        // while for spells and skills it is already the action id.
        case BattleCommand::Tools: return itemdata::GetActionBattleID(record.subject);
        case BattleCommand::Spell:
        case BattleCommand::Ability: return record.subject;
        case BattleCommand::Guard: return kGuard;
        case BattleCommand::Store: return kAccumulate;
        default: return -1;
    }
}

BattleCommand BattleMenuProcess::GetBattleCommandFromActionID(int actionId) {
    // Checked before the action's type, so id 75 is an attack even if its data calls it a skill.
    if (std::ranges::find(kPlainAttacks, actionId) != std::end(kPlainAttacks)) return BattleCommand::Attack;
    // The action's type comes first, so that a skill recorded under a defending action's id is a skill.
    if (const ACTION_DATA* const record = btl_act::bactGetActionData(actionId)) {
        switch (record->actionType) {
            case ACTION_TYPE::SPELL: return BattleCommand::Spell;
            case ACTION_TYPE::SKILL: return BattleCommand::Ability;
            case ACTION_TYPE::ITEM: return BattleCommand::Tools;
            default: break;
        }
    }
    if (actionId == kAccumulate) return BattleCommand::Store;
    // Ids that match nothing above end here as a defence. SetPlayerMovesByBeforeTurnAction
    // therefore skips members without a command before it asks.
    return BattleCommand::Guard;
}

}  // namespace kx
