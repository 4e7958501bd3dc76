#pragma once

#include <array>
#include <span>
#include <vector>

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

// The balloons over the members who may talk in party talk. UpdatePartyTalk runs them in each frame.

/// Moves a balloon on the screen.
void AdjustBalloonPos(int n, Vec3 offset);
/// Fills the search table from the party-talk screen; false when it finds nobody.
bool SearchPartyTalkFunction(int& count, kxCScene& scene, Vec3 position, Vec3 velocity,
                             std::span<CSceneEventData> events, int chk_move);
/// At most 8 window records, in list order.
int SetPartyTalkObject(std::vector<sNaviWinInfo>& slots, kxCScene& scene, Vec3 position, Vec3 velocity,
                       std::span<CSceneEventData> events, int chk_move);
/// 1 when it opened the slot's balloon.
int OpenPartyTalkNaviWindow(const sNaviInfo& info, kxCScene& scene, int n, int listIndex);
/// 1 when the slot's balloon was pressed since the last update.
int UpdatePartyTalkNaviWindow(kxCScene& scene, Vec3 position, int chk_move, int n);

}  // namespace cNaviWin
}  // namespace kx
