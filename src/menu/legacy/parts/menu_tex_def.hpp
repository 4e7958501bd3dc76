/*
 * Compile-time constants for the legacy menus, with no state and no functions: texture names as
 * views of string literals, and rectangles as four 16-bit numbers.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// The names of the legacy menus' textures, and rectangles on them (x, y, width, height) that nothing here draws.
namespace kx::menu_tex_def {

inline constexpr std::string_view MN_TEX_NONE = "";
inline constexpr std::string_view MN_TEX_STAY1 = "syscmd";
inline constexpr std::string_view MN_TEX_STAY2 = "syscmd2";
inline constexpr std::string_view MN_TEX_STAY3 = "syscmd3";
// The number in the constant is one higher than the one in the texture name, here and in the next
// two.
inline constexpr std::string_view MN_TEX_NRLEXT3 = "nmlcmd2";
inline constexpr std::string_view MN_TEX_NRLEXT4 = "nmlcmd3";
inline constexpr std::string_view MN_TEX_NRLEXT5 = "nmlcmd4";
inline constexpr std::string_view MN_TEX_GAIJI = "gaiji2";
inline constexpr std::string_view MN_TEX_ITEMBRD = "nmlcmd0";
// The same texture as `MN_TEX_STAY2`; renaming it means changing both.
inline constexpr std::string_view MN_FACE_TEX = "syscmd2";
inline constexpr std::string_view MN_BTL_TEX = "btlcmd0";

using Rect = std::array<std::int16_t, 4>;
// Covers x 132 to 179 and y 96 to 111, since the last two numbers are sizes and not a corner.
inline constexpr Rect DEF_FIELD_GROWNDWORK_TEX = {132, 96, 48, 16};
inline constexpr Rect DEF_TEXCRD_ITEMSEL_ANKER = {208, 56, 24, 24};
inline constexpr Rect DEF_TEXCRD_ITEMSEL_UNDERBRD = {232, 56, 24, 24};
inline constexpr Rect DEF_TEXCRD_GYOUSEL_ANKER = {220, 22, 10, 14};
inline constexpr Rect DEF_VIEWSTS_MOTIMONO_TEXCRD = {128, 60, 44, 44};
inline constexpr Rect DEF_RULEDLINE_TEXCRD = {224, 0, 32, 12};

}  // namespace kx::menu_tex_def
