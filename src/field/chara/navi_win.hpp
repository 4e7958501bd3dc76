#pragma once

namespace kx {

/// The windows and balloons that offer what is in front of the player.
namespace cNaviWin {

/// Drops them before the field's display goes.
void NaviWinClean();
/// Closes all that are open.
void CloseNaviWindow(bool quick);

}  // namespace cNaviWin

}  // namespace kx
