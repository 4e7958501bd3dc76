/*
 * Checks how the recipe table is read from its file and how materials, candidates and hint words
 * are looked up in it. Each test builds a file in memory, writes it over the sample's recipe file
 * and reloads, which replaces the table that the kx_renkin functions share. What the player knows
 * and the pot's level come from the save data, so a test sets these before it asks. Load errors
 * are collected on the side and have to be taken by the test that caused them.
 */
#include "alchemy/kx_renkin.hpp"
#include "alchemy/renkin_data.hpp"
#include "save/save_def.hpp"
#include "support/errors.hpp"
#include "support/party_fixture.hpp"
#include "text/desc/msg_utility.hpp"

namespace kx::test {
namespace {

constexpr int kReedCutter = 1, kSabre = 4, kKettleHelm = 189, kAmberBead = 244, kMint = 261, kCress = 262;
constexpr int kLampOil = 310, kPearl = 311, kBogIron = 312;

// One record as a test states it. Place 0 of levels and hints belongs to the result and places 1
// to 3 to the materials. Level 2 shows the item's name, level 1 the hint text of that number and
// level 0 hides the part, so a record without levels is wholly hidden.
struct Recipe {
    int no, result;
    std::array<int, 3> materials;
    std::array<int, 4> levels{}, hints{};
};

/// A recipe file of these records; `count` is the count that it states.
std::vector<std::uint8_t> RecipeFile(const std::vector<Recipe>& recipes, std::optional<int> count = {}) {
    // The file starts with 32 zero bytes and a four-byte count. A record then takes 40 bytes: 8
    // for the result and materials, 4 + 4 + 8 for the middle fields, and 8 each for levels and
    // hints.
    std::vector<std::uint8_t> b(32, 0);
    // Writes the lowest byte first, in as many bytes as the argument's type has. The casts at the
    // calls therefore fix the layout: passing a plain int for an item number would write four
    // bytes and shift all that follows.
    const auto put = [&b]<class T>(T value) {
        for (std::size_t i = 0; i < sizeof value; ++i) b.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    put(static_cast<std::int32_t>(count.value_or(static_cast<int>(recipes.size()))));
    for (const Recipe& r : recipes) {
        put(static_cast<std::int16_t>(r.result));
        for (const int m : r.materials) put(static_cast<std::int16_t>(m));
        put(std::int32_t{10});
        put(static_cast<std::int32_t>(r.no));
        put(std::int64_t{0});
        for (const int l : r.levels) put(static_cast<std::int16_t>(l));
        for (const int h : r.hints) put(static_cast<std::int16_t>(h));
    }
    return b;
}

/// The sample's items, with a recipe table of the test's own in place of the sample's.
class RecipeTable : public testing::Test {
protected:
    RecipeTable() { LoadPartyTables(); }

    void Load(const std::vector<std::uint8_t>& file) {
        test.WriteFile("bin_ext/renkin_recipe5_touch.bin", file);
        Reload();
    }
    // Apart from Load, so that a test can write the file in its own way and then read it.
    void Reload() { kx_renkin::LoadRenkinRecipeInfo(FileBytePtr(BytePtr::New(1 << 16))); }
    const KX_RECIPE_INFO* Make(std::array<int, 3> items, int count) {
        return kx_renkin::RenkinRecipeInfo()->GetCreationItem(items, count);
    }
    // Gives 0 both when no recipe matches and when the matching record has 0 as its result.
    int Made(std::array<int, 3> items, int count) {
        const KX_RECIPE_INFO* recipe = Make(items, count);
        return recipe ? recipe->item : 0;
    }
    void SetLevel(int level) {
        kx_main::SaveData().SetShortFlag(save_def::kShortFlagAlchemyLevel, static_cast<std::int16_t>(level));
    }

    TestEngine test;
    CRenkinData& record = kx_main::SaveData().RenkinData;
};

const std::vector<std::uint8_t> kTable = RecipeFile({
    {6, 0, {kMint, kCress, 0}},
    {7, kAmberBead, {kPearl, kLampOil, 0}},
    {8, kKettleHelm, {kBogIron, kBogIron, 0}},
    {9, kSabre, {kBogIron, kLampOil, kReedCutter}},
    {7, 268, {kMint, kMint, 0}},
});

TEST_F(RecipeTable, MaterialsMakeTheFirstRecipeOfTheirMultiset) {
    // This has to come before Load, as afterwards number 7 has a position.
    EXPECT_EQ(kx_renkin::GetRecipeSaveDataElemNo(7), -1) << "before the table is loaded";
    Load(kTable);
    const struct {
        std::array<int, 3> items;
        int count, result;
    } cases[] = {
        {{kLampOil, kPearl, 0}, 2, kAmberBead},  // in either order
        {{kBogIron, kBogIron, 0}, 2, kKettleHelm},
        {{kLampOil, kBogIron, 0}, 2, 0},
        {{kBogIron, kLampOil, 0}, 2, 0},  // (A, B) never makes (A, A)
        {{kReedCutter, kLampOil, kBogIron}, 3, kSabre},
        {{kReedCutter, kLampOil, kBogIron}, 2, 0},  // two never make a three-material recipe
        {{kLampOil, kPearl, kBogIron}, 3, 0},       // nor three a two-material one
        {{kCress, kMint, 0}, 2, 0},                 // the first match makes nothing and ends the search
        {{kMint, kMint, 0}, 2, 268},                // a repeated number still matches by its materials
        {{kLampOil, kPearl, 0}, 4, 0},
    };
    // The count says how many leading places of the items are in use. Sabre materials with a count
    // of 2 are just reed cutter and lamp oil, which no record pairs. A count of 4 exceeds the
    // three places and finds nothing, although the first two items alone would make the bead.
    for (const auto& c : cases) EXPECT_EQ(Made(c.items, c.count), c.result) << c.items[0] << "+" << c.items[1];

    // Number 7 stands at positions 1 and 4 of the table, and the lower one is returned.
    EXPECT_EQ(kx_renkin::GetRecipeSaveDataElemNo(7), 1) << "a repeated number is its first record";
    EXPECT_EQ(kx_renkin::GetRecipeSaveDataElemNo(9), 3);
    EXPECT_EQ(kx_renkin::GetRecipeSaveDataElemNo(5), -1);

    SetLevel(1);
    EXPECT_EQ(kx_renkin::IsCheckEnableRecipeItem(kReedCutter), 0) << "only in a three-material recipe";
    EXPECT_EQ(kx_renkin::IsCheckEnableRecipeItem(kLampOil), 1);
    EXPECT_EQ(kx_renkin::IsCheckEnableRecipeItem(kHerb), 1);
    EXPECT_EQ(kx_renkin::IsCheckEnableRecipeItem(kAmberBead), 0) << "a result only";
    // The same reed cutter, refused at level 1, is accepted at level 2, where the three-material
    // sabre comes within reach.
    SetLevel(2);
    EXPECT_EQ(kx_renkin::GetRenkinItemUseLicense(kReedCutter), 1);
    EXPECT_EQ(kx_renkin::GetRenkinItemUseLicense(kPearl), 1);
}

TEST_F(RecipeTable, LoadOnlyTheWholeRecordsOfTheFile) {
    const std::vector<Recipe> five = {{1, kAmberBead, {kLampOil, kPearl, 0}},
                                      {2, kKettleHelm, {kBogIron, kBogIron, 0}},
                                      {3, kSabre, {kReedCutter, kLampOil, kBogIron}},
                                      {4, 243, {kMint, kCress, 0}},
                                      {5, 265, {kMint, kMint, 0}}};
    // A stated count of 9 loads the five records present and reports the shortage. A count of -3
    // loads none and 3 stops after three, both without a report.
    const struct {
        std::optional<int> count;
        int loaded;
        bool reported;
    } cases[] = {{9, 5, true}, {-3, 0, false}, {3, 3, false}, {{}, 5, false}};
    for (const auto& c : cases) {
        Load(RecipeFile(five, c.count));
        EXPECT_EQ(kx_renkin::RenkinRecipeInfo()->Count(), c.loaded) << c.count.value_or(5);
        // Taking the text in each round leaves the next case to be judged by its own errors.
        const std::string errors = TakeErrorText();
        EXPECT_EQ(errors.find("renkin_recipe5_touch.bin") != std::string::npos, c.reported) << errors;
    }

    std::vector<std::uint8_t> cut = RecipeFile(five);
    // Five records make 32 + 4 + 5 * 40 = 236 bytes. Cut to 216, the file still holds four whole
    // records, which end at byte 196, and 20 bytes of the fifth.
    cut.resize(cut.size() - 20);
    Load(cut);
    EXPECT_EQ(kx_renkin::RenkinRecipeInfo()->Count(), 4) << "half a record is not read";
    EXPECT_NE(TakeErrorText(), "");
    EXPECT_EQ(kx_renkin::GetRecipeSaveDataElemNo(5), -1) << "the reload replaced the table";

    // Beyond the save record's 384 places nothing more is read.
    std::vector<Recipe> many;
    for (int no = 1; no <= 400; ++no) many.push_back({no, kAmberBead, {kLampOil, kPearl, 0}});
    Load(RecipeFile(many));
    EXPECT_EQ(kx_renkin::RenkinRecipeInfo()->Count(), kx_renkin::kMostRecipes);
    EXPECT_NE(TakeErrorText(), "");
    // 385 is the first number past the limit, and as the numbers run from 1 in file order it would
    // have been at position 384.
    EXPECT_EQ(kx_renkin::GetRecipeSaveDataElemNo(385), -1);
}

TEST_F(RecipeTable, WithoutTheFileThereIsATableWithoutRecipes) {
    test.WriteFile("bin_ext/renkin_recipe5_touch.bin", std::string_view{});
    Reload();
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("renkin_recipe5_touch.bin")) << "the loss is reported";
    // The failed load still leaves a table object, so code may ask it for its count without a null
    // check.
    ASSERT_TRUE(kx_renkin::RenkinRecipeInfo());
    EXPECT_EQ(kx_renkin::RenkinRecipeInfo()->Count(), 0);
    // At level 2 the pot's size cannot be the reason for the refusal below; the empty table is.
    SetLevel(2);
    EXPECT_EQ(kx_renkin::IsCheckEnableRecipeItem(kLampOil), 0);
    // Knowledge of a recipe that the table lacks is not recorded.
    record.KnowRecipe(1, 1);
    EXPECT_FALSE(record.CheckKnowRecipe(1));
    std::array<std::u16string, 4> words;
    EXPECT_EQ(kx_renkin::GetRecipeHintTango(1, words), 0);
}

TEST_F(RecipeTable, CandidatesAreTheKnownRecipesThatHoldTheItems) {
    Load(RecipeFile({{1, kAmberBead, {kLampOil, kPearl, 0}},
                     {2, kKettleHelm, {kBogIron, kBogIron, 0}},
                     {3, kSabre, {kReedCutter, kLampOil, kBogIron}},
                     {4, 243, {kLampOil, kCress, 0}}}));
    for (const int no : {1, 2, 3}) record.KnowRecipe(no, 1);
    // The span's size is the room for answers, and the returned count trims it. The answers are
    // recipe numbers, not positions: here number 1 stands at position 0.
    const auto candidates = [&](std::array<int, 3> items, int count, int room = 8) {
        std::vector<int> found(room, -1);
        found.resize(kx_renkin::RenkinRecipeInfo()->GetCandidateRecipe(found, items, count));
        return found;
    };
    EXPECT_EQ(candidates({kLampOil, 0, 0}, 1), (std::vector{1, 3})) << "4 is not known";
    EXPECT_EQ(candidates({kBogIron, 0, 0}, 1), (std::vector{2, 3}));
    // The sabre holds bog iron once, so asking for it twice leaves just the helm.
    EXPECT_EQ(candidates({kBogIron, kBogIron, 0}, 2), (std::vector{2})) << "only what needs it twice";
    EXPECT_EQ(candidates({kBogIron, kReedCutter, 0}, 2), (std::vector{3}));
    // No items match no recipe, rather than all the known ones.
    EXPECT_EQ(candidates({kLampOil, 0, 0}, 0), (std::vector<int>{}));
    EXPECT_EQ(candidates({kLampOil, 0, 0}, 1, 1), (std::vector{1})) << "the list stops when it is full";
    record.KnowRecipe(4, 1);
    EXPECT_EQ(candidates({kLampOil, 0, 0}, 1), (std::vector{1, 3, 4}));
}

/// The name that a hint word of level 2 shows.
std::u16string Named(int item_no) {
    std::u16string name;
    itemdata::GetItemNameString(item_no, name, itemdata::GETITEMNAME_BIT_CONV_SGL_INDEF);
    return name;
}

TEST_F(RecipeTable, HintWordsFollowTheLevelsAndCloseUpEmptyPlaces) {
    test.WriteFile("bin_ext/rkn_1.txt", "@7\na keen edge\n@8\nan oily liquid");
    Load(RecipeFile({{3, kSabre, {kReedCutter, kLampOil, kBogIron}, {1, 2, 1, 0}, {7, 0, 8, 0}},
                     {5, kAmberBead, {kLampOil, 0, kPearl}, {2, 2, 2, 2}},
                     {6, kAmberBead, {kLampOil, kPearl, 0}, {1, 0, 0, 0}, {99, 0, 0, 0}}}));
    std::array<std::u16string, 4> words;
    // The words are the result's and then the materials': hint text 7, a name, hint text 8 and the
    // hidden mark.
    EXPECT_EQ(kx_renkin::GetRecipeHintTango(3, words), 4);
    EXPECT_EQ(words[0], u"a keen edge");
    EXPECT_EQ(words[1], Named(kReedCutter)) << "the name in its indefinite form";
    EXPECT_EQ(words[2], u"an oily liquid");
    EXPECT_EQ(words[3], MsgUtility::GetInvalidListItemString().value_or(u"")) << "level 0 hides it";

    // Cleared so that the fourth word, which this call does not reach, can be seen to stay empty.
    words = {};
    EXPECT_EQ(kx_renkin::GetRecipeHintTango(5, words), 3);
    EXPECT_EQ(words[1], Named(kLampOil));
    EXPECT_EQ(words[2], Named(kPearl)) << "the empty place is closed up";
    EXPECT_EQ(words[3], u"");

    words = {u"kept", u"", u"", u""};
    // A missing hint text still counts as a word, so the total is 3 for the bead and its two
    // materials.
    EXPECT_EQ(kx_renkin::GetRecipeHintTango(6, words), 3);
    EXPECT_EQ(words[0], u"kept") << "a hint text that the table lacks leaves the word";
    words = {u"kept", u"", u"", u""};
    EXPECT_EQ(kx_renkin::GetRecipeHintTango(42, words), 0);
    EXPECT_EQ(words[0], u"kept");
    std::u16string text = u"before";
    EXPECT_EQ(kx_renkin::GetRenkinHintString(99, text), 0);
    EXPECT_EQ(text, u"before");
}

}  // namespace
}  // namespace kx::test
