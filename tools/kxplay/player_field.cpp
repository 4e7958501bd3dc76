// The Player's shortcut into the field game.
#include "app/field/kx_main.hpp"
#include "app/mloop.hpp"
#include "kxplay/player.hpp"

namespace kxplay {

void Player::StartField(const std::string& mapName, int eventNo, int frames) {
    kx::InitLoopArg& arg = kx::mloop::GetNowInitArg();
    arg.Initialize();
    arg.MapName = mapName;
    arg.EventNo = eventNo;
    kx::mloop::BootLoopNo = kx::KXLOOP::MAIN;
    const bool walking = StepUntil(
        [] { return kx::mloop::GetNowLoopNo() == kx::KXLOOP::MAIN && !kx::mloop::boot && kx::kx_main::IsWalkLoop(); },
        frames);
    if (!walking) throw StepFailed("the field game did not start on " + mapName);
}

}  // namespace kxplay
