#pragma once

#include <span>

#include "engine/core/ref.hpp"
#include "port/mg_memory.hpp"

namespace kx {
class CBattleCharaMan;
class kxCScene;
}  // namespace kx

namespace kx {

/// Builds the monsters' models and checks that monsters called into a battle fit, in room and in model memory.
class CBuildMonster {
public:
    void Init();
    /// Queues the models of the monsters in the slots, into `stack`.
    void Load(CBattleCharaMan& slots, mgCStack& stack);
    /// One step of building the read models.
    void Step(kxCScene& scene, mgCStack& read_stack);
    /// Every queued model is built.
    bool IsDone() const;
    /// Every queued model is read.
    bool IsLoad() const;
    /// Drops the source models.
    void DeleteOriginAll();
    /// Bracket a round, so that monsters called during it are checked for room and model memory.
    void BeginPartyWidthCheck();
    void EndPartyWidthCheck();
    void BeginMemoryCheck();
    void EndMemoryCheck();
    /// How many of the first `count` listed monster units can have their models loaded: all of them.
    int MemoryCheck2(std::span<const int> unit_ids, int count) const;
    /// How many of the first `count` listed units, in list order, still fit into the monster formation beside the
    /// caller; 0 for a count of 0 or above 11.
    int PartyWidthCheck(int unit_id, int group_id, std::span<const int> unit_ids, int count);
};

namespace buildMonster {
inline CBuildMonster& btlBuildMonster() { return engine::Immortal<CBuildMonster>(); }
}  // namespace buildMonster

}  // namespace kx
