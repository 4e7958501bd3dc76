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
    /// The monster records' sizes are in half map units.
    static float BtlChrInfoMeterToMapMeter(float value) { return value * 2.0f; }

    /// A game position as a point of the 2D base layout, x from the left and y from the bottom; z is the depth.
    static Vec3 WorldPosToScreenPos(const engine::Camera& camera, Vec3 position);
    /// The screen box of one combatant (centre and size, in the base layout): its width across, from its feet to the
    /// top of its height and flight. The empty box for a combatant that is absent or has no model or camera.
    static engine::Bounds GetCharacterBounds(int groupId, int groupListId);
    /// The screen rectangle of a monster (range ONE), of its group's present monsters (GROUP) or of all monsters
    /// (ALL), in the base layout; the empty rectangle at the origin for any other range and for nothing present.
    static Rect GetMonsterScreenRect(int groupId, int groupListId, int range);
    /// The same with the origin at the screen's centre.
    static Rect GetMonsterScreenRectForGUI(int groupId, int groupListId, int range);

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

}  // namespace kx
