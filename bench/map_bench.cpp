#include <benchmark/benchmark.h>

#include "engine/scene/scene.hpp"
#include "support/map_scene.hpp"

namespace {

// From the dungeon to the town and back. The count of objects must not depend on the number of runs.
void TwoMapChanges(benchmark::State& state) {
    kx::test::MapScene field;
    for (auto _ : state) {
        if (!field.Jump("m01") || !field.Jump("d02")) state.SkipWithError("the jump failed");
    }
    state.counters["objects"] = engine::scene::ObjectCount();
}
BENCHMARK(TwoMapChanges)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
