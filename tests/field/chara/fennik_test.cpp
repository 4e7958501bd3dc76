/*
 * Drives the creature's control in a small scene and checks what it leaves behind. The fixture
 * starts the control once, then Drive feeds it stick values for a few frames and turns the
 * resulting velocity back into stick units. The tests read the player's motion and tilt, the
 * camera's distances and the control's own state after such calls. That state carries over from
 * one call to the next, so the order of calls within a test matters.
 */
#include "app/game_delta_frame.hpp"
#include "field/chara/control_fixture.hpp"
#include "field/chara/fennik_ctrl.hpp"
#include "field/object/collision/move_check_info.hpp"
#include "field/object/collision/poly.hpp"
#include "port/mglib.hpp"

namespace kx {
namespace {

using test::Terrain;

class Fennik : public test::ControlTest {
protected:
    Fennik() {
        // As the field loop's start-up does.
        mglib::mgGetDrawManager().SetFrameRate60(App::FrameRate60);
        // This start-up already switches the view and sets the camera, so a test that drives
        // nothing can read its results.
        fennik_ctrl::InitFennikCtrl(scene);
    }

    /// The horizontal speed of the last of a few frames of the creature's control, per game frame and before the
    /// slowing of its steps.
    float Drive(float x, float y, int frames = 3) {
        // The velocity is handed in again each frame, and what the last frame leaves in it is
        // measured.
        Vec3 velocity{};
        for (int frame = 0; frame < frames; ++frame) {
            fennik_ctrl::FennikCtrl(scene, velocity, x, y);
            Frames();
        }
        // Taking out the frame rate's factor and the 0.8 leaves a number comparable with the
        // stick: a push of 0.9 reads as 0.9.
        return glm::length(Vec2(velocity.x, velocity.z)) / GameDeltaFrame::MOTSPEED_ADJUSTRATE() / 0.8f;
    }
};

TEST_F(Fennik, TheStickGivesAWalkAtHalfOrAFullRun) {
    Terrain().Floor(0).Build();
    struct Case {
        float stick, speed;
    };
    // A push of 0.05 is too small to move it. Pushes of 0.3 and 0.5 both give the same 0.5, and
    // from 0.8 the speed equals the push.
    for (const Case c : {Case{0.05f, 0}, Case{0.3f, 0.5f}, Case{0.5f, 0.5f}, Case{0.8f, 0.8f}, Case{0.9f, 0.9f}}) {
        EXPECT_NEAR(Drive(0, -c.stick), c.speed, 1e-4f) << c.stick;
    }
    // The motion is left over from the last case, 0.9, so the running case has to stay at the end
    // of the list.
    EXPECT_EQ(player->GetNowMotionName(), "走り");
    EXPECT_EQ(fennik_ctrl::GetFennikFootSeNo(), 29);
    player->SetMotion("歩き");
    Frames(10);
    ASSERT_EQ(player->GetNowMotionName(), "歩き");
    EXPECT_EQ(fennik_ctrl::GetFennikFootSeNo(), 28);
    Drive(0, 0);
    EXPECT_EQ(player->GetNowMotionName(), "立ち");
}

TEST_F(Fennik, ABroomSlowsItAndHoldsTheCameraFurtherOff) {
    Terrain().Floor(0, {.atari = COLATR_CHARA_ATARI::FENNIK_BROOM}).Build();
    // The ground's attribute is picked up while driving, so one drive comes before the state is
    // read and the speed is measured.
    Drive(0, -1);
    EXPECT_EQ(fennik_ctrl::state().fennik_footattr, COLATR_CHARA_ATARI::FENNIK_BROOM);
    EXPECT_NEAR(Drive(0, -1), 0.6f, 1e-4f);

    fennik_ctrl::MoveCameraAssistFennik(scene);
    EXPECT_EQ(camera->GetParam().min_dist, 35.0f);
    EXPECT_EQ(camera->GetParam().max_dist, 45.0f);
    EXPECT_EQ(camera->GetParam().grd_height, 6.0f);
}

TEST_F(Fennik, OrdinaryGroundKeepsTheCameraClose) {
    Terrain().Floor(0).Build();
    Drive(0, -1);
    fennik_ctrl::MoveCameraAssistFennik(scene);
    EXPECT_EQ(camera->GetParam().min_dist, 18.0f);
    EXPECT_EQ(camera->GetParam().max_dist, 25.0f);
    EXPECT_EQ(camera->GetParam().mndst_h, 2.5f);
}

TEST_F(Fennik, TheBodyTiltsAlongAStepButNotAlongACliff) {
    struct Case {
        float rise, pitch;
    };
    // Facing +z, the ground two units ahead is `rise` higher: half of the tilt is taken in one frame.
    for (const Case c : {Case{1.0f, -std::atan2(1.0f, 2.0f) / 2}, Case{4.5f, 0.0f}}) {
        // The raised part begins at z = 1 and the player stands at 0, so a look two units ahead
        // lands on it. A rise of 1 gives atan2(1, 2) = 0.464, halved to a pitch of -0.232. A rise
        // of 4.5 gives no tilt.
        const Link<engine::Object> ground =
            Terrain().Floor(0).Quad({-50, c.rise, 1}, {50, c.rise, 1}, {50, c.rise, 50}, {-50, c.rise, 50}).Build();
        player->SetPosition({0, 0, 0});
        player->SetRotation(0, 0, 0);
        Vec3 velocity{};
        fennik_ctrl::FennikCtrl(scene, velocity, 0, -1);
        EXPECT_NEAR(player->GetRotation().x, c.pitch, 1e-4f) << c.rise;
        // The old ground has to go before the next case builds its own, or the look ahead could
        // find the wrong height.
        ground->Destroy();
        Frames();
    }
}

TEST_F(Fennik, TheSlopeLiftFollowsTheGroundHalfWay) {
    MoveCheckInfo info;
    info.foot = true;
    // Each face rises along -z from the x axis.
    *info.fpoly = CCPoly({0, 0, 0}, {1, 0, 0}, {0, 0.8f, -0.6f});
    // The lift is worked out from the upward part of the face's normal, so the face is checked
    // before the results that rest on it.
    ASSERT_NEAR(info.fpoly->normal().y, 0.6f, 1e-5f);
    fennik_ctrl::FennikMoveCheck(scene, info);
    EXPECT_NEAR(fennik_ctrl::GetFennikSlopeY(), 0.6f, 1e-5f) << "(1 - 0.6) * 3, half of it";
    *info.fpoly = CCPoly({0, 0, 0}, {1, 0, 0}, {0, 0.98f, -0.2f});
    fennik_ctrl::FennikMoveCheck(scene, info);
    // The target would be (1 - 0.2) * 3 = 2.4 and is held to 1.5. Half the way there from 0.6 is
    // 1.05.
    EXPECT_NEAR(fennik_ctrl::GetFennikSlopeY(), 1.05f, 1e-5f) << "a steep face lifts by 1.5 at most";
    info.foot = false;
    fennik_ctrl::FennikMoveCheck(scene, info);
    // Off the ground the target is 0, so the lift halves again, and the frame is counted as one in
    // the air.
    EXPECT_NEAR(fennik_ctrl::GetFennikSlopeY(), 0.525f, 1e-5f);
    EXPECT_EQ(fennik_ctrl::state().fennikFlyCnt, 1);
}

TEST_F(Fennik, TheEyeButtonSwitchesTheFirstPersonViewBothWays) {
    Terrain().Floor(0).Build();
    camctrl::stageControlEye = true;
    Vec3 velocity(3, 0, 3);
    fennik_ctrl::FennikCtrl(scene, velocity, 0, -1);
    EXPECT_TRUE(fennik_ctrl::IsFennikSubjective());
    // Taking the request clears it, which is why the next call, with no new press, does not switch
    // back.
    EXPECT_FALSE(camctrl::stageControlEye);
    EXPECT_EQ(velocity.x, 0.0f) << "it stands still";
    EXPECT_LT(velocity.y, 0.0f);

    fennik_ctrl::FennikCtrl(scene, velocity, 0, -1);
    EXPECT_TRUE(fennik_ctrl::IsFennikSubjective()) << "without a new request it stays";
    camctrl::stageControlEye = true;
    fennik_ctrl::FennikCtrl(scene, velocity, 0, -1);
    EXPECT_FALSE(fennik_ctrl::IsFennikSubjective());
}

TEST_F(Fennik, StartAndEndSwitchTheViewAndTheCamera) {
    EXPECT_EQ(kx_ctrl::MainViewMode, kx_ctrl::MAINVIEW_FENNIK);
    EXPECT_EQ(camera->GetParam().min_dist, 40.0f);
    EXPECT_EQ(camera->GetParam().max_dist, 80.0f);
    EXPECT_EQ(camera->PadCtrlParam.rotv_analog, 1.0f);
    EXPECT_TRUE(player->GetFadeFlag());
    EXPECT_EQ(player->GetNearDist(), 5.0f);
    fennik_ctrl::EndTopCtrl(scene);
    EXPECT_EQ(kx_ctrl::MainViewMode, kx_ctrl::MAINVIEW_WALK);
    EXPECT_EQ(camera->PadCtrlParam.rotv_analog, CCameraPadControlParam().rotv_analog);
}

}  // namespace
}  // namespace kx
