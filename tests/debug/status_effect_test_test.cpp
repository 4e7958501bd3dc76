/*
 * Steps the status effect component frame by frame and compares its public state: the particle
 * parts in m_param, the overlay records in effList and the quad it queues for drawing. A fixture
 * brings up the engine and one component for the tests that need frames. Clicks go in through the
 * engine's input and take effect when frames are stepped, while other calls are made on the
 * component directly. The last test uses static functions and needs only the engine's screen.
 */
#include "debug/scenes/status_effect_test.hpp"

#include "engine/host/input.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "port/mg_draw_prim.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

/// The overlay's test component on an object of its own, started.
struct StrangeStatusScene {
    StrangeStatusScene() {
        engine::RegisterClass<TestStrangeStatus>("TestStrangeStatus");
        status = engine::Object::Create("status")->Add<TestStrangeStatus>();
    }
    // The body runs before the members are destroyed, so the object goes while the engine is still
    // up.
    ~StrangeStatusScene() { status->object().DestroyNow(); }
    // The primary button is the touch.
    void Click(int button) {
        if (button == 0) return test.Tap({10, 10});
        // The button is held for one frame and released for another, so the component gets to see
        // both the press and the release.
        engine::input::SetMouseButton(button, true);
        test.Step();
        engine::input::SetMouseButton(button, false);
        test.Step();
    }

    // Members are built in the order declared, so the engine must stay first: the constructor's
    // body registers a class and creates an object in it.
    test::TestEngine test;
    engine::Link<TestStrangeStatus> status;
};

TEST(TestStrangeStatus, StartsOneSleepParticleAtATimeThatRisesAndFadesOverItsLife) {
    StrangeStatusScene scene;
    TestStrangeStatus& status = *scene.status;
    status.enableTimer = 90;
    status.m_type = STATUS_EFF::SLEEP;
    status.m_pos = {30.0f, 40.0f, 0.0f};
    scene.test.Step();
    EXPECT_EQ(TestStrangeStatusStatic::DebutEnableTimer(), 90);
    EXPECT_EQ(status.m_param[0].m_life_count, 72);
    EXPECT_EQ(status.m_param[0].m_alpha, 128);
    EXPECT_EQ(status.m_param[0].m_scale, 2.0f);
    EXPECT_EQ(status.m_param[1].m_life_count, 0) << "one start a frame";
    // With a digit of 0 to 9 the wait runs from 20 - 0 - 1 = 19 down to 20 - 9 - 1 = 10.
    const int wait = status.m_generate_wait_cnt;
    EXPECT_TRUE(wait >= 10 && wait <= 19) << wait << ": 20 less a tenth's digit, less this frame's count";

    // Life falls by one a frame, so 33 steps bring it from 72 to 39. That is also longer than the
    // longest wait of 19, which is why the second part must have started by then.
    scene.test.Step(72 - 39);
    EXPECT_EQ(status.m_param[0].m_life_count, 39);
    EXPECT_EQ(status.m_param[0].m_alpha, 128 - 6) << "the fade begins at a life of 39";
    EXPECT_GT(status.m_param[0].m_pos.y, 40.0f);
    EXPECT_GT(status.m_param[1].m_life_count, 0) << "the next started once the wait ran out";
    scene.test.Step(39);
    EXPECT_EQ(status.m_param[0].m_life_count, 0);
    EXPECT_EQ(status.m_param[0].m_alpha, 0) << "never below nothing";

    // Each frame queues the one quad of the whole console screen.
    const mgCDrawPrim& quad = *status.dprim();
    // Nine entries are one quad's worth: one, and two for each of the four corners. After 73
    // frames the size shows that the queue does not pile up from frame to frame.
    ASSERT_EQ(quad.pdata.size(), 1u + 4u * 2u);
    EXPECT_EQ(status.m_VtxArray[2], Vec3(640.0f, 480.0f, 0.0f));
}

TEST(TestStrangeStatus, TheButtonsFillTheOverlayRecordsInOrderAndFreeThemAll) {
    StrangeStatusScene scene;
    TestStrangeStatus& status = *scene.status;
    scene.test.Step();
    EXPECT_EQ(status.SearchEmptyEffectlist(), 0);
    scene.Click(0);
    EXPECT_EQ(status.effList[0].type(), STATUS_EFF::SLEEP);
    EXPECT_EQ(status.m_pos, Vec3(96.0f, 64.0f, 0.0f));
    EXPECT_EQ(status.SearchEmptyEffectlist(), 1);
    // Record 0 went to the click, so filling starts at 1. These calls also leave m_pos at zero,
    // which lets the refused call at (1, 2, 3) show that it changed nothing.
    for (int record = 1; record < TestStrangeStatus::kRecords; ++record)
        status.CreateEffect(0, 0, 0, STATUS_EFF::SLEEP);
    EXPECT_EQ(status.SearchEmptyEffectlist(), std::nullopt);
    status.CreateEffect(1, 2, 3, STATUS_EFF::SLEEP);
    EXPECT_EQ(status.m_pos, Vec3(0.0f)) << "with no free record nothing happens";
    scene.Click(1);
    // The first record and the last are both looked at, since a search that gives 0 proves only
    // that the first one is free.
    EXPECT_EQ(status.SearchEmptyEffectlist(), 0);
    EXPECT_EQ(status.effList.back().type(), STATUS_EFF::NONE);
}

TEST(TestStrangeStatus, SettingAStatusResetsTheFirstPartAndLaysOutTheQuarterTurnsOfConfusionAndDazzle) {
    StrangeStatusScene scene;
    TestStrangeStatus& status = *scene.status;
    status.m_type = STATUS_EFF::SLEEP;
    status.m_pos = {30.0f, 40.0f, 0.0f};
    scene.test.Step(5);
    ASSERT_GT(status.m_param[0].m_life_count, 0);
    // Values that the running effect need not have by itself, so that the zeros expected below can
    // come only from the reset.
    status.m_count = 7;
    status.m_fadeflag = 1;

    // Whatever is asked, a sleep; the running part starts over, the wait for the next one is kept.
    const int wait = status.m_generate_wait_cnt;
    status.SetStrangeStatus(50.0f, 60.0f, 0.0f, STATUS_EFF::CONFUSE, 0);
    EXPECT_EQ(status.m_type, STATUS_EFF::SLEEP);
    EXPECT_EQ(status.m_pos, Vec3(50.0f, 60.0f, 0.0f));
    EXPECT_EQ(status.m_count, 0);
    EXPECT_EQ(status.m_fadeflag, 0);
    EXPECT_EQ(status.m_generate_wait_cnt, wait);
    const STATUS_EFFECT_PARAM& first = status.m_param[0];
    EXPECT_EQ(first.m_life_count, 0);
    EXPECT_EQ(first.m_pos, Vec3(0.0f));
    EXPECT_EQ(first.m_alpha, 128);
    EXPECT_EQ(first.m_amplitude, 1.0f);
    EXPECT_EQ(first.m_scale, 1.0f);
    EXPECT_EQ(first.m_angle, 0.0f);
    EXPECT_EQ(first.m_rotate, 0.0f);

    constexpr float kPi = 3.1415927f, kHalf = kPi / 2.0f;
    struct Case {
        STATUS_EFF type;
        std::array<float, 4> rotations;
    };
    for (const Case& c :
         {Case{STATUS_EFF::CONFUSE, {0.0f, kHalf, kPi, -kHalf}}, Case{STATUS_EFF::UTTORI, {0.0f, 0.0f, 0.0f, 0.0f}}}) {
        // The 9 marks a rotation as untouched. Without it the zeros of UTTORI would pass even if
        // nothing were written, and the fifth part could not show that it was left alone.
        for (STATUS_EFFECT_PARAM& part : status.m_param) part.m_rotate = 9.0f;
        status.SetInfo(c.type);
        EXPECT_EQ(status.m_type, c.type);
        // Part n starts at n + 1 quarter turns, with three quarters written as -kHalf and a full
        // turn as 0. The rotations of CONFUSE lag one quarter behind: 0, 1, 2 and 3 quarters.
        const std::array<float, 4> angles = {kHalf, kPi, -kHalf, 0.0f};
        for (size_t part = 0; part < 4; ++part) {
            EXPECT_FLOAT_EQ(status.m_param[part].m_angle, angles[part]) << static_cast<int>(c.type) << " " << part;
            EXPECT_FLOAT_EQ(status.m_param[part].m_rotate, c.rotations[part])
                << static_cast<int>(c.type) << " " << part;
        }
        EXPECT_EQ(status.m_param[4].m_rotate, 9.0f) << "only the four parts";
    }
}

TEST(TestStrangeStatus, TheSquareSidesUseWholeNumberQuotientsOfTheScreen) {
    test::TestEngine test;
    const int width = engine::screen::Width(), height = engine::screen::Height();
    ASSERT_GT(height, width) << "a screen held upright";
    // The quotient is cut to a whole number before it is multiplied. On a 600 by 1000 screen 1000
    // / 600 gives 1, so the height is 10 and not 16; the other way round the quotient is 0.
    EXPECT_EQ(TestStrangeStatus::CalcGLSquareHeight(10), height / width * 10);
    EXPECT_EQ(TestStrangeStatus::CalcGLSquareWidth(10), 0);
    Vec2 uv;
    // The position is divided by the texture's size: 32 / 64 = 0.5 and 16 / 64 = 0.25.
    TestStrangeStatus::CalcSpriteUVConsoletoStage(uv, 32, 16, 64, 64);
    EXPECT_EQ(uv, Vec2(0.5f, 0.25f));
}

}  // namespace
}  // namespace kx
