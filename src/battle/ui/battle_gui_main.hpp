#pragma once

#include <cstdint>

#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_menu_process.hpp"
#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace engine {
class Camera;
}

namespace kx {

class BattleGUIController;

/// The battle's interface as the battle drives it: it posts the screens' requests, answers whether a member can act,
/// writes a member's tentative target and measures where monsters stand on the screen. The newest one is the
/// instance.
class BattleGUIMain : public engine::Component {
public:
    static constexpr int INDEX_IN_PARTY_NONE = -1;

    static void Describe(engine::Class<BattleGUIMain>& c);

    /// The running interface, or null outside battles.
    static BattleGUIMain* Instance();
    /// Starts loading the battle screens.
    void GUIStart();
    /// The next round's command input; only once after each command menu.
    void GoNextTurn();
    /// Opens the after-battle screens, the first time only.
    void LevelUpStart();
    /// The after-battle screens have closed.
    bool IsLevelUpFlowEnd() const;
    bool IsCommandMenuStarted() const { return isCommandMenuStart; }
    /// Asks the interface to start the battle menu, once a round.
    void CommandMenuStart();
    /// Whether the member at that party order can act this round: a confused member can, a transformed one cannot.
    /// False beyond the party, for a character not in it and for a missing combatant.
    static bool CanAction(int order);

    /// The tentative target of the member whose command is being entered; nothing for a missing combatant.
    static void EnemySetSelector(int groupId, int groupListId, int range);
    /// Where a monster, its group (list id -1) or all monsters stand on the screen, in the interface's units round the
    /// middle of the layout; the empty rectangle for none present.
    static Rect GetMonsterScreenRectForGUI(int groupId, int groupListId, int range);
    /// The monster records' sizes are in half map units.
    static float BtlChrInfoMeterToMapMeter(float value) { return value * 2.0f; }

    Color selectBackColor;
    Link<BattleGUIController> bgc;
    bool isCommandMenuStart = false;
    bool isLevelUpFlowStart = false;  // never cleared while the object lives

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Post(int request);

    static inline Link<BattleGUIMain> _instance;
};

/// The flow of the window of the monster groups' names.
namespace BattleMonsterName {
void StartMenu();
/// Puts the names of the living groups into the window.
void SetWindowMonsterName();
/// Slides the window in or out.
void MoveWindow(bool sw);
}  // namespace BattleMonsterName

}  // namespace kx
