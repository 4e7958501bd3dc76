/*
 * Drives the recipe pot and the free pot without any screen, through the functions that count,
 * limit and carry out a mix. The fixture writes its own recipe file, loads it, and opens the
 * recipes in the save. Each test then puts items into the bag of that same save, where the
 * functions under test look for them. What comes back depends on three things together: the bag,
 * the knowledge levels in the recipe file and the pot's level, so a test sets these before it
 * asks.
 */
#include "alchemy/ctrl_alchemy_pot_mix.hpp"
#include "alchemy/kx_renkin.hpp"
#include "alchemy/renkin_data.hpp"
#include "save/party_def.hpp"
#include "save/party_item_data.hpp"
#include "save/save_def.hpp"
#include "support/party_fixture.hpp"
#include "support/recipe_file.hpp"

namespace kx::test {
namespace {

using MessageType = alchemy_mix::AlchemyAfterMessageType;

constexpr int kOil = 310, kPearl = 311, kIron = 312, kBead = 244, kHelm = 189, kCharm = 243, kMint = 261;

/// The sample's items, the big pot, and recipes of the test's own: 1 a bead of two oils and a pearl, 2 a helm of
/// two irons, 3 a charm whose oil is only hinted, 4 a bead nobody knows anything of.
class Mixing : public testing::Test {
protected:
    Mixing() {
        LoadPartyTables();
        // Each line holds the recipe's number, its result, three materials (0 for an empty place)
        // and four levels. The first level belongs to the result and the others to the materials
        // in order, so {2, 1, 2, 0} for recipe 3 means that the charm is known, the oil hinted and
        // the mint known.
        test.WriteFile("bin_ext/renkin_recipe5_touch.bin", RecipeFile({{1, kBead, {kOil, kOil, kPearl}, {2, 2, 2, 2}},
                                                                       {2, kHelm, {kIron, kIron, 0}, {2, 2, 2, 0}},
                                                                       {3, kCharm, {kOil, kMint, 0}, {2, 1, 2, 0}},
                                                                       {4, kBead, {kIron, kMint, 0}, {0, 0, 0, 0}}}));
        // Has to follow the write above, since Recipe() finds only what this load has read.
        kx_renkin::LoadRenkinRecipeInfo(FileBytePtr(BytePtr::New(1 << 16)));
        // The bead fills three places, which the pot refuses at level 1.
        SetLevel(2);
        for (const int no : {1, 2, 3, 4}) kx_main::SaveData().RenkinData.KnowRecipe(no, 1);
    }
    // The second call is given no level, so the flag must already be in the save when it runs.
    static void SetLevel(int level) {
        kx_main::SaveData().SetShortFlag(save_def::kShortFlagAlchemyLevel, static_cast<std::int16_t>(level));
        AlchemyPotUI::SetAlchemyEnableVersion();
    }
    // The number must be one of the recipes loaded last, because the pointer is dereferenced
    // without a null test. The position is an output that the lookup demands and no test needs.
    const KX_RECIPE_INFO& Recipe(int no) {
        int position = -1;
        return *kx_renkin::RenkinRecipeInfo()->GetRecipeInfo(no, position);
    }
    void Give(int item_no, int count) { party.GetItem(kBagHolder, item_no, count); }
    int InBag(int item_no) const { return party.CountNumItemNo(kBagHolder, item_no); }

    TestEngine test;
    // A reference into the global save, not a bag of the test's own: what Give() adds here is what
    // the static pot functions count.
    CUserData& party = kx_main::SaveData().UserData;
};

// Four oils at two a bead allow 2, five pearls at one a bead allow 5, and the scarcer material
// decides: 2.
TEST_F(Mixing, TheBagDecidesHowManyCanBeMade) {
    Give(kOil, 4);
    Give(kPearl, 5);
    const KX_RECIPE_INFO& bead = Recipe(1);
    std::array<int, 3> counts{}, needed{};
    CtrlAlchemyPotRecipe::GetMaterialNumInBag(counts, bead);
    // Reads the counts filled by the call before and rewrites them, folding a repeated material
    // into its first place and leaving 0 at the other, so the two calls cannot be swapped.
    CtrlAlchemyPotRecipe::GetMaterialNumEachKind(needed, counts, bead);
    EXPECT_EQ(needed, (std::array{2, 0, 1})) << "the oil once, needed twice";
    EXPECT_EQ(counts, (std::array{4, 0, 5}));

    CtrlAlchemyPotRecipe recipe;
    recipe.alchemyNumMax = CtrlAlchemyPotRecipe::GetAlchemyNumMax(bead);
    EXPECT_EQ(recipe.alchemyNumMax, 2);
    // The number stops at both ends and does not wrap round: one more at the maximum of 2 stays 2,
    // one less at 1 stays 1.
    const struct {
        int step, number;
    } steps[] = {{1, 2}, {1, 2}, {-1, 1}, {-1, 1}};
    for (const auto& s : steps) {
        recipe.AddAlchemyNum(s.step);
        EXPECT_EQ(recipe.alchemyNum, s.number);
    }

    // A material only hinted at allows none, for reason 1; a three-material recipe in the small pot, reason 2.
    EXPECT_EQ(CtrlAlchemyPotRecipe::GetAlchemyNumMax(Recipe(3)), 0);
    EXPECT_EQ(CtrlAlchemyPotRecipe::GetCantCreateReason(Recipe(3)), 1);
    // The bag holds no iron at all, yet the reason is 0: running short is not reported here as a
    // reason.
    EXPECT_EQ(CtrlAlchemyPotRecipe::GetCantCreateReason(Recipe(2)), 0);
    SetLevel(1);
    // The bead has two kinds of material but three filled places, and it is the places that count
    // against the small pot.
    EXPECT_EQ(CtrlAlchemyPotRecipe::GetCantCreateReason(bead), 2);
}

// A material named twice is counted once, at its first place, with the bag count and the knowledge of the place that
// repeats it; a material not wholly known in any place allows no mix, whatever the bag holds.
TEST_F(Mixing, ARepeatedMaterialIsCountedOnceAndOnlyWhenWhollyKnown) {
    // Seven does not divide evenly, so the cases show the rounding down: 7 / 2 gives 3 and 7 / 3
    // gives 2.
    Give(kOil, 7);
    Give(kPearl, 5);
    const struct {
        std::array<int, 3> materials, levels;
        std::array<int, 3> needed, counts;
        int most, reason;
    } cases[] = {
        {{kOil, kOil, kPearl}, {2, 2, 2}, {2, 0, 1}, {7, 0, 5}, 3, 0},
        {{kOil, kOil, kOil}, {2, 2, 2}, {3, 0, 0}, {7, 0, 0}, 2, 0},
        // The repeat only hinted: its 0 moves up. The first only hinted: the repeat's 7 moves up, and still no mix.
        {{kOil, kOil, 0}, {2, 1, 0}, {2, 0, 0}, {0, 0, 0}, 0, 1},
        {{kOil, kOil, kPearl}, {1, 2, 2}, {2, 0, 1}, {7, 0, 5}, 0, 1},
        {{kPearl, kOil, kOil}, {2, 0, 2}, {1, 2, 0}, {5, 7, 0}, 0, 1},
        {{kOil, kPearl, kOil}, {0, 2, 2}, {2, 1, 0}, {7, 5, 0}, 0, 1},
        {{kOil, kOil, kOil}, {2, 2, 1}, {3, 0, 0}, {0, 0, 0}, 0, 1},
    };
    std::vector<RecipeLine> recipes;
    for (int i = 0; i < engine::Count(cases); ++i) {
        const auto& c = cases[i];
        // The result's level stays at 2, so that only the materials' levels can change the
        // outcome.
        recipes.push_back({i + 1, kCharm, c.materials, {2, c.levels[0], c.levels[1], c.levels[2]}});
    }
    test.WriteFile("bin_ext/renkin_recipe5_touch.bin", RecipeFile(recipes));
    // Replaces the fixture's recipes; a reference from Recipe() must be fetched after this.
    kx_renkin::LoadRenkinRecipeInfo(FileBytePtr(BytePtr::New(1 << 16)));
    for (int i = 0; i < engine::Count(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(fmt::format("recipe {}", i + 1));
        const KX_RECIPE_INFO& recipe = Recipe(i + 1);
        std::array<int, 3> counts{}, needed{};
        CtrlAlchemyPotRecipe::GetMaterialNumInBag(counts, recipe);
        CtrlAlchemyPotRecipe::GetMaterialNumEachKind(needed, counts, recipe);
        EXPECT_EQ(needed, c.needed);
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(CtrlAlchemyPotRecipe::GetAlchemyNumMax(recipe), c.most);
        EXPECT_EQ(CtrlAlchemyPotRecipe::GetCantCreateReason(recipe), c.reason);
    }
}

// Twenty irons at two a helm allow 10. With 996 helms already in the bag there is room for 3 more,
// and the smaller limit wins.
TEST_F(Mixing, NoMoreIsMadeThanTheBagCanTake) {
    Give(kIron, 20);
    EXPECT_EQ(CtrlAlchemyPotRecipe::GetAlchemyNumMax(Recipe(2)), 10);
    Give(kHelm, alchemy_mix::kMostOfOneItem - 3);
    EXPECT_EQ(CtrlAlchemyPotRecipe::GetAlchemyNumMax(Recipe(2)), 3) << "999 helms at most";

    // A bag without a free place takes a new result only where its materials leave one.
    party.PartyItemData.Initialize();
    // The iron goes in first and so takes place 0 of the emptied bag; the loop then starts at 1
    // and fills every other place.
    Give(kIron, 4);
    auto bag = party.PartyItemData.Bag();
    for (int place = 1; place < CPartyItemData::kBagSize; ++place) bag[place] = {1, 1};
    EXPECT_EQ(CtrlAlchemyPotRecipe::GetAlchemyNumMax(Recipe(2)), 2) << "two mixes use up the iron";
    // Five irons would still do for two mixes, but one would remain and keep place 0 occupied, so
    // the answer falls from 2 to 0.
    bag[0].num = 5;
    EXPECT_EQ(CtrlAlchemyPotRecipe::GetAlchemyNumMax(Recipe(2)), 0) << "a lump would be left, and no place";
}

TEST_F(Mixing, AMixTakesTheMaterialsGivesTheResultAndPicksItsMessages) {
    Give(kOil, 5);
    Give(kPearl, 2);
    const KX_RECIPE_INFO& bead = Recipe(1);
    // Asked before the items change hands, because the answer depends on whether the result was
    // ever owned. The call also sets the first-result flag, so it is not a mere query.
    EXPECT_EQ(alchemy_mix::DecideMessage(bead), MessageType::FirstGetAndMake);
    EXPECT_TRUE(kx_main::SaveData().GetBitFlag(alchemy_mix::kFirstResultFlag));
    alchemy_mix::IncDecItemByAlchemy(bead, 2);
    alchemy_mix::CompleteRecipe(bead);
    EXPECT_EQ(InBag(kOil), 1) << "two for each bead";
    EXPECT_EQ(InBag(kPearl), 0);
    EXPECT_EQ(InBag(kBead), 2);
    EXPECT_EQ(kx_main::SaveData().RenkinData.IsCompleteRenkin(1), true);
    EXPECT_TRUE(kx_main::SaveData().Scenario.GetBitFlag(alchemy_mix::kMadeScenarioFlag));
    EXPECT_EQ(alchemy_mix::DecideMessage(bead), MessageType::Else);
    EXPECT_EQ(alchemy_mix::DecideMessage(Recipe(2)), MessageType::FirstGet) << "a helm was never owned";
    // Recipe 4 makes the same bead as recipe 1, so the result is already owned while this recipe
    // is still unmade.
    EXPECT_EQ(alchemy_mix::DecideMessage(Recipe(4)), MessageType::FirstMake) << "a bead is owned";
    EXPECT_EQ(alchemy_mix::AfterMessages(MessageType::FirstGetAndMake), (std::vector{834, 835, 836, 858}));
}

TEST_F(Mixing, ThePotTakesWhatTheBagCanSupply) {
    CtrlAlchemyPotFree free;
    // The pot's contents and limit are static and outlast the object, so each test sets the limit
    // and empties the pot before using it.
    CtrlAlchemyPotFree::SetMaterialNumMax(CtrlAlchemyPotFree::MATERIAL_NUM_POST_LVUP);
    free.Resetmaterial();
    Give(kIron, 2);
    Give(kOil, 3);
    for (const int item : {kIron, kIron, kIron}) free.PutInMaterial(item);
    EXPECT_EQ(CtrlAlchemyPotFree::MaterialNum(), 2) << "a third lump is not in the bag";
    // The first oil takes the third and last place; the second is refused for want of room, though
    // the bag has three.
    free.PutInMaterial(kOil);
    free.PutInMaterial(kOil);
    EXPECT_EQ(CtrlAlchemyPotFree::MaterialBuf(), (std::array<std::int16_t, 3>{kIron, kIron, kOil})) << "full";
    // Removal closes the gap: the oil moves from place 2 to place 1 and the freed place becomes 0.
    free.RemoveMaterialAt(0);
    EXPECT_EQ(CtrlAlchemyPotFree::MaterialBuf(), (std::array<std::int16_t, 3>{kIron, kOil, 0}));
    free.RemoveMaterialAt(2);
    EXPECT_EQ(CtrlAlchemyPotFree::MaterialNum(), 2) << "an empty place is not removed";

    CtrlAlchemyPotFree::SetMaterialNumMax(CtrlAlchemyPotFree::MATERIAL_NUM_PRE_LVUP);
    free.Resetmaterial();
    // The bag holds three oils, so only the pot's limit can stop the third.
    for (const int item : {kOil, kOil, kOil}) free.PutInMaterial(item);
    EXPECT_EQ(CtrlAlchemyPotFree::MaterialNum(), 2) << "the small pot";
    EXPECT_EQ(CtrlAlchemyPotFree::GetExistItemNumInAlchemyPot(kOil), 2);
    // 0 marks an empty place and is not counted as an item.
    EXPECT_EQ(CtrlAlchemyPotFree::GetExistItemNumInAlchemyPot(0), 0);
}

TEST_F(Mixing, CandidatesHideWhatThePlayerDoesNotKnow) {
    CtrlAlchemyPotFree free;
    CtrlAlchemyPotFree::SetMaterialNumMax(CtrlAlchemyPotFree::MATERIAL_NUM_PRE_LVUP);
    free.Resetmaterial();
    Give(kOil, 2);
    Give(kIron, 2);
    std::array<int, CtrlAlchemyPotFree::kCandidates> list{};
    free.PutInMaterial(kOil);
    // Recipe 1 is offered although it fills three places and the pot's limit is the small one.
    EXPECT_EQ(free.GetCandidateRecipe(list), 1) << "recipe 3 hides the oil it needs";
    EXPECT_EQ(list[0], 1);
    free.Resetmaterial();
    free.PutInMaterial(kIron);
    EXPECT_EQ(free.GetCandidateRecipe(list), 1) << "recipe 4 is wholly unknown";
    EXPECT_EQ(list[0], 2);
    EXPECT_EQ(list[1], 0);
    // Having been made outweighs the levels of 0 in the file, so the same iron in the pot now
    // brings up recipes 2 and 4.
    kx_main::SaveData().RenkinData.CompleteRenkin(4, 1);
    EXPECT_EQ(free.GetCandidateRecipe(list), 2) << "once made, it is known";
}

}  // namespace
}  // namespace kx::test
