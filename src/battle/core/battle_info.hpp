#pragma once

#include <array>

#include "port/mg_memory.hpp"

namespace kx {

enum class KX_ZOZERI_MODE { NONE = 0, ON = 1, REF = 2 };

/// The state of the running battle.
struct KX_BATTLE_INFO {
    KX_ZOZERI_MODE zozeri = KX_ZOZERI_MODE::NONE;
    int btl_mode = 0;  // 1 on the battle road
    /// For each party member's battle motions.
    std::array<mgCStack, 4> stack_extmot;
};

}  // namespace kx
