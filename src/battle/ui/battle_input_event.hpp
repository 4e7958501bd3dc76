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

    /// Both report no monster, -1 and -1; a press answers false and a touch the invalid monster.
    bool JudgePressMonster(int& groupId, int& groupListId) const;
    int JudgeTouchMonster(int& groupId, int& groupListId) const {
        JudgePressMonster(groupId, groupListId);
        return SELECT_MONSTER_INVALID;
    }

    /// The target choice that took this receiver, in its first frame.
    Link<EnemySelectManager> enemySelectManager;
};

}  // namespace kx
