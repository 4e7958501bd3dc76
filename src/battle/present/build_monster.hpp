#pragma once

#include "engine/core/ref.hpp"

namespace kx {

/// Builds the monsters' models and checks that monsters called into a battle fit, in room and in model memory.
class CBuildMonster {
public:
    /// Bracket a round, so that monsters called during it are checked for room and model memory.
    void BeginPartyWidthCheck();
    void EndPartyWidthCheck();
    void BeginMemoryCheck();
    void EndMemoryCheck();
};

namespace buildMonster {
inline CBuildMonster& btlBuildMonster() { return engine::Immortal<CBuildMonster>(); }
}  // namespace buildMonster

}  // namespace kx
