#pragma once

namespace kx {

/// The frame-rate mode, as sixtieths of a second in a frame.
enum class eFRAMERATE { FRMRATE_60 = 1, FRMRATE_30 = 2, FRMRATE_15 = 4 };

}  // namespace kx

/// The constants of the graphics library.
namespace kx::mg_def {

// Kinds of primitive
inline constexpr int MG_POINT = 0, MG_LINE = 1, MG_LINE_STRIP = 2, MG_TRIANGLE = 3, MG_TRIANGLE_STRIP = 4,
                     MG_TRIANGLE_FAN = 5, MG_SPRITE = 6;

// What the vertices of a primitive are given in
/// Pixels of a 640 x 480 screen, from the top left.
inline constexpr int MG_COORD_SCREEN = 0;
/// 0 to 256 across the screen, from the top left.
inline constexpr int MG_COORD_PRIM = 1;
/// Pixels of a 640 x 480 screen, from its centre.
inline constexpr int MG_COORD_SCREEN_C = 2;
/// 0 to 1, from the top left.
inline constexpr int MG_COORD_SCREEN_U = 3;
/// 0 to 1, from the bottom left.
inline constexpr int MG_COORD_SCREEN_GL = 4;

// Render states. Callers name them, but a primitive's material decides how it is drawn.
inline constexpr int MG_GS_SCREEN_W = 4096, MG_GS_SCREEN_H = 4096, MG_GS_SCREEN_CX = 2048, MG_GS_SCREEN_CY = 2048;
inline constexpr int MG_TEX_NEAREST = 0, MG_TEX_LINEAR = 1, MG_TEX_TRILINEAR = 2;
inline constexpr int MG_TEXB_REFRACTION = -10, MG_TEXB_USE_NUM = 10;
inline constexpr int MG_STQ = 0, MG_UV = 1;
inline constexpr int MG_FLAT = 0, MG_SMOOTH = 1;
inline constexpr int MG_ALPHA_OFF = 0, MG_ALPHA_BLEND = 1, MG_ALPHA_ADD = 2, MG_ALPHA_SUB = 3, MG_ALPHA_FIX100 = 4,
                     MG_ALPHA_ONLY = 5, MG_ALPHA_CELL_SHADE = 6, MG_ALPHA_SHADOW = 7, MG_ALPHA_MOD = 8,
                     MG_ALPHA_ADD100 = 9, MG_ALPHA_SUB100 = 10, MG_ALPHA_NUM = 11, MG_ALPHA_DIRECT = 128;
inline constexpr int MG_ZTEST_OFF = 0, MG_ZTEST_ALWAYS = 1, MG_ZTEST_ON = 2, MG_ZTEST_ON_G = 3;
inline constexpr int MG_ZMASK_OFF = 0, MG_ZMASK_ON = 1;
inline constexpr int MG_FBMASK_DEF = -1, MG_FBMASK_OFF = 0, MG_FBMASK_ALPHA = 1, MG_FBMASK_RGB = 2, MG_FBMASK_GtoA = 3,
                     MG_FBMASK_RGBA = 4;
inline constexpr int MG_ATEST_NEVER = 0, MG_ATEST_ALWAYS = 1, MG_ATEST_LESS = 2, MG_ATEST_LEQUAL = 3,
                     MG_ATEST_EQUAL = 4, MG_ATEST_GEQUAL = 5, MG_ATEST_GREATER = 6, MG_ATEST_NOTEQUAL = 7;
inline constexpr int MG_DATEST_OFF = 0, MG_DATEST_0 = 1, MG_DATEST_1 = 2;
inline constexpr int MG_GS_DEF_TEST = 0, MG_GS_DEF_ALPHA = 0, MG_GS_DEF_TEX1 = 0, MG_GS_DEF_TEXA = 0;
inline constexpr int MG_VU_PROG_NORMAL = 0, MG_VU_PROG_PLANE_SCISSOR = 1, MG_VU_PROG_SCATTER = 2,
                     MG_VU_PROG_SHADOW_MAP = 3, MG_VU_PROG_NUM = 4;
inline constexpr int CONSOLE_DMA_CNT = 0x10000000, CONSOLE_DMA_NEXT = 0x20000000, CONSOLE_DMA_REF = 0x30000000,
                     CONSOLE_DMA_CALL = 0x50000000, CONSOLE_DMA_RET = 0x60000000, CONSOLE_DMA_END = 0x70000000;

}  // namespace kx::mg_def
