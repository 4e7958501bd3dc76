#include <gmock/gmock.h>

#include "battle/core/kx_battle.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// The sample's meadow on the Downs is its encounter tile: walking the road counts nothing, walking the long grass
// counts down, and the pass in which the countdown runs out starts a random battle there, with the meadow's party.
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
    // Two hoppers in one group, then a crow in its own.
    const ENCOUNT_MONSTER_LIST& party = CEncountMonsters::getMonsterList();
    ASSERT_EQ(party.groupCount, 2);
    EXPECT_EQ(std::pair(int{party.info[0].monsterID}, int{party.info[0].monsterCount}), std::pair(101, 2));
    EXPECT_EQ(std::pair(int{party.info[1].monsterID}, int{party.info[1].monsterCount}), std::pair(102, 1));
    test::TakeErrorText();  // the battle screens are not there yet
}

}  // namespace
}  // namespace kx
