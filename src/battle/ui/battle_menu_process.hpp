#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/link.hpp"

#include "battle/ui/battle_player_command.hpp"

namespace engine {
class UILabel;
}

namespace kx {

class GUIWindow;
struct ACTION_DATA;

/// The logic behind the battle's command menus: the party's command records, what each choice writes, and the
/// hand-over between rounds. The menu host owns the one process of a battle (`BattleGUIMenu::Process`).
class BattleMenuProcess {
public:
    using InputMoves = BattlePlayerCommandManager::InputMoves;
    static constexpr int COMMAND_MSG_NO_OFFSET = 62100;

    /// Resets every record, and last round's commands, with the members' tactics.
    void InitPlayerPartyInput();
    /// The hand-over to a new round: last round's commands become its proposals.
    void SetNextTurn();
    /// Each member's decided command, aimed again where it still can be, or its last tactic.
    void SetPlayerMovesByBeforeTurnAction();

    // Commands of the member the command menu is on.
    void BattleCommandDefence();
    void BattleCommandStore();
    /// These write whatever the current command is.
    void SetUseTool(int itemNo, int groupId, int groupListId);
    void SetUseMagic(int actionId, int groupId, int groupListId);
    void SetUseSkill(int actionId, int groupId, int groupListId);
    void SetUseStrategy(BattleTactics tactics);
    /// That member's `Inputing` record: the player's command, set.
    void DecideMonster(int order, BattleCommand command, int subject, int groupId, int groupListId);

    // The end of input and the start of the fight.
    /// Set `Inputing` records become `Decide`; then every `Inputing` record is reset, keeping its tactic.
    void CopyInputingToDecide();
    /// Members with nothing decided act by their tactic, unless they entered something.
    void FillNoInputMoves();
    /// The decided commands become last round's.
    void CommitPrevCommandData();
    /// When a member's decided action is the monster team's call, every other member's records are unset: true.
    bool CheckCallMonsterTeam();
    /// After an equipment change of that kind (0 the weapon): a planned attack, or a skill that the new equipment
    /// forbids, becomes the member's tactic. True then.
    bool CheckChangeEquip(int equipKind);
    void CancelPlayerInputCommand();

    // The records.
    BattlePlayerCommand& GetPlayerMoves(int order);
    /// `Inputing` when set, else `Decide` when set, else `NotSet`.
    const BattlePlayerCommand& GetValidPlayerMovesInputing(int order) const;
    void SetPlayerMoves(int order, BattleTactics operation, BattleCommand command, int subject, int groupId,
                        int groupListId);
    void SetPlayerMovesFlag(int order, bool set);
    const BattlePlayerCommand& GetDecideMoves(int order) const;
    const BattlePlayerCommand& GetPrevCommandData(int order) const;
    BattlePlayerCommandManager& CommandManager() { return _playerCommandMngr; }

    /// The battle's way in: the decided command of a party order of the running battle menu; an empty record while
    /// there is none.
    static BattlePlayerCommand GetDecidePlayerMovesExt(int order);
    /// The battle action a record stands for; -1 for tactics and no command.
    static int GetActionIDFromPlayerMoves(int order, const BattlePlayerCommand& record);
    /// The command that an action belongs to; an action that fits no rule defends.
    static BattleCommand GetBattleCommandFromActionID(int actionId);

    // The action texts beside the members: a tactic's name, or the command, an arrow and the target.
    /// Keeps the top menu's labels, one per party order, and fills those of the members present.
    void SetActionTextUILabel(engine::Link<GUIWindow> window, std::vector<engine::Link<engine::UILabel>> labels);
    void SetPlayerActionText(int order);
    /// Builds and keeps the member's text; its label shows it, green when the command changed since last round,
    /// white when not, and as it was when `colour` is false.
    void MakeSetText(int order, const BattlePlayerCommand& record, bool colour);
    /// The member's last built text.
    const std::u16string& GetRecordAction(int order) const;
    bool IsChangeCommandFromPrev(int order, const BattlePlayerCommand& record) const;
    static std::u16string GetTargetText(const BattlePlayerCommand& record, std::u16string_view name,
                                        const ACTION_DATA* action);
    static std::u16string GetTargetMonsterName(int range, int groupId, int groupListId);
    /// One monster's name, with its letter when asked and it has one; empty for a monster that is gone.
    static std::u16string GetMonsterName(int groupId, int groupListId, bool withLetter);
    /// The name of the group's first living monster, with the count of those left when asked; empty without one.
    static std::u16string GetMonsterGroupName(int groupId, bool withCount);
    static int GetMonsterGroupAliveNum(int groupId);

    /// A member's command is being entered.
    bool IsProcessLive() const;
    /// Marks the monster decision as started while a command menu is current.
    void StartMonsterDeciding();
    bool IsMonsterDeciding() const;

    void SetPartyMoves(BattleMenu menu) { partyMoves = menu; }
    BattleMenu GetPartyMoves() const { return partyMoves; }
    /// The member the command menu is on; the command menu keeps it here.
    int GetCurrentPlayerOrder() const { return currentPlayerOrder; }

    BattleMenu partyMoves = BattleMenu::Battle;
    bool enableShowMonster = false;
    BattleCommand CurrentCommandMenu = BattleCommand::None;
    int currentPlayerOrder = 0;

private:
    /// The member's tactic, as a set tactics command.
    void SetTacticsCommand(int order);

    std::array<BattlePlayerCommand, BattlePlayerCommandManager::kOrders> _aPrevCommandData;
    engine::Link<GUIWindow> actionTextWindow;
    std::vector<engine::Link<engine::UILabel>> actionText;
    std::array<std::u16string, BattlePlayerCommandManager::kOrders> recordAction;
    BattlePlayerCommandManager _playerCommandMngr;
};

}  // namespace kx
