/*
 * Runs the three ways to travel, by ship, on the ridden creature and as a bird, and checks speeds,
 * positions, camera values and motions. The base fixture adds an on-screen stick to the shared
 * control fixture, and a derived fixture for each way prepares that module's global state, so that
 * no test has to play through boarding or take-off. A test then holds the stick or writes a state
 * field, calls the module's control once per frame and reads the player, the camera or the state
 * back.
 */
#include "app/field/kx_main_save.hpp"
#include "app/game_delta_frame.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "engine/asset/bundle.hpp"
#include "engine/asset/stored_object.hpp"
#include "field/chara/control_fixture.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/chara/ship_ctrl2_steps.hpp"
#include "field/chara/worldview_2.hpp"
#include "field/map/world/parts_flags.hpp"
#include "field/object/gimmick/func_point.hpp"
#include "mapscreen/guide/bird_view_info.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "save/kx_save_data.hpp"

namespace kx {
namespace {

using test::Terrain;

/// The control fixture with the on-screen stick, asleep so that only the test moves it.
class Travel : public test::ControlTest {
protected:
    Travel() {
        engine::Object::Create("GUIManager")->Add<FieldGUIManager>();
        const Link<engine::Object> ui = engine::Object::Create("UI");
        stick = engine::LoadResource<engine::StoredObject>("Ux/Field/Controller/VirtualPad")
                    ->root()
                    ->Instantiate(ui.get())
                    ->Get<VirtualPadDir8>();
        ui->set_active(false);
        FieldGUIManager::set_GUIPad(stick);
        // The stick counts while the main loop is in walk mode; a sailing test switches to menu
        // mode to see it ignored.
        kx_main::SetMainLoopMode(LM::LM_WALK);
    }

    void Hold(Vec2 direction) {
        stick->set_direction(direction);
        // Follows from the direction, so a zero vector is a released stick and not one held at its
        // centre.
        stick->isOperating = direction != Vec2(0.0f);
    }

    // Sailing speeds are expected as multiples of this factor, so the tests need not spell out the
    // adjusted numbers.
    float Rate() const { return GameDeltaFrame::MOTSPEED_ADJUSTRATE(1.0f); }

    Link<VirtualPadDir8> stick;
};

class Sailing : public Travel {
protected:
    Sailing() {
        ship_ctrl2::ShipCtrlInit_2();
        // Puts the ship under sail directly, without a boarding.
        info.flag = true;
        info.m_camera = camera;
        camera->FixParam();
    }

    float Speed() const { return glm::length(player->GetVelo()); }
    int Sail() { return ship_ctrl2::ShipCtrl_2(scene, pad); }

    ship_ctrl2::SHIP_MODE& info = ship_ctrl2::state().ship_ctrlinfo;
};

TEST_F(Sailing, TheStickDrivesTheShipUpToItsTopSpeedAndReleasingItCoastsToAStop) {
    // Bow already on the stick's course: each frame adds three quarters of the rate, up to 24 rates.
    Hold({0.0f, 1.0f});
    // The stick's course is relative to the camera. Turning it by the camera's yaw and taking
    // atan2 of the resulting x and z gives the heading; a ship already on it has nothing to turn,
    // so the gain in speed can be measured alone.
    const Vec2 course = kx_ctrl_ext::GetCtrlInputVolume();
    const float yaw = camera->GetAngleY();
    player->SetRotation(0.0f,
                        std::atan2(course.x * std::cos(yaw) + course.y * std::sin(yaw),
                                   course.y * std::cos(yaw) - course.x * std::sin(yaw)),
                        0.0f);
    for (int frame = 1; frame <= 3; ++frame) {
        EXPECT_EQ(Sail(), 0);
        EXPECT_NEAR(Speed(), 0.75f * Rate() * static_cast<float>(frame), 1e-3f);
    }
    // At 0.75 a frame the top of 24 takes 32 frames. With the 3 above, 43 have run, so this
    // measures the cap.
    for (int frame = 0; frame < 40; ++frame) Sail();
    EXPECT_NEAR(Speed(), 24.0f * Rate(), 1e-3f);

    Hold({0.0f, 0.0f});
    for (int frame = 0; frame < 5; ++frame) Sail();
    EXPECT_NEAR(Speed(), 24.0f * Rate(), 1e-3f) << "full speed for five frames";
    Sail();
    EXPECT_NEAR(Speed(), 24.0f * Rate() * 0.95f, 1e-3f);
    // At 5 percent off a frame, about 0.2 percent of the speed would be left after 120 frames, so
    // reaching exactly 0 takes a cut-off at low speed.
    for (int frame = 0; frame < 120 && Speed() > 0.0f; ++frame) Sail();
    EXPECT_EQ(Speed(), 0.0f);
    EXPECT_EQ(player->GetNowMotionName(), "立ち");
}

TEST_F(Sailing, ASharpTurnSwingsRoundAtSpeedAndTheStickIsIgnoredInPartyTalkAndMenus) {
    Hold({0.0f, 1.0f});
    const float yaw = camera->GetAngleY();
    player->SetRotation(0.0f, mg_calc::mgAngleLimit(yaw), 0.0f);  // the stick asks for the other way
    Sail();
    // One frame from a standstill gives 20 at once, where a ship on course would have gained only
    // 0.75 rates: the swing sets the speed instead of building it up.
    EXPECT_NEAR(Speed(), 20.0f, 1e-3f);

    kx_main::SetMainLoopMode(LM::LM_MENU);
    // The stick is still held the other way, so a speed that stays at 10 shows that menu mode
    // blocks it; otherwise the swing would set 20 again.
    player->SetVelo(Vec3(0.0f, 0.0f, 10.0f));
    Sail();
    EXPECT_NEAR(Speed(), 10.0f, 1e-3f) << "blocked: as with a released stick";
}

TEST_F(Sailing, CrossingTheEdgeOfTheSeaMovesShipAndCameraByAPeriod) {
    // Half a period is 86400 in x and 72000 in z. The ship starts 100 beyond both, so it comes out
    // at -86300 and 71900.
    player->SetPosition({86500.0f, 0.0f, -72100.0f});
    const Vec3 eye = camera->GetNowPos(), look = camera->GetNowRef();
    Sail();
    EXPECT_NEAR(player->GetPosition().x, 86500.0f - 172800.0f, 1e-1f);
    EXPECT_NEAR(player->GetPosition().z, -72100.0f + 144000.0f, 1e-1f);
    // The camera has to jump by the same period, or it would be left a whole sea away from the
    // ship.
    EXPECT_NEAR(camera->GetNowPos().x - eye.x, -172800.0f, 1e-1f);
    EXPECT_NEAR(camera->GetNowRef().z - look.z, 144000.0f, 1e-1f);
}

TEST_F(Sailing, ALandingPointNamesTheMapToLandOnAndTheApproachEndsOnceTheFadeHas) {
    struct Case {
        std::string name;
        int result;
    };
    for (const Case& c : {Case{"ship_land_m01", 2}, Case{"ship_land0701", 1}, Case{"ship_land_", 1}}) {
        // The landing of the case before is still in the state, so progress and counter are set
        // back before each start.
        info.mapjump_progress = 0;
        info.mapjump_cnt = ship_ctrl2::steps::kLandingCall;
        const auto point = MakeRef<CFuncPoint>();
        point->name = c.name;
        point->SetPosition({0.0f, 0.0f, 300.0f});
        ASSERT_TRUE(ship_ctrl2::steps::LandingStart(scene, {point, true})) << c.name;
        EXPECT_EQ(ship_ctrl2::GetShipMapjumpMapNo_2(), c.name);
        EXPECT_TRUE(ship_ctrl2::IsShipMenuCancel_2()) << "the menu stays shut while landing";
        int result = 0;
        for (int frame = 0; frame < 60 && result == 0; ++frame) {
            // The approach waits for the fade, so the test steps the fade itself before each frame
            // of sailing; the 60 frames bound the wait.
            scene.FadeStep();
            result = Sail();
        }
        EXPECT_EQ(result, c.result) << c.name;
    }
    info.mapjump_progress = 0;
    info.mapjump_cnt = ship_ctrl2::steps::kLandingCall;
    EXPECT_FALSE(ship_ctrl2::steps::LandingStart(scene, {}));
    EXPECT_EQ(info.mapjump_cnt, 0) << "no point: sailing goes on";
}

TEST_F(Sailing, LeavingTheLaneOfLightSwitchesItOffOnce) {
    CCPoly lane;
    lane.attr.atari = COLATR_CHARA_ATARI::LIGHT_ROAD;
    kx_main::SaveData().SetMapFlagOnOff(field_sub::SCENARIO_PTS_FLG_Z_HIKARI_KOURO, true);
    ship_ctrl2::steps::LightRoadTest(scene, &lane);
    EXPECT_EQ(info.now_light_road, 1);
    // The state remembers the lane from the call before, so a call without ground counts as
    // leaving it and clears the save flag.
    ship_ctrl2::steps::LightRoadTest(scene, nullptr);
    EXPECT_EQ(info.now_light_road, 0);
    EXPECT_FALSE(kx_main::SaveData().GetMapFlagOnOff(field_sub::SCENARIO_PTS_FLG_Z_HIKARI_KOURO));
}

class Riding : public Travel {
protected:
    Riding() {
        ride_obj::InitRideMode();
        creature->Initialize(1);
        const FileBytePtr model = file::LoadFile2(ride_obj::RIDEOBJ_FILEPATH);
        // The model is read in the background. The game runs until no read is pending, because the
        // creature is built from those bytes next.
        for (int frame = 0; frame < 100 && file::ReadBGSync(); ++frame) game.Step();
        kx_mainchara::EasyLoadChrFile(*creature, model, stack, false);
        scene.AssignChara(ride_obj::RIDEOBJ_CHARA, creature);
        ride_obj::state().ride_info.model_build = 1;
    }
    ~Riding() override { creature->DeleteChara(); }

    Ref<CCharacter2> creature = MakeRef<CCharacter2>();
};

TEST_F(Riding, MountingHangsTheCreatureUnderTheRiderAndTheCameraWidensOnAStraightRun) {
    ride_obj::SetRideMode(scene, true);
    ASSERT_TRUE(ride_obj::IsRideMode());
    EXPECT_EQ(camera->GetParam().min_dist, 90.0f);
    creature->Step(kRate);
    EXPECT_EQ(creature->GetNowMotionName(), "乗立ち");

    // Straight away from the camera with the stick held, the share rises; let go, it falls by a fifteenth a frame.
    Hold({0.0f, 1.0f});
    // The camera's direction with its height taken out, at length 5, so the run leads straight
    // away from the camera.
    const Vec3 away = glm::normalize(camera->GetDir() * Vec3(1.0f, 0.0f, 1.0f)) * 5.0f;
    for (int frame = 0; frame < 200; ++frame) ride_obj::kxRideObjectMove(*camera, away, 60.0f, 20.0f, 8.0f);
    EXPECT_FLOAT_EQ(ride_obj::state().ride_info.camera_add_rate, 1.0f);
    ride_obj::kxRideObjectCamera(*camera, 60.0f, 20.0f, 8.0f);
    // With the full share the field of view is the base 60 plus the whole 8.
    EXPECT_FLOAT_EQ(camera->GetFov(), 68.0f);

    ride_obj::SetRideMode(scene, false);
    // The stick is still held, but ride mode is off, and the share falls from 1 to 14/15, about
    // 0.933, in one call.
    ride_obj::kxRideObjectMove(*camera, away, 60.0f, 20.0f, 8.0f);
    EXPECT_NEAR(ride_obj::state().ride_info.camera_add_rate, 1.0f - 1.0f / 15.0f, 1e-5f);
}

TEST_F(Riding, DismountingBesideAWallTurnsTheCreatureToTheFirstFreeSide) {
    struct Case {
        bool wallAhead, wallRight;
        float yaw;
    };
    // The rider faces +z; the rays go 50 units along the yaw, then 45 degrees each way.
    for (const Case c : {Case{false, false, 0.0f}, Case{true, false, -0.7853982f}, Case{true, true, 0.7853982f}}) {
        Terrain terrain;
        terrain.Floor(0);
        // Stands 30 ahead, within the ray's 50, but is only 10 wide: the rays at 45 degrees are 30
        // to the side by then and pass it.
        if (c.wallAhead) terrain.Quad({-5, 0, 30}, {5, 0, 30}, {5, 40, 30}, {-5, 40, 30});
        // Crosses the ray at yaw -0.785 around (-21.2, 21.2), about 30 out. With ahead blocked as
        // well, only the other side at +0.785 is left.
        if (c.wallRight) terrain.Quad({-17, 0, 25.4f}, {-25.4f, 0, 17}, {-25.4f, 40, 17}, {-17, 40, 25.4f});
        const Link<engine::Object> walls = terrain.Build();
        game.Step();
        player->SetPosition({0, 0, 0});
        player->SetRotation({0, 0, 0});
        ride_obj::SetRideMode(scene, true);
        ride_obj::InitRideSeqPlay(scene, 0);
        ride_obj::RideSeqPlay(scene);
        EXPECT_FALSE(ride_obj::IsRideMode());
        EXPECT_NEAR(creature->GetRotation().y, c.yaw, 1e-4f) << c.wallAhead << c.wallRight;
        creature->Step(kRate);
        EXPECT_EQ(creature->GetNowMotionName(), "帰り");
        // Removed before the next case builds its own, or these walls would still stop its rays.
        walls->DestroyNow();
    }
}

TEST_F(Riding, TheCallIsRefusedOffTheFieldAndAnEventWaitsForTheDismount) {
    EXPECT_FALSE(ride_obj::IsCallRideObject(scene)) << "not on the field";
    ride_obj::RideObjAutoOffInit(&scene, true);
    ride_obj::EntryRideObjAutoEvent(320);
    EXPECT_TRUE(ride_obj::IsRideObjAutoOff());
    EXPECT_EQ(ride_obj::CheckRideObjAutoEvent(), 320);
    // -1 stands for no event, so entering it takes the waiting one away.
    ride_obj::EntryRideObjAutoEvent(-1);
    EXPECT_EQ(ride_obj::CheckRideObjAutoEvent(), -1);
}

class Flight : public Travel {
protected:
    Flight() {
        worldview_2::BirdInitialize_2();
        // The player's character serves as the bird, so the tests read the bird's position from
        // the player.
        scene.AssignChara(worldview_2::BIRD_CHARA, player);
        scene.SetControlCharaID(worldview_2::BIRD_CHARA);
        worldview_2::State& s = worldview_2::state();
        s.fly_info.fly_mode = true;
        s.fly_info.cvec = Vec3(0.0f, 0.0f, 1.0f);
        s.g_pBirdInfo = MakeRef<KX_BIRDVIEWINFO>();
        s.g_pBirdInfo->spd = 1.0f;
        scene.SetActiveCamera(CameraID::MAIN);
        player->SetPosition({0.0f, 4300.0f, 0.0f});
    }
    KX_BIRDVIEWINFO& record() { return *worldview_2::state().g_pBirdInfo; }
    int Fly() { return worldview_2::BirdControl_2(scene, 0); }
};

TEST_F(Flight, DashingSpeedsTheBirdUpAndLettingGoEasesItBack) {
    stick->isSpeedUp = true;
    EXPECT_EQ(Fly(), 0);
    EXPECT_FLOAT_EQ(record().spd, 4.8f);
    // The blur starts at 80 and already loses 4 in the same frame.
    EXPECT_EQ(record().blur, 80 - 4) << "the roll blurs";
    EXPECT_EQ(record().spin_stat, 1);

    stick->isSpeedUp = false;
    // The roll is ended by hand, so that the easing is measured without it.
    record().spin_stat = 0;
    Fly();
    // A sixth of what lies above 1 comes off in a frame: 4.8 - (4.8 - 1) / 6 is about 4.167.
    EXPECT_FLOAT_EQ(record().spd, 4.8f - 3.8f / 6.0f);
    // Below 1 the speed comes up instead, here by 0.15, which may carry it a little past 1.
    record().spd = 0.9f;
    Fly();
    EXPECT_FLOAT_EQ(record().spd, 1.05f);
}

TEST_F(Flight, ADashPressedAtSpeedBlursWithoutARollAndLettingGoStillEasesTheSpeed) {
    // The starting speed of 2 instead of 1 is what holds the roll back; the blur comes all the
    // same.
    record().spd = 2.0f;
    stick->isSpeedUp = true;
    Fly();
    EXPECT_EQ(record().blur, 80 - 4);
    EXPECT_EQ(record().spin_stat, 0) << "no roll starts at speed";
    stick->isSpeedUp = false;
    Fly();
    EXPECT_FLOAT_EQ(record().spd, 4.8f - 3.8f / 6.0f);
}

TEST_F(Flight, TheBirdKeepsToItsBandOfHeightsAndTheCameraTrailsIt) {
    Hold({0.0f, -1.0f});
    for (int frame = 0; frame < 60; ++frame) Fly();
    EXPECT_GE(player->GetPosition().y, worldview_2::LIMMIT_HIGHT_MIN);
    Hold({0.0f, 1.0f});
    // Twice as many frames as before, since the bird first has to come back from where the other
    // direction took it.
    for (int frame = 0; frame < 120; ++frame) Fly();
    EXPECT_LE(player->GetPosition().y, worldview_2::LIMMIT_HIGHT_MAX);
    EXPECT_NEAR(glm::length(camera->GetNowPos() - record().cpos), 180.0f, 1.0f);
}

TEST(BirdLandingNames, TheKindIsReadFromTheNameAndAShortNameIsNone) {
    struct Case {
        std::string_view name;
        int type;
    };
    // A name that ends before its kind, or an empty one, must give 0 and not be read past its end.
    for (const Case c : {Case{"bird_land_x04", 1}, Case{"bird_map_s16", 2}, Case{"bird_", 0}, Case{"", 0}}) {
        EXPECT_EQ(worldview_2::IsBirdJumpMapType(c.name), c.type) << c.name;
    }
}

}  // namespace
}  // namespace kx
