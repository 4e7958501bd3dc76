#include "alchemy/alchemy_pot_recipe_window.hpp"
#include "alchemy/alchemy_pot_ui.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/input/touch_game_utility.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "menu/field/character_tab_window.hpp"
#include "menu/field/common_title_bar.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/field_top_menu.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "menu/field/strategy/strategy_top.hpp"
#include "menu/field/sub_menu_prefabs.hpp"
#include "record/field_record_of_battle.hpp"
#include "record/record_of_battle_top_window.hpp"
#include "record/record_of_battle_ui.hpp"
#include "record/record_of_battle_window.hpp"
#include "record_screen.hpp"
#include "save/save_def.hpp"
#include "support/errors.hpp"

namespace kx {
namespace {

constexpr std::string_view kLines =
    "RecordOfBattleTop(Clone)/Clip/CircularListPageManager/CircularListPage0{}/"
    "Label_Set_Point0{}/{}";

// The record page, opened from the strategy page by touch.
struct RecordPage : test::RecordScreen {
    void Open() { OpenRecordPage(); }
    // A quick stroke from right to left across the record's lines.
    void FlickLeft() { field.Play("press 540 420\nmove 420 420\nmove 260 420\nmove 100 420\nrelease\nwait 20"); }
    static int PageShown() { return Screen()->topWindow->ShownPage(); }
    static std::u16string Line(std::string_view name, int page = 1) {
        const auto label = engine::scene::Find(fmt::format(kLines, page, page, name));
        return label ? label->Get<engine::UILabel>()->processedText() : u"?";
    }
};

TEST_F(RecordPage, ShowsTheRecordsLinesAtTheirLimits) {
    save.PlayTimeSec = 59;
    save.BattleData.field_walk_dist = 12'345'678.0f;
    save.BattleData.AddEncountNum(2'000'000);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(FieldGUIManager::GUIMenu()->GetCurrentMenuName(), "kx::FieldRecordOfBattle");
    EXPECT_EQ(FieldGUIManager::GUIMenu()->GetMenuCommand(), FieldMenuCommand::Main::Record);
    field.Screenshot("record_page");
    EXPECT_EQ(Line("PlayTime"), u"Time played: 0 h 00 min");
    EXPECT_EQ(Line("Distance"), u"Distance walked: 617.2 km");
    EXPECT_EQ(Line("Encounters"), u"Battles fought: 999999");
    EXPECT_EQ(Line("Damage"), u"Hardest blow: none yet") << "no damage recorded";
    // Before the first clear the page buttons stay out of view and the second page hidden.
    const auto pager = engine::scene::Find("RecordOfBattleTop(Clone)/Clip/ButtonsChange");
    ASSERT_TRUE(pager);
    EXPECT_LT(pager->localPosition().y, -800.0f);
    FlickLeft();
    EXPECT_EQ(PageShown(), RecordOfBattleTopWindow::NOW) << "a flick turns no page before the clear";
    EXPECT_TRUE(Locks0());
}

TEST_F(RecordPage, TheClearOpensThePageOfTheFirstClear) {
    save.Scenario.SetBitFlag(RecordOfBattleTopWindow::kClearFlag, true);
    save.BattleData.dmy[7] = 41;  // the highest damage at the clear, and its monster
    save.BattleData.dmy[8] = 102;
    save.BattleData.flag_chk_val_i[10] = 3'600'000;
    ASSERT_NO_FATAL_FAILURE(Open());
    field.Step(20);
    const auto pager = engine::scene::Find("RecordOfBattleTop(Clone)/Clip/ButtonsChange");
    EXPECT_GT(pager->localPosition().y, -400.0f);
    field.TapOn("RecordOfBattleTop(Clone)/Clip/ButtonsChange/Forward");
    field.Step(5);
    EXPECT_EQ(Line("PlayTime", 2), u"Time played: 999 h 59 min");
    EXPECT_EQ(Line("Damage", 2), u"Hardest blow: 41 to a Barrow Crow");
    field.Screenshot("record_page_cleared");
    // The arrow back shows the live record again, and a flick turns to the clear once more.
    field.TapOn("RecordOfBattleTop(Clone)/Clip/ButtonsChange/Back");
    field.Step(20);
    EXPECT_EQ(PageShown(), RecordOfBattleTopWindow::NOW);
    EXPECT_EQ(Line("PlayTime"), u"Time played: 0 h 00 min");
    FlickLeft();
    EXPECT_EQ(PageShown(), RecordOfBattleTopWindow::END);
    EXPECT_EQ(Line("PlayTime", 2), u"Time played: 999 h 59 min");
}

// A fallen member's badge stands over his tab, and leaves with the tabs when the record page takes the screen.
TEST_F(RecordPage, AFallenMembersBadgeGoesWithTheTabs) {
    save.UserData.ParamData[1].HP.now = 0;
    ASSERT_NO_FATAL_FAILURE(test::OpenStrategyPage(field));
    FieldCharacterTab* const tabs = menu_parts::Tabs();
    ASSERT_TRUE(tabs && tabs->characterTabStatus && tabs->characterTab);
    EXPECT_GT(tabs->characterTabStatus->GetMoveWindowFactor(), 0.99f) << "shown on the strategy page";
    field.TapOn("StrategyTop_4ver(Clone)/Btn5");
    ASSERT_TRUE(field.StepUntil([] { return Screen() && Screen()->CurrentStatus() == UIStatus::UpdateTop; }, 60));
    field.Step(20);
    EXPECT_LT(tabs->characterTab->GetMoveWindowFactor(), 0.01f);
    EXPECT_LT(tabs->characterTabStatus->GetMoveWindowFactor(), 0.01f) << "the badges went with the tabs";
    // Back on the strategy page, the badges stand where the tabs stand.
    field.TapOn("BackClose_Btn(Clone)/Back");
    ASSERT_TRUE(field.StepUntil([] { return !Screen(); }, 120));
    field.Step(40);
    EXPECT_NEAR(tabs->characterTabStatus->GetMoveWindowFactor(), tabs->characterTab->GetMoveWindowFactor(), 0.01f);
}

TEST_F(RecordPage, BackGoesToTheStrategyPageAndCloseToTheField) {
    // The strategy page's heading slides away while the record is up and comes back with the strategy page.
    const auto heading = [] {
        const auto bar = CommonTitleBar::Get();
        return bar && bar->titleBar
                   ? engine::At(bar->titleBar->windowPrefabTag->tweenList, CommonTitleScreen::FieldCommandTween)
                   : nullptr;
    };
    const auto headingShown = [&] {
        const auto tween = heading();
        return tween && tween->direction() == engine::PlayDirection::Forward;
    };
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(heading());
    EXPECT_FALSE(headingShown());
    // A second press while the first waits for the page is not taken.
    field.TapOn("BackClose_Btn(Clone)/Back");
    field.TapOn("BackClose_Btn(Clone)/Close");
    ASSERT_TRUE(field.StepUntil([] { return !Screen(); }, 90));
    field.Step(20);
    EXPECT_EQ(FieldGUIManager::GUIMenu()->GetCurrentMenuName(), "StrategyTop");
    EXPECT_TRUE(headingShown());
    EXPECT_TRUE(TouchGameUtility::fieldMenuOpened);
    EXPECT_TRUE(Locks0());

    field.TapOn("StrategyTop_4ver(Clone)/Btn5");
    ASSERT_TRUE(field.StepUntil([] { return Screen() && Screen()->CurrentStatus() == UIStatus::UpdateTop; }, 60));
    EXPECT_EQ(FieldRecordOfBattle::Get()->PressBtn(), PressCommonButton::None);
    field.Step(20);
    field.TapOn("BackClose_Btn(Clone)/Close");
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 120));
    EXPECT_FALSE(Screen());
    EXPECT_TRUE(Locks0());
}

// A record page whose stored object cannot be read ends the screen toward the field, with a report, rather than leaving
// the menu open on a blank screen.
TEST_F(RecordPage, APageThatCannotLoadClosesTheMenu) {
    field.WriteFile("Ux/Field/RecordOfBattle/RecordOfBattleTop.stage3d", "not a bundle");
    ASSERT_NO_FATAL_FAILURE(OpenStrategyPage(field));
    field.TapOn("StrategyTop_4ver(Clone)/Btn5");
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 150));
    EXPECT_FALSE(Screen());
    EXPECT_TRUE(Locks0());
    EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr("cannot show its record page"));
}

// The screen's own stored object not made: the menu closes toward the field with a report, rather than waiting for a
// screen that will never come.
TEST_F(RecordPage, AScreenThatCannotBeMadeClosesTheMenu) {
    ASSERT_NO_FATAL_FAILURE(OpenStrategyPage(field));
    SubMenuPrefabs::Instance->recordOfBattlePrefabPath = "Ux/Field/RecordOfBattle/NoSuchScreen";
    field.TapOn("StrategyTop_4ver(Clone)/Btn5");
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 150));
    EXPECT_FALSE(Screen());
    EXPECT_TRUE(Locks0());
    EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr("record of battle's screen cannot be made"));
}

// The pot given and its recipes known: the record page's recipe note is the pot's own note.
struct RecordRecipeNote : RecordPage {
    RecordRecipeNote() {
        save.SetShortFlag(save_def::kShortFlagAlchemyLevel, 1);
        for (const int no : {1, 2, 3}) save.RenkinData.KnowRecipe(no, 1);
    }
    void OpenRecordPageWithPot() {
        ASSERT_NO_FATAL_FAILURE(OpenStrategyPage(field));
        field.TapOn("StrategyTop_6ver(Clone)/Btn5");
        ASSERT_TRUE(field.StepUntil([] { return Screen() && Screen()->CurrentStatus() == UIStatus::UpdateTop; }, 60));
        field.Step(20);
    }
    // From the record page to the note's kinds, past its first message.
    void OpenNote() {
        field.Play(
            "tap-on RecordOfBattleTop(Clone)/Clip/CircularListPageManager/CircularListPage01/btn_02_3\n"
            "until record_screen == 21 300\nuntil message_window contains \"the recipe note\" 200\nwait 10\n"
            "tap 320 500\nwait 30");
    }
    static bool TopAtRest() {
        const auto top = Screen()->topWindow;
        return top->IsOpen() && !top->IsMove();
    }
};

TEST_F(RecordRecipeNote, BackReturnsToTheRecordPageAtOnceAndCloseLeavesForTheField) {
    ASSERT_NO_FATAL_FAILURE(OpenRecordPageWithPot());
    field.Play("remember town music");
    ASSERT_NO_FATAL_FAILURE(OpenNote());
    const auto note = Screen()->recipeNoteWindow;
    ASSERT_TRUE(note && note->IsCreateWindow);
    field.Play("until music == 18 60");  // the pot's own tune
    field.TapOn("AlchemyPotRecipe(Clone)/RecipeNoteTop/Categories/All");
    field.Step(20);
    EXPECT_EQ(note->SelectedCategory(), AlchemyPotRecipeWindow::kCategories + 1) << "the record's own kinds";
    EXPECT_EQ(LabelText("AlchemyPotRecipe(Clone)/CharListItem/List/Page0/Items/Row1/Label"), u"kettle helm");

    // Back from the list to the kinds, back again to the record page, shown at once once the field is back.
    field.TapOn("BackClose_Btn(Clone)/Back");
    field.Step(20);
    EXPECT_EQ(Screen()->CurrentStatus(), UIStatus::UpdateRecipeNote);
    EXPECT_EQ(FieldRecordOfBattle::Get()->PressBtn(), PressCommonButton::None) << "the note took the press";
    field.TapOn("BackClose_Btn(Clone)/Back");
    ASSERT_TRUE(field.StepUntil([] { return Screen()->CurrentStatus() == UIStatus::UpdateTop; }, 300));
    EXPECT_TRUE(TopAtRest());
    EXPECT_TRUE(Locks0());
    EXPECT_TRUE(note->IsCreateWindow) << "the note stays made for the next visit";
    field.Play("until music == $town 120");

    // Again, and close in the note: the pot fades back to the field and the whole menu goes.
    ASSERT_NO_FATAL_FAILURE(OpenNote());
    field.TapOn("BackClose_Btn(Clone)/Close");
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 300));
    EXPECT_FALSE(Screen());
    EXPECT_TRUE(Locks0());
    EXPECT_EQ(RecordOfBattleUI::RecordOfBattleUIExitValue(), RecordOfBattleUI::Exit::Field);
}

// A note whose stored object cannot be read: the field fades back in and the menu closes with a report, with no lock
// left behind.
TEST_F(RecordRecipeNote, ANoteThatCannotLoadFadesBackAndClosesTheMenu) {
    field.WriteFile("Ux/Renkin/AlchemyPotRecipe.stage3d", "not a bundle");
    ASSERT_NO_FATAL_FAILURE(OpenRecordPageWithPot());
    field.TapOn("RecordOfBattleTop(Clone)/Clip/CircularListPageManager/CircularListPage01/btn_02_3");
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 300));
    EXPECT_FALSE(Screen());
    EXPECT_TRUE(Locks0());
    EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr("cannot show the recipe note"));
}

TEST(RecordOfBattleRecipeNote, ItsCloseLeavesForTheFieldItsBackReturnsAndNothingElseLeads) {
    using UIStatus = RecordOfBattleUI::Status;
    using Exit = RecordOfBattleUI::Exit;
    RecordOfBattleUI::SetRecordOfBattleUIExit(Exit::FieldTopMenu);
    EXPECT_EQ(RecordOfBattleUI::GetNextStatusFromRecipeStatus(eAlchemyPotUIStatus::InitTop), UIStatus::InitTop);
    EXPECT_EQ(RecordOfBattleUI::GetNextStatusFromRecipeStatus(eAlchemyPotUIStatus::UpdateTop), UIStatus::None);
    EXPECT_EQ(RecordOfBattleUI::RecordOfBattleUIExitValue(), Exit::FieldTopMenu);
    EXPECT_EQ(RecordOfBattleUI::GetNextStatusFromRecipeStatus(eAlchemyPotUIStatus::Close), UIStatus::Close);
    EXPECT_EQ(RecordOfBattleUI::RecordOfBattleUIExitValue(), Exit::Field);
}

}  // namespace
}  // namespace kx
