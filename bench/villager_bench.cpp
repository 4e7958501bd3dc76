#include <benchmark/benchmark.h>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/chara/villager/npcload.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_func.hpp"
#include "support/map_scene.hpp"
#include "support/test_field.hpp"
#include "support/test_scripts.hpp"

namespace {

using namespace kx;

constexpr int kTownsfolk = 30;
// The rows of the catalogue whose models the sample has.
constexpr std::array kModels{20, 21, 22, 25, 26, 27, 28, 29};

// The villager steps of one frame in a town of 30 scripted villagers, all built, and the talk search that the
// navigator makes. The whole of it may take 1 ms.
void TownOf30Villagers(benchmark::State& state) {
    test::MapScene field;
    kxCScene& scene = field.scene;
    mgCStack trace, scripts;
    mgCMemory work;
    work.SetBuffer(16);
    scene.SetWorkMemory(&work);
    scripts.SetBuffer(4096);
    npcload::AssignVillagerStack(scene, trace);
    npcload::InitVillagerSceneData(scene);
    kx_main::SaveData().Scenario.SetProgress(1);

    std::string text = "PROGRESS 1, 1, 0;\n";
    for (int i = 0; i < kTownsfolk; ++i) {
        const float angle = static_cast<float>(i) * 0.4f, reach = 40.0f + 12.0f * static_cast<float>(i);
        text += fmt::format("DISPOSITION {}, {}, 0, {}, 0, {}, 0, 1;\n", 101 + i, kModels[i % kModels.size()],
                            reach * std::sin(angle), reach * std::cos(angle));
    }
    FileBytePtr disposition = BytePtr::New(engine::Count(text));
    std::ranges::copy(text, disposition.Span(engine::Count(text)).begin());
    disposition.filesize = engine::Count(text);
    npcload::LoadVillagerSceneData(disposition, scene, 1, 1, 0);

    const std::vector<uint8_t> program = test::TestScript("townsfolk");
    const FileBytePtr code = BytePtr::New(engine::Count(program));
    std::ranges::copy(program, code.Span(engine::Count(program)).begin());
    for (const auto& villager : scene.GetVillagerMan().Villagers()) {
        villager->SetupScript(scripts, code, 0, engine::Count(program));
        villager->talk_enable = 1;
    }
    VILLAGER_LOADINFO config;
    config.near_num = kTownsfolk;
    npcload::SetVillageConfigData(scene, config);
    npcload::SwitchVillageLoadFunc(true, 1);
    for (int frame = 0; frame < 300; ++frame) {
        field.game.Step();
        npcload::StepVillagerLoad(true);
    }
    int built = 0;
    for (const auto& villager : scene.GetVillagerMan().Villagers()) built += villager->build_state;

    float walk = 0.0f;
    for (auto _ : state) {
        field.player->SetPosition({100.0f * std::sin(walk += 0.01f), 0.0f, 100.0f * std::cos(walk)});
        npcload::StepVillagerLoad(true);
        npcload::StepVillagerScript(scene);
        int counter = 0;
        benchmark::DoNotOptimize(npcload::CheckNPCTalkID2(scene, 0.0f, counter, 80.0f));
    }
    state.counters["built"] = built;
}
BENCHMARK(TownOf30Villagers)->Unit(benchmark::kMicrosecond);

// Whole frames of the field loop in Larkmead crowded with 30 scripted townsfolk, all built, without rasterising, and
// in the empty town for comparison. A frame of the crowded town may take 1 ms on average.
void FieldFramesInATownOf30(benchmark::State& state) {
    test::TestField field{"m01", 0, {"town30"}};
    kxCScene& scene = *kx_main::GetActiveScene();
    const bool crowded = state.range(0) > 0;  // without, the story has not begun and the town is empty
    kx_main::SaveData().Scenario.SetProgress(crowded ? 1 : 0);
    ScriptFunc::RunEvent(100, scene);
    kx_main::SetMainCtrlMode(CM::CM_EVENT);
    const auto built = [&] {
        int count = 0;
        for (const auto& villager : scene.GetVillagerMan().Villagers()) count += villager->build_state;
        return count;
    };
    field.StepUntil([&] { return built() == (crowded ? kTownsfolk : 0); });

    mgCStack scripts;
    scripts.SetBuffer(4096);
    const std::vector<uint8_t> program = test::TestScript("townsfolk");
    const FileBytePtr code = BytePtr::New(engine::Count(program));
    std::ranges::copy(program, code.Span(engine::Count(program)).begin());
    for (const auto& villager : scene.GetVillagerMan().Villagers()) {
        villager->SetupScript(scripts, code, 0, engine::Count(program));
        if (const Ref<CCharacter2> chara = scene.GetCharacter(villager->vls_chara_id)) chara->SetNpcTalkEnable(1);
    }
    for (auto _ : state) field.Step(1);
    state.counters["built"] = built();
}
BENCHMARK(FieldFramesInATownOf30)->Unit(benchmark::kMicrosecond)->Iterations(600)->Arg(0)->Arg(kTownsfolk);

}  // namespace
