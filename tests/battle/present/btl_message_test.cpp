#include "battle/present/btl_message.hpp"

#include "app/game_delta_frame.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_mess.hpp"
#include "engine/core/clock.hpp"
#include "support/page_control.hpp"
#include "support/test_engine.hpp"
#include "ui/message_fixture.hpp"

namespace kx {
namespace {

using MESTYPE = CBtlMessage::MESTYPE;
using MESPLAY = CBtlMessage::MESPLAY;

class BattleMessageQueue : public testing::Test {
protected:
    BattleMessageQueue() {
        engine.Step(1);  // the clock has a frame time, so the wait counts are scaled
        queue.AllocWorkOf();
        for (int i = 0; i < 2; ++i) queue.Window(i)->SetControl(control);
        queue.RoundInit();
    }

    CBtlMessage::MESLIST* Queue(int uid, std::u16string_view text, BTLMES_WAIT wait = BTLMES_WAIT::CNT,
                                MESTYPE type = MESTYPE::ACTION, int count = 0, VIS_COMMAND_OBJ* obj = nullptr,
                                int sub = 0) {
        return queue.add_meslist(obj, uid, sub, 0, wait, std::u16string(text), type, count);
    }

    // Steps the queue and its windows until the shown text is done, at most `frames` times; the frames it took.
    int FramesUntilDone(int frames = 200) {
        for (int i = 0; i < frames; ++i) {
            if (queue.CheckEnd() != BTLMES_END::LOOP) return i;
            Frame();
        }
        return -1;
    }

    // One frame of the game: the clock moves on and the queue steps its windows and its count.
    void Frame() {
        engine::clock::Advance(1.0 / 30);
        queue.Step();
    }

    std::u16string Shown() const {
        const CBtlMessage::MESLIST* now = queue.GetMesListNow();
        return now && now->message ? *now->message : u"(none)";
    }

    test::TestEngine engine;
    CBtlMessage queue;
    Ref<test::PageControl> control = MakeRef<test::PageControl>();
};

TEST_F(BattleMessageQueue, AnAppearanceWaitsItsCountAndTheEndWaitsForATap) {
    Queue(0, u"A mudling steps out of the long grass!", BTLMES_WAIT::CNT, MESTYPE::NORMAL,
          btl_mess::BTLMES_WAITTIME_CNT_APPEAR());
    Queue(10000, u"The way is clear again.", BTLMES_WAIT::KEY);
    queue.MakeEnd();
    queue.StepNext();
    EXPECT_EQ(queue.GetPlayState(), MESPLAY::NOW);
    EXPECT_EQ(Shown(), u"A mudling steps out of the long grass!");
    EXPECT_EQ(queue.GetMesListNow()->wait_cnt, btl_mess::BTLMES_WAITTIME_CNT_APPEAR());
    EXPECT_TRUE(queue.IsBusy());
    const int frames = FramesUntilDone();
    EXPECT_GE(frames, btl_mess::BTLMES_WAITTIME_CNT_APPEAR());
    EXPECT_FALSE(queue.IsBusy());

    queue.StepNext();
    EXPECT_EQ(Shown(), u"The way is clear again.");
    EXPECT_TRUE(queue.IsLastMessage());
    EXPECT_EQ(FramesUntilDone(300), -1);  // no tap, no end
    EXPECT_FALSE(queue.CheckAllEnd());
    queue.KeyInput(true);
    EXPECT_TRUE(queue.CheckAllEnd());  // the last text, and the tap ends it
    queue.StepNext();
    EXPECT_EQ(queue.GetPlayState(), MESPLAY::END);
}

TEST_F(BattleMessageQueue, CountsComeFromTheTypeUnlessTheCallerGivesOne) {
    const int type_count = btl_mess::BTLMES_WAITTIME_CNT_INIT_ACTION();
    EXPECT_EQ(Queue(1, u"a")->wait_cnt, type_count);
    EXPECT_EQ(Queue(1, u"b", BTLMES_WAIT::AUTO)->wait_cnt, btl_mess::BTLMES_WAITTIME_CNT_INIT_ACTION());
    EXPECT_EQ(Queue(1, u"c", BTLMES_WAIT::CNT, MESTYPE::ACTION, 45)->wait_cnt, 45);
    EXPECT_EQ(Queue(1, u"d", BTLMES_WAIT::KEY)->wait_cnt, type_count);  // a tap ends it all the same
    EXPECT_EQ(btl_mess::WaitCountOfType(7), 0);
    // Scaled once to the running frame rate: 20 game frames at this test's rate.
    EXPECT_EQ(type_count, GameDeltaFrame::TIMESPEED_ADJUSTRATE(20));
}

TEST_F(BattleMessageQueue, AnEmptyTextIsABlankPageAndNoneIsNotQueued) {
    Queue(1, u"first");
    Queue(1, u"");  // a blank page, as the standby notice gives
    EXPECT_EQ(queue.add_meslist(nullptr, 1, 0, 0, BTLMES_WAIT::CNT, std::nullopt, MESTYPE::ACTION, 0), nullptr);
    Queue(1, u"last");
    int length = 0;
    for (const CBtlMessage::MESLIST* e = &queue.Entries()[0]; e; e = e->next) {
        ASSERT_LT(++length, 10) << "the list runs in a circle";
    }
    EXPECT_EQ(length, 3);
    queue.MakeEnd();
    queue.StepNext();
    queue.StepNext();
    EXPECT_EQ(Shown(), u"");
    EXPECT_EQ(queue.GetPlayState(), MESPLAY::NOW);
    queue.StepNext();
    EXPECT_EQ(Shown(), u"last");
}

TEST_F(BattleMessageQueue, TextsAreCountedOnTheirTargetOrTheEntryAndAppendedOnesNotAtAll) {
    VIS_COMMAND_OBJ obj;
    for (int i = 0; i < 2; ++i) {
        obj.target_info.push_back(MakeRef<BTL_ACTION_TARGETINFO>());
        obj.target_info.back()->sub_unique_id = i + 1;
    }
    obj.target_idnum = 2;
    Queue(1, u"Wren swings!", BTLMES_WAIT::CNT, MESTYPE::ACTION, 0, &obj);
    CBtlMessage::MESLIST* hit = Queue(1, u"It takes 4.", BTLMES_WAIT::CNT, MESTYPE::NORMAL, 0, &obj, 2);
    Queue(1, u"Critical!", BTLMES_WAIT::CNT, MESTYPE::BEFORE_EFFECT, 0, &obj, 65536 + 9);  // no such target
    EXPECT_EQ(queue.add_meslist(&obj, 1, 2, 0, BTLMES_WAIT::CNT, u"It is beaten!", MESTYPE::NORMAL, 0, hit), nullptr);
    EXPECT_EQ(hit->message, u"It takes 4.\nIt is beaten!");
    EXPECT_EQ(obj.msg_cnt_t, 3);
    EXPECT_EQ(obj.msg_cnt, 2);
    EXPECT_EQ(obj.msg_cnt_a, 1);
    EXPECT_EQ(obj.msg_cnt_be, 1);
    EXPECT_EQ(obj.target_info[1]->msg_cnt, 1);
    EXPECT_EQ(obj.target_info[1]->msg_cnt_n, 1);
    EXPECT_EQ(obj.target_info[0]->msg_cnt, 0);
}

TEST_F(BattleMessageQueue, RegulationHoldsTheTextsOfLaterCommands) {
    Queue(5, u"5a");
    Queue(5, u"5b");
    Queue(6, u"6a");
    queue.MakeEnd();
    queue.SetRegulation(5, true);
    queue.StepNext();
    EXPECT_EQ(Shown(), u"5a");
    queue.StepNext();
    EXPECT_EQ(Shown(), u"5b");
    queue.StepNext();
    EXPECT_EQ(queue.GetPlayState(), MESPLAY::STAY);
    EXPECT_EQ(Shown(), u"5b");
    EXPECT_TRUE(queue.CheckEnd(6));  // nothing of 6 is shown

    queue.SetRegulation(6, true);
    EXPECT_EQ(queue.GetPlayState(), MESPLAY::NOW);
    EXPECT_EQ(Shown(), u"5b");
    queue.StepNext();
    EXPECT_EQ(Shown(), u"6a");
    queue.SetRegulation(7, true);  // a command without texts changes nothing
    EXPECT_EQ(Shown(), u"6a");
}

TEST_F(BattleMessageQueue, ACommandsTextsFollowOneAnotherUntilItsLast) {
    Queue(3, u"one", BTLMES_WAIT::CNT, MESTYPE::ACTION, 1);
    Queue(3, u"two", BTLMES_WAIT::CNT, MESTYPE::ACTION, 1);
    Queue(4, u"other", BTLMES_WAIT::CNT, MESTYPE::ACTION, 1);
    queue.MakeEnd();
    queue.SetRegulation(3, true);
    queue.StepNext();
    int frames = 0;
    while (!queue.CheckEnd(3) && frames++ < 100) Frame();
    EXPECT_EQ(Shown(), u"two");
    EXPECT_LT(frames, 100);
}

TEST_F(BattleMessageQueue, ALevelUpHoldsForItsCountOfChecksTapsIncluded) {
    CBtlMessage::MESLIST* entry = Queue(10000, u"Wren goes up a level!", BTLMES_WAIT::KEY);
    entry->snd_id = CBtlMessage::BTLMES_SNDCTRL::LVUP;
    Queue(10000, u"next", BTLMES_WAIT::KEY);
    queue.MakeEnd();
    queue.StepNext();
    for (int i = 0; i < 154; ++i) {
        queue.KeyInput(true);
        ASSERT_EQ(queue.CheckEnd(), BTLMES_END::LOOP) << i;
        if (i == 152) EXPECT_TRUE(queue.Window(0)->DrawOkuri());
    }
    for (int i = 0; i < 10; ++i) Frame();
    queue.KeyInput(true);
    EXPECT_EQ(queue.CheckEnd(), BTLMES_END::OUTPUT);
}

TEST_F(BattleMessageQueue, WaitKindsAndTheEndOfARound) {
    const struct {
        BTLMES_WAIT wait;
        BTLMES_END end;
    } cases[] = {{BTLMES_WAIT::WAIT, BTLMES_END::LOOP},
                 {BTLMES_WAIT::KEY_NEXTBPMENU, BTLMES_END::BPMENU},
                 {BTLMES_WAIT::KEY_NEXTMONS, BTLMES_END::MOSJOIN},
                 {BTLMES_WAIT::KEY_NEXTMONS_YESNO, BTLMES_END::MOSJOIN_YESNO}};
    for (const auto& c : cases) {
        queue.RoundInit();
        Queue(1, u"x", c.wait);
        queue.MakeEnd();
        queue.StepNext();
        for (int i = 0; i < 10; ++i) Frame();
        queue.KeyInput(true);
        EXPECT_EQ(queue.CheckEnd(), c.end) << static_cast<int>(c.wait);
    }
    // A round without texts ends at once.
    queue.RoundInit();
    queue.MakeEnd();
    queue.StepNext();
    EXPECT_EQ(queue.GetPlayState(), MESPLAY::END);
    EXPECT_TRUE(queue.RoundEnd(false));
    EXPECT_FALSE(queue.IsUsing());
    EXPECT_EQ(queue.GetMesState(2), 0);
}

/// The queue on the game's own message window, which its two windows share, as in a battle.
class BattleNarrationOnTheWindow : public test::MessageTest {
protected:
    BattleNarrationOnTheWindow() {
        MessageWindowUtility::GetCMessage();  // the screens' shared message is there before any battle
        queue.AllocWorkOf();
        queue.RoundInit();
    }
    /// Frames of the battle: the queue steps and draws both its windows.
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            queue.Step();
            queue.Draw();
            game.Step(1);
        }
    }
    bool Mark() { return window().IsSendingCursorDisp(); }

    CBtlMessage queue;
};

// A line that waits for a tap with more to come shows the page mark, on the grass as in the framed end texts; one that
// goes on by itself, and the last, show none. The blank page of the second window, drawn after the first, leaves it.
TEST_F(BattleNarrationOnTheWindow, ALineThatWaitsForATapBeforeMoreShowsThePageMark) {
    const struct {
        std::u16string_view text;
        BTLMES_WAIT wait;
        bool framed, mark;
    } lines[] = {{u"The crow snatches a sprig of mint!", BTLMES_WAIT::KEY, false, true},
                 {u"The crow flaps about.", BTLMES_WAIT::CNT, false, false},
                 {u"The crow is beaten!", BTLMES_WAIT::KEY, true, true},
                 {u"The way is clear again.", BTLMES_WAIT::KEY, true, false}};
    for (const auto& line : lines) {
        CBtlMessage::MESLIST* entry =
            queue.add_meslist(nullptr, 10000, 0, 0, line.wait, std::u16string(line.text), MESTYPE::NORMAL, 5);
        if (line.framed) queue.ChangeWindowMode(BTLMES_WIN::WINMODE, entry);
    }
    queue.MakeEnd();
    for (const auto& line : lines) {
        queue.StepNext();
        Frames(20);
        const std::string text = engine::ToUtf8(line.text);
        EXPECT_NE(engine::ToUtf8(window().GetLabelText()).find(text), std::string::npos) << text;
        EXPECT_EQ(Mark(), line.mark) << text;
        queue.KeyInput(true);
        EXPECT_NE(queue.CheckEnd(), BTLMES_END::LOOP) << text;
    }
}

}  // namespace
}  // namespace kx
