#include "app/field/kx_main.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "engine/host/screen.hpp"
#include "field/chara/character_shadow.hpp"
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

}  // namespace
}  // namespace kx
