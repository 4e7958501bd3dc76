#include <benchmark/benchmark.h>

#include "effect/script/effect_script_man.hpp"
#include "support/character_stage.hpp"

namespace kx {
namespace {

// The scripts, their characters' time lines, and the placing and lighting of their models. The budget is 200 us.
void StepAndDraw50EffectScripts(benchmark::State& state) {
    test::CharacterStage stage;
    CEffectScriptMan effects;
    effects.Initialize(&stage.stack, 0, 0, nullptr);
    effects.SetWorkBuffer(&stage.stack);
    stage.Read("effect/torch.chr");
    effects.LoadBaseEffSpt("たいまつ炎", nullptr, -1);
    for (int i = 0; i < 50; ++i) effects.CreateEffSpt("たいまつ炎", 0, false, 0);
    for (auto _ : state) {
        effects.Step(stage.kStep);
        effects.Draw();
    }
    if (effects.scripts().size() != 50) state.SkipWithError("scripts have ended");
    effects.ClearBaseFromLevel(CEffectScriptMan::BUILD_LEVEL_DEFAULT);
}
BENCHMARK(StepAndDraw50EffectScripts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
