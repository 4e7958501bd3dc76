#include "app/field/kx_main.hpp"

#include "app/field/main_draw_info.hpp"
#include "event/ev_boot.hpp"
#include "field/chara/move_recorder.hpp"
#include "field/map/map_load_info.hpp"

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
CMoveRecorder& MoveRecorder() { return engine::Immortal<CMoveRecorder>(); }
MapJumpMapInfo& kx_subinfo() { return engine::Immortal<MapJumpMapInfo>(); }

}  // namespace kx::kx_main
