#pragma once

#include "field/object/collision/attributes.hpp"
#include "port/mg_memory.hpp"

namespace kx {

class CCharacter2;

/// One point of the trail that a guest follows.
struct NPC_TRACE_INFO {
    Vec3 pos;
    std::int16_t status = 0;
};

struct NPC_TRACE_DEBUG_INFO {
    Vec3 p1;  // where the guest stood at the last step
    Vec3 p2;  // what it walked toward
};

/// Walks a guest of the party after the player: it keeps a trail of where the player went, stands off within
/// `NPC_TASK_RANGE` and runs to catch up.
class CNPCPartyTask {
public:
    static constexpr float NPC_TASK_RANGE = 36.0f;
    static constexpr float NPC_TASK_HEIGHT = 5.0f;
    /// Farther than this from its first trail point, the guest is put at the target.
    static constexpr float NPC_TASK_ERR_RANGE = 100.0f;
    static constexpr float NPC_TASK_WALK_SP = 3.5f;
    /// The length of the trail that the scene gives it.
    static constexpr int kTracePoints = 64;

    CNPCPartyTask() { Initialize(); }
    void Initialize();
    void SetNPC(Link<CCharacter2> guest, Link<CCharacter2> leader) { npc = guest, target = leader; }
    void SetTraceStack(mgCStack& stack, int num);
    /// The trail starts anew, and the next step places the guest.
    void ResetTrace() { cnt_now = cnt_last = 0, init_set = 0, held_frames = 0; }
    void FinishInit() { init_set = 1; }
    /// Once a frame. A negative speed is the walking speed.
    void Step(COL_SELECT select, STAGE_COL_FLAG flags, float speed, float spacing);

    Link<CCharacter2> npc, target;
    std::int16_t status = 0;
    std::vector<NPC_TRACE_INFO> trace_info;
    std::int16_t info_num = 0, cnt_now = 0, cnt_last = 0, last_trace_id = 0;
    std::int8_t init_set = 0;
    NPC_TRACE_DEBUG_INFO debug_info;
    /// Frames in a row in which the guest, farther than `NPC_TASK_ERR_RANGE` from the target, made no headway.
    std::int16_t held_frames = 0;
};

namespace kx_main {

inline std::array<CNPCPartyTask, 2>& NpcTask() { return engine::Immortal<std::array<CNPCPartyTask, 2>>(); }

}  // namespace kx_main
}  // namespace kx
