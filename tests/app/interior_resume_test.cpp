#include "app/field/kx_main.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/map/kx_mapjump.hpp"
#include "script/script_func.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// The programs of tests/content/interior_resume/m01i01.kxs.
enum { kWayOut = 200, kSaveAndQuit = 530 };

kxCScene& Scene() { return *kx_main::GetActiveScene(); }
Vec3 HeroPosition() { return Scene().GetControlChara()->GetPosition(); }
bool Walking() { return kx_main::GetMainCtrlMode() == CM::CM_PAD && !mloop::loopInterrupt; }

void RunEvent(int eventNo) {
    ASSERT_GT(ScriptFunc::RunEvent(eventNo, Scene()), 0);
    kx_main::SetMainCtrlMode(CM::CM_EVENT);
}

// The reeve's door, out of a game that was saved inside her house, leads back to where the hero went in, before her
// door, not the town's gate; the town's arrival then sets him on the path a stride from the door, clear of its reach.
TEST(InteriorResume, TheWayOutOfAHouseResumedInsideIsWhereTheHeroWentIn) {
    test::TestField field{"m01", 0, {"interior_resume"}};
    Scene().GetControlChara()->SetPosition({10.0f, 0.0f, -205.0f});
    field.WalkTo(0.0f, -225.0f, 120);
    Scene().GetEventData().param.str = "m01i01";
    RunEvent(kWayOut);  // the town's door, with its house as the cause
    ASSERT_TRUE(field.StepUntil([] { return kx_mapjump::NowInterior() == "m01i01" && Walking(); }, 300));

    RunEvent(kSaveAndQuit);
    ASSERT_TRUE(field.StepUntil([] { return mloop::GetNowLoopNo() == KXLOOP::TITLE; }, 120));
    test::TakeErrorText();
    ASSERT_TRUE(field.ResumeSavedJourney());
    ASSERT_TRUE(field.StepUntil([] { return kx_mapjump::NowInterior() == "m01i01" && Walking(); }, 900));
    field.Step(30);  // the resume's own event
    ASSERT_TRUE(field.StepUntil(Walking, 60));

    RunEvent(kWayOut);
    ASSERT_TRUE(field.StepUntil([] { return kx_mapjump::NowMapName() == "m01" && !kx_mapjump::InInterior(); }, 300));
    field.Step(2);
    EXPECT_NEAR(HeroPosition().x, 0.0f, 1.0f);
    EXPECT_NEAR(HeroPosition().z, -166.0f, 1.0f);
}

}  // namespace
}  // namespace kx
