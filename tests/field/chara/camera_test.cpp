#include "support/collision.hpp"

#include <limits>

#include "engine/core/clock.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/move_recorder.hpp"

namespace kx {
namespace {

using test::IsAt;
using test::IsNear;
using test::Terrain;

constexpr auto kCamera = COL_SELECT::CAMERA;
constexpr auto kFlag = CCameraControl::kFlag;
constexpr float kPi = mg_calc::PI;

// A controlled field camera that looks at `ref` from `pos`, with its pose built.
CCameraControl Watching(Vec3 ref, Vec3 pos) {
    CCameraControl camera;
    camera.ControlOn();
    camera.SetRef(ref);
    camera.SetPos(pos);
    camera.SetFollow(ref, 0.0f);
    camera.CreatePose();
    return camera;
}

// Steps the camera `frames` times under a drag of `roth` a step along the bar, or with the finger off it when `roth`
// is nought, and says where it stands then.
Vec3 Dragged(CCameraControl& camera, float roth, int frames) {
    for (int i = 0; i < frames; ++i) {
        camera.MoveCamera(CCameraControl::Control{.roth = roth}, {}, kCamera, kFlag);
        camera.Step(1.0f);
    }
    return camera.GetNextPos();
}

TEST(SceneCamera, StartsAtTheOriginsSideAndEasesByAFixedShare) {
    CCamera camera;
    EXPECT_THAT(camera.GetPos(), IsAt(0, 0, 1));
    EXPECT_THAT(camera.GetRef(), IsAt(0, 0, 0));
    EXPECT_EQ(camera.GetDefParam().max_dist, camera.GetParam().max_dist);
    EXPECT_EQ(camera.GetParam().max_dist, 160.0f);

    camera.SetNextPos({0, 0, 81});
    camera.Step(1.0f);
    EXPECT_THAT(camera.GetPos(), IsAt(0, 0, 11));
    camera.SetSpeed(4, -1);
    EXPECT_EQ(camera.RefSpeed, 4.0f);
    camera.SetSpeed(0, 0);  // as a script may: jumps rather than dividing by zero
    camera.Step(1.0f);
    EXPECT_THAT(camera.GetPos(), IsAt(0, 0, 81));
}

TEST(SceneCamera, TakingControlKeepsTheHeightWithinItsLimits) {
    for (const auto& [above, expected] : {std::pair(60.0f, 40.0f), {-30.0f, -15.0f}, {12.0f, 12.0f}}) {
        CCamera camera;
        camera.ControlOff();
        camera.SetPos({0, above, 100});
        camera.ControlOn();
        EXPECT_EQ(camera.GetParam().height_offset, expected);
    }
    CCamera controlled;
    controlled.SetPos({0, 60, 100});
    controlled.ControlOn();
    EXPECT_EQ(controlled.GetParam().height_offset, -15.0f);
}

TEST(SceneCamera, TurnsAboutTheLookAtPointAndTellsItsYaw) {
    CCamera camera;
    camera.SetRef({10, 5, 10});
    camera.SetPos({10, 25, 110});
    camera.Rotate(2.0f * kPi);
    EXPECT_THAT(camera.GetNextPos(), IsAt(10, 25, 110));
    camera.SetRotate(kPi / 2);
    EXPECT_THAT(camera.GetNextPos(), IsAt(110, 25, 10));
    camera.MoveNextPos();
    camera.Step(1.0f);
    EXPECT_NEAR(camera.GetAngleY(), kPi / 2, 1e-5f);
    camera.AddHeight(30);
    EXPECT_THAT(camera.GetNextPos(), IsAt(110, 25, 10));
}

TEST(SceneCamera, HeightFollowsTheDistanceLine) {
    const CameraParam param;
    for (const auto& [dist, height] : {std::pair(100.0f, 18.0f), {160.0f, 10.0f}, {130.0f, 14.0f}, {190.0f, 6.0f}}) {
        EXPECT_NEAR(param.CalcDistHeight(dist), height, 1e-4f) << dist;
    }
}

TEST(FieldCamera, DoesNothingUncontrolledButStillClearsTheTouchDrags) {
    CCameraControl camera;
    camera.SetPos({0, 0, 300});
    camctrl::stageControl = {.roth = 1.0f, .rotv = 1.0f, .rot_back = true};
    camera.MoveCamera(nullptr, {}, kCamera, kFlag);
    EXPECT_THAT(camera.GetNextPos(), IsAt(0, 0, 300));
    EXPECT_EQ(camctrl::stageControl.roth, 0.0f);
    EXPECT_FALSE(camctrl::stageControl.rot_back);
}

TEST(FieldCamera, ANearCameraTurnsLessButNeverBelowSixtyOfItsMinimum) {
    for (const auto& [dist, share] : {std::pair(40.0f, 0.6f), {150.0f, 1.0f}}) {
        CCameraControl camera = Watching({0, 0, 0}, {0, 0, dist});
        camera.sample_flag = false;
        camera.CameraRotFlag = CCameraControl::NOT_AUTO_ROT;
        camera.MoveCamera(CCameraControl::Control{.roth = 0.5f}, {}, kCamera, kFlag);
        const Vec3 next = camera.GetNextPos();
        EXPECT_NEAR(std::atan2(next.x, next.z), 0.5f * share, 1e-4f) << dist;
    }
}

TEST(FieldCamera, AVerticalDragCountsTwiceAndIsClamped) {
    CCameraControl camera = Watching({0, 0, 0}, {0, 0, 120});
    camera.sample_flag = false;
    camera.GetParam().height_offset = 0.0f;
    camera.MoveCamera(CCameraControl::Control{.rotv = 1.0f}, {}, kCamera, kFlag);
    EXPECT_NEAR(camera.GetParam().height_offset, 2 * 120 * 0.03f, 1e-4f);
    EXPECT_EQ(camera.control_height, camera.GetParam().height_offset);
    camera.MoveCamera(CCameraControl::Control{.rotv = 100.0f}, {}, kCamera, kFlag);
    EXPECT_EQ(camera.GetParam().height_offset, 40.0f);
}

TEST(FieldCamera, KeepsItsDistanceAndLetsAnEventLowerTheMinimumForAWhile) {
    CCameraControl camera = Watching({0, 0, 0}, {0, 0, 80});
    camera.sample_flag = false;
    const auto step = [&] { camera.MoveCamera(CCameraControl::Control{}, {}, kCamera, kFlag); };
    step();
    EXPECT_NEAR(camera.GetNextPos().z, 100.0f, 1e-3f);

    camera.SetNextPos({0, 0, 80});
    camera.SetMindistBypass(0);
    step();
    EXPECT_NEAR(camera.GetNextPos().z, 80.0f, 1e-3f);
    EXPECT_EQ(camera.GetMindistBypass(), 80);
    camera.SetNextPos({0, 0, 90});
    step();
    EXPECT_NEAR(camera.GetNextPos().z, 90.0f, 1e-3f);
    camera.SetNextPos({0, 0, 100});
    step();
    EXPECT_EQ(camera.GetMindistBypass(), -1);

    camera.SetNextPos({0, 0, 200});
    step();
    EXPECT_NEAR(camera.GetNextPos().z, 160.0f, 1e-3f);
}

TEST(FieldCamera, TurnsBackAtMostARadianAStepAndCountsElevenStepsAfter) {
    CCameraControl camera = Watching({0, 0, 0}, {0, 0, 120});
    camera.sample_flag = false;
    camera.CameraRotFlag = CCameraControl::NOT_AUTO_ROT;
    camera.SetSpeed(1, 1);
    // Facing +z, the character's back is toward -z: a half turn.
    camera.MoveCamera(CCameraControl::Control{.rot_back = true}, {0, 0, 0}, kCamera, kFlag);
    EXPECT_TRUE(camera.IsRotBackFlag());
    int steps = 1;
    for (; camera.IsRotBackFlag() && steps < 10; ++steps) {
        const float before = camera.GetAngleY();
        camera.Step(1.0f);
        EXPECT_LE(std::abs(mg_calc::mgAngleLimit(camera.GetAngleY() - before)), 1.0f + 1e-4f);
        camera.MoveCamera(CCameraControl::Control{}, {}, kCamera, kFlag);
    }
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(camera.IsRotBack());
    for (int i = 0; i < 11; ++i) camera.MoveCamera(CCameraControl::Control{}, {}, kCamera, kFlag);
    EXPECT_FALSE(camera.IsRotBack());
}

// Frames of a share of the fixed frame rate, for as long as it lives; whole ones again after it.
struct ShortFrames {
    explicit ShortFrames(float share) { Frame(share); }
    ~ShortFrames() { Frame(1.0f); }
    static void Frame(float share) {
        engine::clock::SetTargetFrameRate(15);
        engine::clock::Advance(share / 15.0);
    }
};

// Whatever time a frame took, the field camera ends where the same time in whole frames takes it: two half frames of
// easing, of the height's return, of the turn back and of an event's offset and distance shrinking do what one does.
TEST(FieldCamera, TwoHalfFramesEndWhereOneWholeFrameEnds) {
    const auto run = [](float share, int frames, auto&& step) {
        CCameraControl camera = Watching({0, 0, 0}, {0, 0, 120});
        camera.sample_flag = false;
        camera.CameraRotFlag = CCameraControl::NOT_AUTO_ROT;
        camera.SetNextPos({0, 40, 150});
        camera.control_height = 30.0f;
        camera.SetOffsetOfs({8, 0, 0});
        camera.GetParam().min_dist = 40.0f;
        camera.RotBack(kPi / 2);
        const ShortFrames frame(share);
        for (int i = 0; i < frames; ++i) {
            if (i > 0) ShortFrames::Frame(share);
            step(camera);
        }
        return camera;
    };
    const auto control = [](CCameraControl& camera) {
        camera.SetSpeed(1, 1);
        camera.MoveCamera(CCameraControl::Control{}, {}, kCamera, kFlag);
        camera.Step(1.0f);
    };
    const auto regular = [](CCameraControl& camera) { camera.Step(1.0f); };
    const auto shrink = [](CCameraControl& camera) {
        camera.StepOffsetOfs(0.04f, 0.875f);
        camera.ActiveDistControl(false);
    };

    const CCameraControl wholeStep = run(1.0f, 1, regular), halfSteps = run(0.5f, 2, regular);
    EXPECT_THAT(halfSteps.GetPos(), IsNear(wholeStep.GetPos(), 1e-3f));
    EXPECT_THAT(halfSteps.GetRef(), IsNear(wholeStep.GetRef(), 1e-3f));

    const CCameraControl wholeControl = run(1.0f, 1, control), halfControls = run(0.5f, 2, control);
    EXPECT_NEAR(halfControls.Param.height_offset, wholeControl.Param.height_offset, 1e-3f);
    // The turn back covers a radian in a whole frame, half of one in each half.
    const auto yaw = [](const CCameraControl& camera) {
        const Vec3 d = camera.GetNextPos() - camera.GetNextRef();
        return std::atan2(d.x, d.z);
    };
    EXPECT_NEAR(yaw(run(0.5f, 1, control)), 0.5f, 1e-3f);
    EXPECT_NEAR(yaw(halfControls), yaw(wholeControl), 1e-3f);

    const CCameraControl wholeShrink = run(1.0f, 1, shrink), halfShrinks = run(0.5f, 2, shrink);
    EXPECT_THAT(halfShrinks.GetOffsetOfs(), IsNear(wholeShrink.GetOffsetOfs(), 1e-4f));
    EXPECT_NEAR(halfShrinks.Param.min_dist, wholeShrink.Param.min_dist, 1e-3f);

    // Turned away from a wall close beside, by half as much in half a frame.
    Terrain().WallX(-3).Build();
    const auto turnedAway = [](float share) {
        CCameraControl camera = Watching({0, 0, 0}, {0, 0, 100});
        const ShortFrames frame(share);
        camera.AutoMove(kCamera, kFlag);
        return std::atan2(camera.GetNextPos().x, camera.GetNextPos().z);
    };
    EXPECT_NEAR(turnedAway(0.5f), turnedAway(1.0f) / 2.0f, 1e-4f);
}

TEST(FieldCamera, PadDragsFollowTheFactorsAndTheCancelBits) {
    CCameraControl camera = Watching({0, 0, 0}, {0, 0, 150});
    camera.sample_flag = false;
    camera.CameraRotFlag = CCameraControl::NOT_ROT_ALG | CCameraControl::NOT_AUTO_ROT;
    camera.GetParam().height_offset = 0.0f;
    const CPadControl* pad = reinterpret_cast<const CPadControl*>(&camera);  // only its presence is read
    camctrl::stageControl = {.roth = 2.0f, .rotv = -1.0f};
    camera.MoveCamera(pad, {}, kCamera, kFlag);
    EXPECT_NEAR(camera.GetNextPos().x, 0.0f, 1e-4f);
    EXPECT_NEAR(camera.GetParam().height_offset, 2 * 150 * 3 * 0.03f, 1e-3f);
}

TEST(FieldCamera, ASteppedTurnBackSnapsTheTargetFirstAndMoveCameraStepSkipsTheNextStep) {
    CCameraControl camera = Watching({0, 0, 0}, {0, 0, 100});
    camera.RotBack(kPi / 2);
    camera.Step(-1.0f);
    EXPECT_THAT(camera.GetNextPos(), IsAt(100, 0, 0));
    camera.MoveCameraStep(nullptr, {}, kCamera, kFlag);
    const Vec3 now = camera.GetPos();
    camera.SetNextPos({500, 0, 0});
    camera.Step(1.0f);
    EXPECT_THAT(camera.GetPos(), IsAt(now.x, now.y, now.z));
}

TEST(CameraSampler, IgnoresShortMovesAndKeepsTheLastTen) {
    CameraSampler sampler;
    EXPECT_TRUE(sampler.Sampling({0, 0, 0}));
    EXPECT_FALSE(sampler.Sampling({4.9f, 0, 0}));
    for (int i = 1; i <= 12; ++i) EXPECT_TRUE(sampler.Sampling({10.0f * i, 0, 0}));
    EXPECT_EQ(sampler.sampleNum, 10);
    EXPECT_THAT(sampler.GetSamplingVec(), IsAt(-100, 0, 0));
}

TEST(CameraCollision, AWallBetweenStopsTheCameraOneUnitInFront) {
    for (const auto& [layer, pass, expected] : {std::tuple(move::kSharedLayer, COLATR_CHARA_PASS::NONE, 49.0f),
                                                {move::kCharaLayer, COLATR_CHARA_PASS::NONE, 130.0f},
                                                {move::kSharedLayer, COLATR_CHARA_PASS::CTRLCHRONLY, 130.0f}}) {
        const Link<engine::Object> wall = Terrain().WallZ(50, {.pass = pass}).Build(layer);
        CCameraControl camera = Watching({0, 25, 0}, {0, 25, 130});
        camera.old_camera_ref = {0, 25, 0};
        camera.CheckCollision(kCamera, kFlag);
        EXPECT_THAT(camera.GetNextPos(), IsAt(0, 25, expected)) << layer;
        wall->DestroyNow();
    }
}

TEST(CameraCollision, APillarIsSeenPastAndTheCameraJumpsOrStaysBehindIt) {
    // A pillar whose faces stand at z = 50 and z = 60.
    Terrain()
        .WallZ(50, {.atari = COLATR_CHARA_ATARI::CHRDARK})
        .WallZ(60, {.atari = COLATR_CHARA_ATARI::CHRDARK})
        .Build();
    CCameraControl camera = Watching({0, 25, 0}, {0, 25, 65});
    camera.old_camera_ref = {0, 25, 0};
    camera.CheckCollision(kCamera, kFlag);
    EXPECT_THAT(camera.GetNextPos(), IsAt(0, 25, 49));
    EXPECT_TRUE(camera.old_avoid_param);

    camera.SetNextPos({0, 25, 90});
    camera.CheckCollision(kCamera, kFlag);
    EXPECT_THAT(camera.GetNextPos(), IsAt(0, 25, 72));

    camera.SetNextPos({0, 25, 55});  // inside it
    camera.CheckCollision(kCamera, kFlag);
    EXPECT_THAT(camera.GetNextPos(), IsAt(0, 25, 49));
}

TEST(CameraCollision, ADoorwayIsPassedAtAShrinkingDistanceAndLeftInTenSteps) {
    constexpr auto kDoor = static_cast<COLATR_CHARA_ATARI>(COLATR_CAMERA_ATARI::DoorPass);
    Terrain().WallZ(5, {.atari = kDoor}).Build();
    CCameraControl camera = Watching({0, 25, 0}, {0, 25, 130});
    camera.old_camera_ref = {0, 25, 0};
    camera.CheckCollision(kCamera, kFlag);
    EXPECT_EQ(camera.DoorPass, 1);
    EXPECT_THAT(camera.DoorPassOri, IsAt(0, 25, 5));
    // 120 less the 5 from the door's middle, pulled 10 toward the look-at point, 5 above it.
    EXPECT_THAT(camera.GetNextPos(), IsAt(0, 30, 110));
    EXPECT_EQ(std::tuple(camera.PosSpeed, camera.RefSpeed), std::tuple(8.0f, 1.0f));

    camera.SetNextRef({0, 25, -140});
    camera.CheckCollision(kCamera, kFlag);
    EXPECT_EQ(camera.DoorPass, 2);
    for (int step = 0; step < 9; ++step) camera.CheckCollision(kCamera, kFlag);
    EXPECT_EQ(camera.DoorPass, 2);
    EXPECT_EQ(std::tuple(camera.PosSpeed, camera.RefSpeed), std::tuple(6.0f, 1.0f));
    camera.CheckCollision(kCamera, kFlag);
    EXPECT_EQ(camera.DoorPass, 0);
}

TEST(CameraCollision, AWallCloseBesideTurnsTheCameraAway) {
    CCameraControl open = Watching({0, 0, 0}, {0, 0, 100});
    EXPECT_FALSE(open.AutoMove(kCamera, kFlag));

    Terrain().WallX(-3).Build();
    CCameraControl camera = Watching({0, 0, 0}, {0, 0, 100});
    EXPECT_TRUE(camera.AutoMove(kCamera, kFlag));
    EXPECT_GT(camera.GetNextPos().x, 0.0f);
    EXPECT_NEAR(glm::length(camera.GetNextPos()), 100.0f, 1e-3f);
}

TEST(CameraCollision, StaysAboveTheGroundAndBelowCeilings) {
    Terrain().Floor(-10).Build();
    CCameraControl camera = Watching({0, 0, 0}, {0, 0, 100});
    camera.CheckGround(kCamera, kFlag);
    EXPECT_NEAR(camera.GetNextPos().y, 15.0f, 1e-3f);
    EXPECT_NEAR(camera.GetParam().height_offset,
                15.0f - camera.GetParam().CalcDistHeight(glm::length(camera.GetNextPos())), 1e-3f);

    Terrain().Floor(19).Build();
    camera.CheckGround(kCamera, kFlag);
    EXPECT_NEAR(camera.GetNextPos().y, 9.0f, 1e-3f);
    EXPECT_EQ(camera.control_height, camera.GetParam().height_offset);
}

// A wall that pulls the camera in close lifts it, at the same yaw, to its nearest distance from the look-at point, or
// as high as a ceiling lets it, or up a low wall while the wall stands behind it; a camera at its distance, or brought
// near by an event, stays as it is.
TEST(CameraCollision, AWallThatPullsTheCameraCloseLiftsIt) {
    const float nearest = CCameraControl::kNearestShare * CameraParam().min_dist;
    const struct {
        const char* what;
        float wall;
        float top;      // of the wall; none at 0
        float ceiling;  // none at 0
        int bypass;
        Vec3 start;
        float height;  // above the look-at point, afterwards
    } cases[] = {
        {"pressed to a wall 50 behind", 50, 0, 0, -1, {0, 25, 49}, std::sqrt(nearest * nearest - 49 * 49)},
        {"under a ceiling", 30, 0, 70, -1, {0, 25, 29}, 70 - 10 - 25},
        // By steps of 5 down from as steeply as it may look, to where the wall still stands behind it.
        {"up a wall 60 high", 30, 60, 0, -1, {0, 25, 29}, 29 * std::sqrt(3.0f) - 20},
        {"at its distance", 20, 0, 0, -1, {0, 25, 100}, 0},
        {"near, as an event asked", 20, 0, 0, 0, {0, 25, 19}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const float top = c.top > 0 ? c.top : 1000;
        const Link<engine::Object> wall =
            Terrain()
                .Quad({-1000, -1000, c.wall}, {1000, -1000, c.wall}, {1000, top, c.wall}, {-1000, top, c.wall})
                .Build();
        Link<engine::Object> ceiling;
        if (c.ceiling > 0) ceiling = Terrain().Floor(c.ceiling).Build();
        CCameraControl camera = Watching({0, 25, 0}, c.start);
        camera.SetMindistBypass(c.bypass);
        camera.KeepNearest(kCamera, kFlag);
        EXPECT_THAT(camera.GetNextPos(), IsAt(c.start.x, 25 + c.height, c.start.z));
        wall->DestroyNow();
        if (ceiling) ceiling->DestroyNow();
    }
}

// Where it cannot rise halfway to its nearest distance, for looking down too steeply or for what hangs over it, the
// camera goes round at that distance to where it sees the look-at point: down under leaves at its own yaw, aside from
// a wall or out of a corner when it may turn by itself; when it may not, it rises only as steeply as it may look down.
TEST(CameraCollision, WhereItCannotRiseFarTheCameraGoesRoundAtItsNearestDistance) {
    const Vec3 ref(0, 25, 0);
    const float nearest = CCameraControl::kNearestShare * CameraParam().min_dist;
    const auto leaves = [] {  // hanging at z = 20 from 35 up
        return Terrain().Quad({-1000, 35, 20}, {1000, 35, 20}, {1000, 1000, 20}, {-1000, 1000, 20}).Build();
    };
    const auto wall = [] { return Terrain().WallZ(20).Build(); };
    const auto corner = [] { return Terrain().WallZ(8).WallX(8).Build(); };
    const struct {
        const char* what;
        std::function<Link<engine::Object>()> build;
        Vec3 start;
        bool turn;
        std::function<bool(Vec3)> stands;
    } cases[] = {
        {"under leaves",
         leaves,
         {0, 36, 19},
         true,
         [](Vec3 p) { return std::abs(p.x) < 1e-3f && p.y > 25 && 25 + (p.y - 25) * 20 / p.z < 35; }},
        {"backed straight into a wall", wall, {0, 25, 19}, true, [](Vec3 p) { return p.z < 19 && p.x > 10; }},
        {"pressed into a corner", corner, {7, 30, 7}, true, [](Vec3 p) { return p.x < 7 && p.z < 7; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Link<engine::Object> terrain = c.build();
        CCameraControl camera = Watching(ref, c.start);
        camera.KeepNearest(kCamera, kFlag, c.turn);
        const Vec3 next = camera.GetNextPos();
        EXPECT_NEAR(glm::distance(next, ref), nearest, 1e-3f);
        EXPECT_TRUE(c.stands(next)) << next.x << ", " << next.y << ", " << next.z;
        EXPECT_TRUE(CCameraControl::SeesFrom(ref, next, kCamera, kFlag));
        terrain->DestroyNow();
    }

    const Link<engine::Object> terrain = corner();
    CCameraControl camera = Watching(ref, {7, 30, 7});
    camera.KeepNearest(kCamera, kFlag, false);
    EXPECT_THAT(camera.GetNextPos(), IsNear(Vec3(7, 25 + 7 * std::sqrt(2.0f) * std::sqrt(3.0f), 7), 1e-3f));
}

// In a room that lets the camera in closer, a wall a step behind the hero too low to rise far up does not keep it close
// over his head, looking down on his hair: it goes round at its nearest distance.
TEST(CameraCollision, ARiseThatStaysCloseOverTheHeadIsNotKept) {
    const Vec3 ref(0, 25, 0);
    const Link<engine::Object> wall =
        Terrain().Quad({-1000, -1000, 20}, {1000, -1000, 20}, {1000, 50, 20}, {-1000, 50, 20}).Build();
    CCameraControl camera = Watching(ref, {0, 25, 19});
    camera.GetParam().min_dist = 70;
    camera.KeepNearest(kCamera, kFlag);
    const Vec3 next = camera.GetNextPos();
    EXPECT_NEAR(glm::distance(next, ref), CCameraControl::kNearestShare * 70, 1e-3f);
    EXPECT_TRUE(next.z < 19 && std::abs(next.x) > 10) << next.x << ", " << next.y << ", " << next.z;
    EXPECT_TRUE(CCameraControl::SeesFrom(ref, next, kCamera, kFlag));
}

// A rise up a wall close behind the hero that stays nearer than it should is passed through while he still walks back
// into the wall; where he stands against it, the camera goes round at its nearest distance instead.
TEST(CameraCollision, ARiseCloseOverAHeroWhoStandsIsNotKept) {
    const Vec3 ref(0, 25, 0);
    Terrain().WallZ(20).Build();
    for (const bool still : {false, true}) {
        SCOPED_TRACE(still);
        CCameraControl camera = Watching(ref, {0, 25, 19});
        camera.GetParam().min_dist = 70;
        camera.KeepNearest(kCamera, kFlag, true, 0.0f, still);
        const Vec3 next = camera.GetNextPos();
        if (still) {
            EXPECT_NEAR(glm::distance(next, ref), CCameraControl::kNearestShare * 70, 1e-3f);
            EXPECT_TRUE(next.z < 19 && std::abs(next.x) > 10) << next.x << ", " << next.y << ", " << next.z;
        } else {
            EXPECT_THAT(next, IsNear(Vec3(0, 25 + 19 * std::sqrt(3.0f), 19), 1e-3f));
        }
    }
}

// Pressed in toward the hero by the side of a tree's crown that hangs over his shoulder, the camera could rise only a
// little way up the leaves before those above them hid him: held there, close, he filled the middle of the picture.
// It goes round beneath the leaves at its nearest distance instead, whether he walks or stands.
TEST(CameraCollision, ARiseUpLeavesThatHangBesideTheHeroIsNotKept) {
    const Vec3 ref(0, 30, 0);
    const Link<engine::Object> crown =
        Terrain().Floor(0).Box({-50, 55, -90}, {50, 110, -50}).Box({-50, 60, -90}, {50, 110, -40}).Build();
    const float nearest = CCameraControl::kNearestShare * CameraParam().min_dist;
    for (const bool still : {false, true}) {
        SCOPED_TRACE(still);
        CCameraControl camera = Watching(ref, {0, 93, -120});
        camera.old_camera_ref = ref;
        camera.CheckCollision(kCamera, kFlag);
        ASSERT_LT(glm::distance(camera.GetNextPos(), ref), 60.0f);
        camera.KeepNearest(kCamera, kFlag, true, 0.0f, still);
        const Vec3 next = camera.GetNextPos();
        EXPECT_NEAR(glm::distance(next, ref), nearest, 1e-3f) << next.x << ", " << next.y << ", " << next.z;
        EXPECT_TRUE(CCameraControl::SeesFrom(ref, next, kCamera, kFlag));
    }
}

// Beside a tall thing that stands a little way behind the hero, as the well under its roof or the mill, the camera
// pressed to its face passes a steep rise up it while he walks; once he stands it films him from beside the thing at
// its nearest distance and its own slope, where it had hung over his head looking down on his hair.
TEST(CameraCollision, AStillHeroBesideATallThingIsFilmedFromBesideItNotFromOverHisHead) {
    const Vec3 ref(0, 30, 0);
    const Link<engine::Object> terrain = Terrain().Floor(0).Box({-30, 0, 30}, {30, 300, 90}).Build();
    const float nearest = CCameraControl::kNearestShare * CameraParam().min_dist;
    for (const bool still : {false, true}) {
        SCOPED_TRACE(still);
        CCameraControl camera = Watching(ref, {0, 40, 29});
        camera.KeepNearest(kCamera, kFlag, true, 0.0f, still);
        const Vec3 next = camera.GetNextPos();
        if (still) {
            EXPECT_NEAR(glm::distance(next, ref), nearest, 1e-3f);
            EXPECT_GT(std::abs(next.x), 30.0f) << next.x << ", " << next.y << ", " << next.z;
            EXPECT_LT(next.y - ref.y, glm::length(glm::vec2(next.x, next.z)));
            EXPECT_TRUE(CCameraControl::SeesFrom(ref, next, kCamera, kFlag));
        } else {
            EXPECT_THAT(next, IsNear(Vec3(0, 30 + 29 * std::sqrt(3.0f), 29), 1e-3f));
        }
    }
}

// Below a ledge whose face stands taller than the camera's slope, the hero stands a step out from it with his back to
// it, and the camera, put behind him, is pressed against the face down at its clearance over the floor: there is no
// place round about at that height, and it had climbed the face to look down on his hair from close over it. It films
// him from beside the face at its nearest distance and no steeper than its usual slope.
TEST(CameraCollision, PressedLowAgainstALedgesFaceTheCameraFilmsTheHeroFromBesideIt) {
    const Vec3 ref(0, 30, 0);
    const Link<engine::Object> terrain = Terrain().Floor(5).Box({-1000, 0, -400}, {1000, 85, -10}).Build();
    const float nearest = CCameraControl::kNearestShare * CameraParam().min_dist;
    CCameraControl camera = Watching(ref, {-20, 29, -9});
    camera.KeepNearest(kCamera, kFlag, true, 0.0f, true);
    const Vec3 next = camera.GetNextPos();
    EXPECT_NEAR(glm::distance(next, ref), nearest, 1e-3f);
    EXPECT_GT(next.z, -10.0f) << next.x << ", " << next.y << ", " << next.z;
    EXPECT_LE(next.y - ref.y, glm::length(glm::vec2(next.x, next.z)) * 1.001f) << next.y;
    EXPECT_TRUE(CCameraControl::SeesFrom(ref, next, kCamera, kFlag));
}

// The turn-back arrow tapped with the hero's back to a ledge's face a step or a few behind him, and the camera beside
// him or before him: straight behind him the face stands between the camera and him at every slope it may take. The
// camera had turned into the face and, held there until its turn was done, came down onto the top of his head before
// it went round again; it turns round its own side instead, never nearer than its nearest distance, to where it sees
// him from as near behind him as the face leaves room.
TEST(CameraCollision, TurnedBackWithALedgesFaceCloseBehindTheHeroTheCameraStopsBesideHimNotOnHisHead) {
    const Vec3 ref(0, 30, 0);
    const float nearest = CCameraControl::kNearestShare * CameraParam().min_dist;
    struct Case {
        float face;  // how far behind him the face stands
        Vec3 from;
    };
    for (const Case c : {Case{10, {150, 98, 30}}, Case{10, {-60, 98, 150}}, Case{30, {-150, 98, -10}}}) {
        SCOPED_TRACE(testing::Message() << c.face << " " << c.from.x << ", " << c.from.z);
        const Link<engine::Object> terrain = Terrain().Floor(0).Box({-1000, 0, -400}, {1000, 80, -c.face}).Build();
        CCameraControl camera = Watching(ref, c.from);
        // Facing +z, his back is to the face on the -z side.
        camera.MoveCamera(CCameraControl::Control{.rot_back = true}, {0, 0, 0}, kCamera, kFlag);
        camera.Step(1.0f);
        float closest = std::numeric_limits<float>::max();
        for (int i = 0; i < 60; ++i) {
            camera.MoveCamera(CCameraControl::Control{}, {0, 0, 0}, kCamera, kFlag);
            camera.Step(1.0f);
            closest = std::min({closest, glm::distance(camera.GetNextPos(), ref), glm::distance(camera.GetPos(), ref)});
        }
        EXPECT_FALSE(camera.IsRotBackFlag());
        EXPECT_GE(closest, nearest * 0.99f);
        const Vec3 pos = camera.GetPos();
        EXPECT_TRUE(CCameraControl::SeesFrom(ref, pos, kCamera, kFlag));
        EXPECT_EQ(pos.x > 0.0f, c.from.x > 0.0f) << pos.x << ", " << pos.y << ", " << pos.z;
        // As near behind him as the face leaves room: beside him, not before him.
        EXPECT_LT(std::atan2(std::abs(pos.x), -pos.z), kPi * 0.6f) << pos.x << ", " << pos.y << ", " << pos.z;
    }
}

// Walked back into a wall, the camera stands before the wall and above the one it follows, never inside his head:
// kept at its yaw it looks down on him as steeply as it may; free to turn, it goes round beside him along the wall.
TEST(CameraCollision, BackedIntoAWallTheCameraRisesOverThePlayerOrGoesRoundBesideHim) {
    Terrain().Floor(0).WallZ(40).Build();
    for (const bool turn : {false, true}) {
        SCOPED_TRACE(turn);
        CCameraControl camera = Watching({0, 30, 0}, {0, 60, 39});
        camera.sample_flag = false;
        camera.CameraRotFlag = turn ? 0 : CCameraControl::NOT_AUTO_ROT;
        for (float z = 0; z <= 30; z += 5) {
            camera.SetFollow({0, 30, z}, 0.0f);
            camera.MoveCamera(CCameraControl::Control{}, {}, kCamera, kFlag);
            camera.Step(1.0f);
        }
        const Vec3 next = camera.GetNextPos();
        if (turn) {
            EXPECT_GT(std::abs(next.x), 30.0f);
            EXPECT_LT(next.z, 40.0f);
            EXPECT_GE(glm::distance(next, Vec3(0, 30, 30)), CCameraControl::kNearestShare * CameraParam().min_dist);
        } else {
            EXPECT_THAT(next, IsNear(Vec3(0, 30 + 9 * std::tan(CCameraControl::kSteepestLook), 39), 0.1f));
        }
    }
}

// A drag of `frames` steps of `roth` along the bar, then `after` steps with the finger off it: where the camera stood
// when the finger lifted, where it stands at the end, and the nearest it came to `ref` on the way.
struct Drag {
    Vec3 lifted, end;
    float closest = std::numeric_limits<float>::max();
};
Drag DraggedAndLetGo(CCameraControl& camera, Vec3 ref, float roth, int frames, int after) {
    Drag drag;
    for (int i = 0; i < frames + after; ++i) {
        const Vec3 pos = Dragged(camera, i < frames ? roth : 0.0f, 1);
        drag.closest = std::min(drag.closest, glm::distance(pos, ref));
        if (i == frames - 1) drag.lifted = pos;
    }
    drag.end = camera.GetNextPos();
    return drag;
}

// The camera behind the hero at `ref`, dragged `frames` steps along the bar one way and then the other, each then let
// go: `check` looks at each drag, which never comes nearer than the nearest distance. Gives how many ways came to it.
template <typename Check>
int DraggedEachWay(Vec3 ref, int frames, Check check) {
    const float nearest = CCameraControl::kNearestShare * CameraParam().min_dist;
    int met = 0;
    for (const float way : {1.0f, -1.0f}) {
        SCOPED_TRACE(way);
        CCameraControl camera = Watching(ref, {0, 60, -100});
        camera.sample_flag = false;
        const Drag drag = DraggedAndLetGo(camera, ref, way * 0.1f, frames, 10);
        EXPECT_GE(drag.closest, nearest - 0.5f) << drag.lifted.x << ", " << drag.lifted.y << ", " << drag.lifted.z;
        const bool reached = drag.closest < nearest + 0.5f;
        met += reached;
        check(drag, reached);
    }
    return met;
}

// Turned by the player into what stands close beside the one it follows, so close that it cannot rise clear, the
// camera goes on round the way he turns it, past it to its nearest distance or further, and not back the way it came,
// while his finger still drags as after it lifts; turned the other way it meets nothing and stays where he turned it.
TEST(CameraCollision, TurnedIntoAWallCloseByTheCameraGoesOnTheWayThePlayerTurnedIt) {
    const Link<engine::Object> terrain = Terrain().Floor(0).Box({6, 0, -40}, {60, 300, 40}).Build();
    const Vec3 ref(0, 30, 0);
    const int met = DraggedEachWay(ref, 4, [&](const Drag& drag, bool reached) {
        EXPECT_TRUE(CCameraControl::SeesFrom(ref, drag.lifted, kCamera, kFlag));
        EXPECT_THAT(drag.end, IsNear(drag.lifted, 0.5f));
        if (reached) EXPECT_GT(drag.lifted.z, 0.0f) << drag.lifted.x << ", " << drag.lifted.y << ", " << drag.lifted.z;
    });
    EXPECT_EQ(met, 1);
}

// Stood against a long counter under its awning, with a wall out beside him on his right, the player turns the camera
// round to his left along the counter and a little past its front, into the awning's air: on round the way he turns
// it there is nowhere to see him from, so it comes back out the least way, to its nearest distance before the
// counter, while his finger drags and once he lets go, where it had stayed inside his head until he dragged again.
TEST(CameraCollision, TurnedWhereNothingSeesOnTheWayTheCameraComesBackOutTheLeastWay) {
    const Link<engine::Object> terrain =
        Terrain().Floor(0).Box({-100, 0, 2}, {100, 300, 200}).Box({12, 0, -200}, {40, 300, 2}).Build();
    const Vec3 ref(0, 30, 0);
    const float nearest = CCameraControl::kNearestShare * CameraParam().min_dist;
    CCameraControl camera = Watching(ref, {0, 60, -100});
    camera.sample_flag = false;
    const Drag drag = DraggedAndLetGo(camera, ref, 0.1f, 20, 10);
    ASSERT_LT(drag.closest, nearest + 0.5f) << "not turned into the awning";
    EXPECT_GE(drag.closest, nearest - 0.5f);
    for (const Vec3 next : {drag.lifted, drag.end}) {
        EXPECT_LT(next.x, 0.0f) << next.x << ", " << next.y << ", " << next.z;
        EXPECT_LT(next.z, 0.0f);
        EXPECT_TRUE(CCameraControl::SeesFrom(ref, next, kCamera, kFlag));
    }
}

// Turned by the player into what stands a little way beside the hero, as the foot of a bed or a hearth between him
// and a wall, the camera may rise there halfway to its nearest distance only by looking down on the top of his head,
// his hair filling the picture: it goes on round at its nearest distance to where it sees him, while the finger drags
// as after it lifts, where it had stood on top of him until the finger lifted, or until he walked on.
TEST(CameraCollision, TurnedIntoWhatStandsBesideTheHeroTheCameraGoesRoundRatherThanRiseOverHisHead) {
    const Link<engine::Object> terrain = Terrain().Floor(0).Box({20, 0, -40}, {80, 300, 40}).Build();
    const Vec3 ref(0, 30, 0);
    const int met = DraggedEachWay(ref, 16, [&](const Drag& drag, bool) {
        for (const Vec3 next : {drag.lifted, drag.end}) {
            EXPECT_TRUE(CCameraControl::SeesFrom(ref, next, kCamera, kFlag));
        }
    });
    EXPECT_EQ(met, 1);
}

// A ceiling lowers the height the camera keeps; a camera put back outside keeps the height it is put at instead.
TEST(CameraCollision, ACameraPutBackAfterACeilingKeepsItsHeight) {
    for (const bool keep : {false, true}) {
        // A low roof over the camera's first place only.
        Terrain().Quad({-50, 19, 100}, {50, 19, 100}, {50, 19, 140}, {-50, 19, 140}).Build();
        CCameraControl camera = Watching({0, 0, 0}, {0, 0, 120});
        camera.MoveCamera(CCameraControl::Control{}, Vec3(0.0f), kCamera, kFlag);
        ASSERT_NEAR(camera.GetNextPos().y, 9.0f, 1e-3f);

        if (keep) {
            camera.PlaceKeepingHeight({0, 50, -120}, {0, 0, 0});
        } else {
            camera.SetPos({0, 50, -120});
            camera.SetRef({0, 0, 0});
        }
        for (int i = 0; i < 30; ++i) camera.MoveCamera(CCameraControl::Control{}, Vec3(0.0f), kCamera, kFlag);
        if (keep) {
            EXPECT_NEAR(camera.GetNextPos().y, 50.0f, 1e-3f);
        } else {
            EXPECT_LT(camera.GetNextPos().y, 20.0f);
        }
    }
}

TEST(MoveRecorder, KeepsPlacesMoreThanFortyApart) {
    CMoveRecorder recorder;
    float x = 0, y = 0, z = 0;
    EXPECT_FALSE(recorder.GetStackPos(x, y, z));
    recorder.SetStackPos(40, 0, 0);
    EXPECT_THAT(recorder.rec[0], IsAt(0, 0, 0));
    recorder.SetStackPos(40.1f, 0, 0);
    EXPECT_THAT(recorder.rec[0], IsAt(40.1f, 0, 0));
    EXPECT_TRUE(recorder.GetStackPos(x, y, z));
    recorder.ResetRec();
    EXPECT_FALSE(recorder.GetStackPos(x, y, z));
}

}  // namespace
}  // namespace kx
