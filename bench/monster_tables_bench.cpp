#include <benchmark/benchmark.h>

#include "battle/core/kx_battle_data.hpp"

namespace kx {
namespace {

// The parsing that the base-data load does for tables of the largest size they are laid out for: a parameter file
// of 98 KB, a model file of 80 KB and a memory list of 700 lines.
void ParseFullMonsterTables(benchmark::State& state) {
    ByteArray params(80, 0), models(64, 0);
    const auto put32 = [](ByteArray& bytes, size_t at, int32_t v) { std::memcpy(&bytes[at], &v, 4); };
    constexpr int kParams = (98304 - 80 - 408) / 128, kModels = (81920 - 64) / 128;
    put32(params, 64, kParams);
    put32(params, 68, 80);
    put32(params, 72, 1);
    put32(params, 76, 80 + 128 * kParams);
    params.resize(80 + 128 * kParams + 408);
    put32(models, 32, kModels);
    models.resize(64 + 128 * kModels);
    std::string memory;
    for (int i = 0; i < 700; ++i) memory += fmt::format("{}\t{}\t{}\r\n", 700 - i, i % 300, i % 150);
    const BytePtr paramBytes(std::move(params)), modelBytes(std::move(models));
    CMonsterParam table;
    CMonsterID ids;
    for (auto _ : state) {
        table.BuildTable(paramBytes, paramBytes.remain(), "p.bin");
        table.NameUnnamed();
        ids.BuildModels(modelBytes, modelBytes.remain(), "m.bin");
        ids.BuildMemoryList(memory);
        benchmark::DoNotOptimize(ids.GetUseMemoryNum());
    }
}
BENCHMARK(ParseFullMonsterTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kx
