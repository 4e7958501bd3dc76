#include "app/field/kx_main.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/ride_obj.hpp"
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

}  // namespace
}  // namespace kx
