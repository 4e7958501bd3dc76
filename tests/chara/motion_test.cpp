/*
 * Tests the motion manager and the motion events on bare numbers, without a model. The fixture
 * registers three key ranges as data 0; a case requests a motion by name, advances the manager by
 * a step and reads the key and status of the top part. The event case loads a line of text, copies
 * the loaded events and hands the copy a span of keys, while a recorder notes which callbacks are
 * made.
 */
#include "chara/motion/motion_event_mngr.hpp"

namespace kx {
namespace {

constexpr int kTop = motion::MOTION_PARTS_TOP;

class MotionTest : public testing::Test {
protected:
    // "pose" starts and ends on the same key, which makes it the empty range of the tests below.
    MotionTest() { AddData(0, 0, {{"walk", 10, 30, 1}, {"run", 40, 50, 1}, {"pose", 60, 60, 1}}); }

    void AddData(int data_id, uint32_t key, std::initializer_list<MOTION_KEY> motions) {
        CMotionData::Keys keys;
        for (const MOTION_KEY& motion : motions) keys.push_back(MakeRef<MOTION_KEY>(motion));
        manager.CreateMotionData(0, data_id, key)->SetMotionKey(keys);
    }
    // Returns what the motion looks like after the step, not before it.
    CMotionControl::MotionKeyInfo Step(float step) {
        manager.StepMotion(step);
        CMotionControl::MotionKeyInfo info;
        manager.GetNowMotion(kTop, info);
        return info;
    }

    CMotionManager manager;
};

TEST_F(MotionTest, TheFlagsDecideWhatHappensAtTheEnds) {
    const struct {
        MTN type;
        float step, key;
        MTN_ST status;
    } cases[] = {
        {MTN::PLAY, 5, 15, MTN_ST_LOOP},    {MTN::PLAY, 23, 13, MTN_ST_END},
        {MTN::PLAY, 45, 10, MTN_ST_END},    {MTN::PLAY, -3, 27, MTN_ST_END},
        {MTN::NO_LOOP, 23, 30, MTN_ST_END}, {MTN::STOP, 5, 10, MTN_ST_STOP},
        {MTN::REVERSE, 5, 25, MTN_ST_LOOP}, {MTN::REVERSE | MTN::STOP, 5, 30, MTN_ST_STOP},
    };
    // A plain motion wraps by its length of 20: 10 + 23 is 33 and becomes 13, and 10 - 3 is 7 and
    // becomes 27. A step of 45 reaches 55, which is still past the end after one wrap, so the key
    // goes to the start. Without looping it stops at 30, and in reverse it begins at 30.
    for (const auto& each : cases) {
        // Clears the last case's key; otherwise the next one would not start from an end of the
        // range.
        manager.ResetMotion();
        manager.SetAllMotion("walk", each.type);
        const auto info = Step(each.step);
        EXPECT_EQ(info.motion_key, each.key) << Bits(each.type) << " by " << each.step;
        EXPECT_EQ(info.motion_statue, each.status) << Bits(each.type) << " by " << each.step;
    }
    manager.SetAllMotion("pose", MTN::NO_INT);
    // The rate is a share of the length, and a length of 0 must give 0 and not a division by zero.
    EXPECT_EQ(Step(1).motion_rate, 0.0f) << "an empty range";
}

TEST_F(MotionTest, AnotherMotionIsBlendedInWhileNothingMoves) {
    manager.SetAllMotion("walk", MTN::PLAY);
    Step(5);
    manager.ExchgStep(kTop, 3, motion::MTN_STEP_EXCHG);
    manager.SetAllMotion("run", MTN::CONT);
    const auto first = Step(2.01f);
    CMotionControl::MotionInfo blend;
    manager.GetNowMotionInfo(kTop, blend);
    EXPECT_NEAR(blend.change_alpha, 0.6424f, 1e-4f);
    EXPECT_EQ(first.motion_statue, MTN_ST_INT);
    // The key stands still while the change is blended in.
    EXPECT_EQ(first.motion_key, first.old_motion_key);

    manager.SetAllMotion("run", MTN::PLAY);  // does not restart the change
    EXPECT_EQ(Step(2.01f).motion_statue, MTN_ST_INT);
    EXPECT_EQ(Step(2.01f).motion_statue, MTN_ST_INT);
    const auto after = Step(1);
    EXPECT_EQ(after.motion_statue, MTN_ST_LOOP);
    // The walk was at 15, a quarter of the way from 10 to 30. The run takes over at a quarter of
    // 40 to 50, which is 42.5, and one step of 1 makes 43.5.
    EXPECT_EQ(after.motion_key, 43.5f) << "from a quarter of the way, at its own step again";
}

TEST_F(MotionTest, DeletingTakesOnlyThatDataAndItsRequest) {
    AddData(4, 1, {{"hop", 0, 5, 1}});
    // An unknown data ID deletes nothing and reports 0.
    EXPECT_EQ(manager.DeleteMotionDataID(9), 0);
    manager.SetAllMotion("walk", MTN::PLAY);
    Step(1);
    // Requested but not stepped yet, so the deletion must also withdraw the request and leave the
    // walk in force.
    manager.SetAllMotion("hop", MTN::NO_INT);
    EXPECT_EQ(manager.DeleteMotionDataID(4), 1);
    EXPECT_EQ(Step(1).motion->name, "walk");

    manager.DeleteMotionDataID(0);
    EXPECT_TRUE(manager.CheckMotionNot(kTop));
    // A manager that has had no motion does not count as one whose motion was taken away.
    EXPECT_FALSE(CMotionManager().CheckMotionNot(kTop));
}

struct Recorder : MotionEvent {
    // The comma notes the call first and then returns true.
    bool ExecEvent(CMotionEvent&) override { return calls += "once ", true; }
    bool ExecLoopEvent(CMotionEvent&) override { return calls += "in ", true; }
    bool ExecLoopOffEvent(CMotionEvent&) override { return calls += "out ", true; }
    std::string calls;
};

// Half of "walk" is key 20. The span 20 to 21 fires it and 19 to 20 does not, so a plain span
// counts its start and not its end. A span that runs backwards has wrapped: 29 to 11 misses key
// 20, and 29 to 20 takes it in. With a fourth value the event is held, "in" inside its part of the
// motion and "out" elsewhere, also under another motion.
TEST_F(MotionTest, EventsFireWhereTheirTextPutsThem) {
    const struct {
        std::string event, playing;
        float from, to;
        std::string calls;
    } cases[] = {
        {R"("SE","walk",0.5)", "walk", 20, 21, "once "},  {R"("SE","walk",0.5)", "walk", 19, 20, ""},
        {R"("SE","walk",0.5)", "walk", 29, 11, ""},       {R"("SE","walk",0.5)", "walk", 29, 20, "once "},
        {R"("EFF","walk",0.5)", "walk", 10, 11, "once "}, {R"("SE","walk",0.5,0)", "walk", 28, 29, "in "},
        {R"("SE","walk",0.5,0)", "walk", 18, 19, "out "}, {R"("SE","walk",0.5,0)", "run", 41, 42, "out "},
        {R"("SE","@forever")", "run", 41, 41, "in "},     {R"("SE","swim")", "walk", 10, 29, ""},
    };
    const mgCStack stack;
    for (const auto& each : cases) {
        const std::string text = "MOTION_EVENT_START \"a\";\nEVENT " + each.event + ";\n";
        CMotionEventMngr source, events;
        Recorder recorder;
        ASSERT_EQ(source.LoadData({.stack = &stack,
                                   .mtnman = &manager,
                                   .text_data = BytePtr::FromText(text),
                                   .text_size = engine::Count(text)},
                                  ""),
                  0);
        // The events are run from the copy, so a copy that lost any of them would fail here.
        source.Copy(events, &stack);
        events.UpdateMotionEvent({.SeEvent = &recorder, .EffectEvent = &recorder});
        // The key reached goes before the key left, the reverse of their order in the table.
        events.ExecMotionEvent(0, 0, manager.SearchMotionData(0, 0)->GetMotionKey(each.playing).get(), each.to,
                               each.from);
        EXPECT_EQ(recorder.calls, each.calls) << each.event << " from " << each.from << " to " << each.to;
    }
}

}  // namespace
}  // namespace kx
