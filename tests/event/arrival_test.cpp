#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/ui/ui_camera.hpp"
#include "field/chara/camera_control.hpp"
#include "field/map/kx_mapjump.hpp"
#include "save/kx_save_data.hpp"
#include "script/event_script.hpp"
#include "script/script_func.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// The programs of tests/content/arrival/m01.kxs, and what the house's start event is asked to do.
enum { kLooksAwayFadesAndLeaves = 600, kLeaves };
enum How { kStands = 0, kFadesIn = 1, kFollows = 2 };
constexpr int kHowFlag = 70;

// Arriving by a map jump: the change of map leaves the fade and the camera as the leaving event had them, and the
// arriving map's start event takes them up.
class Arrival : public testing::Test {
protected:
    test::TestField field{"m01", 0, {"arrival"}};
    kxCScene& scene = *kx_main::GetActiveScene();

    void Leave(int eventNo, How how) {
        kx_main::SaveData().SetShortFlag(kHowFlag, static_cast<std::int16_t>(how));
        ASSERT_GT(ScriptFunc::RunEvent(eventNo, scene), 0);
        kx_main::SetMainCtrlMode(CM::CM_EVENT);
        ASSERT_TRUE(field.StepUntil([] { return ScriptFunc::Runner().RunningEvent() == 100; }));
        ASSERT_EQ(kx_mapjump::NowMapName(), "m01i01");
    }
    bool FadedOut() const { return scene.GetFadeInOut() != 0 && scene.FadeCheck(); }
    /// How far from the player the active camera looks, in the horizontal plane.
    float MissesThePlayerBy() const {
        const Vec3 ref = scene.GetActiveCamera()->GetRef();
        const Vec3 hero = scene.GetControlChara()->GetPosition();
        return glm::distance(Vec2(ref.x, ref.z), Vec2(hero.x, hero.z));
    }
};

TEST_F(Arrival, AFadeBeforeTheJumpHoldsUntilTheArrivingEventFadesIn) {
    Leave(kLooksAwayFadesAndLeaves, kStands);
    ASSERT_TRUE(field.StepUntil([] { return kx_main::GetMainCtrlMode() == CM::CM_PAD; }, 60));
    EXPECT_TRUE(FadedOut()) << "the change of map fades nothing back in";
    EXPECT_TRUE(engine::UICamera::IsFadeBlockInput());
    test::TakeErrorText();
}

TEST_F(Arrival, TheArrivingEventFadesInAndTheTouchesComeBack) {
    Leave(kLooksAwayFadesAndLeaves, kFadesIn);
    ASSERT_TRUE(field.StepUntil([] { return kx_main::GetMainCtrlMode() == CM::CM_PAD; }, 60));
    EXPECT_FALSE(FadedOut());
    EXPECT_FALSE(engine::UICamera::IsFadeBlockInput());
    test::TakeErrorText();
}

TEST_F(Arrival, AnArrivingEventInTheFollowingModeHasTheFieldCameraFindThePlayer) {
    Leave(kLeaves, kFollows);
    EXPECT_EQ(scene.GetActiveCameraID(), CameraID::MAIN);
    EXPECT_LT(MissesThePlayerBy(), 5.0f) << "the change of map puts the field camera behind the player";
    // Looking far past him, as an event may leave it.
    const Ref<CCameraControl> camera = scene.GetCamera(CameraID::MAIN);
    const Vec3 hero = scene.GetControlChara()->GetPosition();
    camera->SetRef(hero + Vec3(400, 25, 0));
    camera->SetPos(hero + Vec3(400, 80, -150));
    field.Step(20);
    ASSERT_EQ(ScriptFunc::Runner().RunningEvent(), 100);
    EXPECT_LT(MissesThePlayerBy(), 5.0f);
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
