#pragma once

#include "battle/ui/battle_menu_process.hpp"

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

/// The battle's top menu.
namespace BattleTopMenu_V2 {
bool IsDecideCommand();
BattleMenu DecideMenu();
}  // namespace BattleTopMenu_V2

namespace ListAndCharaSelectWindow {
/// The inventory position of the item chosen for a party order.
int GetUseItemListIndex(int order);
}  // namespace ListAndCharaSelectWindow

}  // namespace kx
