#include "app/field/kx_main.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/ride_obj.hpp"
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
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// The on-screen stick in the default layout of 640 by 960: a drag down from its middle steers toward the camera, away
// from the gate of the town.
constexpr Vec2 kStick{320.0f, 780.0f}, kStickDown{320.0f, 870.0f};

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

}  // namespace
}  // namespace kx
