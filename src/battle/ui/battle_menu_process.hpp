#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/delegate.hpp"
#include "engine/core/link.hpp"
#include "engine/core/ref.hpp"

#include "battle/ui/battle_player_command.hpp"

namespace engine {
class UILabel;
}

namespace kx {

class BattleCommandMenu_V2;
class BattleMenuProcess;
class EnemySelectManager;
class BattleTopMenu_V2;
class GUIWindow;
struct ACTION_DATA;

/// The input of one command that needs a list or a monster: it opens them, and reports back through its callbacks
/// when the command is decided or abandoned.
class BattleMenuBaseProcess {
public:
    using WhenProcessEndDelegate = engine::Delegate<void()>;
    using WhenProcessDecideDelegate = engine::Delegate<void()>;
    /// True slides the command's window in, false out.
    using WhenProcessMoveWindowDelegate = engine::Delegate<void(bool)>;

    virtual ~BattleMenuBaseProcess() = default;
    /// Starts the command for that party order.
    virtual void Begin(int order) = 0;
    /// The end callback; then, when a decide callback is set, the move-window callback is dropped and the decide
    /// callback runs.
    virtual void End();

    void SetProcessEndDelegate(WhenProcessEndDelegate method) { _processEndMethod = std::move(method); }
    void SetProcessDecideDelegate(WhenProcessDecideDelegate method) { _processDecideMethod = std::move(method); }
    void SetProcessMoveWindowDelegate(WhenProcessMoveWindowDelegate method) {
        _processMoveWindowMethod = std::move(method);
    }
    void SetActionMoveWindowDelegate(WhenProcessMoveWindowDelegate method) { _actionMoveWindow = std::move(method); }
    void SetWhenActionEndDelegate(WhenProcessEndDelegate method) { _processEndDelegate = std::move(method); }
    bool HasActionMoveWindowDelegate() const { return static_cast<bool>(_actionMoveWindow); }

    // Each does nothing while its callback is unset.
    void CallProcessEndDelegate();
    void CallProcessDecideDelegate();
    void CallProcessMoveWindowDelegate(bool sw);
    void CallActionMoveWindowDelegate(bool sw);
    void CallWhenActionEndDelegate();

    /// The command menu; null without one.
    static BattleCommandMenu_V2* GetCommandMenu();

    BattleMenuProcess* Outer = nullptr;
    int PartyOrder = 0;

private:
    WhenProcessEndDelegate _processEndMethod;
    WhenProcessDecideDelegate _processDecideMethod;
    WhenProcessMoveWindowDelegate _processMoveWindowMethod;
    WhenProcessEndDelegate _processEndDelegate;
    WhenProcessMoveWindowDelegate _actionMoveWindow;
};

class BattleMenuAttackProcess : public BattleMenuBaseProcess {
public:
    /// Opens the target choice, or decides at once when there is only one.
    void Begin(int order) override;
};

class BattleMenuToolProcess : public BattleMenuBaseProcess {
public:
    void Begin(int order) override;
};

class BattleMenuMagicProcess : public BattleMenuBaseProcess {
public:
    void Begin(int order) override;
};

class BattleMenuAbilityProcess : public BattleMenuBaseProcess {
public:
    void Begin(int order) override;
};

class BattleMenuStrategyProcess : public BattleMenuBaseProcess {
public:
    void Begin(int order) override;
};

/// The logic behind the battle's command menus: the party's command records, what each choice writes, and the
/// hand-over between rounds. The menu host owns the one process of a battle (`BattleGUIMenu::Process`).
class BattleMenuProcess {
public:
    using InputMoves = BattlePlayerCommandManager::InputMoves;
    static constexpr int COMMAND_MSG_NO_OFFSET = 62100;

    /// `targets` is the battle's monster target selection, which the menu host holds.
    explicit BattleMenuProcess(engine::Link<EnemySelectManager> targets = nullptr)
        : _enemySelectManager(std::move(targets)) {}

    /// Resets every record, and last round's commands, with the members' tactics.
    void InitPlayerPartyInput();
    /// The hand-over to a new round: last round's commands become its proposals.
    void SetNextTurn();
    /// Each member's decided command, aimed again where it still can be, or its last tactic.
    void SetPlayerMovesByBeforeTurnAction();

    /// Debug only: every member's input becomes an unset plain attack and every decision is reset.
    void ClearPlayerMoves();

    // Commands of the member the command menu is on.
    using MoveWindowMethod = BattleMenuBaseProcess::WhenProcessMoveWindowDelegate;
    using EndMethod = BattleMenuBaseProcess::WhenProcessEndDelegate;
    using DecideMethod = BattleMenuBaseProcess::WhenProcessDecideDelegate;

    /// The member's command stays; its text is refreshed and its attack marks restored.
    void BattleCommandKeep();
    // Each starts the command's input.
    void BattleCommandAttack(MoveWindowMethod moveWindow, EndMethod end, DecideMethod decide);
    void BattleCommandTool(MoveWindowMethod moveWindow, EndMethod end, DecideMethod decide);
    void BattleCommandMagic(MoveWindowMethod moveWindow, EndMethod end, DecideMethod decide);
    void BattleCommandSkill(MoveWindowMethod moveWindow, EndMethod end, DecideMethod decide);
    void BattleCommandStrategy(MoveWindowMethod moveWindow, EndMethod end, DecideMethod decide);
    void BattleCommandDefence();
    void BattleCommandStore();
    /// These write whatever the current command is.
    void SetUseTool(int itemNo, int groupId, int groupListId);
    void SetUseMagic(int actionId, int groupId, int groupListId);
    void SetUseSkill(int actionId, int groupId, int groupListId);
    void SetUseStrategy(BattleTactics tactics);
    /// That member's `Inputing` record: the player's command, set.
    void DecideMonster(int order, BattleCommand command, int subject, int groupId, int groupListId);

    // Monster targets.
    /// Starts the target choice of the current member for that command; the number of choices.
    int StartSelectMonster(BattleCommand command);
    /// True when the player has to choose; otherwise the target is decided in the next update.
    bool CheckStartSelectMonster();
    /// Marks the decision as due, when a command is being entered and its monster choice is open.
    void StartMonsterDeciding();
    bool IsMonsterDeciding() const { return enableShowMonster; }
    /// From the start of a monster choice until it is decided or left: the target-select window's taps count only
    /// then, and not while it slides out after a back.
    bool IsChoosingMonster() const { return _choosingMonster; }
    /// The menu host's step: carries out a due decision.
    void UpdateShowMonster();
    /// The chosen monster becomes the current member's command.
    void DecideSelectMonster();
    /// Closes the monster choice; a decision hands its target to the target choice.
    void EndSelectMonster(bool decide);
    /// A list command needs a monster: false when it was decided at once.
    bool GotoSelectEnemyAction(MoveWindowMethod moveWindow, EndMethod end);
    bool BattleCommandToolUseEnemy(MoveWindowMethod moveWindow, EndMethod end);
    bool BattleCommandMagicAttackEnemy(MoveWindowMethod moveWindow, EndMethod end);
    bool BattleCommandSkillAttackEnemy(MoveWindowMethod moveWindow, EndMethod end);
    /// Leaves a list command's monster choice; the record stays as it was.
    void BackFromSelectEnemyAction();
    void BackBattleCommandToolUse() { BackFromSelectEnemyAction(); }
    void BackBattleCommandMagicAttack() { BackFromSelectEnemyAction(); }
    void BackBattleCommandSkillAttack() { BackFromSelectEnemyAction(); }
    void BackBattleCommandAttack();
    /// Ends the current command's input.
    void CallEndDelegate();

    // The command being entered.
    /// Null when no command is being entered.
    BattleMenuBaseProcess* GetCurrentProcess() const;
    bool IsProcessLive() const { return GetCurrentProcess() != nullptr; }
    void EndProcess();
    /// A screen above the command menu has closed.
    void WhenBringInBack();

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
    /// The member's kept text, in the command menu.
    void SetCurrentActionText(int order);
    /// Every member's text again, and the first member's in the command menu.
    void ClearBalloonTacticsText();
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

    void SetPartyMoves(BattleMenu menu) { partyMoves = menu; }
    BattleMenu GetPartyMoves() const { return partyMoves; }
    /// The member the command menu is on; 0 without a command menu.
    static int GetCurrentPlayerOrder();
    static BattleCommandMenu_V2* GetCommandMenu();
    static BattleTopMenu_V2* GetTopMenu();

    BattleMenu partyMoves = BattleMenu::Battle;
    bool enableShowMonster = false;
    BattleCommand CurrentCommandMenu = BattleCommand::None;

private:
    /// The member's tactic, as a set tactics command.
    void SetTacticsCommand(int order);
    /// Each member's last fought command, reset with its tactic.
    void InitPrevCommandData();
    /// The four texts empty, and the first member's shown in the command menu.
    void InitRecordActionText();

    /// Makes the sub-process of the command and starts it for the current member.
    template <class Process>
    void StartProcess(engine::Ref<Process>& slot, BattleCommand command, MoveWindowMethod moveWindow, EndMethod end,
                      DecideMethod decide);

    engine::Ref<BattleMenuAttackProcess> _attackProcess;
    engine::Ref<BattleMenuToolProcess> _toolProcess;
    engine::Ref<BattleMenuMagicProcess> _magicProcess;
    engine::Ref<BattleMenuAbilityProcess> _abilityProcess;
    engine::Ref<BattleMenuStrategyProcess> _strategyProcess;
    engine::Link<EnemySelectManager> _enemySelectManager;
    bool _choosingMonster = false;
    std::array<BattlePlayerCommand, BattlePlayerCommandManager::kOrders> _aPrevCommandData;
    engine::Link<GUIWindow> actionTextWindow;
    std::vector<engine::Link<engine::UILabel>> actionText;
    std::array<std::u16string, BattlePlayerCommandManager::kOrders> recordAction;
    BattlePlayerCommandManager _playerCommandMngr;
};

}  // namespace kx
