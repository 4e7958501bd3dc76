#include <benchmark/benchmark.h>

#include <ctime>

#include "chara/character2.hpp"
#include "support/streamed_field.hpp"

namespace {

// To and fro over the sample island. The longest frame may take 20 ms of processor time.
void CrossingBlocks(benchmark::State& state) {
    kx::test::StreamedField field;
    field.Jump("k_14");
    float angle = 0.0f;
    std::clock_t longest = 0;
    for (auto _ : state) {
        field.player->SetPosition(8000.0f * std::sin(angle += 0.004f), 0.0f, 500.0f);
        const std::clock_t start = std::clock();
        field.Run(1);
        longest = std::max(longest, std::clock() - start);
    }
    state.counters["longest_ms"] = 1000.0 * static_cast<double>(longest) / CLOCKS_PER_SEC;
}
BENCHMARK(CrossingBlocks)->Unit(benchmark::kMicrosecond)->Iterations(1600);

}  // namespace
