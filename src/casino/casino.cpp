#include "casino/casino.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "casino/casino_random.hpp"
#include "port/debug.hpp"
#include "save/kx_save_data.hpp"

namespace kx::casino {
namespace {

constexpr int kFadeOutFrames = 10;  // game frames; the scene doubles them at 60 frames a second

struct State {
    CSL game = CSL::NONE;
    CasinoGameInfo info;
    bool close = false;
    STEP step = STEP::None;
    int startCoins = 0;
    long long bets = 0, payouts = 0;
};

State& state() { return engine::Immortal<State>(); }

}  // namespace

bool IsRunCasinoGame() { return state().game != CSL::NONE; }

bool InitCasinoGame(CSL casino, CasinoGameInfo info) {
    State& s = state();
    if (IsRunCasinoGame()) Debug::AssertMsg(false, "Run Casino Exist********\n");
    s.info = info;
    s.close = false;
    s.game = casino;
    s.step = STEP::Game;
    s.startCoins = kx_main::SaveData().CasinoData.Coin();
    s.bets = s.payouts = 0;
    // The game draws from a source of its own, so that the field's draws stay as they were; the shared generator
    // seeds it, and with it a run's seed fixes the game's outcomes.
    SeedRandom(static_cast<std::uint32_t>(engine::Random::Shared().Range(0, 0x7FFFFFFF)));
    return true;
}

int CasinoGameLoop() {
    State& s = state();
    if (!IsRunCasinoGame()) return static_cast<int>(s.game);
    kxCScene& scene = mloop::GetMainScene();
    if (s.step == STEP::FadeOut && scene.FadeCheck()) {
        ExitCasinoGame();
    } else if (s.step == STEP::Game && s.close) {
        scene.FadeOut(kFadeOutFrames, 0.0f, 0.0f, 0.0f, true);
        s.step = STEP::FadeOut;
    }
    scene.FadeStep();
    return static_cast<int>(s.game);
}

bool ExitCasinoGame() {
    if (!IsRunCasinoGame()) return false;
    if (App::cameraManager) App::cameraManager->RestoreCasinoCamera();
    state().game = CSL::NONE;
    return false;
}

CSL CasinoGame() { return state().game; }
CasinoGameInfo cinfo() { return state().info; }
STEP Step() { return state().step; }
void RequestClose() { state().close = true; }
bool Close() { return state().close; }

int StartCoins() { return state().startCoins; }
void AddBet(int coins) { state().bets += coins; }
void AddPayout(int coins) { state().payouts += coins; }
long long Balance() {
    const State& s = state();
    return static_cast<long long>(kx_main::SaveData().CasinoData.Coin()) - s.startCoins + s.bets - s.payouts;
}

}  // namespace kx::casino
