#pragma once

#include <cstdint>

/// The animation defaults of the console-style menus, which follow the running frame rate.
namespace kx::menu_draw_info {

// Move styles and speeds.
inline constexpr int PRIMG_MOVSTYLE_FLEX = 0, PRIMG_MOVSTYLE_NORMAL = 1, PRIMG_MOVSTYLE_DIV = 2;
inline constexpr float PRIMG_MOVSPD_FLEXDEF = 0.5f, PRIMG_MOVSPD_FLEXERRCHK = 0.3f;
// Use bits of the animation records.
inline constexpr int DEF_MVINFO_USE_POS = 1;  // a move is pending
inline constexpr int DEF_MVINFO_USE_PALLET = 2;
inline constexpr int DEF_MVINFO_USE_ALL = 65535;
inline constexpr float MN_COLOR_ANIME_OFF = -1.0f, MN_COLOR_RATE_DEF = 1.0f;
inline constexpr int MN_COLOR_BASE_INT = 128;

struct State {
    float menu_draw_info_move_def_speedrate = 1.0f;
    float menu_draw_info_move_def_animerate = 1.0f;
    std::int16_t menu_draw_info_move_def_animecnt = 1;  // frames per animation step
};
State& state();

/// `o` animation steps in frames.
int DEFANIMECNT_INT(int o);
/// Frames in animation steps, truncated; 0 while the count is 0.
int DEFANIMECNT_INT_DIV(int o);
float DEFANIMECNT_FLT(float o);
float DEFANIMECNT_FLT_DIV(float o);
float DEFANIMECNT_FLTSPD(float o);
/// At 60 frames a second the menus step at half speed and twice as often, at 30 as designed; other rates keep what
/// was set before.
void ChangeDefalutMenuDrawInfo();

}  // namespace kx::menu_draw_info
