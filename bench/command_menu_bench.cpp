/*
 * Times loading the command menu and one key step of a large state table. The first benchmark
 * repeats the load with one and the same stack. The second gives a key controller thirty states
 * with the same bindings, makes the last one active, and on each pass sends a cancel press through
 * the pad to the controller.
 */
#include <benchmark/benchmark.h>

#include "app/input/game_pad.hpp"
#include "app/input/pad_control.hpp"
#include "app/input/pad_def.hpp"
#include "app/mloop.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"
#include "port/mg_memory.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

// Budget: 10 milliseconds, with the menu pack and both battle tables.
void LoadTheCommandMenu(benchmark::State& state) {
    test::TestEngine engine;
    mgCMemory stack;
    menu_parts_tbl::LoadMenuPartsTable();
    for (auto _ : state) kx_menu::KXCommandLoad(&stack, 196, 11, 208);
    if (menu_parts_tbl::menu_parts_btl_status().empty()) state.SkipWithError("the parts tables were not loaded");
}
BENCHMARK(LoadTheCommandMenu)->Unit(benchmark::kMillisecond);

// The handlers only return a constant, so the time measured is that of the key step and not of
// their work.
int Untouched(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int Taken(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 1; }

// Budget: 20 microseconds for one step of a table of 30 states, as large as the field commands'.
void KeyStepOf30States(benchmark::State& state) {
    // The cancel button stands last before the closing entry of -1 and nullptr, so a search from
    // the top passes every other binding first.
    constexpr MENU_FUNC_TABLE kBindings[] = {{menu_ctrl::MKEYFUNC_CALLINPUT_ID_INIT, Untouched},
                                             {menu_ctrl::MKEYFUNC_CALLINPUT_ID_ALWAYS, Untouched},
                                             {menu_ctrl::MKEYFUNC_CALLINPUT_ID_LR_SP, Untouched},
                                             {pad_def::BTN_MES_NEXT, Untouched},
                                             {pad_def::BTN_CMD_OK_2, Taken},
                                             {pad_def::BTN_CMD_CANCEL_2, Taken},
                                             {-1, nullptr}};
    std::vector<MKEY_CTRL_DEF> states;
    for (int i = 0; i < 30; ++i) states.push_back({"k_state_" + std::to_string(i), {3, 2, 0, 0}, kBindings});
    states.push_back({});
    mgCMemory stack;
    TouchCMenuPartsCtrlIF keys;
    keys.SetUserStack(&stack, 128);
    keys.SetBaseKeyTbl(states, nullptr);
    keys.SetActiveKey("k_state_29", true);
    CPadControl& pad = mloop::GetMainPadCtrl();
    for (auto _ : state) {
        // The press is requested anew on each pass and must go through pad.Update before the keys
        // are updated and stepped, or the step would run without this pass's press.
        pad.SetBtnRequest(pad_def::BTN_CMD_CANCEL_2, true);
        pad.Update(mloop::GetMainGamePad());
        keys.Update();
        keys.KeyStep();
    }
}
BENCHMARK(KeyStepOf30States)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
