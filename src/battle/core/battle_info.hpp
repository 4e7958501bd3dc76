#pragma once

#include <array>
#include <cstdint>

#include "port/mg_memory.hpp"

namespace kx {

enum class KX_ZOZERI_MODE { NONE = 0, ON = 1, REF = 2 };

/// `ARENAROAD`: an arena battle fought by the player's monster team.
enum class KX_BATTLE_MODE : int32_t { NORMAL = 0, ARENAROAD = 1 };

/// The state of the running battle.
struct KX_BATTLE_INFO {
    KX_BATTLE_MODE btl_mode = KX_BATTLE_MODE::NORMAL;
    /// Yaw of the battle field, in radians.
    float field_angle = 0.0f;
    /// The bird-platform rig that the party rides in some battles.
    KX_ZOZERI_MODE zozeri = KX_ZOZERI_MODE::NONE;
    /// By side: how far from the side's centre the characters stand while actions play.
    std::array<float, 2> scale_atkput{1.5f, 1.5f};
    /// For each party member's battle motions.
    std::array<mgCStack, 4> stack_extmot;
};

}  // namespace kx
