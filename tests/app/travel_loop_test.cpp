#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/stage_main.hpp"
#include "chara/character2.hpp"
#include "effect/fade_in_out.hpp"
#include "engine/ui/ui_camera.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/fennik_ctrl.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/chara/ship_ctrl2_steps.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/chara/worldview_2.hpp"
#include "field/map/kx_main_mapjump.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/block_grid.hpp"
#include "field/map/world/field_ship.hpp"
#include "field/object/collision/kx_move.hpp"
#include "field/object/collision/move.hpp"
#include "field/object/gimmick/func_point.hpp"
#include "field/object/gimmick/func_point_mngr.hpp"
#include "menu/field/auto_panel_window.hpp"
#include "menu/field/button_panel_window.hpp"
#include "menu/field/field_controller.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "script/script_func.hpp"
#include "support/collision.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// The on-screen stick in the default layout of 640 by 960: a drag down from its middle steers toward the camera, away
// from the gate of the town.
constexpr Vec2 kStick{320.0f, 780.0f}, kStickDown{320.0f, 870.0f}, kStickUp{320.0f, 690.0f};

float Horizontal(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

// Once a ride, a voyage or a flight is over, the display is the walking one again: nothing of the journey is left
// raised, switched or pressed.
void ExpectTheWalkingDisplay() {
    using Hub = FieldGUIManager;
    const Link<Hub> hub = Hub::Get();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->hideRequestBits(), 0) << "no hide request left raised";
    EXPECT_EQ(hub->hideRequestTop(), Hub::HideRequestPatturn::None);
    const Link<FieldController> controller = Hub::Controller();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->Type(), FieldControllerType::Default);
    EXPECT_EQ(controller->ButtonPanel()->SetType(), FieldControllerType::Default);
    EXPECT_EQ(controller->AutoPanel()->CurrentSetType(), FieldControllerType::Default) << "the auto-run button";
    EXPECT_FALSE(controller->AutoPanel()->GetPressed());
    EXPECT_FALSE(controller->ButtonPanel()->InputLock());
    const Link<VirtualPadDir8> pad = Hub::GUIPad();
    ASSERT_TRUE(pad);
    EXPECT_FALSE(pad->isSpeedUp);
    EXPECT_FALSE(pad->isAutorun);
    constexpr int kWalking = Hub::kBitPad | Hub::kBitCommand | Hub::kBitMap | Hub::kBitAutoPanel | Hub::kBitMirror |
                             Hub::kBitUpperCamera | Hub::kBitLowerCamera | Hub::kBitEye | Hub::kBitOnePerson;
    constexpr int kJourney = Hub::kBitLanding | Hub::kBitHelp | Hub::kBitBackButton;
    EXPECT_EQ(hub->GetShowBits() & (kWalking | kJourney), kWalking);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0) << "the buttons take taps";
}

// The camera stands behind the controlled character, looking the way that it faces.
void ExpectTheCameraBehind(const kxCScene& scene) {
    const Ref<CCharacter2> leader = scene.GetControlChara();
    const Vec3 back = scene.GetActiveCamera()->GetPos() - leader->GetPosition();
    const Vec3 facing = kx_ctrl::GetRotVector(leader->GetRotation().y, 1.0f);
    EXPECT_LT(glm::dot(glm::normalize(Vec3(back.x, 0.0f, back.z)), facing), -0.7f) << "over the shoulder, not in front";
}

class TravelLoop : public testing::Test {
protected:
    explicit TravelLoop(std::initializer_list<std::string_view> sets = {}) : field{"k_14", 0, sets} {}

    void Steer(int frames) {
        field.Press(kStick);
        field.Move(kStickDown);
        field.Step(frames);
        field.Release();
    }

    // The heron, built and flown in over the downs, as the flight begins.
    void FlyIn() {
        ASSERT_TRUE(field.Finish(worldview_2::BirdBaseDataBuild(&scene, &birdStack)));
        ASSERT_TRUE(field.Finish(worldview_2::BirdBegin(&scene, 377)));
        kx_main::SetMainCtrlMode(CM::CM_TAKA);
        const Ref<CCharacter2> bird = scene.GetCharacter(worldview_2::BIRD_CHARA);
        ASSERT_TRUE(bird);
        EXPECT_EQ(scene.GetControlChara(), bird);
        EXPECT_TRUE(worldview_2::IsBird_2());
        ASSERT_TRUE(field.StepUntil([] { return !worldview_2::IsBirdInOut(); }, 120)) << "the frame-in ends";
    }

    // A landing of that name right under the mark that the heron casts on the downs, and an answer to its question:
    // "Left" for yes, "Right" for no.
    void LandUnderTheMark(std::string name, std::string_view answer = "Left") {
        ASSERT_TRUE(field.StepUntil([] { return worldview_2::state().pbird_enable_flag != 0; }, 100))
            << "the mark comes to lie on land once the blocks ahead are in";
        CFuncPointMngr points;
        points.Reserve(1);
        const Ref<CFuncPoint> landing = points.AddFromReserve(FP_TYPE::POS);
        ASSERT_TRUE(landing);
        landing->name = std::move(name);
        Vec3 place;
        kx_fieldmap::convert_pos_world2field(place, worldview_2::state().pbird_searchMarkPos);
        landing->SetPosition(place);
        field_sub::build_world_shipfunc(points, Vec3(0.0f));
        // Pressed again until the heron asks, as a player would: while the blocks ahead stream in, the ground under
        // the mark may not allow a landing for a frame or two.
        ASSERT_TRUE(field.StepUntil(
            [] {
                if (worldview_2::IsBirdJumpProg() == 1) return true;
                FieldGUIManager::Get()->PressLanding();
                return false;
            },
            60));
        field.Step(10);
        field.Screenshot("heron_landing_question");
        field.TapOn(answer);
    }

    test::TestField field;
    kxCScene& scene = *kx_main::GetActiveScene();
    mgCStack birdStack;
};

// A town whose arrival event does nothing at all.
class TravelLoopToAQuietTown : public TravelLoop {
protected:
    TravelLoopToAQuietTown() : TravelLoop({"field_loop"}) {}
};

TEST_F(TravelLoop, TheRideCreatureComesWhenCalledCarriesTheLeaderAndIsSentAwayByTheLandingButton) {
    ASSERT_TRUE(ride_obj::IsCallRideObject(scene)) << "the downs are the field";
    kx_main::SetMainLoopMode(LM::LM_RIDEOBJ_LOOP);
    ride_obj::InitRideObjectStepSeq(scene, true);
    ASSERT_TRUE(field.StepUntil([] { return kx_main::MainLoopMode() == LM::LM_WALK; }, 300));
    ASSERT_TRUE(ride_obj::IsRideMode());
    const Ref<CCharacter2> creature = scene.GetCharacter(ride_obj::RIDEOBJ_CHARA);
    ASSERT_TRUE(creature);
    EXPECT_EQ(creature->GetRefFrame(), scene.GetControlChara()->GetTopFrame()) << "under the rider";

    const Vec3 before = scene.GetControlChara()->GetPosition();
    Steer(45);
    EXPECT_GT(Horizontal(scene.GetControlChara()->GetPosition(), before), 100.0f);
    EXPECT_EQ(creature->GetNowMotionName(), scene.GetControlChara()->GetNowMotionName());
    field.Screenshot("ride_creature");

    field.Step(20);
    FieldGUIManager::Get()->PressLanding();
    ASSERT_TRUE(field.StepUntil([&] { return !ride_obj::IsRideMode() && !ride_obj::IsRideObjAutoOff(); }, 300));
    field.Step(5);
    EXPECT_FALSE(scene.GetCharacter(ride_obj::RIDEOBJ_CHARA)) << "sent away";
    EXPECT_EQ(kx_main::GetMainCtrlMode(), CM::CM_PAD);
    ExpectTheWalkingDisplay();
}

TEST_F(TravelLoop, CallingTheRideCreatureTakesTheLeadersFacingAsTheDirectionOfControl) {
    const float facing = scene.GetControlChara()->GetRotation().y;
    kx_ctrl::state().CtrlRotnext_angle = facing + 2.0f;
    kx_main::SetMainLoopMode(LM::LM_RIDEOBJ_LOOP);
    ride_obj::InitRideObjectStepSeq(scene, true);
    ASSERT_TRUE(field.StepUntil([] { return kx_main::MainLoopMode() == LM::LM_WALK; }, 300));
    ASSERT_TRUE(ride_obj::IsRideMode());
    EXPECT_NEAR(kx_ctrl::state().CtrlRotnext_angle, scene.GetControlChara()->GetRotation().y, 1e-4f);
    EXPECT_NEAR(scene.GetControlChara()->GetRotation().y, facing, 1e-4f) << "no turn toward a stale direction";
}

TEST_F(TravelLoop, TheHeronFliesInSteersByTheStickAndComesDownAtALandingUnderItsMark) {
    ASSERT_NO_FATAL_FAILURE(FlyIn());
    const Ref<CCharacter2> bird = scene.GetCharacter(worldview_2::BIRD_CHARA);
    const Vec3 before = bird->GetPosition();
    Steer(30);
    EXPECT_GT(Horizontal(bird->GetPosition(), before), 500.0f);
    EXPECT_GE(bird->GetPosition().y, worldview_2::LIMMIT_HIGHT_MIN);
    EXPECT_LE(bird->GetPosition().y, worldview_2::LIMMIT_HIGHT_MAX);
    field.Screenshot("heron_flight");

    ASSERT_NO_FATAL_FAILURE(LandUnderTheMark("bird_map_m01"));
    ASSERT_TRUE(field.StepUntil([] { return worldview_2::IsBirdJumpProg() == 10; }, 30));
    EXPECT_TRUE(npcload::GetVillScriptPause()) << "the villagers stand still while the heron leaves";
    ASSERT_TRUE(field.StepUntil(
        [] { return kx_mapjump::NowMapName() == "m01" && kx_main::GetMainCtrlMode() == CM::CM_PAD; }, 900));
    EXPECT_FALSE(worldview_2::IsBird_2());
    EXPECT_FALSE(npcload::GetVillScriptPause()) << "and the town's go about their business";
    field.Step(30);
    EXPECT_EQ(scene.FadeInOut->GetFadeColor().a, 0) << "the town's arrival event brings the picture back";
    field.Screenshot("heron_landed");
    ExpectTheWalkingDisplay();
    // The town's start lies just inside its gate: a camera left on the far side of the leader looks at the underside
    // of the gate's roof.
    ExpectTheCameraBehind(scene);
}

TEST_F(TravelLoopToAQuietTown, ALandingLeavesItToTheTownToBringThePictureBack) {
    ASSERT_NO_FATAL_FAILURE(FlyIn());
    Steer(30);
    ASSERT_NO_FATAL_FAILURE(LandUnderTheMark("bird_map_m01"));
    ASSERT_TRUE(field.StepUntil(
        [] { return kx_mapjump::NowMapName() == "m01" && kx_main::GetMainCtrlMode() == CM::CM_PAD; }, 900));
    field.Step(60);
    EXPECT_EQ(scene.FadeInOut->GetFadeColor().a, 128) << "as dark as the landing left it";
}

TEST_F(TravelLoop, TheHeronComesDownOnTheDownsAndThePartyWalksOnInTheLight) {
    ASSERT_NO_FATAL_FAILURE(FlyIn());
    // Over the middle of the downs, where there are blocks to come down on.
    Vec3 over;
    kx_fieldmap::convert_pos_field2world({0.0f, 0.0f, 0.0f}, over);
    scene.GetCharacter(worldview_2::BIRD_CHARA)->SetPosition({over.x, worldview_2::LIMMIT_HIGHT_MAX, over.z});
    field.Step(60);
    ASSERT_NO_FATAL_FAILURE(LandUnderTheMark("bird_land_downs"));
    ASSERT_TRUE(field.StepUntil(
        [] {
            return kx_mapjump::GetNowMapNo() == kx_mapinfo::FIELD_MAP_NO && kx_main::GetMainCtrlMode() == CM::CM_PAD;
        },
        900));
    field.Step(30);
    field.Screenshot("heron_on_the_downs");
    EXPECT_FALSE(npcload::GetVillScriptPause());
    // The leaving fade went out to black: the Downs' arrival event must bring the field back, or the stick does
    // nothing.
    EXPECT_FALSE(engine::UICamera::IsFadeBlockInput()) << "out of the dark";
    ExpectTheWalkingDisplay();
    ExpectTheCameraBehind(scene);
    const Vec3 before = scene.GetControlChara()->GetPosition();
    Steer(20);
    EXPECT_GT(Horizontal(scene.GetControlChara()->GetPosition(), before), 20.0f) << "under the player's control";
}

TEST_F(TravelLoop, ANoToTheHeronsQuestionFliesOnWithTheFlightsDisplayBack) {
    ASSERT_NO_FATAL_FAILURE(FlyIn());
    Steer(30);
    ASSERT_NO_FATAL_FAILURE(LandUnderTheMark("bird_map_m01", "Right"));
    ASSERT_TRUE(field.StepUntil([] { return worldview_2::IsBirdJumpProg() == 0; }, 30));
    field.Step(5);
    EXPECT_TRUE(worldview_2::IsBird_2());
    const Link<FieldGUIManager> hub = FieldGUIManager::Get();
    using Hub = FieldGUIManager;
    EXPECT_EQ(hub->hideRequestBits(), 1 << static_cast<int>(Hub::HideRequestPatturn::Vezivuz)) << "only the flight's";
    EXPECT_EQ(Hub::Controller()->Type(), FieldControllerType::SkyBird);
    constexpr int kFlying = Hub::kBitPad | Hub::kBitMap | Hub::kBitAutoPanel | Hub::kBitLanding | Hub::kBitHelp;
    EXPECT_EQ(hub->GetShowBits() & (kFlying | Hub::kBitCommand | Hub::kBitFlickTab), kFlying);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

TEST_F(TravelLoop, TheShipSailsByTheStickAndPutsAshoreAtALandingOnTheCoast) {
    mgCStack stack;
    ASSERT_TRUE(field.Finish(ship_ctrl2::ShipBaseDataBuild(&scene, &stack)));
    const Ref<CCharacter2> ship = scene.GetCharacter(ship_ctrl2::steps::kShipChara);
    ASSERT_TRUE(ship);
    ASSERT_TRUE(scene.GetCharacter(ship_ctrl2::steps::kHamonChara));
    // Off the downs' southern shore, bow to the east.
    ASSERT_TRUE(field.Finish(ship_ctrl2::ShipCtrlBegin_2(&scene, ShipResumeArg{{0.0f, 0.0f, -9300.0f}, 1.5707964f})));
    ASSERT_TRUE(ship_ctrl2::IsShipCtrl_2());
    kx_main::SetMainCtrlMode(CM::CM_SHIP);
    EXPECT_FALSE(scene.GetCharacter(0) && scene.IsActive(SCNID::CHARA, 0)) << "the party on foot is hidden";

    const Vec3 before = ship->GetPosition();
    Steer(40);
    EXPECT_GT(Horizontal(ship->GetPosition(), before), 100.0f);
    field.Screenshot("ship_sailing");

    // A landable coast just off the bow, and a landing beside it that stands over a block of the downs.
    Vec3 world;
    kx_fieldmap::convert_pos_field2world({-2000.0f, 0.0f, -2000.0f}, world);
    ship->SetPosition(world);
    field.Step(2);
    const Vec3 at = ship->GetPosition();
    const float yaw = ship->GetRotation().y;
    const Vec3 bow = kx_ctrl::GetRotVector(yaw, 120.0f), side = kx_ctrl::GetRotVector(yaw + 1.5707964f, 300.0f);
    CollisionAttrData coast{.atari = COLATR_CHARA_ATARI::ENABLE_SHIPLAND};
    const Vec3 a = at + bow - side, b = at + bow + side;
    const Link<engine::Object> shore =
        test::Terrain()
            .Quad(a + Vec3(0, -50, 0), b + Vec3(0, -50, 0), b + Vec3(0, 80, 0), a + Vec3(0, 80, 0), coast)
            .Build();
    CFuncPointMngr points;
    points.Reserve(1);
    const Ref<CFuncPoint> landing = points.AddFromReserve(FP_TYPE::POS);
    landing->name = "ship_land0701";
    Vec3 place;
    kx_fieldmap::convert_pos_world2field(place, at + kx_ctrl::GetRotVector(yaw, 400.0f));
    landing->SetPosition(place);
    field_sub::build_world_shipfunc(points, Vec3(0.0f));
    field.Step(2);
    FieldGUIManager::Get()->PressLanding();
    ASSERT_TRUE(field.StepUntil([] { return ship_ctrl2::state().ship_ctrlinfo.mapjump_progress == 2; }, 20));
    EXPECT_EQ(ship_ctrl2::GetShipMapjumpMapNo_2(), "ship_land0701");
    ASSERT_TRUE(
        field.StepUntil([] { return !ship_ctrl2::IsShipCtrl_2() && kx_main::GetMainCtrlMode() == CM::CM_PAD; }, 900));
    EXPECT_EQ(kx_mapjump::GetNowMapNo(), 27) << "ashore on the field";
    EXPECT_EQ(scene.GetControlCharaID(), 0) << "the party walks again";
    field.Step(30);
    field.Screenshot("ship_landed");
    EXPECT_FALSE(ship_ctrl2::IsShipCtrl_2());
    ExpectTheWalkingDisplay();
}

TEST_F(TravelLoop, TheLeaderTurnsAndRunsToTheGangplankWhileTheFieldFadesAndThenTakesTheShip) {
    // The Downs' arrival fades the picture in first; a boarding point can be reached only after that.
    ASSERT_TRUE(field.StepUntil([&] { return scene.FadeInOut->GetFadeColor().a == 0; }, 60));
    const Ref<CCharacter2> leader = scene.GetControlChara();
    ASSERT_TRUE(leader);
    const Vec3 start = leader->GetPosition(), plank = field_sub::GetTarapPos();
    const float toward = std::atan2(plank.x - start.x, plank.z - start.z);
    leader->SetRotation({0.0f, toward + 0.5f, 0.0f});
    // What the player's control does when the ship's search finds a boarding point beside him.
    ship_ctrl2::InitShipLandingYesNo_2(scene, nullptr, std::nullopt);
    EXPECT_TRUE(ship_ctrl2::IsShipLandingYesNo_2());
    field.Step(1);
    EXPECT_EQ(ship_ctrl2::state().ship_landing_phase, 20) << "turning toward the plank first";
    ASSERT_TRUE(field.StepUntil([] { return ship_ctrl2::state().ship_landing_phase == 21; }, 8));
    EXPECT_NEAR(mg_calc::mgAngleLimit(leader->GetRotation().y - toward), 0.0f, 1e-4f);
    field.Step(2);
    EXPECT_GT(Horizontal(leader->GetPosition(), start), 3.0f) << "and then runs up it";
    EXPECT_TRUE(ship_ctrl2::IsShipLandingYesNo_2()) << "the frames go on while the field fades out";

    ASSERT_TRUE(field.StepUntil([] { return !ship_ctrl2::IsShipLandingYesNo_2(); }, 120));
    EXPECT_EQ(kx_main::GetMainCtrlMode(), CM::CM_SHIP);
    EXPECT_EQ(kx_mapjump::GetNowMapNo(), kx_mapinfo::SEA_MAP_NO) << "the jump to the sea went through";
}

// Larkmead Bay, off the Downs' east shore: the ship lies at the ferry quay, and the Reeve's steps up the coast lead
// into Larkmead. On the Downs' grid, whose origin is the island's middle; the sea's lies 10000 west and 6000 south.
constexpr Vec3 kQuay{8450.0f, 0.0f, -170.0f}, kReevesSteps{8160.0f, 0.0f, 4480.0f};
// In Larkmead: where the brook from the Reeve's steps comes in.
constexpr Vec3 kLanternSteps{-460.0f, 0.0f, 130.0f};

Vec3 AtSea(Vec3 onTheDowns) {
    Vec3 world;
    kx_fieldmap::convert_pos_field2world(onTheDowns, world);
    return world;
}

// The drag of the stick that steers toward `direction` on the ground, as the active camera sees it.
Vec2 StickToward(const kxCScene& scene, Vec3 direction) {
    const float yaw = scene.GetActiveCamera()->GetAngleY();
    const Vec2 d = glm::normalize(Vec2(direction.x, direction.z));
    // The stick's y runs down the screen, the way that the camera's yaw points.
    const Vec2 stick(d.x * std::cos(yaw) - d.y * std::sin(yaw), d.x * std::sin(yaw) + d.y * std::cos(yaw));
    return kStick + stick * 90.0f;
}

// Holds the stick toward `target` until `done`, turning it as the controlled character and the camera move.
bool SteerUntil(test::TestField& field, Vec3 target, const std::function<bool()>& done, int frames) {
    const kxCScene& scene = *kx_main::GetActiveScene();
    field.Press(kStick);
    bool reached = false;
    for (int frame = 0; frame < frames && !(reached = done()); ++frame) {
        field.Move(StickToward(scene, target - scene.GetControlChara()->GetPosition()));
        field.Step(1);
    }
    field.Release();
    return reached;
}

class TravelLoopAtSea : public testing::Test {
protected:
    // From the quay, as a player would: far enough into the story to have the ship, which was left there.
    void BoardAtTheQuay() {
        kx_main::SaveData().Scenario.SetProgress(7);
        kx_main::SaveData().UserData.set_ShipPosition(kQuay);
        ASSERT_TRUE(field.StepUntil([] { return field_sub::GetMapPlaceShip() != nullptr; }, 300)) << "moored";
        EXPECT_EQ(kx_main_mapjump::ship_func_name, "ship_landk_16");
        EXPECT_LT(Horizontal(field_sub::GetTarapPos(), kQuay + Vec3(1000.0f, 0.0f, 0.0f)), 1.0f)
            << "the gangway reaches from the ship to the landing";

        // Along the quay toward the ship, until its search finds the party at the gangway.
        scene.GetControlChara()->SetPosition(kQuay + Vec3(-200.0f, 0.0f, 0.0f));
        field.Step(5);
        ASSERT_TRUE(SteerUntil(
            field, kQuay + Vec3(600.0f, 0.0f, 0.0f), [] { return ship_ctrl2::IsShipLandingYesNo_2(); }, 200));
        field.Screenshot("quay_boarding");
        ASSERT_TRUE(field.StepUntil(
            [] {
                return ship_ctrl2::IsShipCtrl_2() && kx_main::GetMainCtrlMode() == CM::CM_SHIP &&
                       !ship_ctrl2::IsShipLandingYesNo_2();
            },
            600));
        EXPECT_EQ(kx_mapjump::GetNowMapNo(), kx_mapinfo::SEA_MAP_NO);
        ship = scene.GetControlChara();
        ASSERT_EQ(ship, scene.GetCharacter(ship_ctrl2::steps::kShipChara));
        const float offQuay = Horizontal(ship->GetPosition(), AtSea(kQuay));
        EXPECT_GT(offQuay, 400.0f) << "put out clear of the coast";
        EXPECT_LT(offQuay, 1500.0f);
    }

    // Bow on into the shore below a place on the coast, until the coast stops the ship; then lets go of the stick and
    // presses the landing button.
    void PutInBelow(Vec3 onTheDowns) {
        const Vec3 island = AtSea(Vec3(0.0f));
        float offshore = Horizontal(ship->GetPosition(), island);
        bool closing = false;
        const auto stopped = [&] {
            const float now = Horizontal(ship->GetPosition(), island), closer = offshore - now;
            offshore = now;
            return std::exchange(closing, closing || closer > 5.0f) && closer < 1.0f;
        };
        ASSERT_TRUE(SteerUntil(field, AtSea(onTheDowns * 0.1f), stopped, 300)) << "the coast stops the ship";
        field.Step(40);
        FieldGUIManager::Get()->PressLanding();
        ASSERT_TRUE(field.StepUntil([] { return ship_ctrl2::state().ship_ctrlinfo.mapjump_progress == 2; }, 20));
    }

    // Ashore, where the stick moves the party.
    void ExpectToWalk() {
        EXPECT_FALSE(ship_ctrl2::IsShipCtrl_2());
        ASSERT_EQ(scene.GetControlCharaID(), 0) << "the party walks again";
        field.Step(30);
        const Vec3 ashore = scene.GetControlChara()->GetPosition();
        field.Press(kStick);
        field.Move(kStickUp);
        field.Step(20);
        field.Release();
        EXPECT_GT(Horizontal(scene.GetControlChara()->GetPosition(), ashore), 20.0f) << "under the player's control";
    }

    test::TestField field{"k_16"};
    kxCScene& scene = *kx_main::GetActiveScene();
    Ref<CCharacter2> ship;
};

TEST_F(TravelLoopAtSea, ThePartyBoardsAtTheQuaySailsUpTheCoastAndGoesAshoreAtTheStepsIntoTheTown) {
    ASSERT_NO_FATAL_FAILURE(BoardAtTheQuay());
    field.Step(30);
    field.Screenshot("bay_sailing");

    const Vec3 offSteps = AtSea(kReevesSteps) + glm::normalize(kReevesSteps) * 1500.0f;
    ASSERT_TRUE(SteerUntil(
        field, offSteps, [&] { return Horizontal(ship->GetPosition(), offSteps) < 300.0f; }, 600))
        << "up the coast by the stick";
    field.Screenshot("bay_steps");
    ASSERT_NO_FATAL_FAILURE(PutInBelow(kReevesSteps));
    EXPECT_EQ(ship_ctrl2::GetShipMapjumpMapNo_2(), "ship_land_m01") << "the nearest landing, not the quay";

    ASSERT_TRUE(field.StepUntil(
        [] { return kx_mapjump::NowMapName() == "m01" && kx_main::GetMainCtrlMode() == CM::CM_PAD; }, 900));
    field.Step(30);
    EXPECT_EQ(scene.FadeInOut->GetFadeColor().a, 0) << "the town's arrival event brings the picture back";
    EXPECT_LT(Horizontal(scene.GetControlChara()->GetPosition(), kLanternSteps), 40.0f)
        << "up from the water at the lantern steps, not inside the gate";
    ExpectTheWalkingDisplay();
    ExpectTheCameraBehind(scene);
    ExpectToWalk();
    field.Screenshot("steps_ashore");
}

TEST_F(TravelLoopAtSea, TheShipPutsBackInAtTheQuayAndThePartyStepsAshoreOnTheDowns) {
    ASSERT_NO_FATAL_FAILURE(BoardAtTheQuay());
    ASSERT_NO_FATAL_FAILURE(PutInBelow(kQuay));
    EXPECT_EQ(ship_ctrl2::GetShipMapjumpMapNo_2(), "ship_landk_16");

    ASSERT_TRUE(field.StepUntil(
        [] {
            return kx_mapjump::GetNowMapNo() == kx_mapinfo::FIELD_MAP_NO && kx_main::GetMainCtrlMode() == CM::CM_PAD;
        },
        900));
    const Vec3 leader = scene.GetControlChara()->GetPosition();
    EXPECT_LT(Horizontal(leader, kQuay + Vec3(-30.0f, 0.0f, 22.0f)), 1.0f) << "on the quay, a step in from its end";
    EXPECT_NEAR(leader.y, 1.0f, 1.0f) << "on the planks";
    ExpectToWalk();
    ExpectTheWalkingDisplay();
    field.Screenshot("quay_ashore");
}

TEST(TravelLoopOnFoot, TheSmallCreatureTakesTheStickAndHandsItBack) {
    test::TestField field{"m01", 0, {"field_loop"}};
    kxCScene& scene = *kx_main::GetActiveScene();
    // The creature, as an event would set it down beside the hero and hand it the controls.
    mgCStack stack;
    const FileBytePtr model = file::LoadFile2("chara/fennik.chr");
    const auto creature = MakeRef<CCharacter2>();
    creature->Initialize(1);
    kx_mainchara::EasyLoadChrFile(*creature, model, stack, false);
    constexpr int kCreature = 35;  // among the scene characters that the field steps and draws
    scene.AssignChara(kCreature, creature);
    scene.SetActive(SCNID::CHARA, kCreature);
    creature->SetPosition(scene.GetControlChara()->GetPosition() + Vec3(30.0f, 0.0f, 0.0f));
    scene.SetControlCharaID(kCreature);
    ASSERT_GT(ScriptFunc::RunEvent(506, scene), 0);
    kx_main::SetMainCtrlMode(CM::CM_EVENT);
    ASSERT_TRUE(field.StepUntil([] { return kx_main::GetMainCtrlMode() == CM::CM_FENNIK; }, 10));

    const Vec3 before = creature->GetPosition();
    field.Press(kStick);
    field.Move(kStickUp);
    field.Step(30);
    EXPECT_GT(Horizontal(creature->GetPosition(), before), 20.0f);
    field.Screenshot("small_creature");
    field.Release();

    ASSERT_GT(ScriptFunc::RunEvent(507, scene), 0);
    kx_main::SetMainCtrlMode(CM::CM_EVENT);
    ASSERT_TRUE(field.StepUntil([] { return kx_main::GetMainCtrlMode() == CM::CM_PAD; }, 10));
    EXPECT_EQ(kx_ctrl::MainViewMode, kx_ctrl::MAINVIEW_WALK);
}

}  // namespace
}  // namespace kx
