#include <benchmark/benchmark.h>

#include "script/run_script.hpp"
#include "support/test_scripts.hpp"

namespace {

/// Items are instructions; the aim is 100 million a second.
void ScriptArithmetic(benchmark::State& state) {
    constexpr int kRounds = 100'000, kInstructionsPerRound = 25;  // of bench.kxs
    kx::RunScript script;
    script.Load(kx::test::TestScript("bench"), 256, 512);
    for (auto _ : state) script.Run(1);
    state.SetItemsProcessed(state.iterations() * kRounds * kInstructionsPerRound);
}
BENCHMARK(ScriptArithmetic)->Unit(benchmark::kMillisecond);

}  // namespace
