/*
 * Checks how KX_BATTLE_INFO switches scene control bits, restarts its load counter and lets go of
 * its stacks.
 */
#include <gtest/gtest.h>

#include "battle/core/battle_info.hpp"

namespace kx {
namespace {

TEST(BattleInfo, SceneControlBitsFollowTheLowestBitOfTheSwitch) {
    KX_BATTLE_INFO info;
    info.SetSceneCtrlFlag(4, true);
    info.SetSceneCtrlFlag(1, 3);
    EXPECT_EQ(info.GetSceneCtrlFlag(), 5);
    info.SetSceneCtrlFlag(4, 2);  // lowest bit clear: clears
    EXPECT_EQ(info.GetSceneCtrlFlag(), 1);
    // The flags hold 1 here: 6 shares no bit with that and 7 does, so one common bit is enough and
    // the full mask need not be set.
    EXPECT_FALSE(info.CheckSceneCtrlFlag(6));
    EXPECT_TRUE(info.CheckSceneCtrlFlag(7));
}

TEST(BattleInfo, ADataLoadStepStartsItsCounterAgainAndReleaseDetachesEveryStack) {
    KX_BATTLE_INFO info;
    info.buildCounter = 7;
    info.SetTask_InitDataLoad(INIT_BTLDATA::MONS_LOAD);
    EXPECT_EQ(info.init_data_load(), INIT_BTLDATA::MONS_LOAD);
    EXPECT_EQ(info.buildCounter, 0);

    info.stack_main_id = 3;
    info.stack_main.SetBuffer(64);
    info.stack_read.SetBuffer(8);
    info.stack_extmot[2].SetBuffer(8);
    info.ReleaseAllStacks();
    EXPECT_EQ(info.stack_main_id, -1);
    // A stack without a buffer answers even a request of 1 with null.
    for (mgCStack* stack : {&info.stack_main, &info.stack_read, &info.stack_extmot[2]}) {
        EXPECT_TRUE(stack->Alloc(1).isNull());
    }
}

}  // namespace
}  // namespace kx
