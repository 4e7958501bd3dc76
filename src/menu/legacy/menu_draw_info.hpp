#pragma once

/// The animation defaults of the console-style menus.
namespace kx::menu_draw_info {

/// `count` steps of the menus' animation, in frames.
int DEFANIMECNT_INT(int count);

}  // namespace kx::menu_draw_info
