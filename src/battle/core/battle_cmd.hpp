#pragma once

#include "engine/core/ref.hpp"

namespace kx {

/// What the battle's commands remember from one turn to the next.
class CKXCmdBattleDataMan {
public:
    void Initialize();
};

namespace battle_cmd {
inline CKXCmdBattleDataMan& KXCmdBattleMan() { return engine::Immortal<CKXCmdBattleDataMan>(); }
}  // namespace battle_cmd

}  // namespace kx
