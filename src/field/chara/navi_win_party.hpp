#pragma once

#include <array>

#include "field/chara/area_circle.hpp"
#include "field/chara/navi_win.hpp"

namespace kx {

/// The rest of the navigator: its ring, its balloon presses and the balloons over the members in party talk.
namespace cNaviWin {

/// The facing angles of a chest.
inline constexpr std::array<float, 4> tboxTgtAng = {0.0f, 1.5707964f, 3.1415927f, 4.712389f};

struct BalloonState {
    Link<AreaCircle> NaviAreaCircle;
    /// Party-talk balloons are allowed; nothing clears it.
    bool onPartyTalk = true;
    /// The search entry of Barrow on the wagon, or -1.
    int ridingHorseBarrowNaviIndex = -1;
};
BalloonState& balloonState();

void SetNaviWinOutSideFlg(int n, bool outside);
/// With `balloon` the press of the pressed balloon's window, otherwise that of the navigation window's OK.
bool GetNaviWinPress(bool balloon);
/// What the navigator is doing now stops the player.
bool IsNaviWinActStop();

}  // namespace cNaviWin
}  // namespace kx
