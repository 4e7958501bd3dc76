#include <gmock/gmock.h>

#include "battle/core/kx_battle.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// The sample's meadow on the Downs is its encounter tile: walking the road counts nothing, walking the long grass
// counts down, and the pass in which the countdown runs out starts a random battle there.
TEST(Meadow, OnlyTheLongGrassCountsDownAndTheBattleStartsInThePassThatRunsOut) {
    test::TestField field{"k_14"};
    field.Step(5);
    CEncountMonsters& encounters = kx_battle::EncountMonsters();
    ASSERT_TRUE(encounters.IsLoaded());
    encounters.NextEncountDistance = 1000.0f;
    field.Play("walk-to -2300 -1200 900");
    EXPECT_EQ(encounters.NextEncountDistance, 1000.0f) << "off the grass";
    field.Play("walk-to -2800 -1200 300");
    EXPECT_NEAR(encounters.NextEncountDistance, 1000.0f - 500.0f * 0.05f, 3.0f) << "500 units of grass: 25 m";

    encounters.NextEncountDistance = 2.0f;
    kx_battle::Encount_TileNo() = 0;
    field.Play("walk-to -3000 -1200 300");
    EXPECT_EQ(kx_battle::Encount_TileNo(), 2701) << "the battle of the meadow's tile was decided";
    EXPECT_GE(encounters.NextEncountDistance, 5.0f) << "a new countdown at the battle's start";
    const ENCOUNT_MONSTER_LIST& party = CEncountMonsters::getMonsterList();
    int hoppers = 0;
    for (int i = 0; i < party.groupCount; ++i) {
        EXPECT_EQ(party.info[i].monsterID, 101);
        hoppers += party.info[i].monsterCount;
    }
    EXPECT_GE(hoppers, 1);
    EXPECT_LE(hoppers, 3);
    test::TakeErrorText();  // the battle screens are not there yet
}

}  // namespace
}  // namespace kx
