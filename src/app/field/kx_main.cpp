#include "app/field/kx_main.hpp"

#include "app/field/main_draw_info.hpp"
#include "event/ev_boot.hpp"

namespace kx::kx_main {
namespace {

struct State {
    CM MainCtrlMode = CM::CM_PAD;
    CEvBoot EvBoot;
    MAIN_DRAW_INFO MainDrawInfo;
};

State& state() { return engine::Immortal<State>(); }

}  // namespace

bool IsBattleMode(bool includePreparation) {
    const LM mode = MainLoopMode();
    return mode == LM::LM_KX_BATTLE || (includePreparation && mode == LM::LM_KX_PRE_BATTLE);
}

CM GetMainCtrlMode() { return state().MainCtrlMode; }
void SetMainCtrlMode(CM mode) { state().MainCtrlMode = mode; }
CEvBoot& EvBoot() { return state().EvBoot; }
MAIN_DRAW_INFO& GetMainDrawInfo() { return state().MainDrawInfo; }

}  // namespace kx::kx_main
