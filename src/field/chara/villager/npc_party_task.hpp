#pragma once

#include "field/object/collision/attributes.hpp"
#include "port/mg_memory.hpp"

namespace kx {

class CCharacter2;

/// Walks a guest of the party after the player.
class CNPCPartyTask {
public:
    static constexpr float NPC_TASK_WALK_SP = 3.5f;
    /// The length of the trail that the scene gives it.
    static constexpr int kTracePoints = 64;

    void SetNPC(Link<CCharacter2> guest, Link<CCharacter2> leader) { npc = guest, target = leader; }
    void SetTraceStack(mgCStack& stack, int num);
    void Step(COL_SELECT select, STAGE_COL_FLAG flags, float speed, float spacing);

    Link<CCharacter2> npc, target;
};

namespace kx_main {

inline std::array<CNPCPartyTask, 2>& NpcTask() { return engine::Immortal<std::array<CNPCPartyTask, 2>>(); }

}  // namespace kx_main
}  // namespace kx
