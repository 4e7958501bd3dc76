#include "battle/core/encount_monsters.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_encounter.hpp"

// Whatever the counts, offsets, runs and indexes of the tables say, they are read inside the bytes, and the countdown
// and the party decision work on what was read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    CEncountMonsters& encounters = kx_battle::EncountMonsters();
    encounters.Initialize();
    encounters.BuildTable(BytePtr(ByteArray(data, data + size)), static_cast<int>(size), "TileData_10.bin");
    encounters.initEncountStep();
    int count = 0;
    for (const ENCOUNT_TILE* tile = encounters.GetTileInfoIndex(0); tile && count < 64;
         tile = encounters.GetTileInfoIndex(++count)) {
        const int number = static_cast<int>(tile->unique_id);
        for (const int slot : {0, 1}) {
            encounters.decEncountStep(number, tile->level - 128, 40.0f, slot, tile->time_band, 1.0f);
            encounters.set(number, static_cast<CEncountMonsters::TIMESLOT>(slot));
            encounters.executeEncountProcess();
            encounters.checkFirstAttack(slot == 1);
        }
    }
    encounters.set(0, CEncountMonsters::DAY);
    encounters.executeEncountProcess();
    encounters.AdjustEncountMonstersInRange(CEncountMonsters::getMonsterList());
    return 0;
}
