#include "app/field/kx_main.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/chara/fennik_ctrl.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/chara/ship_ctrl2_steps.hpp"
#include "field/chara/worldview_2.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/block_grid.hpp"
#include "field/map/world/field_ship.hpp"
#include "field/object/collision/move.hpp"
#include "field/object/gimmick/func_point.hpp"
#include "field/object/gimmick/func_point_mngr.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "script/script_func.hpp"
#include "support/collision.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// The on-screen stick in the default layout of 640 by 960: a drag down from its middle steers toward the camera, away
// from the gate of the town.
constexpr Vec2 kStick{320.0f, 780.0f}, kStickDown{320.0f, 870.0f}, kStickUp{320.0f, 690.0f};

float Horizontal(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

class TravelLoop : public testing::Test {
protected:
    void Steer(int frames) {
        field.Press(kStick);
        field.Move(kStickDown);
        field.Step(frames);
        field.Release();
    }

    test::TestField field{"k_14"};
    kxCScene& scene = *kx_main::GetActiveScene();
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
    test::TakeErrorText();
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
    mgCStack stack;
    ASSERT_TRUE(field.Finish(worldview_2::BirdBaseDataBuild(&scene, &stack)));
    ASSERT_TRUE(field.Finish(worldview_2::BirdBegin(&scene, 377)));
    kx_main::SetMainCtrlMode(CM::CM_TAKA);
    const Ref<CCharacter2> bird = scene.GetCharacter(worldview_2::BIRD_CHARA);
    ASSERT_TRUE(bird);
    EXPECT_EQ(scene.GetControlChara(), bird);
    EXPECT_TRUE(worldview_2::IsBird_2());
    ASSERT_TRUE(field.StepUntil([] { return !worldview_2::IsBirdInOut(); }, 120)) << "the frame-in ends";

    const Vec3 before = bird->GetPosition();
    Steer(30);
    EXPECT_GT(Horizontal(bird->GetPosition(), before), 500.0f);
    EXPECT_GE(bird->GetPosition().y, worldview_2::LIMMIT_HIGHT_MIN);
    EXPECT_LE(bird->GetPosition().y, worldview_2::LIMMIT_HIGHT_MAX);
    field.Screenshot("heron_flight");

    // A landing on the town, right under the mark that the heron casts on the downs.
    ASSERT_TRUE(field.StepUntil([] { return worldview_2::state().pbird_enable_flag != 0; }, 100))
        << "the mark comes to lie on land once the blocks ahead are in";
    CFuncPointMngr points;
    points.Reserve(1);
    const Ref<CFuncPoint> landing = points.AddFromReserve(FP_TYPE::POS);
    ASSERT_TRUE(landing);
    landing->name = "bird_map_m01";
    Vec3 place;
    kx_fieldmap::convert_pos_world2field(place, worldview_2::state().pbird_searchMarkPos);
    landing->SetPosition(place);
    field_sub::build_world_shipfunc(points, Vec3(0.0f));
    field.Step(2);
    FieldGUIManager::Get()->PressLanding();
    ASSERT_TRUE(field.StepUntil([] { return worldview_2::IsBirdJumpProg() == 1; }, 10));
    field.Step(10);
    field.Screenshot("heron_landing_question");
    field.TapOn("Left");
    ASSERT_TRUE(field.StepUntil(
        [] { return kx_mapjump::NowMapName() == "m01" && kx_main::GetMainCtrlMode() == CM::CM_PAD; }, 900));
    EXPECT_FALSE(worldview_2::IsBird_2());
    field.Step(30);
    field.Screenshot("heron_landed");
    test::TakeErrorText();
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
    test::TakeErrorText();
}

TEST_F(TravelLoop, TheLeaderTurnsAndRunsToTheGangplankWhileTheFieldFadesAndThenTakesTheShip) {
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
    // The sample has no sea of its own yet, so the jump to it is refused.
    EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr("the jump is refused"));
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
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
