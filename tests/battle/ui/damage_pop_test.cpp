/*
 * Drives the battle's floating damage numbers and HP/MP counters one drawn frame at a time and
 * checks their timing, slots, picture cells and screen position. FrameRate comes before any
 * request, because a counter's delay is turned into drawn frames when the counter is requested. A
 * request fills a slot, a step moves it on, and a draw returns a primitive whose command list the
 * tests decode. Tests that loop over cases reset the pops first, so the next request lands in slot
 * 0. The last suite runs a whole game instead of the bare engine, since it projects through the
 * battle camera.
 */
#include <gmock/gmock.h>

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/game_delta_frame.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/present/kx_btleffect.hpp"
#include "battle/ui/battle_damage_pop.hpp"
#include "battle/ui/battle_screens_fixture.hpp"
#include "engine/core/clock.hpp"
#include "engine/render/camera.hpp"
#include "port/conversion.hpp"
#include "port/mg_draw_prim.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_port_info.hpp"
#include "support/test_engine.hpp"
#include "support/test_game.hpp"
#include "support/test_sound.hpp"

namespace kx::test {
namespace {

using testing::ElementsAre;

// Nothing advances a pop except the test's own step calls, so the tests can count frames exactly.
class DamagePop : public testing::Test {
protected:
    /// Drawn frames of that rate from now on.
    static void FrameRate(int perSecond) {
        // A rate of 15 moves the clock by 1/15 s, which is two game frames of 1/30 s. The frame
        // helpers below leave the clock alone, so the rate holds until the next call.
        engine::clock::Advance(1.0 / perSecond);
        GameDeltaFrame::Step();
    }

    /// One drawn frame of the counters, as the scene object runs it.
    void CounterFrame() {
        // The step comes first, so the draw shows the value this frame has just reached.
        pop.StepHitPoints();
        pop.DrawHitPoints();
    }
    /// The counter ticks asked for since the last call.
    static int TakeTicks() {
        int plays = 0;
        // Needs the sound system started. The queue is emptied as it is read, so a second call in
        // the same frame returns 0; messages other than MES_PLAY are removed but not counted.
        auto& queue = snd_mngr::GetSeInfo(kx_sound::GetSystemSndID(), kTick)->m_MesCommand.messageQueue;
        for (; queue.Oldest() != SndMessage::MES_NONE; queue.Take()) plays += queue.Oldest() == SndMessage::MES_PLAY;
        return plays;
    }
    // The same order for damage numbers. A number drawn before its first step has no place yet and
    // adds nothing to the primitive.
    void NumberFrame() {
        pop.StepDamage();
        pop.DrawDamage();
    }

    static constexpr int kTick = 2;  // the system sound of a counter
    // Declared before pop, so the engine exists when pop is built and is torn down after it.
    TestEngine test;
    BattleDamagePop pop;
};

TEST_F(DamagePop, ACounterWaitsCountsRestsAndFreesItsSlotAtTheFrameRate) {
    test::StartSound();
    FrameRate(15);
    // The arguments after the position are the character's scene id, the value before the hit, the
    // amount taken off and the kind. This counter runs from 100 to 65.
    pop.KXHitPointScoreDraw(Vec3(0.0f), 2, 100, 35, static_cast<int>(DMGDISP::HP));
    pop.KXHitPointScoreDraw(Vec3(0.0f), 5, 50, 20, static_cast<int>(DMGDISP::HP));  // ticks with the first
    const KX_HITPOINT_SPRITE& counter = pop.hitpoint_sp[0];
    // 25 game frames are 12.5 drawn frames at this rate, and the fraction is dropped.
    EXPECT_EQ(counter.delay, 12) << "25 game frames at 15 drawn frames a second";
    std::vector<int> shown, ticks;
    int frames = 0;
    // The limit of 100 makes a counter that never ends fail the expectations below instead of
    // hanging the test.
    while (!pop.KXHitPointScoreCheckEnd() && frames < 100) {
        CounterFrame();
        shown.push_back(counter.val);
        ticks.push_back(TakeTicks());
        ++frames;
    }
    const std::vector<int> waiting(12, 100);
    EXPECT_THAT(std::vector<int>(shown.begin(), shown.begin() + 12), testing::ContainerEq(waiting));
    // The step is a tenth of the damage in whole numbers: 35 / 10 gives 3. Eleven steps reach 67,
    // and the twelfth would give 64 but stops at the end value, 65.
    EXPECT_THAT(std::vector<int>(shown.begin() + 12, shown.begin() + 24),
                ElementsAre(97, 94, 91, 88, 85, 82, 79, 76, 73, 70, 67, 65));
    std::vector<int> expectedTicks(static_cast<size_t>(frames), 0);
    // The second counter moves by 2 and is done after ten frames, so the two move together at
    // first, yet each frame still holds a single tick.
    std::fill_n(expectedTicks.begin() + 12, 12, 1);
    EXPECT_EQ(ticks, expectedTicks) << "one tick in each frame in which a counter moves, however many move";
    EXPECT_EQ(frames, 12 + 12 + GameDeltaFrame::TIMESPEED_ADJUSTRATE(20)) << "then it rests 20 game frames";
    EXPECT_EQ(counter.scene_id, 2) << "the character keeps its slot until the next round";

    // A second character takes another slot; the first character's counter restarts in its own.
    pop.KXHitPointScoreDraw(Vec3(0.0f), 5, 7, -3, static_cast<int>(DMGDISP::MP));
    // The hit of 100 on a value of 40 would end at -60, which is held at 0, while the step is
    // still taken from the full damage: 100 / 10 is 10.
    pop.KXHitPointScoreDraw(Vec3(0.0f), 2, 40, 100, static_cast<int>(DMGDISP::HP));
    EXPECT_EQ(pop.hitpoint_sp[1].scene_id, 5);
    // A tenth of 3 is 0 in whole numbers, which would never reach the end, so the step is at least
    // one. A negative amount is a heal, and its step keeps the minus sign: 7 rises to 10.
    EXPECT_EQ(pop.hitpoint_sp[1].dmg_val, -1) << "a small heal counts up by one";
    EXPECT_EQ(pop.hitpoint_sp[1].end_val, 10);
    EXPECT_EQ(pop.hitpoint_sp[0].dmg_val, 10);
    EXPECT_EQ(pop.hitpoint_sp[0].end_val, 0) << "never below 0";
    // Characters 2 and 5 hold slots 0 and 1, so 6 and 7 take the last two and 8 finds none free.
    for (const int id : {6, 7, 8}) pop.KXHitPointScoreDraw(Vec3(0.0f), id, 7, 3, 0);
    EXPECT_EQ(pop.hitpoint_sp[3].scene_id, 7);
    EXPECT_EQ(std::ranges::count_if(pop.hitpoint_sp, [](const auto& c) { return c.scene_id == 8; }), 0)
        << "a fifth character gets no counter";
    pop.InitHitPointScore();
    EXPECT_TRUE(pop.KXHitPointScoreCheckEnd());
    EXPECT_EQ(pop.hitpoint_sp[0].scene_id, -1);
}

TEST_F(DamagePop, ACounterDrawsItsLabelAndDigitsFromTheirCellsOfThePicture) {
    struct Case {
        DMGDISP type;
        int value;
        glm::ivec2 label;
        std::vector<int> digits;
    };
    // Each case gives the top left of the label's cell and the digits in drawing order, the
    // highest first.
    const Case cases[] = {{DMGDISP::HP, 85, {464, 144}, {8, 5}}, {DMGDISP::MP, 7, {464, 380}, {7}}};
    FrameRate(30);
    for (const Case& c : cases) {
        pop.InitHitPointScore();
        // A hit of 0 keeps the value unchanged, so the expected digits hold in whichever frame is
        // the first to draw.
        pop.KXHitPointScoreDraw(Vec3(0.0f), 1, c.value, 0, static_cast<int>(c.type));
        std::vector<glm::ivec2> uv;
        // Runs until the first frame that emits texture coordinates. Both are packed in one word,
        // u in the low 16 bits and v in the high 16, in sixteenths of a texel.
        for (int frame = 0; frame < 100 && uv.empty(); ++frame) {
            pop.StepHitPoints();
            const Ref<mgCDrawPrim> prim = pop.DrawHitPoints();
            ASSERT_NE(prim, nullptr);
            for (const mg_dprim::sPrimList& entry : prim->pdata)
                if (entry.cmd == mg_dprim::CMD_ITEXCOORD)
                    uv.emplace_back(static_cast<int16_t>(entry.uidata[0]) / 16,
                                    static_cast<int16_t>(entry.uidata[0] >> 16) / 16);
        }
        // Each quad's corners in turn: top left, top right, bottom right, bottom left.
        std::vector<glm::ivec2> expected;
        const auto cell = [&](glm::ivec2 lo, glm::ivec2 hi) {
            expected.insert(expected.end(), {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}});
        };
        // The label's cell starts one row down: for HP it runs from (464, 145) to (511, 180).
        cell(c.label + glm::ivec2(0, 1), c.label + glm::ivec2(47, 36));
        // Digits lie side by side, 28 wide and 44 high, so an 8 spans 456 to 484 across.
        for (const int d : c.digits) cell({232 + 28 * d, 416}, {260 + 28 * d, 460});
        EXPECT_EQ(uv, expected) << static_cast<int>(c.type);
    }
}

TEST_F(DamagePop, ACounterRunsItsDelayInDrawnFramesAtSixty) {
    FrameRate(60);
    pop.KXHitPointScoreDraw(Vec3(0.0f), 0, 10, 10, 0);
    const int delay = GameDeltaFrame::TIMESPEED_ADJUSTRATE(25);
    EXPECT_NEAR(delay, 50, 1);
    EXPECT_EQ(pop.hitpoint_sp[0].delay, delay);
    // The delay takes up exactly this many frames with the value untouched; the first change comes
    // in the frame after.
    for (int frame = 0; frame < delay; ++frame) CounterFrame();
    EXPECT_EQ(pop.hitpoint_sp[0].val, 10);
    CounterFrame();
    EXPECT_EQ(pop.hitpoint_sp[0].val, 9);
    for (int frame = 0; frame < 9; ++frame) CounterFrame();
    EXPECT_EQ(pop.hitpoint_sp[0].val, 0);
    // The rest is set in the very frame that reaches the end value, so it still reads its full
    // length here.
    EXPECT_EQ(pop.hitpoint_sp[0].wait, GameDeltaFrame::TIMESPEED_ADJUSTRATE(20));
}

TEST_F(DamagePop, NumbersOnOneTargetStackAndStartAgainAfterAReset) {
    FrameRate(30);
    std::vector<int> places;
    for (int i = 0; i < 13; ++i) {
        // No step runs in this test, so no slot is freed and the i-th request sits in slot i.
        pop.KXDamageScoreSet(Vec3(0.0f), 130, 5, static_cast<int>(HITSCORE::DMG));
        places.push_back(pop.damage_sp[static_cast<size_t>(i)].scene_cnt % 12);
    }
    // Twelve places are told apart on one target, and the thirteenth number shares the first place
    // again.
    EXPECT_THAT(places, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0));
    EXPECT_EQ(pop.CountSameDamageTarget(130), 13);
    // 13 and 11 fill all 24 slots. The limit is shared by all targets, so a target with no number
    // of its own is refused too.
    for (int i = 0; i < 11; ++i) pop.KXDamageScoreSet(Vec3(0.0f), 131, 5, static_cast<int>(HITSCORE::HEAL));
    EXPECT_EQ(pop.getDamageSpCnt(), 24);
    pop.KXDamageScoreSet(Vec3(0.0f), 132, 5, 0);
    EXPECT_EQ(pop.CountSameDamageTarget(132), 0) << "a 25th number is not shown";

    pop.ResetDamageScore();
    EXPECT_EQ(pop.getDamageSpCnt(), 0);
    pop.KXDamageScoreSet(Vec3(0.0f), 130, 5, 0);
    EXPECT_EQ(pop.damage_sp[0].scene_cnt, 0);
}

// The impacts name the kinds by the battle effects' constants: a party member's damage (`COUNTER`) that arrived as
// another kind rose green over his head like a heal.
TEST_F(DamagePop, TheImpactsKindsArriveAsThePopsOwn) {
    const std::pair<int, HITSCORE> kinds[] = {
        {kx_btleffect::HITSCORE_DMG, HITSCORE::DMG},     {kx_btleffect::HITSCORE_COUNTER, HITSCORE::COUNTER},
        {kx_btleffect::HITSCORE_HEAL, HITSCORE::HEAL},   {kx_btleffect::HITSCORE_TENSION, HITSCORE::TENSION},
        {kx_btleffect::HITSCORE_MPDMG, HITSCORE::MPDMG}, {kx_btleffect::HITSCORE_MPHEAL, HITSCORE::MPHEAL},
    };
    for (const auto& [shown, kind] : kinds) {
        // Frees slot 0, so that each kind in turn is read from there.
        pop.ResetDamageScore();
        pop.KXDamageScoreSet(Vec3(0.0f), 1, -5, shown);
        EXPECT_EQ(pop.damage_sp[0].vis_type, kind) << "kind " << shown;
    }
}

TEST_F(DamagePop, EveryKindOfNumberRunsToItsEnd) {
    struct Case {
        int value;
        HITSCORE kind;
        int shown, digits;
    };
    // The sign is dropped, values above 99999 are shown as 99999, and zero still takes one digit.
    const Case cases[] = {
        {0, HITSCORE::DMG, 0, 1},
        {-42, HITSCORE::MPDMG, 42, 2},
        {123456, HITSCORE::DMG, 99999, 5},
        {99999, HITSCORE::COUNTER, 99999, 5},
        {7, HITSCORE::HEAL, 7, 1},
        {300, HITSCORE::TENSION, 300, 3},
        {1234567, HITSCORE::MPHEAL, 99999, 5},
    };
    for (const int rate : {15, 30, 60}) {
        FrameRate(rate);
        for (const Case& c : cases) {
            pop.ResetDamageScore();
            pop.KXDamageScoreSet(Vec3(0.0f), 140, c.value, static_cast<int>(c.kind));
            const KX_DAMAGE_SPRITE& slot = pop.damage_sp[0];
            EXPECT_EQ(slot.val, c.shown);
            EXPECT_EQ(slot.use_keta, c.digits);
            // The flag clears when the number has run its course; the limit ends the loop for one
            // that never does.
            int frames = 0;
            while (slot.flag && frames < 1000) NumberFrame(), ++frames;
            EXPECT_FALSE(slot.flag) << c.value << " at " << rate;
            EXPECT_EQ(slot.scene_id, 140) << "a freed slot remembers its target";
        }
    }
}

TEST_F(DamagePop, EachKindDrawsItsBalloonAndDigitsFromItsCellsOfThePicture) {
    struct Case {
        HITSCORE kind;
        glm::ivec2 digits, balloon;
    };
    // MPDMG and COUNTER share a row of digits, so only the balloon's cell tells these two apart.
    const Case cases[] = {
        {HITSCORE::DMG, {1, 128}, {2, 320}},       {HITSCORE::HEAL, {0, 192}, {108, 320}},
        {HITSCORE::TENSION, {0, 256}, {216, 320}}, {HITSCORE::MPDMG, {0, 0}, {324, 320}},
        {HITSCORE::MPHEAL, {0, 64}, {0, 408}},     {HITSCORE::COUNTER, {0, 0}, {108, 408}},
    };
    FrameRate(30);
    for (const Case& c : cases) {
        pop.ResetDamageScore();
        pop.KXDamageScoreSet(Vec3(0.0f), 140, 3, static_cast<int>(c.kind));
        std::vector<glm::ivec2> uv;
        for (int frame = 0; frame < 5 && uv.empty(); ++frame) {
            NumberFrame();
            for (const mg_dprim::sPrimList& entry : pop.DrawDamage()->pdata)
                if (entry.cmd == mg_dprim::CMD_ITEXCOORD)
                    uv.emplace_back(static_cast<int16_t>(entry.uidata[0]) / 16,
                                    static_cast<int16_t>(entry.uidata[0] >> 16) / 16);
        }
        std::vector<glm::ivec2> expected;
        const auto cell = [&](glm::ivec2 lo, glm::ivec2 size) {
            const glm::ivec2 hi = lo + size;
            expected.insert(expected.end(), {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}});
        };
        cell(c.balloon, {108, 88});
        // Digits are 44 wide and 64 high here. The 3 of a DMG number starts at 1 + 132 = 133 and
        // ends at 177.
        cell(c.digits + glm::ivec2(44 * 3, 0), {44, 64});
        EXPECT_EQ(uv, expected) << static_cast<int>(c.kind);
    }
}

TEST_F(DamagePop, AnAnchorBeyondTheLeftEdgeDrawsAtItsMargin) {
    FrameRate(30);
    // The anchor is so far out that its projected position must be held at the margin, 0.08 of the
    // width.
    pop.KXDamageScoreSet(Vec3(-1.0e6f, 0.0f, 0.0f), 140, 8, static_cast<int>(HITSCORE::DMG));
    const Ref<mgCDrawPrim> first = pop.DrawDamage();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->pdata.empty()) << "nothing is drawn before the pop is placed";
    NumberFrame();
    EXPECT_FLOAT_EQ(pop.damage_sp[0].pos.x, 0.08f);
    EXPECT_GE(pop.damage_sp[0].pos.y, 0.28f);

    pop.StepDamage();
    const Ref<mgCDrawPrim> prim = pop.DrawDamage();
    ASSERT_NE(prim, nullptr);
    EXPECT_EQ(prim->prim_PRIM, 6);
    std::vector<int> xs;
    for (const mg_dprim::sPrimList& entry : prim->pdata)
        if (entry.cmd == mg_dprim::CMD_IVERTEX) xs.push_back(static_cast<int16_t>(entry.uidata[0]));
    // Each quad gives four vertices, so eight are the balloon and one digit. The first two are the
    // balloon's top corners, whose mean is its middle.
    ASSERT_EQ(xs.size(), 8u) << "the balloon, then its one digit";
    // Positions are fractions of the screen, and the primitive counts 4096 units across the width,
    // so the anchor lies near 328.
    const int anchor = engine::ToInt(0.08f * 4096.0f);
    EXPECT_GT(xs[1], xs[0]);
    EXPECT_NEAR((xs[0] + xs[1]) / 2, anchor, 32) << "the balloon is centred on its anchor";
}

/// A phone taller than the layout's band.
class TallDamagePop : private ScreenSize, public DamagePop {
protected:
    // ScreenSize is the first base and is therefore built before DamagePop, so the engine starts
    // with the tall screen already set.
    TallDamagePop() : ScreenSize({640, 1280}) {}
};

TEST_F(TallDamagePop, NumbersKeepToTheCentredBandAndCountersDoNot) {
    FrameRate(30);
    pop.KXDamageScoreSet(Vec3(0.0f), 140, 8, static_cast<int>(HITSCORE::DMG));
    pop.KXHitPointScoreDraw(Vec3(0.0f), 1, 10, 5, static_cast<int>(DMGDISP::HP));
    // Nothing has been stepped, so the viewport is checked on the primitives themselves, whatever
    // they hold.
    const Ref<mgCDrawPrim> numbers = pop.DrawDamage();
    const Ref<mgCDrawPrim> counters = pop.DrawHitPoints();
    ASSERT_NE(numbers, nullptr);
    ASSERT_NE(counters, nullptr);
    ASSERT_TRUE(numbers->setflg.viewport);
    // 1280 / 640 is 2: the band is 1.775 widths tall, in the middle.
    EXPECT_FLOAT_EQ(numbers->viewPortRect.x, 0.0f);
    // 640 x 1.775 is 1136, and the 144 left over is split evenly above and below.
    EXPECT_NEAR(numbers->viewPortRect.y, 72.0f, 0.01f);
    EXPECT_FLOAT_EQ(numbers->viewPortRect.width, 640.0f);
    EXPECT_NEAR(numbers->viewPortRect.height, 1136.0f, 0.01f);
    EXPECT_FALSE(counters->setflg.viewport);
}

/// A number and a counter stand over the one they tell of, as a part of the picture they are drawn over: the whole
/// window, or on a wide one its middle column.
class DamagePopAt : public testing::TestWithParam<std::pair<int, int>> {
protected:
    // size is declared ahead of game, so the window has its shape before the game starts.
    DamagePopAt() : size(GetParam()) {}
    ScreenSize size;
    TestGame game;
    BattleDamagePop pop;
};

TEST_P(DamagePopAt, PopsStandOverTheirAnchorInThePicture) {
    // Must come before the camera is fetched, since GetActiveStageCamera returns whichever is
    // active.
    mloop::GetMainScene().SetActiveCamera(CameraID::BATTLE);
    const Link<engine::Camera> camera = App::cameraManager->GetActiveStageCamera();
    ASSERT_TRUE(camera);
    // Anchors left and right of the middle of the picture, well inside its margins.
    for (const float side : {-0.25f, 0.25f}) {
        const Vec3 viewport(0.5f + side, 0.5f, 0.0f);
        // Works backwards from the wanted place: a point 30 in front of the camera, divided by
        // TOSTAGEPOS because the pops take stage positions.
        const Vec3 anchor = camera->ViewportToWorldPoint(Vec3(viewport.x, viewport.y, 30.0f)) / Conversion::TOSTAGEPOS;
        pop.ResetDamageScore();
        pop.InitHitPointScore();
        pop.KXDamageScoreSet(anchor, 1, 8, static_cast<int>(HITSCORE::COUNTER));
        pop.KXHitPointScoreDraw(anchor, 1, 30, 8, static_cast<int>(DMGDISP::HP));
        // The slots are placed by direct calls, so pos is read without running the delay or the
        // animation.
        pop.damage_sp[0].isVisible();
        pop.damage_sp[0].updateScreenPos(0.0f);
        pop.hitpoint_sp[0].isVisible();
        pop.hitpoint_sp[0].updateScreenPos(0.0f);
        EXPECT_NEAR(pop.damage_sp[0].pos.x, viewport.x, 0.01f) << side;
        EXPECT_NEAR(pop.damage_sp[0].pos.y, viewport.y, 0.01f) << side;
        EXPECT_NEAR(pop.hitpoint_sp[0].pos.x, viewport.x, 0.01f) << side;
    }
}

// Two upright windows and a wide one, in which the picture is the middle column.
INSTANTIATE_TEST_SUITE_P(Shapes, DamagePopAt,
                         testing::Values(std::pair{640, 960}, std::pair{720, 1280}, std::pair{1280, 720}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, hence 640x960.
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace kx::test
