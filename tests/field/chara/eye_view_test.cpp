#include "event/ev_boot.hpp"
#include "field/chara/control_fixture.hpp"

namespace kx {
namespace {

using test::Terrain;

/// The walking field with the camera's frame decision, and the eye button of the field's display.
class EyeView : public test::ControlTest {
protected:
    EyeView() {
        Terrain().Floor(0).Build();
        kx_main::SetMainLoopMode(LM::LM_WALK);
    }

    /// A frame of the camera with the eye button pressed or not.
    void CameraFrame(bool eye = false) {
        camctrl::stageControlEye = eye;
        kx_ctrl::kxMainCtrlCamera(scene, pad);
        EXPECT_FALSE(camctrl::stageControlEye) << "each request is taken";
        Frames();
    }
};

TEST_F(EyeView, TheEyeButtonIsRefusedWhileSomethingWaitsOrIsHeld) {
    kx_main::EvBoot().SetBootTask(MAINCHECK_BOOTTASK::TYPE_EVENT, 120);
    CameraFrame(true);
    EXPECT_EQ(kx_ctrl::MainViewMode, kx_ctrl::MAINVIEW_WALK) << "an event is about to start";
    kx_main::EvBoot().Initialize();

    kx_ctrl::state().chrsts_mos = HAND_OBJMODE_HAVING;
    CameraFrame(true);
    EXPECT_EQ(kx_ctrl::MainViewMode, kx_ctrl::MAINVIEW_WALK) << "the hands are full";
    EXPECT_FALSE(kx_ctrl::state().InitEyeViewFlag);
}

TEST_F(EyeView, ItIsLeftOnlyAfterItsGuardAndStillCountsForTenFramesMore) {
    CameraFrame(true);
    ASSERT_EQ(kx_ctrl::MainViewMode, kx_ctrl::MAINVIEW_EYE);
    EXPECT_EQ(kx_ctrl::EyeViewRecoverWait, 15);

    for (int frame = 0; frame < 15; ++frame) CameraFrame();
    EXPECT_EQ(kx_ctrl::MainViewMode, kx_ctrl::MAINVIEW_EYE);
    EXPECT_EQ(kx_ctrl::EyeViewRecoverWait, 0);

    // Turning the view turns the character with it, wrapped.
    camctrl::stageControl.roth = 100.0f;
    CameraFrame();
    const float yaw = kx_ctrl::state().OwnViewInfo.viewAngleH;
    EXPECT_LE(std::abs(yaw), std::numbers::pi_v<float>);
    EXPECT_NEAR(player->GetRotation().y, yaw, 1e-5f);

    CameraFrame(true);
    EXPECT_EQ(kx_ctrl::MainViewMode, kx_ctrl::MAINVIEW_WALK);
    EXPECT_TRUE(kx_ctrl::KxIsOwnViewMode()) << "just left, it still counts as the own view";
    EXPECT_EQ(kx_ctrl::main_ctrl_info().ownview_endcnt, 10);
}

// A press while the view may not yet be left is not lost: it waits out the guard and leaves the view in the first frame
// that may.
TEST_F(EyeView, APressWithinTheGuardIsKeptAndLeavesTheViewOnceItEnds) {
    CameraFrame(true);
    ASSERT_EQ(kx_ctrl::MainViewMode, kx_ctrl::MAINVIEW_EYE);
    camctrl::stageControlEye = true;
    int frames = 0;
    while (kx_ctrl::MainViewMode == kx_ctrl::MAINVIEW_EYE && frames < 30) {
        kx_ctrl::kxMainCtrlCamera(scene, pad);
        Frames();
        ++frames;
        if (kx_ctrl::MainViewMode == kx_ctrl::MAINVIEW_EYE) EXPECT_TRUE(camctrl::stageControlEye) << "frame " << frames;
    }
    EXPECT_EQ(kx_ctrl::MainViewMode, kx_ctrl::MAINVIEW_WALK);
    EXPECT_EQ(frames, 16) << "the guard's 15 frames, then the one that leaves";
    EXPECT_FALSE(camctrl::stageControlEye) << "the press is taken as it leaves";
}

// Left, the camera goes back out from the hero's head, also where an event had let it stand closer than its least
// distance until it moved out again.
TEST_F(EyeView, LeftTheCameraGoesBackOutToItsDistance) {
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    ASSERT_TRUE(camera);
    camera->ControlOn();
    const auto distance = [&] { return camera->GetDistance(); };
    for (const bool bypass : {false, true}) {
        for (int frame = 0; frame < 60; ++frame) CameraFrame();
        if (bypass) camera->SetMindistBypass(1);  // as an event's camera hands back
        CameraFrame(true);
        for (int frame = 0; frame < 20; ++frame) CameraFrame();
        CameraFrame(true);
        ASSERT_EQ(kx_ctrl::MainViewMode, kx_ctrl::MAINVIEW_WALK);
        for (int frame = 0; frame < 60; ++frame) CameraFrame();
        EXPECT_GE(distance(), camera->GetParam().min_dist - 1.0f) << (bypass ? "with" : "without") << " a bypass";
    }
}

}  // namespace
}  // namespace kx
