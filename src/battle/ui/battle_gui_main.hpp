#pragma once

namespace kx {

/// The battle's interface.
class BattleGUIMain {
public:
    /// The running interface, or null.
    static BattleGUIMain* Instance();
    void GUIStart();
    /// The next round's command input.
    void GoNextTurn();
    void LevelUpStart();
    /// The after-battle level-up flow has ended.
    bool IsLevelUpFlowEnd() const;
    bool IsCommandMenuStarted() const;
    /// Asks the interface to start the battle menu, once.
    void CommandMenuStart();
    /// Whether the member at that party order can act.
    bool CanAction(int order) const;
};

/// The battle menu's handling of the device's back button.
namespace BattleGUIMenu {
void InitPhysicalButtonManager();
void TermPhysicalButtonManager();
}  // namespace BattleGUIMenu

/// What the top menu decided.
enum class BattleMenu : int { None = 0, Battle = 1, Escape = 2, Threaten = 3, TeamBack = 4, End = 5 };

/// The battle's top menu.
namespace BattleTopMenu_V2 {
bool IsDecideCommand();
BattleMenu DecideMenu();
}  // namespace BattleTopMenu_V2

/// The kind of a party member's decided command.
enum class BattleCommand : int {
    None = 0,
    Attack = 1,
    Tools = 2,
    Spell = 3,
    Guard = 4,
    Ability = 5,
    Store = 6,
    Strategy = 7,
    End = 8
};

/// A party member's decided command: an action id, item or tactics as `subject`, and its target (-1 none).
struct BattlePlayerCommand {
    BattleCommand command = BattleCommand::None;
    int subject = 0;
    int targetGroupId = -1;
    int targetGroupListId = -1;
};

namespace BattleMenuProcess {
/// The decided command of a party order.
BattlePlayerCommand GetDecidePlayerMovesExt(int order);
}  // namespace BattleMenuProcess

namespace ListAndCharaSelectWindow {
/// The inventory position of the item chosen for a party order.
int GetUseItemListIndex(int order);
}  // namespace ListAndCharaSelectWindow

}  // namespace kx
