#include <benchmark/benchmark.h>

#include <gtest/gtest.h>
#include "app/field/kx_main_save.hpp"
#include "app/input/kx_cmdarg.hpp"
#include "app/input/pad_control.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "field/chara/camera_control.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"
#include "port/mg_memory.hpp"
#include "save/kx_save_data.hpp"

#include "support/party_fixture.hpp"

namespace kx {
namespace {

CMenuPartsCtrlIF& Keys() { return *kx_menu::GetMenuCtrlIF(); }

void Frame() {
    mloop::GetMainPadCtrl().Update(mloop::GetMainGamePad());
    kx_menu::KXCommandKey();
    kx_menu::KXCommandDraw();
}

/// The field commands behind an open phone menu, over the party tables of the tests: three members with items.
struct OpenCommands {
    OpenCommands() {
        test::LoadPartyTables();
        kx_main::SaveData().Initialize();
        kx_menu::StaticInit();
        kx_menu::KXCommandLoad(&fixed, 196, 11, 208);
        mloop::GetMainScene().AssignCamera(CameraID::MAIN, camera);
        TouchGameUtility::fieldMenuOpened = true;
        CUserData& party = kx_main::SaveData().UserData;
        party.SetPartyLine(std::array<int, kCharaCount>{0, 1, 2, -1});
        for (int slot = 0; slot < 6; ++slot) party.GetItem(0, test::kHerb, 1);
    }
    /// Frames from the opening until "k_fld_main" takes keys; -1 when it never does.
    int Open() {
        engine::Routine opening = kx_menu::KXCommandInit(KX_CMD_FIELD);
        int frames = 0;
        for (; frames < 30 && opening.Step(); ++frames) engine.Step(1);
        for (; frames < 30 && !Keys().IsActiveKeyReadyToUse("k_fld_main"); ++frames) {
            engine.Step(1);
            Frame();
        }
        return Keys().IsActiveKeyReadyToUse("k_fld_main") ? frames : -1;
    }
    ~OpenCommands() { TouchGameUtility::fieldMenuOpened = false; }

    test::TestEngine engine{"party"};
    mgCMemory fixed;
    Ref<CCameraControl> camera = MakeRef<CCameraControl>();
};

// Budget: 0.05 milliseconds for a frame of the commands waiting in item selection.
void FieldCommandFrameInItemSelection(benchmark::State& state) {
    OpenCommands commands;
    if (commands.Open() < 0) return state.SkipWithError("the field commands did not open");
    Keys().SetActiveKey("k_fld_itemsel", true);
    Frame();
    for (auto _ : state) Frame();
    if (!Keys().IsActiveKey("k_fld_itemsel")) state.SkipWithError("item selection was left");
}
BENCHMARK(FieldCommandFrameInItemSelection)->Unit(benchmark::kMicrosecond);

// Budget: 1 millisecond to sort a bag of 396 mixed slots by category.
void SortAFullBag(benchmark::State& state) {
    OpenCommands commands;
    CUserData& party = kx_main::SaveData().UserData;
    constexpr int kKinds[] = {test::kHerb, test::kSword, test::kCoat, test::kAntidote, test::kSpear, test::kDunceCap};
    for (auto _ : state) {
        state.PauseTiming();
        for (int slot = 0; auto& entry : party.PartyItemData.Bag()) {
            entry = {static_cast<std::int16_t>(kKinds[slot % std::size(kKinds)] + slot / 64), 1};
            ++slot;
        }
        state.ResumeTiming();
        party.SeiriHukuro(0);
    }
}
BENCHMARK(SortAFullBag)->Unit(benchmark::kMicrosecond);

// Budget: 3 frames, and the reads of the command data, from the opening to the main command taking keys.
void OpenTheFieldCommands(benchmark::State& state) {
    OpenCommands commands;
    int frames = 0;
    for (auto _ : state) {
        frames = commands.Open();
        state.PauseTiming();
        kx_menu::KXCommandExit();
        Keys().SetActiveKeyForce("");  // the closed commands leave their last state behind
        state.ResumeTiming();
    }
    if (frames < 0) return state.SkipWithError("the field commands did not open");
    state.counters["frames"] = frames;
}
BENCHMARK(OpenTheFieldCommands)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kx
