/*
 * Fixed numbers for the battle's presentation: sight widths, texture blocks and effect counts.
 */
#pragma once

/// Constants of the battle's presentation.
namespace kx::btl_info {

inline constexpr float BTL_COMMAND_SIGHT_WIDTH_MIN = 120.0f;
inline constexpr float BTL_COMMAND_SIGHT_WIDTH_MIN_WIDE = 160.0f;

// Texture blocks of the battle effects.
inline constexpr int BTL_TEXB_EFF_STATUS = 383;
inline constexpr int BTL_TEXB_EFF_SPELL = 384;
inline constexpr int BTL_TEXB_EFF_DEAD = 385;
inline constexpr int BTL_TEXB_EFF_HIT = 386;
inline constexpr int BTL_TEXB_EFF_FINISH = 387;
inline constexpr int BTL_TEXB_EFF_SPELLMIRROR = 388;
inline constexpr int BTL_TEXB_WHIP = 389;
inline constexpr int BTL_TEXB_TETUTAMA = 390;
inline constexpr int BTL_TEXB_BLADE_TOP = 391;
// The blade blocks run from 391 to 394, since 391 + 4 = 395, which is BTL_TEXB_DEAD_EFF. Raising
// this count makes them overlap unless the later block moves too.
inline constexpr int BTL_TEXB_BLADE_NUM = 4;
inline constexpr int BTL_TEXB_DEAD_EFF = 395;

inline constexpr int BTL_EFF_SPELLMIRROR_NUM = 12;
inline constexpr int BTL_EFF_SPELLMIRROR_BUFF_SIZE = 1;
inline constexpr int BTL_EFF_SHTAURA_NUM = 12;
inline constexpr int BTL_HIT_EFFECT_NUM = 16;
inline constexpr int BTL_RESET_DA_CNT = 5;

}  // namespace kx::btl_info
