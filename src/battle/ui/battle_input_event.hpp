#pragma once

#include "app/input/game_input_manager.hpp"

namespace kx {

class EnemySelectManager;

/// The battle screens' receiver of game input. A touch on a monster in the 3D scene selects nothing: targets are
/// chosen on the target-select window.
class BattleInputEvent : public GameInputEvent {
public:
    static constexpr int SELECT_MONSTER_INVALID = -1;

    static void Describe(engine::Class<BattleInputEvent>&) {}

    /// Both report no monster: -1, -1 and false.
    bool JudgePressMonster(int& groupId, int& groupListId) const;
    bool JudgeTouchMonster(int& groupId, int& groupListId) const { return JudgePressMonster(groupId, groupListId); }

    /// The target choice that took this receiver, in its first frame.
    Link<EnemySelectManager> enemySelectManager;
};

}  // namespace kx
