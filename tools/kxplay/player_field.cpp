// The Player's shortcut into the field game.
#include "app/field/kx_main.hpp"
#include "app/mloop.hpp"
#include "debug/dbgloop.hpp"
#include "engine/scene/scene.hpp"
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

void Player::StartDebug(int frames) {
    kx::mloop::GetNowInitArg().Initialize();
    kx::mloop::BootLoopNo = kx::KXLOOP::DBG_MENU;
    const auto switcherStarted = [] { return kx::mloop::boot; };
    const auto inMenu = [] {
        return kx::mloop::GetNowLoopNo() == kx::KXLOOP::DBG_MENU && !kx::mloop::boot &&
               engine::scene::ActiveName() == kx::dbgloop::kSceneName;
    };
    if (!StepUntil(switcherStarted, frames) || !StepUntil(inMenu, frames)) {
        throw StepFailed("the debug menu did not start");
    }
}

}  // namespace kxplay
