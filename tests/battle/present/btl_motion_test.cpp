/*
 * Exercises the table of motion slots that carries battle actions over several passes, and checks
 * when a slot is taken, stepped and given back. The tests set up combatants and a command, pass
 * them on in a slot argument, and then call SuperEzMotionSeq, one pass per call, until
 * EzMosSearchSeq no longer finds the mode. The table is shared by all callers, and a slot counts
 * as busy while its mode is nonzero. Loops that wait for an end carry a call limit, so a motion
 * that never finishes fails an expectation instead of hanging the run.
 */
#include <gmock/gmock.h>

#include "battle/ai/btl_ai_param.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_small_records.hpp"
#include "battle/playseq/bps_fixture.hpp"
#include "battle/present/btl_motion.hpp"

namespace kx {
namespace {

using testing::ElementsAre;
namespace bm = btl_motion;

class SimpleMotionTest : public test::PlaySeqTest {
protected:
    // googletest builds a new fixture for each test, while the slot table is reached through free
    // functions and outlives it. The loader test ends with every slot marked busy, which the next
    // test must not inherit.
    SimpleMotionTest() { bm::EzMosInitAll(); }

    // The slot put into seq is not reserved: it stays free until a mode is written to it. Build
    // the argument again before each action that follows one which may have taken that slot.
    bm::EZMOS_SEQ_ARG Arg(const Ref<VIS_COMMAND_OBJ>& vis) {
        bm::EZMOS_SEQ_ARG arg;
        arg.seq = bm::EzMosGetSeq();
        arg.visobj = vis;
        return arg;
    }
    // Counts DEAD and DEAD_OFF slots as well, since any nonzero mode qualifies, although
    // EzMosSearchRunSeqAll disregards those two.
    int Busy() const {
        return static_cast<int>(
            std::ranges::count_if(bm::ez_motion(), [](const bm::EZMOS_SEQ& s) { return s.mode != 0; }));
    }
};

TEST_F(SimpleMotionTest, AnAttackWithoutInstructionsLandsOnEachTargetAtOnceAndTakesNoSlot) {
    Combatant(0, 1000);
    for (const int slot : {128, 129, 130}) Combatant(slot, 150, {static_cast<float>(slot), 0, 100});
    Param(150);
    // The targets are listed as 130, 128, 129 on purpose: sorted by slot they would read 128, 129,
    // 130, so the log below can tell target order from slot order.
    const Ref<VIS_COMMAND_OBJ> vis =
        Command(0, {{130, BTL_DMG_REACT::DMG}, {128, BTL_DMG_REACT::DMG}, {129, BTL_DMG_REACT::DMG}});
    vis->action_tagid = static_cast<ACTION_LIST_E>(75);
    for (const Ref<BTL_ACTION_TARGETINFO>& t : vis->target_info) {
        t->add_point = -3;
    }
    bm::EZMOS_SEQ_ARG arg = Arg(vis);
    // A result of 1 means the action was completed within the call. A 0 is returned both when a
    // slot carries the action on and when nothing starts, so it has to be read together with Busy
    // or a search by mode.
    EXPECT_EQ(bm::BTL_END_STAT_OK_ACTION(scene, arg), 1);
    EXPECT_EQ(Busy(), 0);
    std::vector<int> struck;
    for (const auto& n : btl_playseqfunc::PresentLog().numbers) struck.push_back(n.a);
    EXPECT_THAT(struck, ElementsAre(130, 128, 129)) << "in target order";
    EXPECT_TRUE(bm::EzMosCheckActFinish());

    vis->action_result = static_cast<BTL_CHECK_ACTSTS>(1);
    EXPECT_EQ(bm::BTL_END_STAT_OK_ACTION(scene, arg), 0) << "an action that did not come off starts nothing";
    EXPECT_EQ(Busy(), 0);
}

TEST_F(SimpleMotionTest, TheTripleSwordTakesASlotOfItsOwnAndEveryOtherActionNone) {
    Combatant(0, 1000);
    Combatant(128, 150);
    const Ref<VIS_COMMAND_OBJ> vis = Command(0, {{128, BTL_DMG_REACT::DMG}});
    // 291 and 293 enclose 292, the one action that takes a slot, so a comparison that is off by
    // one shows up here.
    for (const int action : {0, -5, 291, 293, 439, 440, 700, 701}) {
        vis->action_tagid = static_cast<ACTION_LIST_E>(action);
        bm::EZMOS_SEQ_ARG arg = Arg(vis);
        EXPECT_EQ(bm::BTL_END_STAT_OK_ACTION(scene, arg), 1) << action;
    }
    EXPECT_EQ(Busy(), 0);
    vis->action_tagid = static_cast<ACTION_LIST_E>(292);
    bm::EZMOS_SEQ_ARG arg = Arg(vis);
    EXPECT_EQ(bm::BTL_END_STAT_OK_ACTION(scene, arg), 0);
    EXPECT_TRUE(bm::EzMosSearchSeq(bm::EZMOS_MODE_TRIPLE_SWORD));
    // The turn must stay open while the slot still has the action to play.
    EXPECT_FALSE(kx_battle::btlMainInfo().turn_end_flg);
}

TEST_F(SimpleMotionTest, EndStatesWaitThirtyGameFramesOrShowTheirStatusOrNothing) {
    Combatant(128, 150);
    const Ref<VIS_COMMAND_OBJ> vis = Command(128, {});
    bm::EZMOS_SEQ_ARG arg = Arg(vis);
    // The result is 0 here just as for ODORI below; only the slot table shows that this end state
    // starts no wait.
    EXPECT_EQ(bm::EZMOS_ENDSTAT_ERR_ACTION(scene, arg, BTL_END_STAT::RUNAWAY_NG), 0);
    EXPECT_EQ(Busy(), 0);

    arg = Arg(vis);
    EXPECT_EQ(bm::EZMOS_ENDSTAT_ERR_ACTION(scene, arg, BTL_END_STAT::ODORI), 0);
    EXPECT_TRUE(bm::EzMosSearchSeq(bm::EZMOS_MODE_WAIT));
    EXPECT_FALSE(bm::EzMosSearchRunSeqAll());
    int calls = 0;
    // Each pass covers two game frames, so a wait of 30 frames ends on pass 15.
    while (bm::EzMosSearchSeq(bm::EZMOS_MODE_WAIT) && calls < 100) {
        bm::SuperEzMotionSeq(scene);
        ++calls;
    }
    EXPECT_EQ(calls, 15) << "30 game frames at 15 frames a second";

    // A recovery from paralysis: the motion changes at the fourth call and the slot ends at the fortieth.
    vis->status_error_action = 3;
    // Bit 40 lies outside the 32-bit val entry that receives this value. It is dropped there,
    // which leaves the paralysis bit alone in val[1].
    vis->status_error_info = ai_param::BTL_STATUS_PARALYSIS | (int64_t{1} << 40);
    vis->status_error_info_result = 0;
    arg = Arg(vis);
    EXPECT_EQ(bm::EZMOS_ENDSTAT_ERR_ACTION(scene, arg, BTL_END_STAT::PARALYSIS_RECOVER), 0);
    // The wait has given its slot back, so the recovery is expected in the first slot again.
    const bm::EZMOS_SEQ& status = bm::ez_motion()[0];
    EXPECT_EQ(status.mode, bm::EZMOS_MODE_STATUS_ERROR);
    EXPECT_EQ(status.val[1], static_cast<int32_t>(ai_param::BTL_STATUS_PARALYSIS)) << "the low 32 bits only";
    calls = 0;
    while (bm::EzMosSearchSeq(bm::EZMOS_MODE_STATUS_ERROR) && calls < 100) {
        bm::SuperEzMotionSeq(scene);
        ++calls;
    }
    EXPECT_EQ(calls, 40);

    // The dead and dead-off modes do not hold the battle back.
    bm::ez_motion()[3].mode = bm::EZMOS_MODE_DEAD;
    bm::ez_motion()[4].mode = bm::EZMOS_MODE_DEAD_OFF;
    EXPECT_TRUE(bm::EzMosSearchRunSeqAll());
    EXPECT_TRUE(bm::EzMosCheckActFinish());
    EXPECT_EQ(bm::EzMosDelSeq(0, bm::EZMOS_MODE_DEAD), 1);
    // A mode of -1 asks for no particular mode. Slot 3 went with the call before, so slot 4 is the
    // one left to delete.
    EXPECT_EQ(bm::EzMosDelSeq(0, -1), 1) << "only the busy slot left";
}

TEST_F(SimpleMotionTest, AFreeSlotIsNotClaimedAndAChainedSlotWaitsForItsPredecessor) {
    EXPECT_EQ(bm::EzMosGetSeq(), bm::EzMosGetSeq());
    bm::EZMOS_SEQ* first = bm::EzMosGetSeq();
    // Writing the mode is what claims the slot; without it the next EzMosGetSeq would hand out the
    // same one.
    first->mode = bm::EZMOS_MODE_NONE_ACTION;
    first->cnt_step = 2;
    bm::EZMOS_SEQ* second = bm::EzMosGetSeq();
    ASSERT_NE(first, second);
    second->mode = bm::EZMOS_MODE_NONE_ACTION;
    second->cnt_step = 1;
    // In pass one the first slot goes from 2 to 1 and the second keeps its 1. In pass two the
    // first reaches 0 and ends, and the second, now released, runs its single step as well.
    second->before_seq = first;
    bm::SuperEzMotionSeq(scene);
    EXPECT_EQ(second->mode, bm::EZMOS_MODE_NONE_ACTION) << "waits while the first runs";
    bm::SuperEzMotionSeq(scene);
    EXPECT_EQ(first->mode, 0);
    EXPECT_EQ(second->mode, 0) << "stepped in the same pass once the first has ended";
    // A slot that waits for itself never runs, rather than for ever in a loop.
    second->mode = bm::EZMOS_MODE_NONE_ACTION;
    second->cnt_step = 1;
    second->before_seq = second;
    bm::SuperEzMotionSeq(scene);
    EXPECT_EQ(second->mode, bm::EZMOS_MODE_NONE_ACTION);
}

TEST_F(SimpleMotionTest, ABaseSkinReloadEndsWithTheMemberShownAndItsHighTensionBitCleared) {
    bm::InitDressChangeBase(-1);
    EXPECT_FALSE(bm::LoopDressChangeBase(scene)) << "nothing booked: phase 4 reached, not yet done";
    EXPECT_TRUE(bm::LoopDressChangeBase(scene));
    // Member 2 with a character, member 3 with none: neither may leave the reload hanging or the member hidden.
    for (const bool with_character : {true, false}) {
        const int member = with_character ? 2 : 3;
        BTL_CHARA_INFO& info = Combatant(member, 1000 + member);
        // Removes the character but keeps the member's info, so the reload has a member to finish
        // and nothing to show.
        if (!with_character) scene.DeleteChara(member);
        info.charadata_bit = BTL_CHARABIT_HIGHTENTION;
        bm::InitDressChangeBase(member);
        EXPECT_TRUE(bm::IsDressChangingPlayer());
        bool done = false;
        for (int call = 0; call < 200 && !done; ++call) {
            done = bm::LoopDressChangeBase(scene);
            // Advances the stage by a frame between calls, so the reload is not merely polled
            // within one frame.
            stage.Frames(1);
        }
        EXPECT_TRUE(done) << member;
        EXPECT_EQ(info.charadata_bit & BTL_CHARABIT_HIGHTENTION, 0) << member;
        EXPECT_EQ(scene.IsActive(SCNID::CHARA, member), with_character) << member;
    }
}

TEST_F(SimpleMotionTest, TheCentreOfTwoCharacters) {
    Combatant(0, 1000, {10, 0, 0});
    Combatant(1, 1001, {20, 4, 10});
    Vec3 c;
    // Midpoint per axis: (10 + 20) / 2 = 15, (0 + 4) / 2 = 2, (0 + 10) / 2 = 5. If one character
    // is absent the other's position is used, and with neither, or without a scene, the result is
    // zero.
    bm::getCharaCenter(c, &scene, 0, 1);
    EXPECT_EQ(c, (Vec3{15, 2, 5}));
    bm::getCharaCenter(c, &scene, 0, 7);
    EXPECT_EQ(c, (Vec3{10, 0, 0}));
    bm::getCharaCenter(c, &scene, 6, 7);
    EXPECT_EQ(c, Vec3{});
    bm::getCharaCenter(c, nullptr, 0, 1);
    EXPECT_EQ(c, Vec3{});
}

// A temporary object's file must leave room for its copy at the end of the loader's area: a larger one is refused
// and the object stays empty, where it would have overwritten itself.
TEST_F(SimpleMotionTest, TheLoaderRefusesAFileTooLargeForItsArea) {
    stage.WriteFile("effect/mt_daidamege_h.chr", std::string(140'000, 'x'));
    // Counted in units of 16 bytes, as the size of memory below is, this area has 262,144 bytes.
    // Half of it is 131,072, one more than the limit in the message, so 140,000 bytes fit the area
    // but not beside their copy.
    kx_battle::btlMainInfo().stack_read.SetBuffer(16'384);
    bm::InitBtlTmpObj(scene);
    bm::btl_tmp_obj()[0].Set("effect/mt_daidamege_h.chr", 4);
    bm::EZMOS_SEQ_ARG arg;
    ASSERT_EQ(bm::EZMOS_SET_LOAD_TMP_OBJ(scene, arg), 0);
    int calls = 0;
    // A refused file must still release the loader's slot, or the battle would go on waiting for
    // it.
    while (bm::EzMosSearchSeq(bm::EZMOS_MODE_LOAD_TMP_OBJ) && calls < 50) {
        bm::SuperEzMotionSeq(scene);
        ++calls;
    }
    EXPECT_LT(calls, 50);
    EXPECT_EQ(bm::btl_tmp_obj()[0].scene_id, -1);
    EXPECT_FALSE(scene.GetCharacter(166));
    EXPECT_THAT(engine::TakeErrors(),
                ElementsAre(testing::EndsWith("effect/mt_daidamege_h.chr: it holds 140000 bytes, more than the 131071 "
                                              "that a temporary object's file may hold")));
    // Nor is a file larger than the area written past it.
    stage.WriteFile("effect/mt_daidamege_h.chr", std::string(300'000, 'x'));
    // Twice the area's 262,144 bytes, filled with a marker. A file of 300,000 bytes copied whole
    // would reach 37,856 bytes into the second half and change markers there.
    ByteArray memory(16'384 * 16 * 2, 0xA5);
    kx_battle::btlMainInfo().stack_read.SetBuffer(BytePtr(memory), 16'384 * 2);
    // The entry set in btl_tmp_obj before the first attempt is still booked, so the same file is
    // tried again without another Set.
    ASSERT_EQ(bm::EZMOS_SET_LOAD_TMP_OBJ(scene, arg), 0);
    for (calls = 0; bm::EzMosSearchSeq(bm::EZMOS_MODE_LOAD_TMP_OBJ) && calls < 50; ++calls) bm::SuperEzMotionSeq(scene);
    EXPECT_TRUE(std::all_of(memory.begin() + 16'384 * 16, memory.end(), [](uint8_t b) { return b == 0xA5; }));
    EXPECT_THAT(engine::TakeErrors(), ElementsAre(testing::HasSubstr("it holds 300000 bytes")));

    // With every slot busy no loader starts.
    for (bm::EZMOS_SEQ& seq : bm::ez_motion()) seq.mode = bm::EZMOS_MODE_ATTACK;
    // The setters answer -1 when they find no free slot, as opposed to 0 when a motion has
    // started.
    EXPECT_EQ(bm::EZMOS_SET_LOAD_TMP_OBJ(scene, arg), -1);
    EXPECT_EQ(bm::EZMOS_SET_TRIPLE_SWORD(scene, arg), -1);
}

TEST_F(SimpleMotionTest, AnOpeningWithoutMembersEndsInsteadOfWaitingForMarks) {
    const Ref<VIS_COMMAND_OBJ> vis = Command(0, {});
    // No combatant stands in slot 0 and the command has no targets. The argument names no slot
    // either; the setter still starts the motion.
    bm::EZMOS_SEQ_ARG arg;
    arg.visobj = vis;
    ASSERT_EQ(bm::EZMOS_SET_TEAM_ATTACK_START(scene, arg), 0);
    int calls = 0;
    while (bm::EzMosSearchSeq(bm::EZMOS_MODE_TEAM_ATTACK_START) && calls < 100) {
        bm::SuperEzMotionSeq(scene);
        ++calls;
    }
    EXPECT_LT(calls, 100) << "no actor, so no members: nothing to mark";
    EXPECT_FALSE(bm::EzMosSearchSeq(bm::EZMOS_MODE_LOAD_TMP_OBJ));
}

}  // namespace
}  // namespace kx
