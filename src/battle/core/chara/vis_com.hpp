#pragma once

/// Constants of the visual commands of a round.
namespace kx::vis_com {

// Sub-bits of a visual command object.
inline constexpr int VISOBJ_SUBBIT_TENSION_DOWN = 1;
inline constexpr int VISOBJ_SUBBIT_TENSION_DOWN_MESOUT = 2;
inline constexpr int VISOBJ_SUBBIT_HIGH_TENSION = 4;

// Status error codes.
inline constexpr int KX_ACT_STERR_NOT_ERROR = 0;
inline constexpr int KX_ACT_STERR_BECOME = 1;
inline constexpr int KX_ACT_STERR_STAY = 2;
inline constexpr int KX_ACT_STERR_RECOVER = 3;
inline constexpr int KX_ACT_STERR_FAINT = 4;

/// Visual command objects of one round.
inline constexpr int KX_ACTION_TABLE_NUM = 128;
/// Members of one team technique.
inline constexpr int VIS_TEC_MEMBERS_MAX = 8;
/// Monsters in one battle.
inline constexpr int KX_BATTLE_ENEMY_NUM = 12;

}  // namespace kx::vis_com
