#include "alchemy/alchemy_mix_sequence.hpp"
#include "alchemy/alchemy_pot_ui.hpp"
#include "alchemy/kx_renkin.hpp"
#include "alchemy/renkin_data.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_label.hpp"
#include "kxplay/state.hpp"
#include "save/kx_save_data.hpp"
#include "save/party_def.hpp"
#include "save/save_def.hpp"
#include "sound/stream/game_stream.hpp"
#include "sound/stream/strm_manager.hpp"
#include "support/errors.hpp"
#include "support/recipe_file.hpp"
#include "support/test_field.hpp"
#include "text/font/text_utility.hpp"

namespace kx::test {
namespace {

constexpr int kIron = 312;
constexpr int kAmberBead = 244;
constexpr std::string_view kNote = "AlchemyPotRecipe(Clone)/";
constexpr float kPanelWidth = 290.0f;  // the chosen recipe's panel, in the note's layout units

/// The pot in Larkmead with Tobin's three recipes, its greeting and the big pot's news already heard, up to the note's
/// kinds.
class RecipeNote : public testing::Test {
protected:
    RecipeNote() {
        CKxSaveData& save = kx_main::SaveData();
        save.SetShortFlag(save_def::kShortFlagAlchemyLevel, 1);
        save.SetBitFlag(AlchemyPotUI::kFirstNonEncountFlag, true);
        save.SetShortFlag(AlchemyPotUI::kPotLvUpShown, 1);
        for (const int no : {1, 2, 3}) save.RenkinData.KnowRecipe(no, 1);
    }

    void OpenNote() {
        field.Play(
            "tap-on Menu\nwait 30\ntap-on TopMenu(Clone)/Btn5\nwait 30\ntap-on StrategyTop_6ver(Clone)/Btn7\n"
            "until alchemy == 18 300\nwait 20\ntap-on AlchemyPotTop(Clone)/Recipe\n");
    }
    void ToKinds() {
        field.Play("until message_window contains \"the recipe note\" 200\nwait 10\ntap 320 500\nwait 30");
    }
    /// Taps a part of the note and lets it answer.
    void Tap(std::string_view part, int frames = 20) {
        field.Play(fmt::format("tap-on {}{}\nwait {}", kNote, part, frames));
    }
    std::string Text(std::string_view part) { return kxplay::ReadState(fmt::format("text:{}{}", kNote, part)); }

    TestField field{"m01"};
};

TEST_F(RecipeNote, TheNumberOfMixesGoesNoFurtherThanTheBagAllows) {
    kx_main::SaveData().UserData.GetItem(kBagHolder, kIron, 5);  // two helms' worth, and one lump over
    OpenNote();
    ToKinds();
    Tap("RecipeNoteTop/Categories/All");
    Tap("CharListItem/List/Page0/Items/Row1");
    EXPECT_EQ(Text("CharListItem/Description/FinishedItem/Finish"), "kettle helm");
    Tap("CharListItem/List/Page0/Items/Row1", 30);
    EXPECT_EQ(Text("CharListItem/Description/IncDec/LabelSet/AlchemyNum"), "1");
    const std::pair<std::string_view, std::string_view> presses[] = {{"CharListItem/Description/IncDec/More", "2"},
                                                                     {"CharListItem/Description/IncDec/More", "2"},
                                                                     {"CharListItem/Description/IncDec/Fewer", "1"},
                                                                     {"CharListItem/Description/IncDec/Fewer", "1"}};
    for (const auto& [button, count] : presses) {
        Tap(button, 10);
        EXPECT_EQ(Text("CharListItem/Description/IncDec/LabelSet/AlchemyNum"), count) << button;
    }
    EXPECT_EQ(Text("CharListItem/Description/IncDec/LabelSet/Line0/Have"), "5");
    EXPECT_EQ(Text("CharListItem/Description/IncDec/LabelSet/Line0/Use"), "2")
        << "the iron shows once, twice for each helm";
    EXPECT_EQ(Text("CharListItem/Description/IncDec/LabelSet/Line1/Name"), "");
}

// A back slides the number window away and sends the note back to its list; its OK, touched on the way, is dropped
// with the lock it took, and the list and the number window answer as before.
TEST_F(RecipeNote, AnOKTouchedAsTheNumberWindowSlidesAwayLeavesNoLock) {
    kx_main::SaveData().UserData.GetItem(kBagHolder, kIron, 2);
    OpenNote();
    ToKinds();
    Tap("RecipeNoteTop/Categories/All");
    for (int delay = 0; delay < 4; ++delay) {
        // A first tap on the row chooses it, and a second opens the number window; a back forgets the choice.
        Tap("CharListItem/List/Page0/Items/Row1");
        Tap("CharListItem/List/Page0/Items/Row1", 30);
        ASSERT_EQ(Text("CharListItem/Description/FinishedItem/Finish"), "kettle helm") << delay;
        field.Play(
            fmt::format("back\nwait {}\ntap-on {}CharListItem/Description/IncDec/Decide\nwait 40", delay, kNote));
        EXPECT_EQ(kxplay::ReadState("locks"), "0") << "OK " << delay << " frames after the back";
        EXPECT_EQ(kxplay::ReadState("message_window"), "") << "no mix was asked for";
    }
}

TEST_F(RecipeNote, ARecipeThatCannotBeMadeSaysWhy) {
    const struct {
        int level;
        std::string_view row, reason;
        bool beadKnown = false;
    } cases[] = {
        {1, "CharListItem/List/Page0/Items/Row0", "Too many things for this pot"},  // the sabre wants three things
        // the big pot takes it, but one part is only hinted; the words say what red means as well
        {2, "CharListItem/List/Page0/Items/Row0", "not fully known yet.\n[FF0000]Red: not in the bag."},
        {2, "CharListItem/List/Page0/Items/Row2", "short of it"},  // the amber bead: known, but the bag lacks it
        // once a bead has been owned, the note gives its description above the reason
        {2, "CharListItem/List/Page0/Items/Row2", "short of it", true},
    };
    for (const auto& c : cases) {
        kx_main::SaveData().SetShortFlag(save_def::kShortFlagAlchemyLevel, static_cast<std::int16_t>(c.level));
        kx_main::SaveData().UserData.SetBitGotItem(kAmberBead, c.beadKnown);
        OpenNote();
        ToKinds();
        Tap("RecipeNoteTop/Categories/All");
        Tap(c.row);
        EXPECT_THAT(Text("CharListItem/Description/Win04/Description1"), testing::HasSubstr(c.reason))
            << c.row << " at level " << c.level;
        // The description and the reason stay inside the panel beside the list, as wide as the number window.
        const Link<engine::Object> description =
            engine::scene::Find(fmt::format("{}CharListItem/Description/Win04/Description1", kNote));
        ASSERT_TRUE(description && description->parent());
        const float width =
            TextUtility::GetTextWidth(*description->Get<engine::UILabel>()) * description->parent()->localScale().x;
        EXPECT_LE(width, kPanelWidth) << c.row << " at level " << c.level;
        field.Play("tap 564 904\nuntil alchemy == -1 300\nuntil menu_opened == 0 300\nwait 30\nexpect locks == 0");
    }
}

// Two lumps of bog iron in the bag, and a helm that wants them twice, the second only hinted at: the note offers no mix
// and says why in amber.
TEST_F(RecipeNote, AMaterialNamedTwiceButNotWhollyKnownOffersNoMix) {
    field.WriteFile("bin_ext/renkin_recipe5_touch.bin", RecipeFile({{2, 189, {kIron, kIron, 0}, {2, 2, 1, 0}}}));
    kx_renkin::LoadRenkinRecipeInfo(FileBytePtr(BytePtr::New(1 << 16)));
    kx_main::SaveData().UserData.GetItem(kBagHolder, kIron, 4);
    OpenNote();
    ToKinds();
    Tap("RecipeNoteTop/Categories/All");
    Tap("CharListItem/List/Page0/Items/Row0");
    EXPECT_THAT(Text("CharListItem/Description/Win04/Description1"), testing::HasSubstr("[FFB300]Orange: not fully"));
    const Link<engine::Object> mix = engine::scene::Find(fmt::format("{}CharListItem/AlchemyBtn/Mix", kNote));
    ASSERT_TRUE(mix);
    EXPECT_FALSE(mix->Get<engine::BoxCollider>()->enabled()) << "Mix is off";
    field.Play("tap 564 904\nuntil alchemy == -1 300\nuntil menu_opened == 0 300\nwait 30\nexpect locks == 0");
}

TEST_F(RecipeNote, WhereThePotMayNotBeUsedTheMixIsRefusedAndTheChoiceStays) {
    kx_main::SaveData().UserData.GetItem(kBagHolder, kIron, 2);
    OpenNote();
    ToKinds();
    Tap("RecipeNoteTop/Categories/All");
    Tap("CharListItem/List/Page0/Items/Row1");
    kx_main::SaveData().SetBitFlag(save_def::SVBIT_FLG_KINSHI_RENKIN, true);
    Tap("CharListItem/AlchemyBtn/Mix", 30);
    EXPECT_THAT(kxplay::ReadState("message_window"), testing::HasSubstr("quiet place"));
    field.Play("wait 10\ntap 320 500\nwait 30\nexpect locks == 0");
    EXPECT_EQ(Text("CharListItem/Description/FinishedItem/Finish"), "kettle helm");
    EXPECT_EQ(kx_main::SaveData().UserData.CountNumItemNo(kBagHolder, kIron), 2);
    // Back goes to the kinds, back again to the top menu, and back once more to the Strategy page.
    field.Play(
        "tap 75 904\nwait 30\ntap 75 904\nuntil alchemy == 18 300\nwait 20\ntap 75 904\nuntil alchemy == -1 300");
    field.Play("wait 30\nexpect menu == \"StrategyTop\"\nexpect locks == 0");
    EXPECT_EQ(mloop::GetStrmManager().GetStrmHdl(AlchemyMixSequence::kPotMusicSlot), game_stream::STRM_HDL_ERR)
        << "the pot's music slot has no stream";
}

TEST_F(RecipeNote, RecipesOfWhichNothingIsKnownAreLeftOutAndTheRowsCloseUp) {
    kx_main::SaveData().RenkinData.KnowRecipe(4, 1);  // the otter charm: every part hidden
    OpenNote();
    ToKinds();
    Tap("RecipeNoteTop/Categories/All");
    for (const auto& [row, name] : {std::pair{"CharListItem/List/Page0/Items/Row0/Label", "a keen edge"},
                                    {"CharListItem/List/Page0/Items/Row1/Label", "kettle helm"},
                                    {"CharListItem/List/Page0/Items/Row2/Label", "amber bead"},
                                    {"CharListItem/List/Page0/Items/Row3/Label", ""}})
        EXPECT_EQ(Text(row), name) << row;
    EXPECT_EQ(Text("CharListItem/Counter/Number"), "") << "one page";
}

TEST_F(RecipeNote, ElevenRecipesMakeTwoPages) {
    // Eleven amber beads of as many numbers, every part shown.
    std::vector<std::uint8_t> file(32, 0);
    const auto put = [&file]<class T>(T value) {
        for (std::size_t i = 0; i < sizeof value; ++i) file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    put(std::int32_t{11});
    for (int no = 1; no <= 11; ++no) {
        for (const int value : {244, 310, 311, 0}) put(static_cast<std::int16_t>(value));
        put(std::int32_t{10});
        put(static_cast<std::int32_t>(no));
        put(std::int64_t{0});
        for (const int level : {2, 2, 2, 0}) put(static_cast<std::int16_t>(level));
        put(std::int64_t{0});
    }
    field.WriteFile("bin_ext/renkin_recipe5_touch.bin", file);
    kx_renkin::LoadRenkinRecipeInfo(FileBytePtr(BytePtr::New(1 << 16)));
    for (int no = 1; no <= 11; ++no) kx_main::SaveData().RenkinData.KnowRecipe(no, 1);
    OpenNote();
    ToKinds();
    Tap("RecipeNoteTop/Categories/All");
    EXPECT_EQ(Text("CharListItem/Counter/Number"), "1/2");
    EXPECT_EQ(Text("CharListItem/List/Page0/Items/Row9/Label"), "amber bead");
    Tap("CharListItem/Counter/Forward");
    EXPECT_EQ(Text("CharListItem/Counter/Number"), "2/2");
    // The second page turns in on the next of the list's three panels.
    EXPECT_EQ(Text("CharListItem/List/Page1/Items/Row0/Label"), "amber bead");
    EXPECT_EQ(Text("CharListItem/List/Page1/Items/Row1/Label"), "");
}

TEST_F(RecipeNote, ASortKeepsTheChosenRecipeAndItsDetails) {
    kx_main::SaveData().UserData.GetItem(kBagHolder, kIron, 2);
    OpenNote();
    ToKinds();
    Tap("RecipeNoteTop/Categories/All");
    Tap("CharListItem/List/Page0/Items/Row1");
    Tap("CharListItem/Sort", 30);
    field.Play(
        "expect text:MessageWindowSelect3(Clone)/Center/Label == \"By name\"\n"
        "expect text:MessageWindowSelect3(Clone)/Right/Label == \"Cancel\"");
    field.Play(
        "tap-on \"MessageWindowSelect3(Clone)/Center\"\nuntil message_window contains \"by name\" 100\nwait 10\n"
        "tap 320 500\nwait 40\nexpect locks == 0");
    EXPECT_EQ(Text("CharListItem/Description/FinishedItem/Finish"), "kettle helm");
    Tap("CharListItem/AlchemyBtn/Mix", 30);
    EXPECT_EQ(Text("CharListItem/Description/IncDec/LabelSet/Line0/Name"), "bog iron")
        << "the helm is still the one chosen";
}

TEST_F(RecipeNote, ANoteThatCannotBeReadClosesThePotWithAReport) {
    field.WriteFile("Ux/Renkin/AlchemyPotRecipe.stage3d", std::string_view("cut in half"));
    OpenNote();
    field.Play("until alchemy == -1 300\nwait 30\nexpect menu == \"StrategyTop\"\nexpect locks == 0");
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("AlchemyPotRecipe"));
}

}  // namespace
}  // namespace kx::test
