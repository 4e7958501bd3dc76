/*
 * Times a single host frame of a game left without input, after ten untimed steps.
 */
#include <benchmark/benchmark.h>

#include "support/test_game.hpp"

namespace {

// At most 0.05 ms.
void IdleShellFrame(benchmark::State& state) {
    kx::test::TestGame game;
    game.Step(10);
    for (auto _ : state) game.host().StepFrame();
}
BENCHMARK(IdleShellFrame)->Unit(benchmark::kMicrosecond)->Iterations(20'000);

}  // namespace
