#include "app/field/kx_main.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/map/kx_mapjump.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

TEST(FieldLoop, StartsOnTheTownAndStepsEveryFrame) {
    test::TestField field{"m01"};
    kxCScene& scene = *kx_main::GetActiveScene();
    EXPECT_EQ(kx_mapjump::NowMapName(), "m01");
    EXPECT_EQ(kx_main::GetMainCtrlMode(), CM::CM_PAD);
    ASSERT_TRUE(scene.GetControlChara());

    const float before = scene.GetTime();
    field.Step(30);
    EXPECT_EQ(mloop::GetNowLoopNo(), KXLOOP::MAIN);
    EXPECT_TRUE(kx_main::IsWalkLoop());
    EXPECT_GT(scene.GetTime(), before);
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
