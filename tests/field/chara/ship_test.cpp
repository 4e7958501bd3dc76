/*
 * Checks how the ship control behaves around sailing: the fade between spray and ring, the shut
 * menu, the names for landing and boarding, the end of a voyage and the ship's camera. The
 * functions under test share one global state, which the fixture initializes before a test and
 * replaces with a default one afterwards. A test writes fields of that state to put the ship in a
 * situation, calls the function in question and reads the state, camera or scene back. No frame
 * loop runs, so a fade moves only when a test steps it.
 */
#include <gtest/gtest.h>

#include "app/field/kx_main.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "effect/zanpa_effect.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/object/collision/poly.hpp"
#include "support/test_game.hpp"

namespace kx {
namespace {

class Ship : public testing::Test {
protected:
    Ship() {
        ship_ctrl2::ShipCtrlInit_2();
        info.m_ship_hamon = MakeRef<CCharacter>();
        info.m_ship_eff_run = MakeRef<CCharacter>();
    }
    // The ship's state goes with the test, as with its process: the next finds no ship nor landing under way.
    ~Ship() override { ship_ctrl2::state() = {}; }

    /// The spray's alpha after each of `steps` fade steps; the ring always shows the rest.
    std::vector<float> Fade(int steps) {
        std::vector<float> alphas;
        for (int step = 0; step < steps; ++step) {
            ship_ctrl2::HamonFadeStep();
            EXPECT_FLOAT_EQ(info.m_ship_hamon->GetCharaAlpha(), 1.0f - info.m_ship_eff_run->GetCharaAlpha());
            alphas.push_back(info.m_ship_eff_run->GetCharaAlpha());
        }
        return alphas;
    }

    // A reference into the global state, not a copy, so what a test writes here is what the ship
    // functions work with.
    ship_ctrl2::SHIP_MODE& info = ship_ctrl2::state().ship_ctrlinfo;
};

TEST_F(Ship, TheWakeFadesFromTheSprayToTheRingAndStops) {
    EXPECT_EQ(Fade(1), std::vector<float>{0.0f}) << "after the start the spray drops in one step";

    // From 0.25 to 1 in 3 frames makes (1 - 0.25) / 3 = 0.25 a step: 0.5, 0.75, 1. The two steps
    // after that must leave the alpha at its goal.
    info.m_ship_eff_run->SetCharaAlpha(0.25f);
    ship_ctrl2::FadeHamon(1, 3);
    EXPECT_EQ(Fade(5), (std::vector<float>{0.5f, 0.75f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(ship_ctrl2::state().hamon_fade_step, -2.0f);

    ship_ctrl2::FadeHamon(0, 0);
    EXPECT_EQ(info.m_ship_eff_run->GetCharaAlpha(), 0.0f) << "no frames finish the fade at once";
    EXPECT_EQ(info.m_ship_hamon->GetCharaAlpha(), 1.0f);
    EXPECT_EQ(ship_ctrl2::state().hamon_fade_step, -2.0f);

    info.m_ship_hamon = nullptr;
    ship_ctrl2::FadeHamon(1, 4);
    EXPECT_EQ(ship_ctrl2::state().hamon_fade_step, -2.0f) << "without the ring nothing fades";
}

TEST_F(Ship, TheMenuStaysShutForTheCountedAsksAndWhileLanding) {
    // The count must not run down before the ship sails: if the first ask used up the 1, the first
    // ask under sail would already find the menu open.
    info.cmd_cancel_cnt = 1;
    EXPECT_FALSE(ship_ctrl2::IsShipMenuCancel_2()) << "not sailing";
    info.flag = true;
    EXPECT_TRUE(ship_ctrl2::IsShipMenuCancel_2());
    EXPECT_FALSE(ship_ctrl2::IsShipMenuCancel_2());
    // The count is used up by now, so it is the landing that shuts the menu, and asking twice
    // shows that this does not wear out.
    info.mapjump_progress = 2;
    EXPECT_TRUE(ship_ctrl2::IsShipMenuCancel_2());
    EXPECT_TRUE(ship_ctrl2::IsShipMenuCancel_2());
}

TEST_F(Ship, TheLandingAndBoardingNamesAreNoneWhileEmpty) {
    EXPECT_EQ(ship_ctrl2::GetShipMapjumpMapNo_2(), std::nullopt);
    EXPECT_EQ(ship_ctrl2::GetFieldToShipFunc(), std::nullopt);
    ship_ctrl2::SetShipPositionFP("ship_land_m02t01");
    EXPECT_EQ(ship_ctrl2::GetFieldToShipFunc(), "ship_land_m02t01");
    ship_ctrl2::state().field_jumpship_block = "ship_land0701";
    EXPECT_EQ(ship_ctrl2::GetShipMapjumpMapNo_2(), "ship_land0701");
    // Initializing again must also drop a landing name left over from before.
    ship_ctrl2::ShipCtrlInit_2();
    EXPECT_EQ(ship_ctrl2::GetShipMapjumpMapNo_2(), std::nullopt);

    ship_ctrl2::state().ship_landing_yesno = true;
    ship_ctrl2::state().ship_landing_phase = 21;
    ship_ctrl2::ExitShipLandingYesNo_2();
    EXPECT_FALSE(ship_ctrl2::IsShipLandingYesNo_2());
    EXPECT_EQ(ship_ctrl2::state().ship_landing_phase, 0);
}

TEST_F(Ship, OnlyTheLightRoadsAttributeIsTheLightRoad) {
    CCPoly poly;
    poly.attr.atari = COLATR_CHARA_ATARI::LIGHT_ROAD;
    EXPECT_TRUE(ship_ctrl2::IsShipLightRoad(poly));
    poly.attr.atari = COLATR_CHARA_ATARI::ENABLE_SHIPLAND;
    EXPECT_FALSE(ship_ctrl2::IsShipLightRoad(poly));
}

TEST_F(Ship, EndingTheVoyageDropsTheShipAndGivesTheCameraItsDefaults) {
    test::TestGame game;
    kxCScene& scene = mloop::GetMainScene();
    scene.InitScene();
    const Ref<CCameraControl> camera = MakeRef<CCameraControl>();
    scene.AssignCamera(CameraID::MAIN, camera);
    const Ref<CCharacter2> ship = MakeRef<CCharacter2>();
    ship->Initialize(1);
    scene.AssignChara(32, ship);
    // Set by hand, so that finding the default distance at the end proves a reset.
    camera->GetParam().max_dist = 9000.0f;
    info.m_camera = camera;
    info.m_ship_chara = ship;

    ship_ctrl2::ShipCtrlEnd_2(scene);
    EXPECT_TRUE(scene.GetCharacter(32)) << "not sailing: nothing happens";
    // With the flag up, the same call takes the ship out of the scene, resets both the current and
    // the default camera parameters, and lets go of the camera and the ring.
    info.flag = true;
    ship_ctrl2::ShipCtrlEnd_2(scene);
    EXPECT_FALSE(ship_ctrl2::IsShipCtrl_2());
    EXPECT_FALSE(scene.GetCharacter(32));
    EXPECT_EQ(camera->GetParam().max_dist, kx_main::DefaultCamParam().max_dist);
    EXPECT_EQ(camera->GetDefParam().max_dist, kx_main::DefaultCamParam().max_dist);
    EXPECT_FALSE(info.m_camera);
    EXPECT_FALSE(info.m_ship_hamon);
}

TEST_F(Ship, TheShipsCameraRisesHighAndDragsFaster) {
    const Ref<CCameraControl> camera = MakeRef<CCameraControl>();
    info.m_camera = camera;
    ship_ctrl2::SetShipCtrlCamParam_2(mloop::GetMainScene());
    EXPECT_EQ(camera->GetParam().max_height, 240.0f);
    EXPECT_EQ(camera->GetParam().max_def_height, 300.0f);
    EXPECT_EQ(camera->GetParam().mndst_h, 0.0f);
    // Measured against a freshly made parameter set, so the check still holds if the default drag
    // speed changes.
    EXPECT_FLOAT_EQ(camera->PadCtrlParam.rotv_analog, CCameraPadControlParam().rotv_analog * 2.2f);
}

}  // namespace
}  // namespace kx
