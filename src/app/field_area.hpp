/*
 * Numbers the world's areas and snow levels; area values jump from 15 to 25.
 */
#pragma once

namespace kx {

/// The areas of the world field.
enum class FIELD_AREA {
    // InitLoopArg::Initialize sets this one, while a new InitLoopArg holds NONE.
    INVALID = -1,
    NONE = 0,
    A_WORLD = 1,
    B_WORLD = 2,
    C_WORLD = 3,
    D_WORLD = 4,
    E_WORLD_SNOW = 5,
    F = 6,
    G_YAMI_ISEKI = 7,
    ZOZERIIA_OMOTE = 8,
    I_HIGHMOOR = 9,
    SANKAKUDANI = 10,
    ZOZERIIA_URA = 11,
    L = 12,
    M = 13,
    N = 14,
    MEDAL_QUEEN = 15,
    BIRD = 25,
    SHIP = 26,
};

enum class SnowLevel { SNOW_NOT = 0, SNOW_NORMAL = 1, SNOW_HUBUKI = 2 };

}  // namespace kx
