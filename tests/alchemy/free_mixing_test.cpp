#include "alchemy/alchemy_pot_free_window.hpp"
#include "alchemy/alchemy_pot_ui.hpp"
#include "alchemy/ctrl_alchemy_pot_mix.hpp"
#include "alchemy/kx_renkin.hpp"
#include "app/field/kx_main_save.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "kxplay/state.hpp"
#include "menu/field/character_tab_window.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/tool/field_party_bag_window.hpp"
#include "save/kx_save_data.hpp"
#include "save/party_def.hpp"
#include "save/save_def.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "support/touch_bounds.hpp"

namespace kx::test {
namespace {

constexpr int kMint = 261, kPearl = 311;

/// Free mixing in Larkmead at the small pot, with a sprig of mint and a river pearl in the bag, which make nothing.
class FreeMixing : public testing::Test {
protected:
    explicit FreeMixing(bool withoutRecipes = false) {
        if (withoutRecipes) {
            field.WriteFile("bin_ext/renkin_recipe5_touch.bin", std::string_view{});
            kx_renkin::LoadRenkinRecipeInfo(FileBytePtr(BytePtr::New(1 << 16)));
        }
        CKxSaveData& save = kx_main::SaveData();
        save.SetShortFlag(save_def::kShortFlagAlchemyLevel, 1);
        save.SetBitFlag(AlchemyPotUI::kFirstNonEncountFlag, true);
        save.UserData.GetItem(kBagHolder, kMint, 1);
        save.UserData.GetItem(kBagHolder, kPearl, 1);
        field.Play(
            "tap-on Menu\nwait 30\ntap-on TopMenu(Clone)/Btn5\nwait 30\ntap-on StrategyTop_6ver(Clone)/Btn7\n"
            "until alchemy == 18 300\nwait 20\ntap-on AlchemyPotTop(Clone)/Free\n");
    }

    /// Taps the bag's row of that thing once, which puts it into the pot.
    void PutIn(std::string_view name) {
        for (int row = 0; row < AlchemyPotFreeWindow::ITEM_NUM_PAR_PAGE; ++row) {
            const std::string place = fmt::format("AlchemyPotFree(Clone)/ItemList/List/Page0/Items/Row{}", row);
            if (kxplay::ReadState(fmt::format("text:{}/Label", place)).starts_with(name)) {
                field.Play(fmt::format("tap-on {0}\nwait 10", place));
                return;
            }
        }
        ADD_FAILURE() << name << " is not in the bag";
    }

    /// From the start message: both things in, the mix, yes, and every message to the next start message.
    std::vector<std::string> MissOnce() {
        field.Play("until message_window contains \"Tap a thing\" 300\nwait 10\ntap 320 500\nwait 30");
        PutIn("marsh mint");
        PutIn("river pearl");
        field.Play(
            "tap-on AlchemyPotFree(Clone)/Formula/AlchemyBtn/BtnRenkin\nuntil message_window contains \"Put \" "
            "100\nwait 30\n"
            "tap-on \"MessageWindowSelect2(Clone)/Left\"\nwait 30");
        std::vector<std::string> shown;
        for (int frame = 0; frame < 60 * 20; frame += 10) {
            const std::string text = kxplay::ReadState("message_window");
            if (text.find("Tap a thing") != std::string::npos) break;
            if (!text.empty() && (shown.empty() || shown.back() != text)) {
                shown.push_back(text);
                field.Play("wait 10\ntap 320 500");
            } else {
                field.Play("wait 10");
            }
        }
        return shown;
    }

    /// The colour of a bag row's label.
    static Color RowColor(int row) {
        const Link<engine::Object> label =
            engine::scene::Find(fmt::format("AlchemyPotFree(Clone)/ItemList/List/Page0/Items/Row{}/Label", row));
        const auto widget = label ? label->Get<engine::UILabel>() : nullptr;
        return widget ? widget->color : Color{};
    }

    int InBag(int item) const { return kx_main::SaveData().UserData.CountNumItemNo(kBagHolder, item); }

    TestField field{"m01"};
};

class FreeMixingWithoutRecipes : public FreeMixing {
protected:
    FreeMixingWithoutRecipes() : FreeMixing(true) {}
};

TEST_F(FreeMixingWithoutRecipes, ThePotOpensAndTakesNothingFromTheBag) {
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("renkin_recipe5_touch.bin"));
    field.Play("until message_window contains \"Tap a thing\" 300\nwait 10\ntap 320 500\nwait 30");
    int rows = 0;
    for (int row = 0; row < AlchemyPotFreeWindow::ITEM_NUM_PAR_PAGE; ++row) {
        if (kxplay::ReadState(fmt::format("text:AlchemyPotFree(Clone)/ItemList/List/Page0/Items/Row{}/Label", row))
                .empty())
            continue;
        ++rows;
        const Color color = RowColor(row);
        EXPECT_LT(std::max({color.r, color.g, color.b}), 0.75f) << "row " << row << " is grey";
    }
    EXPECT_GE(rows, 2) << "the mint and the pearl at least";
    PutIn("marsh mint");
    EXPECT_EQ(kxplay::ReadState("text:AlchemyPotFree(Clone)/Formula/Places/List01/Label"), "") << "nothing goes in";
    field.Play("tap 564 904\nuntil alchemy == -1 300\nuntil menu_opened == 0 300\nwait 30\nexpect locks == 0");
}

// The party's cards and the bag button stand above the window whole, so that each card shows its HP and MP.
TEST_F(FreeMixing, TheWindowStandsBelowThePartysCardsAndTheBagButton) {
    field.Play("until message_window contains \"Tap a thing\" 300\nwait 10\ntap 320 500\nwait 40");
    const Link<engine::Object> frame = engine::scene::Find("AlchemyPotFree(Clone)/Frame");
    ASSERT_TRUE(frame);
    // The frame is a picture of its own size, its middle at the object's place.
    const float top = frame->position().y + frame->worldScale().y * 0.5f;
    for (const char* above : {"Chara1", "Chara2", "Top_Left_bag(Clone)/Bag"}) {
        const auto bounds = TouchBounds(above);
        ASSERT_TRUE(bounds) << above;
        EXPECT_GE(bounds->min().y, top) << above;
    }
}

// A name wider than the room before its count is drawn smaller, within the row and clear of the count.
TEST_F(FreeMixing, ALongNameKeepsClearOfItsCount) {
    constexpr int kPole = 88;
    kx_main::SaveData().UserData.GetItem(kBagHolder, kPole, 1);
    field.Play(
        "until message_window contains \"Tap a thing\" 300\nwait 10\ntap 320 500\nwait 20\n"
        "tap-on AlchemyPotFree(Clone)/ItemList/Tabs/Tab1\nwait 20");
    const std::string row = "AlchemyPotFree(Clone)/ItemList/List/Page0/Items/Row0";
    ASSERT_EQ(kxplay::ReadState(fmt::format("text:{}/Label", row)), "lamplighter's pole");
    const auto name = engine::scene::Find(row + "/Label");
    const auto count = engine::scene::Find(row + "/Count");
    ASSERT_TRUE(name && count);
    const auto width = [](const engine::Object& object) {
        const auto* label = object.Get<engine::UILabel>().get();
        return label->PrintedSize(label->processedText()).x * object.worldScale().x;
    };
    // The name stands from its left end, the count from its right end.
    EXPECT_LE(name->position().x + width(*name), count->position().x - width(*count));
}

TEST_F(FreeMixing, AMixOfNothingTakesNothingAndStartsAgain) {
    const std::vector<std::string> first = MissOnce();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_THAT(first[0], testing::HasSubstr("grey steam"));
    EXPECT_THAT(first[1], testing::HasSubstr("Those two"));
    EXPECT_EQ(InBag(kMint), 1);
    EXPECT_EQ(InBag(kPearl), 1);
    EXPECT_EQ(kxplay::ReadState("text:AlchemyPotFree(Clone)/Formula/Places/List01/Label"), "")
        << "the pot is empty again";

    const std::vector<std::string> second = MissOnce();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_THAT(second[0], testing::HasSubstr("steam again"));
    EXPECT_EQ(InBag(kMint), 1);
    field.Play(
        "wait 10\ntap 320 500\nwait 30\ntap 564 904\nuntil alchemy == -1 300\nuntil menu_opened == 0 300\nwait "
        "30\nexpect locks == 0");
}

TEST_F(FreeMixing, BackTakesOutTheLastThingAndLeavesAnEmptyPot) {
    kx_main::SaveData().UserData.GetItem(kBagHolder, kMint, 2);
    field.Play("until message_window contains \"Tap a thing\" 300\nwait 10\ntap 320 500\nwait 30");
    // The chart is kept on the tab of important things.
    field.Play("tap-on AlchemyPotFree(Clone)/ItemList/Tabs/Tab4\nwait 20");
    PutIn("ferryman's chart");
    EXPECT_EQ(kxplay::ReadState("text:AlchemyPotFree(Clone)/Formula/Places/List01/Label"), "") << "no recipe wants it";
    field.Play("tap-on AlchemyPotFree(Clone)/ItemList/Tabs/Tab0\nwait 20");
    PutIn("marsh mint");
    bool shown = false;
    for (int row = 0; row < AlchemyPotFreeWindow::ITEM_NUM_PAR_PAGE; ++row) {
        const std::string line = fmt::format("text:AlchemyPotFree(Clone)/ItemList/List/Page0/Items/Row{}/", row);
        if (kxplay::ReadState(line + "Label") != "marsh mint") continue;
        shown = true;
        EXPECT_EQ(kxplay::ReadState(line + "Count"), "×2") << "three in the bag, one in the pot: two left";
        EXPECT_EQ(RowColor(row), (Color{0.0f, 1.0f, 1.0f, 1.0f})) << "cyan, as some of it is in the pot";
    }
    EXPECT_TRUE(shown);
    PutIn("river pearl");
    EXPECT_EQ(kxplay::ReadState("text:AlchemyPotFree(Clone)/Formula/Places/List02/Label"), "river pearl");
    field.Play("tap 75 904\nwait 20");
    EXPECT_EQ(kxplay::ReadState("text:AlchemyPotFree(Clone)/Formula/Places/List01/Label"), "marsh mint");
    EXPECT_EQ(kxplay::ReadState("text:AlchemyPotFree(Clone)/Formula/Places/List02/Label"), "");
    field.Play("tap 75 904\nwait 20\ntap 75 904\nuntil alchemy == 18 300\nwait 10\nexpect locks == 0");
    EXPECT_FALSE(AlchemyPotUI::Get()->freeWindow->IsOpen()) << "the top menu stands alone";
}

// The free window is still touchable as it slides away: a press on one of its buttons after free mixing has ended is
// heard by nobody, and the lock it took must not stay and leave the pot's top deaf.
TEST_F(FreeMixing, APressOnTheFreeWindowAfterFreeMixingLeavesNoLock) {
    field.Play("until message_window contains \"Tap a thing\" 300\nwait 10\ntap 320 500\nwait 30");
    field.Play("tap 75 904\nuntil alchemy == 18 300");
    AlchemyPotUI::Get()->freeWindow->PressUnfinishedBtn();
    field.Play("wait 5\nexpect locks == 0\nwait 20\ntap-on AlchemyPotTop(Clone)/Free\nuntil alchemy == 28 300");
}

// A back in any frame after the note of what is not made yet was asked for ends the note and brings free mixing back,
// with no lock left: free mixing waits only for the note to end, and its first frames come before its list is up. (A
// back in the frame of the tap's release is not heard; the next one is.)
TEST_F(FreeMixing, ABackAsTheNoteOfWhatIsNotMadeYetOpensEndsIt) {
    kx_main::SaveData().RenkinData.KnowRecipe(2, 1);
    field.Play("until message_window contains \"Tap a thing\" 300\nwait 10\ntap 320 500\nwait 40");
    const AlchemyPotFreeWindow& window = *AlchemyPotUI::Get()->freeWindow;
    for (int delay = 0; delay < 6; ++delay) {
        field.Play(fmt::format("tap-on AlchemyPotFree(Clone)/ItemList/Unfinished\nwait {}\nback\nwait 40", delay));
        for (int again = 0; again < 2 && !window.IsOpen(); ++again) field.Play("back\nwait 40");
        EXPECT_TRUE(window.IsOpen()) << "a back " << delay << " frames after the tap";
        EXPECT_EQ(kxplay::ReadState("locks"), "0") << "a back " << delay << " frames after the tap";
    }
}

// The close button is still touched in the frame after the sort button slid it away: the pot closes, and its
// question with it, so that the field is not left under a question nobody answers.
TEST_F(FreeMixing, ACloseAsTheSortQuestionOpensTakesTheQuestionAway) {
    field.Play("until message_window contains \"Tap a thing\" 300\nwait 10\ntap 320 500\nwait 40");
    field.Play(
        "tap-on AlchemyPotFree(Clone)/ItemList/Sort\nwait 1\ntap 564 904\nuntil alchemy == -1 300\nwait 30\n"
        "expect message_window == \"\"\nexpect locks == 0");
}

TEST_F(FreeMixing, TheNoteOfWhatIsNotMadeYetWritesAFormulaAndSortingKeepsTheBag) {
    CKxSaveData& save = kx_main::SaveData();
    for (const int no : {1, 2}) save.RenkinData.KnowRecipe(no, 1);
    save.RenkinData.CompleteRenkin(2, 1);  // the kettle helm is made: only the amber bead is left to make
    field.Play("until message_window contains \"Tap a thing\" 300\nwait 10\ntap 320 500\nwait 30");
    field.Play("tap-on AlchemyPotFree(Clone)/ItemList/Unfinished\nwait 40");
    EXPECT_EQ(kxplay::ReadState("text:AlchemyPotRecipe(Clone)/CharListItem/List/Page0/Items/Row0/Label"), "amber bead");
    EXPECT_EQ(kxplay::ReadState("text:AlchemyPotRecipe(Clone)/CharListItem/List/Page0/Items/Row1/Label"), "");
    field.Play(
        "tap-on AlchemyPotRecipe(Clone)/CharListItem/List/Page0/Items/Row0\nwait 20\ntap-on "
        "AlchemyPotRecipe(Clone)/CharListItem/AlchemyBtn/Mix\nwait 40\n"
        "expect locks == 0");
    std::string telop = kxplay::ReadState("text:AlchemyPotFree(Clone)/Telop/Label");
    std::ranges::replace(telop, '\n', ' ');  // as the label wraps it
    EXPECT_EQ(telop, "amber bead = lamp oil + river pearl");
    // 35 characters stand still, and 36; a longer line scrolls, and the sort gives it back.
    AlchemyPotFreeWindow& window = *AlchemyPotUI::Get()->freeWindow;
    const auto scrolls = [] {
        const Link<engine::Object> label = engine::scene::Find("AlchemyPotFree(Clone)/Telop/Label");
        return label->Get<engine::UITweener>()->enabled();
    };
    EXPECT_FALSE(scrolls());
    window.SetTelop(u"tidewater sabre = reed cutter + lamp");
    EXPECT_FALSE(scrolls()) << "36";
    window.SetTelop(u"tidewater sabre = reed cutter + lamp o");
    EXPECT_TRUE(scrolls());

    // Sorting by name puts the mint before the pearl (the chart is on the tab of important things), and nothing
    // leaves the bag.
    field.Play(
        "tap-on AlchemyPotFree(Clone)/ItemList/Sort\nuntil message_window contains \"sorted\" 100\nwait 30\n"
        "tap-on \"MessageWindowSelect3(Clone)/Center\"\nwait 30\ntap 320 500\nwait 40\nexpect locks == 0");
    EXPECT_EQ(kxplay::ReadState("text:AlchemyPotFree(Clone)/Telop/Label"), "tidewater sabre = reed cutter + lamp o");
    EXPECT_TRUE(scrolls());
    EXPECT_EQ(InBag(kMint), 1);
    EXPECT_EQ(InBag(kPearl), 1);
    std::vector<std::string> rows;
    for (int row = 0; row < 2; ++row)
        rows.push_back(
            kxplay::ReadState(fmt::format("text:AlchemyPotFree(Clone)/ItemList/List/Page0/Items/Row{}/Label", row)));
    EXPECT_THAT(rows, testing::ElementsAre("marsh mint", "river pearl"));
}

// The note of what is not made yet takes the screen whole: the members' tabs and the bag's slide away while it
// stands, and come back with free mixing.
TEST_F(FreeMixing, TheNoteOfWhatIsNotMadeYetSendsTheTabsAway) {
    kx_main::SaveData().RenkinData.KnowRecipe(2, 1);
    field.Play("until message_window contains \"Tap a thing\" 300\nwait 10\ntap 320 500\nwait 40");
    const auto tabsAt = [] {
        const FieldCharacterTab* tabs = FieldCharacterTab::Get().get();
        return std::array{tabs->characterTab->windowInstance->position(), tabs->partyBag->windowInstance->position()};
    };
    const auto shown = tabsAt();
    field.Play("tap-on AlchemyPotFree(Clone)/ItemList/Unfinished\nwait 40");
    for (int tab = 0; tab < 2; ++tab) EXPECT_NE(tabsAt()[tab], shown[tab]) << "tab " << tab << " away";
    field.Play(
        "tap-on AlchemyPotRecipe(Clone)/CharListItem/List/Page0/Items/Row0\nwait 20\ntap-on "
        "AlchemyPotRecipe(Clone)/CharListItem/AlchemyBtn/Mix\nwait 40\nexpect locks == 0");
    for (int tab = 0; tab < 2; ++tab) EXPECT_EQ(tabsAt()[tab], shown[tab]) << "tab " << tab << " back";
}

// The result's line steps down to its place under the equals sign while the pot's things make something, and back
// up when they make nothing.
TEST_F(FreeMixing, TheResultStepsIntoPlaceOnlyWhileThereIsOne) {
    constexpr int kOil = 310;
    kx_main::SaveData().UserData.GetItem(kBagHolder, kOil, 1);
    field.Play("until message_window contains \"Tap a thing\" 300\nwait 10\ntap 320 500\nwait 30");
    const auto resultY = [this] {
        field.Play("wait 20");
        return engine::scene::Find("AlchemyPotFree(Clone)/Formula/EqualSet")->localPosition().y;
    };
    const float rest = resultY();
    PutIn("lamp oil");
    EXPECT_FLOAT_EQ(resultY(), rest) << "one thing makes nothing yet";
    PutIn("river pearl");
    EXPECT_EQ(kxplay::ReadState("text:AlchemyPotFree(Clone)/Formula/EqualSet/Finish"), "-----") << "a bead not known";
    EXPECT_LT(resultY(), rest);
    field.Play("tap-on AlchemyPotFree(Clone)/Formula/Places/List02\nwait 10");
    EXPECT_FLOAT_EQ(resultY(), rest) << "the pearl taken out again";
}

// A sort keeps the cursor on the thing that it was on, wherever that thing now stands in the bag.
TEST_F(FreeMixing, ASortKeepsTheCursorOnItsThing) {
    constexpr int kFeather = 203;
    kx_main::SaveData().UserData.GetItem(kBagHolder, kFeather, 1);
    field.Play("until message_window contains \"Tap a thing\" 300\nwait 10\ntap 320 500\nwait 30");
    PutIn("river pearl");
    AlchemyPotFreeWindow& window = *AlchemyPotUI::Get()->freeWindow;
    ASSERT_EQ(window.GetItemCursorOn(), kPearl);
    const auto rowOf = [](std::string_view name) {
        for (int row = 0; row < AlchemyPotFreeWindow::ITEM_NUM_PAR_PAGE; ++row) {
            if (kxplay::ReadState(fmt::format("text:AlchemyPotFree(Clone)/ItemList/List/Page0/Items/Row{}/Label", row))
                    .starts_with(name))
                return row;
        }
        return -1;
    };
    const int before = rowOf("river pearl");
    field.Play(
        "tap-on AlchemyPotFree(Clone)/ItemList/Sort\nuntil message_window contains \"sorted\" 100\nwait 30\n"
        "tap-on \"MessageWindowSelect3(Clone)/Center\"\nwait 30\ntap 320 500\nwait 40\nexpect locks == 0");
    ASSERT_NE(rowOf("river pearl"), before) << "the sort by name moved the pearl";
    EXPECT_EQ(window.GetItemCursorOn(), kPearl);
}

// Tobin's given recipe found by hand: lamp oil and river pearl make the amber bead, and the recipe is made.
TEST_F(FreeMixing, LampOilAndARiverPearlMakeTheAmberBead) {
    constexpr int kOil = 310, kAmberBead = 244;
    CKxSaveData& save = kx_main::SaveData();
    save.UserData.GetItem(kBagHolder, kOil, 1);
    save.RenkinData.KnowRecipe(1, 1);
    save.SetBitFlag(alchemy_mix::kFirstResultFlag, true);  // the kettle helm came first
    field.Play("until message_window contains \"Tap a thing\" 300\nwait 10\ntap 320 500\nwait 30");
    PutIn("lamp oil");
    PutIn("river pearl");
    field.Play(
        "tap-on AlchemyPotFree(Clone)/Formula/AlchemyBtn/BtnRenkin\nuntil message_window contains \"in the pot?\" 100");
    EXPECT_THAT(kxplay::ReadState("message_window"),
                testing::AllOf(testing::HasSubstr("lamp oil"), testing::HasSubstr("river pearl")));
    field.Play("wait 30\ntap-on \"MessageWindowSelect2(Clone)/Left\"\nwait 30");
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60 * 30 && kxplay::ReadState("message_window") != "Mix something else?"; frame += 10) {
        const std::string text = kxplay::ReadState("message_window");
        if (!text.empty() && (shown.empty() || shown.back() != text)) {
            shown.push_back(text);
            field.Play("wait 10\ntap 320 500");
        } else {
            field.Play("wait 10");
        }
    }
    using testing::HasSubstr;
    EXPECT_THAT(shown, testing::ElementsAre(HasSubstr("hums..."), HasSubstr("Out comes the amber bead"),
                                            HasSubstr("Never made in this pot before"),
                                            HasSubstr("puts the amber bead in the bag")));
    field.Play(
        "wait 30\ntap-on \"MessageWindowSelect2(Clone)/Right\"\nuntil alchemy == -1 300\nuntil menu_opened == 0 "
        "300\nwait 30\nexpect locks == 0");
    EXPECT_EQ(InBag(kAmberBead), 1);
    EXPECT_EQ(InBag(kOil), 0);
    EXPECT_EQ(InBag(kPearl), 0);
    EXPECT_EQ(InBag(kMint), 1);
    EXPECT_EQ(kxplay::ReadState("recipe:1"), "3");
}

}  // namespace
}  // namespace kx::test
