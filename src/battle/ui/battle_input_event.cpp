/*
 * Answers every monster press with false and -1 in both outputs.
 */
#include "battle/ui/battle_input_event.hpp"

namespace kx {

bool BattleInputEvent::JudgePressMonster(int& groupId, int& groupListId) const {
    groupId = groupListId = SELECT_MONSTER_INVALID;
    return false;
}

}  // namespace kx
