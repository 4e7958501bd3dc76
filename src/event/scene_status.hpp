#pragma once

#include <cstdint>

#include "port/enum_flags.hpp"

namespace kx {

/// The status bits of a scene slot. The slots themselves only use ASSIGN and ACTIVE.
enum class SCN_ST : uint32_t {
    NONE = 0,
    LOAD = 1u << 0,
    ACTIVE = 1u << 1,  // the object takes part in the scene
    ASSIGN = 1u << 2,  // an object is bound
    SHADOW_OFF = 1u << 3,
    DRAW_OFF = 1u << 4,
    EX_MARK = 1u << 5,
    CHARA_LIGHT_OFF = 1u << 6,
    FADE_OFF = 1u << 7,
    DIST_CLIP_OFF = 1u << 8,
    CHRALPHA_1 = 1u << 23,
    CHR_STEP_AFT = 1u << 24,
    CHR_COL_2 = 1u << 25,
    CHR_AMB_LMT = 1u << 26,
    CHR_SHADOWMAP = 1u << 27,
    AVOID_CHARACOL = 1u << 28,
    SHADOW_ONLY = 1u << 29,
    CHR_LIGHT_SHADOW = 1u << 30,
    CHR_LIGHT_ASSIGN = 1u << 31,
    DRAW_OK = ACTIVE | ASSIGN,
    MASK = 0xFFFFFFFF,
};
KX_ENUM_FLAGS(SCN_ST)

enum class SCN_TYPE : int {
    NONE = 0,
    CHARA = 1,
    NPC = 2,
    MONSTER = 3,
    EFFECT = 4,
    CHARA_END = 4,
    EFFECT_REFRECT = 5,
    EFFECT_SHADOW = 6,
    CAMERA_PASS = 7,
    AFTER_SCRN_EFECT = 8,
    BEFORE_CHARASHADOW = 9,
    MAP_PLACE_SHIP = 10,
    TAKA_F_CURSOR = 11,
};

}  // namespace kx
