/*
 * Drives the battle menus through whole command rounds by tapping named buttons, and measures the
 * single frames itself. The setup makes a party of two and its battle, then loads the scenes whose
 * menu instances are fetched. Frames run through timed add to total, longest and frames; those
 * stepped directly on test do not. Each round ends by waiting for the top menu to accept a
 * command, which is where the next one begins.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/field/kx_main_save.hpp"
#include "battle/ui/battle_command_menu.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_top_menu.hpp"
#include "engine/scene/frame.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "save/player_grow.hpp"
#include "save/user_param.hpp"
#include "support/party_ai_battle.hpp"
#include "support/test_engine.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {
namespace {

// Budget: a command round at most 0.3 milliseconds a frame on average, and no frame of it above 8 milliseconds,
// once the windows are up. A round: the first member defends, the second defends, fight, and the next round opens.
void CommandRoundOfTwo(benchmark::State& state) {
    test::TestEngine test{"party"};
    const BytePtr buffer = BytePtr::New(1 << 16);
    itemdata::LoadItemListFile(buffer);
    itemdata::LoadAnalyzeItemString(buffer);
    player_grow::LoadPlayerGrowParamData(buffer);
    kx_main::SaveData().Initialize();
    CUserData& party = kx_main::SaveData().UserData;
    for (int cid = 0; cid < kCharaCount; ++cid) user_param::PlayerLevelUp(cid, 2);
    party.JoinPartyChara(1);
    for (const int cid : {2, 3}) party.LeavePartyChara(cid);
    lang_func::SetLanguageCode(LANG_USA, false);
    kx_menu::KXCommandLoad(nullptr, 196, 11, 208);
    test::PartyAIBattle battle;
    for (int order = 0; order < 2; ++order) battle.Add(GROUP_ID::HEROES, party.GetPartyOrder(order), 20);
    engine::frame::AddStep(engine::frame::Phase::Begin, [] { App::assetManager().Update(); });
    test.LoadScene("BattleScreens");
    test.LoadScene("BattleUx_V2");
    BattleGUIMenu::InitPhysicalButtonManager();

    // The instances are dereferenced at once, so both scenes must be loaded by here.
    BattleGUIMain& gui = *BattleGUIMain::Instance();
    BattleTopMenu_V2& top = *BattleTopMenu_V2::Get();
    BattleCommandMenu_V2& commands = *BattleCommandMenu_V2::Get();
    double total = 0.0, longest = 0.0;
    int frames = 0;
    // Asks done before each frame, so a condition already met adds no frame. After 300 frames it
    // returns without an error, and the round goes on with its next step.
    const auto timed = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < 300 && !done(); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            test.Step(1);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            total += ms, longest = std::max(longest, ms), ++frames;
        }
    };
    // The counter lives in the inner lambda and starts at 0 on each call of settle. The condition
    // turns true when asked for the 21st time, so exactly 20 frames run: with four settles a
    // round, five rounds add 400 such frames to the average.
    const auto settle = [&] { timed([n = 0]() mutable { return ++n > 20; }); };
    gui.GUIStart();
    test.Step(1);
    gui.CommandMenuStart();
    test.StepUntil([&] { return top.Status() == BattleTopMenu_V2Status::WaitCommand; });
    test.Step(30);

    for (auto _ : state) {
        test.TapOn("Member1");
        timed([&] { return commands.Status() == BattleCommandMenu_V2Status::WaitCommand; });
        settle();
        test.TapOn("Defence");
        settle();
        test.TapOn("Defence");
        timed([&] { return top.Status() == BattleTopMenu_V2Status::WaitCommand; });
        settle();
        test.TapOn("Fight");
        timed([&] { return top.IsDecideCommand; });
        gui.GoNextTurn();
        test.Step(2);
        gui.CommandMenuStart();
        timed([&] { return top.Status() == BattleTopMenu_V2Status::WaitCommand; });
        settle();
    }
    if (frames == 0) return state.SkipWithError("no frame was run");
    // The sums run over all the rounds, so this is an average per frame and not per round.
    state.counters["ms_per_frame"] = total / frames;
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(CommandRoundOfTwo)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace kx
