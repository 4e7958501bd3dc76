#include <set>
#include <string>

#include "app/field/kx_main.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "field/chara/character_shadow.hpp"
#include "port/conversion.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

TEST(FieldParty, TheHeroWalksTheTownWithHisSwordAndHisShadow) {
    test::TestField field{"m01"};
    kxCScene& scene = *kx_main::GetActiveScene();
    field.Step(20);
    const Ref<CCharacter2> hero = scene.GetCharacter(0);
    ASSERT_TRUE(hero && hero->stageCharacter);
    EXPECT_EQ(scene.GetControlCharaID(), 0);
    EXPECT_TRUE(scene.IsActive(SCNID::CHARA, 8)) << "the sword";
    EXPECT_TRUE(hero->stageCharacter->object().GetInTree<CharacterShadow>(engine::Search::InactiveToo));
    engine::screen::SetRasterising(true);
    field.Screenshot("field_party_hero");
    test::TakeErrorText();
}

// Standing, as he does to talk, the hero holds his sword inside his own width, so that it runs through no one who
// stands by him: nobody comes nearer to him than the two widths. Held out along his hand, it reached through the
// money-changer before the stall; and once he had stood a while, his idling held it out at the one he talked to.
TEST(FieldParty, TheHerosSwordStaysInsideHisWidthWhileHeStands) {
    test::TestField field{"m01"};
    kxCScene& scene = *kx_main::GetActiveScene();
    field.Step(20);
    const Ref<CCharacter2> hero = scene.GetCharacter(0), sword = scene.GetCharacter(8);
    ASSERT_TRUE(hero && sword && sword->stageCharacter);
    const Vec3 at = hero->GetPosition();
    float reach = 0.0f, lowest = 1e9f, highest = 0.0f;
    std::set<std::string> motions;
    // Past the idle frames after which he idles, and through a whole idling.
    for (int frame = 0; frame < 300; ++frame) {
        field.Step(1);
        const std::string motion = hero->GetNowMotionName().value_or("");
        if (frame < 40) ASSERT_EQ(motion, "立ち");
        motions.insert(motion);
        for (const auto& renderer : sword->stageCharacter->object().GetAllInTree<engine::Renderer>()) {
            if (!renderer->mesh()) continue;
            for (const Vec3 vertex : renderer->mesh()->vertices()) {
                const Vec3 point = Conversion::ToKX3Pos(renderer->object().ToWorld(vertex)) - at;
                reach = std::max(reach, glm::length(Vec2(point.x, point.z)));
                lowest = std::min(lowest, point.y);
                highest = std::max(highest, point.y);
            }
        }
    }
    EXPECT_TRUE(motions.contains("アイドリング１") || motions.contains("アイドリング２"))
        << testing::PrintToString(motions);
    EXPECT_LE(reach, hero->GetWidth());
    EXPECT_GT(lowest, 0.0f) << "clear of the ground";
    EXPECT_LT(highest, hero->GetHeight()) << "no higher than his head";
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
