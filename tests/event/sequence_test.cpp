/*
 * Checks the players that move the camera and the characters in an event. A test queues steps
 * through script commands or on the player directly, and Trace then plays them frame by frame and
 * records one value each time. The expected lists therefore fix the path as well as the number of
 * frames. Steps of one track follow each other, while separate tracks such as colour and scale run
 * at the same time. The last tests cover the sway, the character path and the point table on their
 * own.
 */
#include <gmock/gmock.h>

#include <climits>

#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "event/sequence/chara_pas.hpp"
#include "event/sequence/scene_cmr_seq.hpp"
#include "event/sequence/scene_obj_seq.hpp"
#include "event/sequence/sequence_math.hpp"
#include "field/chara/camera_control.hpp"
#include "script/script_ext_function_table.hpp"
#include "script/script_func.hpp"
#include "script/script_function_data.hpp"
#include "support/character_stage.hpp"
#include "support/collision.hpp"

namespace kx {
namespace {

using Code = ScriptExtFunctionTable;
using ScriptFunc::EXT_FUNC;
using test::IsAt;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Pointwise compares the lengths too, so a sequence that ends a frame early or late fails even
// when its values are right.
auto Are(std::vector<float> values) { return Pointwise(FloatNear(0.001f), std::move(values)); }

/// An event scene with a camera that looks at the origin from +z, and a character on handle 3.
class SequenceTest : public testing::Test {
protected:
    // The first is the character's number in the scene, the second the handle through which
    // sequences reach it.
    static constexpr int kDoll = 20, kHandle = 3;

    SequenceTest() {
        scene.AssignCamera(CameraID::EVENT, camera);
        scene.SetActiveCamera(CameraID::EVENT);
        // The last member of the cast is the doll that was just loaded.
        scene.AssignChara(kDoll, stage.cast.back());
        data.mEventScene = &scene;
        data.EdEventInit();
        // Set after the event data is initialised, so that the initialisation can't clear it.
        data.mObjHandle.Set(kHandle, kDoll, Link(&doll));
        camera->SetPos({0, 0, 100});
        camera->SetRef({0, 0, 0});
    }

    /// Plays to the end, or for `limit` frames, and gives what `probe` saw after each frame.
    static std::vector<float> Trace(auto& player, auto probe, int limit = 100) {
        std::vector<float> values;
        // The end is checked before playing, so a finished player gives an empty list, and the
        // limit stops one that loops for ever.
        while (!player.CheckEnd() && engine::Count(values) < limit) {
            player.Play();
            values.push_back(probe());
        }
        return values;
    }

    // Must stay above doll, which is loaded from it while the members are set up in this order.
    test::CharacterStage stage{"chara"};
    CCharacter2& doll = stage.Load("chara/doll.chr");
    kxCScene& scene = mloop::GetMainScene();
    ScriptFunctionData& data = ScriptFunc::Data();
    Ref<CCameraControl> camera = MakeRef<CCameraControl>();
};

class CameraSequence : public SequenceTest {
protected:
    std::vector<float> TraceX(int limit = 100) {
        return Trace(
            seq, [&] { return camera->GetPos().x; }, limit);
    }

    // The base constructor has run by now, so this refers to the player of the initialised event
    // data.
    CSceneCmrSeq& seq = *data.mCameraSeq;
};

TEST_F(CameraSequence, DelaysMovesAndSlowingFollowEachOtherWithoutAGap) {
    EXT_FUNC(Code::CMRS_PR_DELAY, {2});
    EXT_FUNC(Code::CMRS_MOVE, {4.0f, 0.0f, 100.0f, 8.0f, 0.0f, 0.0f, 4});
    EXT_FUNC(Code::CMRS_PR_SLOWING, {0.5f, 3});
    // Two frames of delay, then the move's first frame still at its start, then 1 unit a frame up
    // to 4. Slowing halves that speed: 4 + 0.5 + 0.25 = 4.75.
    EXPECT_THAT(TraceX(), Are({0, 0, 0, 1, 2, 3, 4, 4.5f, 4.75f, 4.75f}));
    // The look-at point moved 2 a frame and slows alike: 8 + 1 + 0.5 = 9.5.
    EXPECT_THAT(camera->GetRef(), IsAt(9.5f, 0, 0));
}

TEST_F(CameraSequence, EasedMovesStopNearTheirTarget) {
    // All rows ask for 8 units in 4 frames, so the full speed is 2. Depending on type and wait
    // they come to rest at 7, 8, 5 and 6.
    const std::tuple<int, float, std::vector<float>> cases[] = {
        {0, 0.5f, {0, 2, 4, 6, 7, 7, 7}},
        {1, 0.5f, {0, 2, 4, 6, 8, 8}},
        {2, 0.5f, {0, 2, 4, 5, 5, 5}},
        {0, 0.0f, {0, 2, 4, 6, 6}},
    };
    for (const auto& [type, wait, expected] : cases) {
        // Takes no frame of its own; it brings each case back to x 0.
        seq.SetPos({0, 0, 100});
        EXT_FUNC(Code::CMRS_MOVE_POS2, {8.0f, 0.0f, 100.0f, 4, type, wait});
        EXPECT_THAT(TraceX(), Are(expected)) << type;
    }
}

TEST_F(CameraSequence, AnEasedMoveOfCountlessFramesKeepsGoing) {
    seq.SetPos({0, 0, 100});
    // With INT_MAX frames, a count that goes even one higher would overflow and could end the move
    // at once.
    seq.MovePos2({8, 0, 100}, INT_MAX, CMTYPE_AS, 1.0f);
    EXPECT_EQ(engine::Count(TraceX(3)), 3);
    EXPECT_FALSE(seq.CheckEnd());
}

TEST_F(CameraSequence, AnAngleMoveTurnsTheShortWay) {
    seq.SetAHD(3.0f, 10, 50);
    seq.MoveAHD(-3.0f, 30, 50, 2);
    Trace(
        seq, [] { return 0.0f; }, 2);
    // From 3.0 to -3.0 the short way leads through pi, reached halfway, so the camera stands at z
    // -50 and height 20. The long way would pass angle 0 and give z +50.
    EXPECT_THAT(camera->GetPos(), IsAt(0, 20, -50));
}

TEST_F(CameraSequence, AKeepLoopRepeatsUntilClearedEvenIfItTakesNoTime) {
    // The move reaches 2 in the same frame in which SetPos puts it back to 0 and the loop begins
    // again, so 2 is not seen.
    seq.PRKeep();
    seq.MovePos({2, 0, 100}, 2);
    seq.SetPos({0, 0, 100});
    seq.PRReturn();
    // This loop holds nothing that takes time, so a player that repeated it within one frame would
    // hang.
    seq.AHDKeep();
    seq.SetHeight(7);
    seq.AHDReturn();
    EXPECT_THAT(TraceX(6), Are({0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(camera->GetPos().y, 7);
    // A kept loop has no end of its own; clearing the player ends it.
    EXT_FUNC(Code::CMRS_INIT, {});
    EXPECT_TRUE(seq.CheckEnd());
}

TEST_F(CameraSequence, QuakesLeaveTheCameraWhereItWasAndFreeTheirSteps) {
    // Runs a stage frame before reading, because the camera's position takes in the shake there.
    const auto nextFrame = [&] { return stage.Frames(), camera->GetPos().x; };
    // Forty rounds queue 80 steps, so steps that were not given back would pile up and use up the
    // store.
    for (int round = 0; round < 40; ++round) {
        seq.Quake({5, 0, 0}, 4);
        seq.CharaDelay(1);
        const std::vector<float> shaken = Trace(seq, nextFrame);
        // Four frames of shaking and one more in which the camera is back at 0.
        ASSERT_EQ(shaken.size(), 5u) << round;
        EXPECT_GT(std::ranges::max(shaken), 0);
        EXPECT_LT(std::ranges::min(shaken), 0);
        EXPECT_EQ(shaken.back(), 0);
    }
}

TEST_F(CameraSequence, APathEndsOnItsLastPointInAboutItsFrames) {
    // For 30 frames the length must be met within 2; 1 and 0 are too short for the path, so there
    // it just has to end soon and on its last point.
    for (const int frames : {30, 1, 0}) {
        // Drops the points of the round before.
        seq.InitPas();
        seq.SetPasFrm(frames);
        for (const float x : {0.0f, 10.0f, 90.0f}) seq.AddPas({x, 0, 100}, {x / 2, 0, 0});
        seq.StartPas();
        EXPECT_NEAR(engine::Count(TraceX()), frames, frames == 30 ? 2 : 20);
        EXPECT_THAT(camera->GetPos(), IsAt(90, 0, 100));
        EXPECT_THAT(camera->GetRef(), IsAt(45, 0, 0));
    }
}

TEST_F(CameraSequence, ItFollowsACharacterAndHoldsOneInView) {
    doll.SetPosition(100, 0, 0);
    EXT_FUNC(Code::CMRS_SYNC_OBJ, {kHandle, 0.0f, 5.0f, 0.0f, 0.0f, 10.0f, 50.0f});
    seq.Play();
    stage.Frames();
    // The point looked at is the doll plus (0, 5, 0); the camera stands 10 above it and 50 away: y
    // = 5 + 10, z = 50.
    EXPECT_THAT(camera->GetPos(), IsAt(100, 15, 50));

    seq.ReleaseSyncObj();
    seq.SetHeight(0);
    seq.CharaAttach(kDoll, 20, -1);
    seq.Play();
    // With height 0 the camera is at (100, 5, 50), and the doll is placed 20 in front of it: z =
    // 50 - 20.
    EXPECT_THAT(doll.GetPosition(), IsAt(100, 5, 30));
    EXPECT_TRUE(seq.CheckEnd());
}

TEST_F(CameraSequence, TheSwayLastsItsFramesAndSurvivesClear) {
    EXT_FUNC(Code::CMRS_ANXIETY, {3});
    seq.Play();
    seq.Clear();
    std::vector<bool> moved;
    for (int frame = 0; frame < 3; ++frame) {
        const Vec3 before = camera->GetRef();
        seq.Play();
        moved.push_back(camera->GetRef() != before);
    }
    // One of the three frames was played before Clear, so two are left.
    EXPECT_THAT(moved, ElementsAre(true, true, false));
}

TEST(SwayCamera, MovesTheLookAtPointSidewaysByItsWavesAndCountsItsFrames) {
    CCamera camera;
    camera.SetPos({0, 0, 10});
    camera.SetRef({0, 0, 0});
    CAnxietyCameraInfo sway;
    sway.Initialize();
    sway.shake_length = {0.1f, 0, 0, 0};
    // A quarter turn puts the wave at its peak, so the sway is 0.1 times the distance of 10, which
    // is 1 unit.
    sway.shake_value = {mg_calc::PI / 2, 0, 0, 0};
    sway.shake_step = {mg_calc::PI, 0, 0, 0};
    sway.Step(&camera);
    EXPECT_THAT(camera.GetRef(), IsAt(0, 0, 0)) << "a counter of 0 sways for no frame";

    sway.SetCounter(1);
    sway.Step(&camera);
    EXPECT_THAT(camera.GetRef(), IsAt(-1, 0, 0)) << "0.1 of the distance to the camera's left";
    EXPECT_THAT(camera.GetPos(), IsAt(0, 0, 10));
    // From pi / 2 one step of pi leads to 3 pi / 2, kept as -pi / 2. It also shows that the call
    // with counter 0 did not advance the phase.
    EXPECT_THAT(sway.shake_value.x, FloatNear(-mg_calc::PI / 2, 1e-5f)) << "the phase is wrapped into one turn";
    sway.Step(&camera);
    EXPECT_THAT(camera.GetRef(), IsAt(-1, 0, 0));
    EXPECT_EQ(sway.count, 0);
}

class ObjectSequence : public SequenceTest {
protected:
    static constexpr int kPlayer = 7;

    // Binds the player to the doll's handle; an unbound player keeps its steps waiting.
    ObjectSequence() { EXT_FUNC(Code::OBJS_SYNC_OBJ, {kPlayer, kHandle}); }

    std::vector<float> TracePosition(int axis, int limit = 100) {
        return Trace(
            seq, [&] { return doll.GetPosition()[axis]; }, limit);
    }
    std::vector<float> TraceYaw(int limit = 100) {
        return Trace(
            seq, [&] { return doll.GetRotation().y; }, limit);
    }

    /// What _OBJS_CHECK writes.
    static int Check() {
        // Slot 0 receives the answer and starts at -1, so a missing write is noticed. The
        // arguments begin at slot 1: the player's number and a reference to slot 0.
        ScriptStack stack(4);
        stack.PushInt(-1);
        stack.PushInt(kPlayer);
        stack.PushStackIdx(0);
        int retry = 0;
        ScriptFunction(Code()).Function(Code::OBJS_CHECK, stack.CloneVal(1), 2, retry, nullptr);
        return stack.Ref(0).GetInt();
    }

    CSceneObjSeq& seq = *data.GetObjSeq(kPlayer);
};

TEST_F(ObjectSequence, AMoveArrivesAFrameAfterItsLastStep) {
    EXT_FUNC(Code::OBJS_MOVE, {kPlayer, 4.0f, 0.0f, 0.0f, 4});
    // Already 1 before the first Play, because a queued step counts as running.
    EXPECT_EQ(Check(), 1);
    EXPECT_THAT(TracePosition(0), Are({0, 1, 2, 3, 4}));
    EXPECT_EQ(Check(), 0);

    EXT_FUNC(Code::OBJS_MOVE2, {kPlayer, 12.0f, 0.0f, 0.0f, 4, 0, 0.5f});
    EXT_FUNC(Code::OBJS_ADD_POS, {kPlayer, 10.0f, 0.0f, 0.0f, 2});
    // The eased move stops at 11, short of 12. The added position is an amount for each frame, so
    // two frames of 10 lead to 31.
    EXPECT_THAT(TracePosition(0), Are({4, 6, 8, 10, 11, 11, 21, 31, 31}));
    EXT_FUNC(Code::OBJS_JUMP, {kPlayer, 0.0f, 0.0f, 0.0f, -2.0f, 3});
    // The height changes by 2, 0 and -2: the rise for each frame falls by 2 every time, and three
    // frames bring the doll back down.
    EXPECT_THAT(TracePosition(1), Are({2, 2, 0, 0}));
}

TEST_F(ObjectSequence, MovesAndPathsCanKeepToTheGround) {
    test::Terrain().Floor(6).Build();
    EXT_FUNC(Code::OBJS_MOVE, {kPlayer, 4.0f, 0.0f, 1.0f, 2, 1});
    // The first frame still shows the starting height; the ground is taken from the first step on.
    EXPECT_THAT(TracePosition(1), Are({0, 6, 6}));

    seq.SetPasFrm(10);
    seq.AddPas({0, 0, 1});
    seq.AddPas({50, 0, 1});
    EXT_FUNC(Code::OBJS_START_PAS, {kPlayer, 1});
    EXPECT_NEAR(engine::Count(TracePosition(1)), 11, 1);
    EXPECT_THAT(doll.GetPosition(), IsAt(50, 6, 1));
    // The path runs along +x, and the doll turns to face it.
    EXPECT_NEAR(doll.GetRotation().y, mg_calc::PI_2, 0.001f);
}

TEST_F(ObjectSequence, RotationsTakeTheShortWayOrSpinForEver) {
    seq.SetRot({0, 3.0f, 0});
    seq.Rotation({0, -2.6f, 0}, 2);
    // The short way is 2 pi - 5.6 = 0.683, so the halfway angle is 3.3416, or 0.2 - pi once
    // wrapped.
    EXPECT_THAT(TraceYaw(), Are({3.0f, 0.2f - mg_calc::PI, -2.6f}));
    seq.Reference({9, 5, 0}, 0);
    seq.Reference({0, 5, 9}, 2);
    // The turn of 0 frames has no effect, so the yaw starts at -2.6; the second point lies towards
    // +z, which is yaw 0.
    EXPECT_THAT(TraceYaw(), Are({-2.6f, -1.3f, 0}));
    seq.Rotation({0, 2, 0}, -1);
    // With -1 frames the angle is added in every frame: 0 + 2, then 4 wrapped by a full turn.
    EXPECT_THAT(TraceYaw(2), Are({2, 4 - mg_calc::PI2}));
    EXPECT_FALSE(seq.CheckEnd());
}

TEST_F(ObjectSequence, TracksRunSideBySide) {
    EXT_FUNC(Code::OBJS_SET_COLOR, {kPlayer, 0.0f, 0.0f, 0.0f, 0.5f, 2});
    EXT_FUNC(Code::OBJS_SET_SCALE, {kPlayer, 3.0f, 3.0f, 3.0f, 2});
    EXT_FUNC(Code::OBJS_ATTACH_CAMERA, {kPlayer, 30.0f, 1});
    std::vector<float> scales;
    // The probe also stores the scale, so both tracks are read in the same frames.
    const auto alphas = Trace(seq, [&] {
        Vec3 scale;
        Vec4 color;
        data.mObjHandle.GetScale(kHandle, scale);
        data.mObjHandle.GetColor(kHandle, color);
        scales.push_back(scale.x);
        return color.w;
    });
    // Three frames for all tracks together: had they run one after another, the lists would be
    // longer.
    EXPECT_THAT(alphas, Are({1, 0.75f, 0.5f}));
    EXPECT_THAT(scales, Are({1, 2, 3}));
    // The camera at z 100 looks at the origin, and 30 in front of it is z 70.
    EXPECT_THAT(doll.GetPosition(), IsAt(0, 0, 70));
}

TEST_F(ObjectSequence, AMotionHoldsItsTrackForAFrameUnlessABlendSpeedFollows) {
    seq.SetMotion("any", 0, -1);
    seq.SetStep(1);
    // The yaw is of no interest here; the trace just counts frames. The motion holds the track for
    // one, so the step comes in a second.
    EXPECT_EQ(TraceYaw().size(), 2u);
    seq.SetMotion("any", 0, -1);
    seq.SetChengeStep(0.5f);
    EXPECT_EQ(TraceYaw().size(), 1u);
}

TEST_F(ObjectSequence, PlayersShareOnePoolAndWaitWhileUnbound) {
    // Player 0 is bound to no object, so these steps stay queued and fill the whole pool, although
    // they have no length.
    for (int i = 0; i < 64; ++i) EXT_FUNC(Code::OBJS_POS_DELAY, {0, 0});
    data.GetObjSeq(0)->Play();
    seq.SetPos({1, 0, 0});
    // No step was free, so the new one was dropped and this player has nothing to do.
    EXPECT_TRUE(seq.CheckEnd());
    // Clearing player 0 gives its steps back, and the next one goes through.
    EXT_FUNC(Code::OBJS_INIT, {0});
    seq.SetPos({1, 0, 0});
    EXPECT_THAT(TracePosition(0), Are({1}));
}

TEST_F(ObjectSequence, ANodeWhoseCharacterHasLeftEndsItsPlayer) {
    // The handle now holds a part of the doll but names a character that is not in the scene.
    data.mObjHandle.Set(kHandle, Link<mgCFrame>(doll.GetFrame("trunk")), kDoll + 1);
    seq.PosDelay(10);
    seq.Play();
    // The delay of 10 frames is given up at once, and the handle is emptied along with it.
    EXPECT_TRUE(seq.CheckEnd());
    EXPECT_EQ(data.mObjHandle.At(kHandle).mKind(), EOHKIND::EOH_KIND_NOTHING);
}

TEST_F(ObjectSequence, WrongNumbersAreScriptErrors) {
    const auto fails = [](const char* text) {
        return testing::ThrowsMessage<ScriptAssertException>(testing::HasSubstr(text));
    };
    EXPECT_THAT([] { EXT_FUNC(Code::OBJS_POS_DELAY, {32, 1}); }, fails("_OBJS_POS_DELAY:CSceneObjSeq is NULL"));
    EXPECT_THAT(
        [] {
            EXT_FUNC(Code::OBJS_SCALE_DELAY, {-1, 1});
        },
        fails("_OBJS_SCALE_DELAY: GetObjSeq( id) fail id=-1"));
    EXPECT_THAT([] { EXT_FUNC(Code::OBJS_NORMAL_DRIVE, {}); }, fails("_OBJS_NORMAL_DRIVE: not availe console file"));
    // The number is accepted here; the range is checked when the player runs.
    seq.SetEohNo(32);
    EXPECT_THROW(seq.Play(), ScriptAssertException);
}

TEST(CharaPas, AShortPathStillEndsOnItsLastPoint) {
    struct Case {
        int frames;
        std::vector<float> points, xs;
    };
    // One point is stood on twice. A path of one segment is measured without its last piece, which is all of it.
    const Case cases[] = {
        {30, {5}, {5, 5}},
        {1, {0, 10}, {0, 10}},
        {0, {0, 10}, {0, 10}},
    };
    for (const Case& c : cases) {
        CCharaPas path;
        path.Initialize();
        path.SetFrame(c.frames);
        for (const float x : c.points) path.AddCharaPas({x, 0, 0});
        // Comes after the points and the frame count, and gives 0 even for a single point.
        EXPECT_EQ(path.Setup(), 0);
        path.Run();
        Vec3 position;
        float yaw = 0.5f;
        std::vector<float> xs;
        for (int frame = 0; frame < 10 && !path.CheckEnd(); ++frame) {
            path.Step(position, yaw);
            xs.push_back(position.x);
        }
        EXPECT_THAT(xs, Are(c.xs)) << c.frames << " frames, " << c.points.size() << " points";
        // A single point has no direction, so the yaw keeps the value it came with.
        EXPECT_EQ(yaw, c.points.size() > 1 ? mg_calc::PI_2 : 0.5f);
    }
}

TEST(PathPoints, EditsStayInsideTheTable) {
    PathPoints points;
    // Add answers true when it fails: 16 points fit and the 17th is refused.
    for (int i = 0; i < 17; ++i) EXPECT_EQ(points.Add(Vec3(static_cast<float>(i))), i == 16);
    Vec3 point;
    // The calls answer true for a refused number, and the chain goes on just while they do, so all
    // four are tested.
    for (const int no : {-1, 16})
        EXPECT_TRUE(points.Insert(no, point) && points.Set(no, point) && points.Get(no, point) && points.Delete(no));
    // Inserting into the full table pushes out the last point, 15. Deleting number 1 then removes
    // the old 0, which leaves 99, 1, 2 and so on up to 14.
    points.Insert(0, Vec3(99.0f));
    points.Delete(1);
    EXPECT_EQ(points.count(), 15);
    points.Get(14, point);
    EXPECT_EQ(point.x, 14);
}

}  // namespace
}  // namespace kx
