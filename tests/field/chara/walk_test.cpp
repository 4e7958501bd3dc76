/*
 * Runs the player's control on a flat floor and checks the speed, motion, turning and slope
 * handling that come out of it. Drive feeds a stick straight to kx_ctrl::NormalCharaIF, while
 * other tests go through Control or call a single kx_ctrl function. They share kx_ctrl::state(),
 * whose move_time decides how much of the stick counts, so a test sets it or calls StickHeldLong
 * before it expects full speed.
 */
#include "field/chara/control_fixture.hpp"
#include "field/map/kx_mapinfo.hpp"

namespace kx {
namespace {

using test::IsAt;
using test::Terrain;

class Walk : public test::ControlTest {
protected:
    Walk() { Terrain().Floor(0).Build(); }

    /// The velocity of the last of a few frames of normal control with that stick, and the motion it chose.
    std::pair<float, std::string> Drive(float x, float y, int frames = 6) {
        // Kept outside the loop, so each frame starts from the velocity the last one left.
        Vec3 velocity;
        for (int frame = 0; frame < frames; ++frame) {
            kx_ctrl::NormalCharaIF(scene, velocity, x, y);
            Frames();
        }
        // Only the level part counts as speed; y is left out.
        return {glm::length(Vec2(velocity.x, velocity.z)), player->GetNowMotionName().value_or("")};
    }
};

TEST_F(Walk, TheStickGivesTheSpeedAndTheMotionOfItsLength) {
    StickHeldLong();
    // The character faces +z, away from the camera: the stick pushed up, which reads as a negative y.
    auto [speed, motion] = Drive(0, -1);
    EXPECT_NEAR(speed, 7.638f, 1e-3f);
    EXPECT_EQ(motion, "走り");

    std::tie(speed, motion) = Drive(0, -0.6f);
    EXPECT_NEAR(speed, 3.819f, 1e-3f) << "a part-way stick walks at half";
    EXPECT_EQ(motion, "歩き");

    kx_mapinfo::kxLoadMapName();
    kx_mapjump::state().MainMapNo = kx_mapinfo::FIELD_MAP_NO;
    std::tie(speed, motion) = Drive(0, -1);
    EXPECT_NEAR(speed, 11.5575f, 1e-3f) << "the world field is walked faster";
}

TEST_F(Walk, AFreshStickIsHeldBackAndAStickFromBehindOnlyTurns) {
    EXPECT_EQ(Drive(0, -1, 1).first, 0.0f) << "the first frames move nothing";
    // 3.5 frames lie past the standstill but still in the walking stage, where the stick counts
    // for 0.6.
    kx_ctrl::state().move_time = 3.5f / 15.0f;
    EXPECT_NEAR(Drive(0, -1, 1).first, 0.6f * 3.8f * kRate, 1e-3f) << "then it walks";

    StickHeldLong();
    const float before = player->GetRotation().y;
    EXPECT_NEAR(Drive(0, 1, 1).first, 0.0f, 0.1f) << "facing away it barely moves";
    // The difference is wrapped, so a turn across the half circle still reads as 0.3, and either
    // direction is accepted.
    EXPECT_NEAR(std::abs(mg_calc::mgAngleLimit(player->GetRotation().y - before)), 0.3f, 1e-4f);
}

TEST_F(Walk, TheStartUpLimitGrowsFromAWalkToARun) {
    struct Case {
        float frames, length;
    };
    for (const Case c : {Case{2, 0}, Case{4, 0.6f}, Case{8, 0.8f}, Case{12, 1}, Case{13, 1}}) {
        // move_time is in seconds and the table in fifteenths of one: 8 frames are about 0.53 s
        // and allow 0.8 of the stick.
        kx_ctrl::state().move_time = c.frames / 15.0f;
        float x = 0, y = 1;
        kx_ctrl::InputVolumeRestriction(x, y);
        EXPECT_NEAR(y, c.length, 1e-4f) << c.frames;
    }
}

TEST_F(Walk, AStandingPlayerStaysOnTheGroundAndTurnsToTheLastStick) {
    player->SetPosition({0, 0.5f, 0});
    Control(3);
    EXPECT_THAT(player->GetPosition(), IsAt(0, 0, 0));
    EXPECT_TRUE(kx_ctrl::main_ctrl_info().g_MoveInfo.foot);

    kx_ctrl::state().CtrlRotnext_angle = 1.0f;
    Control();
    // One frame turns him by at most an eighth of a half circle, about 0.39 of the 1.0 radian
    // asked for.
    EXPECT_NEAR(player->GetRotation().y, std::numbers::pi_v<float> / 8, 1e-4f);
    Control(2);
    EXPECT_EQ(player->GetNowMotionName(), "歩き") << "it turns on the spot";
    Control(3);
    EXPECT_NEAR(player->GetRotation().y, 1.0f, std::numbers::pi_v<float> / 32);
}

TEST_F(Walk, ASteepSlopeWithoutTheClimbingMarkPushesDown) {
    // This face rises 10 over a depth of 1, so it is nearly a wall.
    const CCPoly steep(Vec3(0, 0, 0), Vec3(0, 10, 1), Vec3(10, 0, 0));
    Vec3 end(0, 5, 3), velocity(0, 0, 2);
    EXPECT_TRUE(kx_ctrl::CheckSlope(&steep, Vec3(0, 2, 0), end, velocity));
    // The end falls back from 5 to the height of the start, 2.
    EXPECT_EQ(end.y, 2.0f);
    EXPECT_EQ(velocity.y, -4.0f);
    const CCPoly flat(Vec3(0, 0, 0), Vec3(0, 0, 10), Vec3(10, 0, 0));
    EXPECT_FALSE(kx_ctrl::CheckSlope(&flat, {}, end, velocity));
}

}  // namespace
}  // namespace kx
