#include <gmock/gmock.h>

#include <set>

#include "battle/core/kx_battle.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// The sample's meadow on the Downs is its encounter tile: the open Downs count down a quarter as fast as the long
// grass, and the pass in which the countdown runs out starts a random battle there, with the meadow's creatures.
TEST(Meadow, TheLongGrassCountsDownFastestAndTheBattleStartsInThePassThatRunsOut) {
    test::TestField field{"k_14"};
    field.Step(5);
    CEncountMonsters& encounters = kx_battle::EncountMonsters();
    ASSERT_TRUE(encounters.IsLoaded());
    encounters.NextEncountDistance = 1000.0f;
    field.Play("walk-to -2300 -1200 900");
    const float offTheGrass = encounters.NextEncountDistance;
    EXPECT_LT(offTheGrass, 1000.0f) << "the open Downs count down too";
    field.Play("walk-to -2800 -1200 300");
    EXPECT_NEAR(encounters.NextEncountDistance, offTheGrass - 500.0f * 0.05f, 3.0f) << "500 units of grass: 25 m";

    encounters.NextEncountDistance = 2.0f;
    kx_battle::Encount_TileNo() = 0;
    field.Play("walk-to -3000 -1200 300");
    EXPECT_EQ(kx_battle::Encount_TileNo(), 2701) << "the battle of the meadow's tile was decided";
    EXPECT_GE(encounters.NextEncountDistance, 5.0f) << "a new countdown at the battle's start";
    // By day the meadow sends hoppers, crows and flint beetles, and never more than three.
    const ENCOUNT_MONSTER_LIST& party = CEncountMonsters::getMonsterList();
    ASSERT_GE(party.groupCount, 1);
    int count = 0;
    for (int group = 0; group < party.groupCount; ++group) {
        const auto& monsters = party.info[static_cast<size_t>(group)];
        EXPECT_THAT((std::array{101, 102, 103}), testing::Contains(int{monsters.monsterID}));
        count += monsters.monsterCount;
    }
    EXPECT_LE(count, 3);
    test::TakeErrorText();  // the battle screens are not there yet
}

// The Downs and the hollow never split one kind of monster into several groups, by day or by night: a kind comes as
// one group, however many there are, so the narration and the name plates count it as one.
TEST(Meadow, EachKindOfMonsterComesAsOneGroup) {
    test::TestField field{"k_14"};
    field.Step(5);
    CEncountMonsters& encounters = kx_battle::EncountMonsters();
    ASSERT_TRUE(encounters.IsLoaded());
    for (const int tile : {2700, 2701, 2702, 2703, 1201}) {
        for (const auto time : {CEncountMonsters::DAY, CEncountMonsters::NIGHT}) {
            int split = 0;
            for (int draw = 0; draw < 300; ++draw) {
                encounters.set(tile, time);
                encounters.executeEncountProcess();
                const ENCOUNT_MONSTER_LIST& party = CEncountMonsters::getMonsterList();
                std::set<int> kinds;
                for (int group = 0; group < party.groupCount; ++group)
                    kinds.insert(party.info[static_cast<size_t>(group)].monsterID);
                split += kinds.size() < static_cast<size_t>(party.groupCount);
            }
            EXPECT_EQ(split, 0) << "tile " << tile << (time == CEncountMonsters::DAY ? " by day" : " by night");
        }
    }
}

}  // namespace
}  // namespace kx
