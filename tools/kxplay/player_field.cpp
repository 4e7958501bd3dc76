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
    // A game booted earlier in the same process (one test after another) may still be walking its own field, which
    // would pass for this one: only the field that this boot's loop switcher starts counts.
    const auto switcherStarted = [] { return kx::mloop::boot; };
    const auto walking = [] {
        return kx::mloop::GetNowLoopNo() == kx::KXLOOP::MAIN && !kx::mloop::boot && kx::kx_main::IsWalkLoop();
    };
    if (!StepUntil(switcherStarted, frames) || !StepUntil(walking, frames)) {
        throw StepFailed("the field game did not start on " + mapName);
    }
}

}  // namespace kxplay
