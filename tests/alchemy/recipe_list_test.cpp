/*
 * Drives the recipe list, the look-up of a recipe by table position and the count of collected
 * items against the sample's tables. The fixture loads the party tables, then the recipe table,
 * and initialises the object behind RecipeCmd(), whose sort and latest list carry over from one
 * call to the next. A test first changes the save data, by teaching recipes or giving items, and
 * then asks for a list, so each result follows from the save and from the sort set beforehand.
 */
#include "alchemy/item_collection.hpp"
#include "alchemy/kx_renkin.hpp"
#include "alchemy/recipe_cmd.hpp"
#include "alchemy/renkin_data.hpp"
#include "menu/legacy/fieldcmd/fieldcmd_util.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

using item_collection::RecipeCmd;
using Category = item_collection::_RECIPE_TYPE;

constexpr int Of(Category category) { return static_cast<int>(category); }

/// The sample's items and recipes: 1 the amber bead, 2 the kettle helm, 3 the tidewater sabre, 4 the otter charm.
class RecipeList : public testing::Test {
protected:
    RecipeList() {
        LoadPartyTables();
        kx_renkin::LoadRenkinRecipeInfo(FileBytePtr(BytePtr::New(1 << 16)));
        RecipeCmd().Initialize();
    }

    /// The recipe numbers of a category, as listed.
    std::vector<int> Listed(Category category) { return Listed(Of(category)); }
    // The call fills p_listnum and recipe_comparable in the shared object, so the numbers are
    // copied out before another listing replaces them. An entry holds a table position and not a
    // recipe number, hence the step through _get_defrecipe_index. Its result is dereferenced
    // unchecked: a listed position must exist in the table.
    std::vector<int> Listed(int category) {
        RecipeCmd()._get_recipe_list(category);
        std::vector<int> numbers;
        for (int i = 0; i < RecipeCmd().p_listnum; ++i)
            numbers.push_back(RecipeCmd()._get_defrecipe_index(RecipeCmd().recipe_comparable[i].recipe_index)->no);
        return numbers;
    }

    TestEngine test;
    // A reference into the save data, so what a test teaches here is what the listing reads.
    CRenkinData& record = kx_main::SaveData().RenkinData;
};

TEST_F(RecipeList, CategoriesListTheKnownRecipesOfTheirKind) {
    for (int category = 0; category < CRecipeCmd::kCategories; ++category)
        EXPECT_EQ(Listed(category), std::vector<int>{}) << "nothing is known yet";
    // Recipe 4 stays unknown; its absence from the lists below shows that ALL means the known
    // recipes, not the whole table.
    for (const int no : {1, 2, 3}) record.KnowRecipe(no, 1);

    RecipeCmd().m_sort = C_LISTMENU::MSORT::READ;
    const struct {
        int category;
        std::vector<int> listed;
    } cases[] = {
        {Of(Category::ALL), {1, 2, 3}},  // amber, kettle, tidewater
        {Of(Category::NOT), {1, 2, 3}},
        {Of(Category::WEAPON), {3}},
        {Of(Category::DRESS), {}},
        {Of(Category::HELM), {2}},
        {Of(Category::ACCES), {1}},
        {Of(Category::ITEM), {}},
        {-1, {}},
        {8, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Listed(c.category), c.listed) << c.category;
    // -1 and 8 give empty lists, yet list_type still keeps the last value asked for.
    EXPECT_EQ(RecipeCmd().list_type, 8);

    record.CompleteRenkin(2, 1);
    EXPECT_EQ(Listed(Category::NOT), (std::vector{1, 3})) << "made once, never again";
    EXPECT_EQ(Listed(Category::ALL), (std::vector{1, 2, 3}));

    // By collection number the weapon comes first, then the helmet, then the accessory.
    RecipeCmd().m_sort = C_LISTMENU::MSORT::ID;
    EXPECT_EQ(Listed(Category::ALL), (std::vector{3, 2, 1}));
    RecipeCmd().AlchemySortWithRead();
    EXPECT_EQ(AlchemyPotRecipeComparable::SortType(), static_cast<int>(C_LISTMENU::MSORT::READ));
}

TEST_F(RecipeList, RecipeInfoAnswersByTablePosition) {
    RENKIN_RECIPE_INFO* saved = nullptr;
    const KX_RECIPE_INFO* recipe = nullptr;
    // Position 1 is the second record, recipe 2, and the returned 189 is its result item.
    EXPECT_EQ(RecipeCmd()._get_recipe_info(1, saved, recipe), 189);
    ASSERT_TRUE(recipe);
    EXPECT_EQ(recipe->no, 2);
    EXPECT_EQ(saved, record.GetRecipeArray(1));
    EXPECT_EQ(RecipeCmd()._get_recipe_info(-1, saved, recipe), -1);
    EXPECT_FALSE(recipe);
    EXPECT_EQ(saved, record.GetRecipeArray(1)) << "the record is left as it was";
    // The count is itself the first position past the end, so the last good position and the first
    // bad one are both tried.
    const int recipes = RecipeCmd()._get_defrecipe_table();
    EXPECT_GT(recipes, 1);
    EXPECT_GT(RecipeCmd()._get_recipe_info(recipes - 1, saved, recipe), 0);
    EXPECT_EQ(RecipeCmd()._get_recipe_info(recipes, saved, recipe), -1) << "past the table's last recipe";
}

TEST_F(RecipeList, TheCollectionCountsWhatWasEverObtained) {
    CUserData& party = kx_main::SaveData().UserData;
    const auto collected = [](int kind, int sort, int room) {
        // The list's size is the room offered, and the returned number is how much of it was
        // filled, so the resize drops the unused tail. The total starts at -1 to show that the
        // call writes it.
        std::vector<int> list(room);
        int total = -1;
        list.resize(item_collection::get_collectred_list(kind, list, total, sort));
        return std::pair{list, total};
    };
    const auto [none, weapons] = collected(item_collection::WEAPON, 0, 8);
    EXPECT_EQ(none, std::vector<int>{});
    EXPECT_GT(weapons, 1);

    // Given out of order, so that 4, 310, 343 below can come from sorting alone.
    party.GetItem(kBagHolder, 310, 1);
    party.GetItem(kBagHolder, 4, 1);
    party.GetItem(kBagHolder, 343, 1);
    party.PartyItemData.Initialize();  // sold or used: still obtained
    EXPECT_EQ(collected(item_collection::WEAPON, 0, 8).first, std::vector{4});
    EXPECT_EQ(collected(item_collection::IMPORTANT, 1, 8).first, std::vector{343});
    const auto [all, total] = collected(item_collection::ALL, 0, 8);
    EXPECT_EQ(all, (std::vector{4, 310, 343})) << "by collection number, important things too";
    EXPECT_GT(total, weapons);
    EXPECT_EQ(collected(item_collection::ALL, 0, 2).first, (std::vector{4, 310})) << "a full list stops the walk";
    EXPECT_EQ(collected(item_collection::ALL, 5, 8), (std::pair{std::vector<int>{}, 0})) << "an unknown order";

    int counted = 0;
    // With no list to fill, the call still returns the three collected items and sets the same
    // total.
    EXPECT_EQ(item_collection::get_collectred_list(item_collection::ALL, nullptr, counted, 1), 3);
    EXPECT_EQ(counted, total);
}

}  // namespace
}  // namespace kx::test
