/*
 * Runs the script commands for cameras against a real map scene and checks the values they write,
 * the cameras they move and the texts they fail with. Commands go through the script function
 * table by code, either as a plain call or with a number of outputs to be written. The event
 * camera is the active one and the field camera the one before it, so a case can tell which of the
 * two a command touched. Many commands set only a target, which the camera reaches when it is
 * stepped or moved there.
 */
#include <gmock/gmock.h>

#include <functional>

#include "app/scene/kx_scene.hpp"
#include "field/chara/camera_control.hpp"
#include "field/object/collision/collision_attr.hpp"
#include "script/event_script.hpp"
#include "script/script_ext_function_table.hpp"
#include "script/script_func.hpp"
#include "support/collision.hpp"
#include "support/event_commands.hpp"
#include "support/map_scene.hpp"

namespace kx {
namespace {

using Code = ScriptExtFunctionTable;
using test::CommandResult;
using test::IsAt;
using testing::FloatNear;

constexpr float kPi = mg_calc::PI;

/// The floats that a command wrote, in order.
std::vector<float> Floats(int code, const std::vector<ScriptStack::Value>& values, int outs) {
    std::vector<float> floats;
    for (const ScriptStackData& out : test::CommandResults(code, values, outs)) floats.push_back(out.GetFloat());
    return floats;
}

// The command must write at least three floats, since they are indexed directly.
Vec3 Point(int code, const std::vector<ScriptStack::Value>& values = {}) {
    const auto v = Floats(code, values, 3);
    return {v[0], v[1], v[2]};
}

/// A map scene whose event camera is active, with the field camera as the camera before it.
class CameraCommands : public testing::Test, public test::MapScene {
protected:
    // The jump comes first, because the field camera is taken from the scene it sets up. The event
    // camera is assigned before it is made active.
    CameraCommands() : MapScene({"maps"}) {
        EXPECT_TRUE(Jump("m01"));
        ScriptFunc::Runner().SetScene(scene);
        scene.AssignCamera(CameraID::EVENT, event);
        scene.SetBeforeCamera(CameraID::MAIN);
        scene.SetActiveCamera(CameraID::EVENT);
        field = scene.GetCamera(CameraID::MAIN);
    }

    // Gives the command's own success. A command that fails with a text throws
    // ScriptAssertException instead.
    static bool Call(int code, std::initializer_list<ScriptStack::Value> arguments) {
        return ScriptFunc::Data().mExtFunc->Function(code, arguments);
    }

    Ref<CCameraControl> event = MakeRef<CCameraControl>();
    Ref<CCameraControl> field;
};

TEST_F(CameraCommands, PlacesTheActiveCameraAtOnceOrAsATarget) {
    ASSERT_TRUE(Call(Code::SET_CAMERA_REF_GROUND, {0.0f, 0.0f, 0.0f}));
    // The look-at point lies 30 above the ground point that was given, and the ground query takes
    // the 30 off again.
    EXPECT_THAT(Point(Code::GET_CAMERA_REF), IsAt(0, 30, 0));
    EXPECT_THAT(Point(Code::GET_CAMERA_REF_GROUND), IsAt(0, 0, 0));

    ASSERT_TRUE(Call(Code::SET_CAMERA_POS, {0.0f, 20.0f, 100.0f}));
    ASSERT_TRUE(Call(Code::SET_CAMERA_NPOS, {40.0f, 20.0f, 100.0f}));
    EXPECT_THAT(Point(Code::GET_CAMERA_POS), IsAt(0, 20, 100)) << "a target waits for the camera's steps";
    EXPECT_THAT(Point(Code::GET_CAMERA_NPOS), IsAt(40, 20, 100));
    ASSERT_TRUE(Call(Code::SET_CAMERA_SPEED, {1.0f}));
    ASSERT_TRUE(Call(Code::CAMERA_STEP, {1}));
    EXPECT_THAT(Point(Code::GET_CAMERA_POS), IsAt(40, 20, 100)) << "at speed 1 one step reaches it";

    ASSERT_TRUE(Call(Code::SET_CAMERA_NPOS, {80.0f, 20.0f, 100.0f}));
    // The commanded step has already moved the camera for this frame, so this one must leave it at
    // 40.
    event->Step(1.0f);
    EXPECT_THAT(event->GetPos(), IsAt(40, 20, 100)) << "the regular step after a commanded one is skipped";
    event->Step(1.0f);
    EXPECT_THAT(event->GetPos(), IsAt(80, 20, 100));
    // The camera before is the field camera, which none of the commands above has moved.
    EXPECT_THAT(Point(Code::GET_BEFORE_CAMERA_POS), IsAt(field->GetPos().x, field->GetPos().y, field->GetPos().z));
}

TEST_F(CameraCommands, ViewsAndAnglesFollowTheirFormulas) {
    ASSERT_TRUE(Call(Code::SET_PROJECTION, {60.0f}));
    // The command takes the horizontal angle. At 4:3 the vertical one is 2 * atan(tan(30) * 3 /
    // 4), about 46.83 degrees.
    EXPECT_THAT(event->GetFov(), FloatNear(46.83f, 0.01f)) << "the camera keeps the vertical angle";
    EXPECT_THAT(Floats(Code::GET_PROJECTION, {}, 1)[0], FloatNear(60.0f, 1e-3f));

    ASSERT_TRUE(Call(Code::SET_ROLL, {7.0f}));
    EXPECT_THAT(event->GetRoll(), FloatNear(0.7168f, 1e-3f));

    EXPECT_THAT(Floats(Code::SET_TALK_CAMERA, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 6),
                testing::Pointwise(FloatNear(1e-4f), {105.0f, 62.5f, -28.5f, 0.0f, 30.0f, 0.0f}));

    // The number of outputs picks the form. One output gives the turn from +z towards +x, so (10,
    // 0, 0) is a quarter turn; three give the pitch first, negative for a point that lies higher.
    const std::pair<Vec3, std::vector<float>> angles[] = {
        {{0, 0, 10}, {0.0f}}, {{10, 0, 0}, {kPi / 2}}, {{0, 10, 10}, {-kPi / 4, 0.0f, 0.0f}}};
    for (const auto& [to, expected] : angles) {
        const std::vector<ScriptStack::Value> points = {0.0f, 0.0f, 0.0f, to.x, to.y, to.z};
        EXPECT_THAT(Floats(Code::GET_REF_ANGLE, points, engine::Count(expected)),
                    testing::Pointwise(FloatNear(1e-5f), expected));
    }
}

TEST_F(CameraCommands, TheFieldCameraIsMovedAboutItsLookAtPoint) {
    event->SetRef({10, 0, 10});
    event->SetPos({10, 20, -30});
    event->CreatePose();
    ASSERT_TRUE(Call(Code::CTRLC_SET_ROTATE, {0.0f}));
    // The camera was 40 from its look-at point on the -z side and 20 above it, so it goes to z =
    // 10 + 40.
    EXPECT_THAT(event->GetNextPos(), IsAt(10, 20, 50)) << "on the +z side, as far and as high";
    // Takes up the target, so that the next command starts from the +z side: 10 + 50 gives 60,
    // with the height kept at 20.
    event->MoveNextPos();
    event->CreatePose();
    ASSERT_TRUE(Call(Code::SET_FCAMERA_DIST, {50.0f}));
    EXPECT_THAT(event->GetNextPos(), IsAt(10, 20, 60));
    EXPECT_THAT(Floats(Code::GET_FCAMERA_HEIGHT, {}, 1)[0], FloatNear(20.0f, 1e-4f));

    // What an event leaves between the camera and what it follows eases away; the last call writes 0.
    field->SetOffsetOfs({2, 0, 0});
    std::vector<int> answers;
    for (int i = 0; i < 3; ++i) answers.push_back(CommandResult(Code::RESET_CAMERA_OFFSET_OFS, {}));
    EXPECT_THAT(answers, testing::ElementsAre(1, 1, 0));
}

TEST_F(CameraCommands, ResettingHandsTheEventViewToTheFieldCamera) {
    // The event camera looks at (0, 10, 0) from (0, 40, 100); the field camera's control takes it from there.
    const float h = CameraParam().CalcDistHeight(glm::distance(Vec3(0, 40, 100), Vec3(0, 10, 0)));
    const struct {
        int mode;
        float offset, y;
    } cases[] = {{0, 30 - h, 40}, {100, 30 - h, 40}, {1, 30 - 15, 10 + 15 + h}, {2, 29, 40}};
    for (const auto& [mode, offset, y] : cases) {
        // Each reset writes to both cameras, so the starting view is set anew for each mode.
        event->SetRef({0, 10, 0});
        event->SetPos({0, 40, 100});
        event->SetOffsetOfs({3, 0, 0});
        // Gives the reset something to clear, which shows that mode 100 alone leaves it.
        field->SetRotCameraCancel(CCameraControl::NOT_ROT_BTN);
        ASSERT_TRUE(Call(Code::RESET_CAMERA, {mode}));

        EXPECT_THAT(field->GetPos(), IsAt(0, y, 100)) << mode;
        EXPECT_THAT(event->GetPos(), IsAt(0, y, 100)) << mode;
        EXPECT_THAT(field->GetNextRef(), IsAt(0, 10, 0)) << mode;
        EXPECT_THAT(field->GetParam().height_offset, FloatNear(offset, 1e-4f)) << mode;
        if (mode == 100) {
            EXPECT_THAT(field->GetOffsetOfs(), IsAt(3, 0, 0));
            EXPECT_EQ(field->GetRotCameraCancel(), CCameraControl::NOT_ROT_BTN) << "its control status stays";
        } else {
            EXPECT_THAT(field->GetOffsetOfs(), IsAt(0, 0, 0)) << mode;
            EXPECT_EQ(field->GetRotCameraCancel(), 0) << mode;
        }
    }
    // This reads what the last round of the loop left, so mode 2 must stay last in the table.
    EXPECT_THAT(event->GetParam().height_offset, FloatNear(29.0f, 1e-4f)) << "mode 2 also sets the event camera's";
}

TEST_F(CameraCommands, RaysReportWhatTheyMeet) {
    test::Terrain().Floor(0).Build(move::kSharedLayer);
    // The middle six values are the ray's two ends, from 50 above the floor to 50 below it.
    const std::vector<ScriptStack::Value> down = {0, 5.0f, 50.0f, 5.0f, 5.0f, -50.0f, 5.0f, 0};
    // Four outputs ask for the point and then the result; with one output the command writes just
    // the result.
    const auto hit = test::CommandResults(Code::CHK_INTERSECTION_POINT, down, 4);
    EXPECT_THAT(Vec3(hit[0].GetFloat(), hit[1].GetFloat(), hit[2].GetFloat()), IsAt(5, 0, 5));
    EXPECT_EQ(hit[3].GetInt(), 1);

    // This ray ends 400 above the floor and meets nothing.
    const std::vector<ScriptStack::Value> above = {0, 5.0f, 500.0f, 5.0f, 5.0f, 400.0f, 5.0f, 0};
    EXPECT_EQ(CommandResult(Code::CHK_INTERSECTION_POINT, above), -1);
    const auto miss = test::CommandResults(Code::CHK_CAMERA_COL, {5.0f, 500.0f, 5.0f, 5.0f, 400.0f, 6.0f}, 4);
    EXPECT_THAT(Vec3(miss[0].GetFloat(), miss[1].GetFloat(), miss[2].GetFloat()), IsAt(5, 400, 6))
        << "without a hit the camera ray gives its end";
    EXPECT_EQ(miss[3].GetInt(), -1);
}

// A collision whose attribute table stops short of the polygon struck, as a damaged map file may have.
TEST_F(CameraCommands, APolygonWithoutAttributesReadsAsAttributeNothing) {
    const Link<engine::Object> floor = test::Terrain().Floor(0, {.atari = COLATR_CHARA_ATARI::WATER}).Build();
    // The polygon is still there to be struck, but its entry is gone, so the hit is reported with
    // attribute 0 and not as water.
    floor->Get<CollisionAttr>()->data.clear();
    const std::vector<ScriptStack::Value> down = {0, 5.0f, 50.0f, 5.0f, 5.0f, -50.0f, 5.0f, 0};
    const auto hit = test::CommandResults(Code::CHK_INTERSECTION_POINT, down, 2);
    EXPECT_EQ(hit[0].GetInt(), 1);
    EXPECT_EQ(hit[1].GetInt(), 0);
}

TEST_F(CameraCommands, TheEventModeIsStoredAndClearsTheExits) {
    EventScript& runner = ScriptFunc::Runner();
    // Both exits are set beforehand, since a sum of 0 afterwards would otherwise prove nothing.
    runner.mesExit = runner.actExit = 1;
    ASSERT_TRUE(Call(Code::EVCMR_CTRL_MODE, {4}));
    EXPECT_EQ(runner.cmr_ctrl_mode(), EventCameraMode::WaitForStick);
    EXPECT_EQ(runner.mesExit + runner.actExit, 0);

    ASSERT_TRUE(Call(Code::CAMERA_CTRL_MODE, {0, 1}));
    EXPECT_EQ(CommandResult(Code::CAMERA_CTRL_MODE, {1}), 1);
}

TEST_F(CameraCommands, FailuresNameTheCommand) {
    // The texts differ in spacing and wording from command to command, so each is written out in
    // full and must match to its end.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] {
             Call(Code::GET_CAMERA_POS, {0, 0});
         },
         "_GET_CAMERA_POS:Invalid arg num[2]"},
        {[] {
             Call(Code::SET_ROLL, {0.0f, 0.0f});
         },
         "_SET_ROLL:Invalid arg num[2]"},
        {[] {
             Call(Code::GET_BPOT_POS, {0, 0, 0});
         },
         "_GET_BPOT_POS: GetTaru() fail"},
        {[] { test::CommandResults(Code::CHK_INTERSECTION_POINT, {}, 14); },
         "_CHK_INTERSECTION_POINT:Invalid arg num[14]"},
        {[] { test::CommandResults(Code::GET_REF_ANGLE, {}, 8); }, "_GET_REF_ANGLE:Invalid arg num[8]"},
        {[] { test::CommandResults(Code::CHK_CAMERA_COL, {}, 8); }, "_CHK_CAMERA_COL: Invalid argc[8]"},
        {[] { Call(Code::CTRLC_MOVE_CAMERA, {150}); }, "_CTRLC_MOVE_CAMERA: Character is NULL chr_no=150"},
    };
    for (const auto& [call, text] : cases) {
        EXPECT_THAT(call, testing::ThrowsMessage<ScriptAssertException>(testing::EndsWith(text))) << text;
    }
}

TEST_F(CameraCommands, MissingCamerasFailWithTheirOwnTexts) {
    // The scene has no camera under this id, so the camera before is missing while the active one
    // is still there.
    scene.SetBeforeCamera(CameraID::FIX);
    EXPECT_THAT([] { test::CommandResults(Code::GET_BEFORE_CAMERA_NEXT_REF, {}, 3); },
                testing::ThrowsMessage<ScriptAssertException>(
                    testing::EndsWith("_GET_BEFORE_CAMERA_NEXT_REF:CCameraControl is NULL")));

    // From here the active camera is missing as well, and each command fails with its own wording
    // for it.
    scene.SetActiveCamera(CameraID::PARTY);
    const std::pair<int, std::string> cases[] = {
        {Code::SET_CAMERA_POS, "_SET_CAMERA_POS:Empty camera"},
        {Code::SET_CAMERA_NREF, "_SET_CAMERA_NREF: GetActiveCamera() fail"},
        {Code::GET_CAMERA_NREF, "_GET_CAMERA_NREF: GetCamera() fail"},
        {Code::SET_PROJECTION, "_SET_PROJECTION:CCameraControl is null"},
        {Code::SET_FCAMERA_ANGLE, "_SET_FCAMERA_ANGLE: mData.mEventScene.GetActiveCamera() fail"},
        {Code::GET_FCAMERA_DIST, "_GET_FCAMERA_DIST: GetActiveCamera() fail"},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_THAT([code] { test::CommandResults(code, {}, 3); },
                    testing::ThrowsMessage<ScriptAssertException>(testing::EndsWith(text)))
            << text;
    }

    // The bypass goes to the field camera first, and only then is the event camera found missing.
    scene.GetSceneCamera(CameraID::EVENT)->InitSceneData();
    EXPECT_THAT(
        [] { Call(Code::CAMERA_MINDIST_BYPASS, {30.0f}); },
        testing::ThrowsMessage<ScriptAssertException>(testing::EndsWith("_CAMERA_MINDIST_BYPASS: GetCamera(1) fail")));
    // The field camera keeps the new value although the command threw: what was done before the
    // failure is not undone.
    EXPECT_EQ(field->min_dist_bypass, 30.0f);
}

}  // namespace
}  // namespace kx
