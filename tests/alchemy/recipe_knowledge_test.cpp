/*
 * Checks what the player is shown of a recipe: how far each part is known, the name and colour
 * given to each material, and whether the pot's level admits it. The answers combine the sample's
 * recipe levels with the save's record of recipes made, the bag and the alchemy level. They are
 * worked out anew at each call, so a test changes the save and asks again with the same recipe.
 */
#include "alchemy/alchemy_pot_ui.hpp"
#include "alchemy/kx_renkin.hpp"
#include "alchemy/renkin_data.hpp"
#include "save/party_def.hpp"
#include "save/save_def.hpp"
#include "support/party_fixture.hpp"
#include "text/desc/msg_utility.hpp"

namespace kx::test {
namespace {

using Knowledge = AlchemyPotUI::RecipeKnowledge;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

/// The sample's recipes: 2 the kettle helm of two bog irons (levels 2, 2, 2), 3 the tidewater sabre (1, 2, 1, 2).
class RecipeKnowledge : public testing::Test {
protected:
    RecipeKnowledge() {
        LoadPartyTables();
        kx_renkin::LoadRenkinRecipeInfo(FileBytePtr(BytePtr::New(1 << 16)));
    }
    // Only for numbers in the sample's recipe file: the pointer is dereferenced without a null
    // test.
    const KX_RECIPE_INFO& Recipe(int no) {
        int position = -1;
        return *kx_renkin::RenkinRecipeInfo()->GetRecipeInfo(no, position);
    }
    void SetLevel(int level) {
        kx_main::SaveData().SetShortFlag(save_def::kShortFlagAlchemyLevel, static_cast<std::int16_t>(level));
        AlchemyPotUI::SetAlchemyEnableVersion();
    }

    TestEngine test;
    CUserData& party = kx_main::SaveData().UserData;
};

TEST_F(RecipeKnowledge, TheHintLevelsSayWhatIsKnownUntilTheRecipeIsMade) {
    const KX_RECIPE_INFO& sabre = Recipe(3);
    // Index 0 is the result and 1 to 3 are the materials. Level 1 reads as Ambiguous and 2 as
    // Full, so the sabre's 1, 2, 1, 2 gives this row.
    const Knowledge expected[] = {Knowledge::Ambiguous, Knowledge::Full, Knowledge::Ambiguous, Knowledge::Full};
    for (int index = 0; index < 4; ++index) EXPECT_EQ(AlchemyPotUI::IsKnowRecipeInfo(sabre, index), expected[index]);
    const KX_RECIPE_INFO& charm = Recipe(4);
    EXPECT_EQ(AlchemyPotUI::IsKnowRecipeInfo(charm, 0), Knowledge::No);

    // Names and colours cover the materials alone, so entry 0 here is index 1 above.
    std::array<std::u16string, 3> names;
    AlchemyPotUI::GetRecipeMaterialName(names, charm);
    EXPECT_EQ(names[0], MsgUtility::GetInvalidListItemString().value_or(u""));
    EXPECT_EQ(names[2], u"") << "an empty place";
    std::array<Color, 3> colors;
    AlchemyPotUI::GetRecipeMaterialColor(colors, charm);
    EXPECT_EQ(colors[0], AlchemyPotUI::kAmber);

    // Once the recipe is made, the levels in the file no longer matter: every index is Full and
    // the real name replaces the placeholder.
    kx_main::SaveData().RenkinData.CompleteRenkin(4, 1);
    for (int index = 0; index < 4; ++index) EXPECT_EQ(AlchemyPotUI::IsKnowRecipeInfo(charm, index), Knowledge::Full);
    AlchemyPotUI::GetRecipeMaterialName(names, charm);
    EXPECT_EQ(names[0], MsgUtility::GetNameStringForItem(261));
}

// The helm names the iron in two places, and the need is summed over both. One lump would satisfy
// either place alone, yet both turn red; the second lump turns the first white.
TEST_F(RecipeKnowledge, AKnownMaterialTurnsRedWhenTheBagHoldsTooFew) {
    const KX_RECIPE_INFO& helm = Recipe(2);
    std::array<Color, 3> colors;
    party.GetItem(kBagHolder, 312, 1);
    AlchemyPotUI::GetRecipeMaterialColor(colors, helm);
    EXPECT_EQ(colors[0], kRed) << "one lump where two are needed";
    EXPECT_EQ(colors[1], kRed);
    party.GetItem(kBagHolder, 312, 1);
    AlchemyPotUI::GetRecipeMaterialColor(colors, helm);
    EXPECT_EQ(colors[0], kWhite);

    // An unknown material stays amber, however many the bag holds.
    const KX_RECIPE_INFO& sabre = Recipe(3);
    // The sabre's materials have levels 2, 1, 2: the middle one is only hinted and stays amber,
    // while the first is known and can therefore show a shortage.
    AlchemyPotUI::GetRecipeMaterialColor(colors, sabre);
    EXPECT_EQ(colors[1], AlchemyPotUI::kAmber);
    EXPECT_EQ(colors[0], kRed) << "no reed cutter in the bag";
}

TEST_F(RecipeKnowledge, TheSmallPotTakesNoThreeMaterialRecipe) {
    // The check is given only the recipe, so the level has to be in place before it. At level 1
    // two materials pass and three do not; at level 3 the three pass as well.
    SetLevel(1);
    EXPECT_TRUE(AlchemyPotUI::GetAlchemyEnableBelowVersion1(Recipe(2)));
    EXPECT_FALSE(AlchemyPotUI::GetAlchemyEnableBelowVersion1(Recipe(3)));
    SetLevel(3);
    EXPECT_TRUE(AlchemyPotUI::GetAlchemyEnableBelowVersion1(Recipe(3)));
}

}  // namespace
}  // namespace kx::test
