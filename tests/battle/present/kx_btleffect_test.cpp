/*
 * Checks the colour flashes on characters, the smoothed path through a ring of points, and the
 * lookups and random numbers used by battle effects. A flash is a record in one shared table,
 * bound to a scene id: a request fills it, SetCharaFlushStep moves the records on by one step, and
 * RefreshCharaFlush changes a light's ambient colour by the record's present state. Since the
 * table outlives a test, the flash tests empty it first with InitCharaFlushSeq. The other parts
 * keep no state between these tests and are called directly.
 */
#include <gmock/gmock.h>

#include "battle/core/battle_records.hpp"
#include "battle/present/kx_btleffect.hpp"
#include "port/mg_light.hpp"

namespace kx {
namespace {

using namespace kx_btleffect;

// Starts the colours at 128, leaving room to go up and down, and alpha at 1, so a flash that
// touched alpha would show.
mgLightInfo Grey() {
    mgLightInfo light;
    light.ambient = Color{128.0f, 128.0f, 128.0f, 1.0f};
    return light;
}

TEST(ColourFlash, AHealGlowRisesOverItsCycleAndFreesItsRecordAtTheEnd) {
    InitCharaFlushSeq();
    SetCharaFlushSeqType(130, CHRFLUSH_MODE::HEAL);
    for (int step = 0; step < 10; ++step) SetCharaFlushStep();
    mgLightInfo light = Grey();
    RefreshCharaFlush(130, &light);
    // Ten of the 40 steps are a quarter of a half sine wave, where the sine is 0.70711: red and
    // blue are 128 - 20 * 0.70711 = 113.858, green is 128 + 90 * 0.70711 = 191.640.
    EXPECT_NEAR(light.ambient.r, 113.85786f, 1e-3f);
    EXPECT_NEAR(light.ambient.g, 191.63962f, 1e-3f);
    EXPECT_NEAR(light.ambient.b, 113.85786f, 1e-3f);
    EXPECT_EQ(light.ambient.a, 1.0f);
    // Brings the total to 39 steps, the last at which the record still exists; the single step
    // after it is the 40th.
    for (int step = 10; step < 39; ++step) SetCharaFlushStep();
    EXPECT_TRUE(GetCharaFlushSeq(130));
    SetCharaFlushStep();
    EXPECT_FALSE(GetCharaFlushSeq(130)) << "freed at step 40";
    // The record is gone, so the light is not needed and may be null.
    RefreshCharaFlush(130, nullptr);
}

TEST(ColourFlash, ADeathFlickerRefusesTheNextTwoRequestsAndTheThirdReplacesIt) {
    InitCharaFlushSeq();
    SetCharaFlushSeqType(131, CHRFLUSH_MODE::DEAD);
    SetCharaFlushSeqType(131, CHRFLUSH_MODE::DMG);
    SetCharaFlushSeqType(131, CHRFLUSH_MODE::DMG);
    EXPECT_EQ(GetCharaFlushSeq(131)->anime_type, CHRFLUSH_ANIME::FLUSH_2);
    // The third request since the flicker began; the two before it were used up by being refused.
    SetCharaFlushSeqType(131, CHRFLUSH_MODE::DMG);
    EXPECT_EQ(GetCharaFlushSeq(131)->anime_type, CHRFLUSH_ANIME::ROUND_HALF);
    EXPECT_EQ(GetCharaFlushSeq(131)->r, 60);
    // The plain request always takes a record of its own.
    SetCharaFlushSeq(131, 1, 2, 3, 5, 1);
    EXPECT_EQ(std::ranges::count_if(chara_flush(), [](const CHARA_FLUSH& f) { return f.scene_id == 131; }), 2);
    SetCharaFlushSeqType(-1, CHRFLUSH_MODE::DMG);
    EXPECT_EQ(std::ranges::count_if(chara_flush(), [](const CHARA_FLUSH& f) { return f.scene_id >= 0; }), 2)
        << "a negative scene id binds nothing";
}

TEST(ColourFlash, TheKindsOfFlash) {
    struct Case {
        CHRFLUSH_ANIME type;
        int max_time, now_time, k;
        float expected;
    };
    // FLUSH adds k on even times and nothing on odd ones: 128 + 50 = 178 at time 2. FLUSH_2 takes
    // k away on odd times, 128 - 50 = 78, and adds it on even ones, where 128 + 200 is held at
    // 255. ROUND with a length of 0 must leave the colour alone.
    for (const Case c : {Case{CHRFLUSH_ANIME::FLUSH, 5, 1, 50, 128.0f},
                         {CHRFLUSH_ANIME::FLUSH, 5, 2, 50, 178.0f},
                         {CHRFLUSH_ANIME::FLUSH_2, 5, 1, 50, 78.0f},
                         {CHRFLUSH_ANIME::FLUSH_2, 5, 2, 200, 255.0f},
                         {CHRFLUSH_ANIME::FADE_OUT, 18, 18, -86, 20.0f},
                         {CHRFLUSH_ANIME::FADE_OUT, 18, 0, -86, 128.0f},
                         {CHRFLUSH_ANIME::ROUND_QUARTER, 10, 0, 40, 168.0f},
                         {CHRFLUSH_ANIME::ROUND, 0, 0, 40, 128.0f}}) {
        InitCharaFlushSeq();
        FLUSH_SEQSET_INFO info;
        info.rgba = {c.k, c.k, c.k};
        info.animetype = c.type;
        info.max_time = c.max_time;
        info.loop_num = 1;
        SetCharaFlushSeqDetail(140, info);
        // Sets the time directly to look at a single moment without stepping there.
        GetCharaFlushSeq(140)->now_time = c.now_time;
        mgLightInfo light = Grey();
        RefreshCharaFlush(140, &light);
        EXPECT_NEAR(light.ambient.g, c.expected, 1e-3f) << static_cast<int>(c.type) << " at " << c.now_time;
    }
}

TEST(ColourFlash, LoopsRepeatHoldOrEndAndADeathFadeWaitsForItsMotion) {
    InitCharaFlushSeq();
    SetCharaFlushSeq(1, 10, 10, 10, 2, 0);  // loop -1: repeats
    SetCharaFlushSeqType(2, CHRFLUSH_MODE::DEAD_2);
    EXPECT_EQ(GetCharaFlushSeq(2)->delay_frame, 14) << "without a scene, 14 frames";
    for (int step = 0; step < 14; ++step) SetCharaFlushStep();
    mgLightInfo light = Grey();
    RefreshCharaFlush(2, &light);
    EXPECT_EQ(light.ambient.r, 128.0f) << "the fade starts when the wait is over";
    // Far more steps than the fade's 18, so the time stays at 18 only if the record is held and
    // not freed.
    for (int step = 0; step < 100; ++step) SetCharaFlushStep();
    EXPECT_EQ(GetCharaFlushSeq(2)->now_time, 18) << "held at the end";
    EXPECT_TRUE(GetCharaFlushSeq(1)) << "repeats until deleted";
    DeleteCharaFlushSeq(1);
    EXPECT_FALSE(GetCharaFlushSeq(1));
}

TEST(SmoothPath, SegmentsOfTheRingAndItsSinglePrecisionSteps) {
    const std::vector<Vec3> ring{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0},
                                 {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}};
    std::vector<Vec3> out(64);
    // Fewer than three control points or fewer than three ring points give no path.
    EXPECT_EQ(CreatSmoothPassSW(out, ring, 2, 8, 0, 8), 0);
    EXPECT_EQ(CreatSmoothPassSW(out, ring, 3, 2, 0, 8), 0);
    EXPECT_EQ(CreatSmoothPassSW(out, ring, 3, 8, 0, 8), 12);
    EXPECT_EQ(out[0], ring[0]) << "t = 0 of the first segment is its second control point, repeated";
    // A segment makes six points, so the second one starts at out[6], and two segments give the 12
    // counted above.
    EXPECT_EQ(out[6], ring[1]);
    EXPECT_EQ(CreatSmoothPassSW(out, ring, 3, 13, 0, 8), 24);
    // Starting at ring[6], the third control point lies past the end of the eight and has to wrap
    // round to ring[0].
    EXPECT_EQ(CreatSmoothPassSW(out, ring, 3, 8, 6, 8), 12);
    EXPECT_EQ(out[0], ring[6]) << "shifted by now";
    EXPECT_EQ(out[6], ring[7]);
    std::vector<Vec3> small(5);
    EXPECT_EQ(CreatSmoothPassSW(small, ring, 3, 8, 0, 8), 5) << "no more than the output holds";
}

TEST(BattleEffects, LookupsAndEffectsWithoutTheirModels) {
    // Ids 3 and 128 lie on the two sides of a gap: 3 keeps its number, 128 becomes 8, and 4 and
    // 127 between them give -1 like a negative id.
    for (const auto [scene_id, data_id] : {std::pair{3, 3}, {4, -1}, {127, -1}, {128, 8}, {-1, -1}})
        EXPECT_EQ(convert_sceneid_to_dataid(scene_id), data_id) << scene_id;
    const KX_CHARA_POINT_LIGHT_INFO light = SearchBtlCharaPLightInfo(252);
    // Stops the test here if nothing was found, since the next line dereferences the colour.
    ASSERT_FALSE(light.isNull());
    EXPECT_EQ(*light.pl_color, (std::array<int16_t, 4>{0, 186, 255, 128}));
    EXPECT_EQ(light.dist, 22.0f);
    EXPECT_TRUE(SearchBtlCharaPLightInfo(-3).isNull());
    EXPECT_TRUE(SearchBtlCharaPLightInfo(101).isNull());
    EXPECT_TRUE(KXHitPointScoreCheckEnd()) << "no pop manager";
    EXPECT_EQ(SearchEnemyWingInfo(153)->calc_type, 1);
    EXPECT_FALSE(SearchEnemyWingInfo(101));
    mgCStack stack;
    BuildDeadEffectSrc({}, stack, 0);
    BuildDeadEffect(&stack);
    EXPECT_EQ(IsDrawDeadEffect(), 0) << "no table without both source models";
    // Many draws are needed to come near the ends of the range, where -0.5 is allowed and 0.5 is
    // not. ASSERT stops at the first bad one instead of reporting up to a thousand.
    for (int i = 0; i < 1000; ++i) {
        const float r = BattleRnd2();
        ASSERT_GE(r, -0.5f);
        ASSERT_LT(r, 0.5f);
        ASSERT_LT(BattleRndI(3), 3);
    }
}

}  // namespace
}  // namespace kx
