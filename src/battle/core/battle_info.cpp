/*
 * Points each of the battle's memory stacks at no buffer with size 0, then marks the main stack's
 * id as unset.
 */
#include "battle/core/battle_info.hpp"

namespace kx {

void KX_BATTLE_INFO::ReleaseAllStacks() {
    for (mgCStack* stack : {&stack_cmn_eff, &stack_read, &stack_sound, &stack_extmotcom}) stack->SetBuffer(nullptr, 0);
    for (mgCStack& stack : stack_extmot) stack.SetBuffer(nullptr, 0);
    for (mgCStack* stack : {&stack_extmotall, &stack_monster, &stack_main}) stack->SetBuffer(nullptr, 0);
    stack_main_id = -1;
}

}  // namespace kx
