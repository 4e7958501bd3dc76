/*
 * Times two parts of random encounters: the countdown of a walking frame and the choice of a
 * party. FullTile makes a small tile file in memory and loads it into the battle's shared
 * encounter object. Both benchmarks call it for themselves, so each starts from a table built
 * anew.
 */
#include <benchmark/benchmark.h>

#include "battle/core/encount/encount_tables_fixture.hpp"
#include "battle/core/kx_battle.hpp"

namespace kx {
namespace {

/// A tile with every group in use.
CEncountMonsters& FullTile() {
    test::EncountFile file;
    ENCOUNT_TILE tile = test::Tile(2701);
    for (int i = 0; i < 5; ++i) {
        tile.aMulti[i] = {10, 3, static_cast<uint16_t>(101 + i)};
        tile.aSingle[i] = {5, static_cast<uint8_t>(i), static_cast<uint16_t>(120 + i)};
    }
    tile.aSpecial[0] = {2, 0};
    tile.cMaxMonster = 4;
    // Tile 2701 stands at index 1, the last number in the entry of area 27; area 26 has 0, the
    // index of tile 2601.
    file.tiles = {test::Tile(2601), tile};
    file.parties = {{{{{121, 1}, {122, 2}, {123, 3}, {124, 4}}}}};
    file.areas = {{26, 1, 0}, {27, 1, 1}};
    const ByteArray bytes = file.Bytes();
    CEncountMonsters& encounters = kx_battle::EncountMonsters();
    encounters.BuildTable(BytePtr(ByteArray(bytes)), static_cast<int>(bytes.size()), "TileData_10.bin");
    return encounters;
}

// One walking frame's countdown: within 5 microseconds.
void CountDownAWalkingFrame(benchmark::State& state) {
    CEncountMonsters& encounters = FullTile();
    for (auto _ : state) {
        // Put back before each call, so that the distance does not run out over the many passes.
        encounters.NextEncountDistance = 1e6f;
        benchmark::DoNotOptimize(encounters.decEncountStep(2701, 3, 62.0f, 0, 0, 1.0f));
    }
}
BENCHMARK(CountDownAWalkingFrame)->Unit(benchmark::kMicrosecond);

// The party decision of a full tile: within 50 microseconds.
void DecideAParty(benchmark::State& state) {
    CEncountMonsters& encounters = FullTile();
    encounters.set(2701, CEncountMonsters::DAY);
    for (auto _ : state) {
        encounters.executeEncountProcess();
        benchmark::DoNotOptimize(CEncountMonsters::getMonsterList().groupCount);
    }
}
BENCHMARK(DecideAParty)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
