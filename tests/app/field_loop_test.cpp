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

namespace kx {
namespace {

TEST(FieldLoop, ThePlayerWalksWithThePad) {
    test::TestField field{"m01"};
    const Ref<CCharacter2> hero = kx_main::GetActiveScene()->GetControlChara();
    const Vec3 start = hero->GetPosition();
    field.Step(20);
    try {
        field.WalkTo(start.x + 80.0f, start.z, 200);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
    const Vec3 end = hero->GetPosition();
    std::cerr << start.x << "," << start.z << " -> " << end.x << "," << end.z << "\n";
    EXPECT_GT(glm::distance(start, end), 40.0f);
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
