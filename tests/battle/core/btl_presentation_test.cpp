/*
 * Checks the lookup of voice slots by the speaker's scene id, and how setting a target switches
 * the automatic head turn.
 */
#include <gtest/gtest.h>

#include "battle/core/btl_stream_manager.hpp"
#include "battle/core/btl_turn_head.hpp"

namespace kx {
namespace {

TEST(BattleVoiceSlots, ASpeakerIsFoundInItsLowestSlotAndSlotsOutsideAreIgnored) {
    CBtlStreamManager voices;
    voices.Initialize();
    EXPECT_EQ(voices.GetHandleBySceneID(128), -1);
    // Slot 2 is bound before slot 1, so finding 1 shows that the lowest index wins and not the
    // first binding.
    voices.SetSceneIDInfo(2, 128);
    voices.SetSceneIDInfo(1, 128);
    // Neither slot 4 nor slot -1 exists, so 129 stays unknown.
    voices.SetSceneIDInfo(4, 129);
    voices.SetSceneIDInfo(-1, 129);
    EXPECT_EQ(voices.GetHandleBySceneID(128), 1);
    EXPECT_EQ(voices.GetHandleBySceneID(129), -1);
    voices.Step();  // no streams: nothing is unbound
    EXPECT_EQ(voices.GetHandleBySceneID(128), 1);
    voices.Initialize();
    EXPECT_EQ(voices.GetHandleBySceneID(128), -1);
}

TEST(BattleTurnHead, ATargetTurnsTheHeadOnAndNoneTurnsItOff) {
    CBtlTurnHead head;
    head.Initialize();
    EXPECT_EQ(head.own_id, -1);
    EXPECT_EQ(head.turn_head.notice_null, "notice");
    head.SetTarget(130);
    EXPECT_EQ(head.turn_head.target_id, 130);
    EXPECT_EQ(head.turn_head.GetAutoMode(), CTurnHead::CTURN_TYPE::AUTO);
    EXPECT_EQ(head.turn_head.look_state, CTurnHead::CTURN::IN);
    // A target of -1 means nobody, which switches the mode back to OFF.
    head.SetTarget(-1);
    EXPECT_EQ(head.turn_head.GetAutoMode(), CTurnHead::CTURN_TYPE::OFF);
    head.SetDefTargetID(5);
    head.ResetDefTargetID();
    EXPECT_EQ(head.default_target_id, -1);
}

}  // namespace
}  // namespace kx
