#include "app/field/kx_main_save.hpp"
#include "app/input/touch_game_utility.hpp"
#include "bestiary_list_file.hpp"
#include "engine/anim/animation.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "menu/field/field_top_menu.hpp"
#include "menu/field/strategy/strategy_top.hpp"
#include "record/ctrl_record_of_battle_monster_list.hpp"
#include "record/mons_dic.hpp"
#include "record/mons_dic_data.hpp"
#include "record/record_of_battle_3d_camera.hpp"
#include "record/record_of_battle_habitat_list_window.hpp"
#include "record/record_of_battle_monster_detail_window.hpp"
#include "record/record_of_battle_monster_list_window.hpp"
#include "record/record_of_battle_monster_model.hpp"
#include "record/record_of_battle_ui.hpp"
#include "record_screen.hpp"
#include "save/bit_flags.hpp"
#include "support/errors.hpp"
#include "ui/framework/ux_camera_2d_control.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using ListStatus = CtrlRecordOfBattleMonsterList::Status;

constexpr std::string_view kList = "RecordOfBattleMonsterList(Clone)";
constexpr std::string_view kTop = "RecordOfBattleMonsterListTop(Clone)";
constexpr std::string_view kHabitat = "RecordOfBattleHabitatList(Clone)";
constexpr std::string_view kLineage = "RecordOfBattleLineageList(Clone)";
constexpr int kChart = 343;

// The monster list, reached from the record page by touch.
struct MonsterList : test::RecordScreen {
    void OpenCategories() {
        ASSERT_NO_FATAL_FAILURE(OpenRecordPage());
        field.TapOn("RecordOfBattleTop(Clone)/Clip/CircularListPageManager/CircularListPage01/btn_monster");
        ASSERT_TRUE(WaitFor(ListStatus::UpdateCategorySelect));
        field.Step(20);
    }
    void OpenAllMonsters() {
        ASSERT_NO_FATAL_FAILURE(OpenCategories());
        field.TapOn(fmt::format("{}/Clip/Row3/AllMonsters", kTop));
        ASSERT_TRUE(WaitFor(ListStatus::UpdateMonsterSelect));
        field.Step(20);
    }
    bool WaitFor(ListStatus status, int frames = 80) {
        return WaitForPage(UIStatus::UpdateMonsterList, &RecordOfBattleUI::MonsterListController, status, frames);
    }
    static RecordOfBattleMonsterListWindow* Window() { return Screen() ? Screen()->monsterListWindow.get() : nullptr; }
    static std::u16string Text(std::string_view path) { return LabelText(path); }
    // The text of line `row` of the panel on show.
    static std::u16string Line(int row) {
        for (int page = 0; page < 3; ++page) {
            const auto panel = engine::scene::Find(fmt::format("{}/Clip/List/Page{}", kList, page));
            if (panel && panel->activeInScene())
                return Text(fmt::format("{}/Clip/List/Page{}/Items/Row{}/Label", kList, page, row));
        }
        return u"?";
    }
    static bool DetailsLit() {
        const auto button =
            engine::scene::Find(fmt::format("{}/Panel_CharaList_mons/Panel_Discription/btn_01blink", kList));
        return button && RecordOfBattleListWindowBase::IsEnableObjetCollider(*button);
    }
    static float Scale(std::string_view path) {
        const auto object = engine::scene::Find(path);
        return object ? object->localScale().x : -1.0f;
    }
    static std::string Icon(std::string_view path) {
        const auto object = engine::scene::Find(path);
        const auto sprite = object ? object->Get<engine::UISprite>() : nullptr;
        return sprite && object->active() ? sprite->spriteName : "";
    }
    static bool Lit(int position) {
        const auto glow = engine::scene::Find(fmt::format("{}/Clip/Map/Mark{}/Glow", kHabitat, position));
        const auto pulse = engine::scene::Find(fmt::format("{}/Clip/Map/Mark{}/Glow/Pulse", kHabitat, position));
        const auto tween = pulse ? pulse->Get<engine::UITweener>() : nullptr;
        // Lit is seen: the ring is up and pulsing; a reset one has gone back to nothing.
        return tween && tween->enabled() && glow->localScale().x > 0.5f;
    }
    void Visit(int area) { control_bitflag(save.MapFlag.area_cord, area, true); }
    void Defeat(int book, int kills = 1) { save.BattleData.m_monster_data[book].kill_num = kills; }
};

TEST_F(MonsterList, ListsTheSamplesMonstersWithTheUndefeatedDarkAndGoesBackStepByStep) {
    Defeat(1, 2);  // the Tussock Hopper
    Defeat(2);     // the Barrow Crow
    ASSERT_NO_FATAL_FAILURE(OpenCategories());
    EXPECT_EQ(Text(fmt::format("{}/Clip/MonsterList_Top/Label_Set/label_item00/Label_Num", kTop)),
              u"Kinds defeated: 2");
    field.Screenshot("record_monster_categories");

    field.TapOn(fmt::format("{}/Clip/Row3/AllMonsters", kTop));
    ASSERT_TRUE(WaitFor(ListStatus::UpdateMonsterSelect));
    field.Step(20);
    field.Screenshot("record_monster_list");
    EXPECT_EQ(Text(fmt::format("{}/Clip/MiniTitle/Label_MiniTitle", kList)), u"All monsters");
    // By number: Tussock Hopper 1, Barrow Crow 2, Drip Newt 3, Flint Beetle 4, ...
    EXPECT_EQ(Line(0), u"Tussock Hopper");
    EXPECT_EQ(Line(1), u"Barrow Crow");
    EXPECT_EQ(Line(3), u"-----");
    EXPECT_EQ(Line(8), u"-----") << "the stray crow of the ring hall's pens, after the wild eight";
    EXPECT_EQ(Line(9), u"") << "nine monsters, and the rest of the page blank";
    EXPECT_TRUE(DetailsLit()) << "the first line is selected and defeated";

    // An undefeated line can be selected, but its details stay dark and a second tap does nothing.
    field.TapOn(fmt::format("{}/Clip/List/Page0/Items/Row3", kList));
    field.Step(6);
    EXPECT_FALSE(DetailsLit());
    field.TapOn(fmt::format("{}/Clip/List/Page0/Items/Row3", kList));
    field.Step(6);
    EXPECT_EQ(Window()->PressBtn(), nsRecordOfBattle::MonsterListPressBtnc::None);

    // Back to the categories, back to the record page, and the close button to the field.
    field.TapOn("BackClose_Btn(Clone)/Back");
    ASSERT_TRUE(WaitFor(ListStatus::UpdateCategorySelect));
    field.Step(10);
    field.TapOn("BackClose_Btn(Clone)/Back");
    ASSERT_TRUE(field.StepUntil([] { return Screen() && Screen()->CurrentStatus() == UIStatus::UpdateTop; }, 60));
    field.Step(20);
    EXPECT_TRUE(Locks0());
    field.TapOn("BackClose_Btn(Clone)/Close");
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 150));
    EXPECT_FALSE(Screen());
    EXPECT_TRUE(Locks0());
}

TEST_F(MonsterList, SortingByNameKeepsTheCursorOnTheSameMonster) {
    Defeat(4);  // the Flint Beetle, fourth by number
    ASSERT_NO_FATAL_FAILURE(OpenAllMonsters());
    field.TapOn(fmt::format("{}/Clip/List/Page0/Items/Row3", kList));
    field.Step(6);
    ASSERT_EQ(Line(3), u"Flint Beetle");
    field.TapOn(fmt::format("{}/Panel_CharaList_mons/Bottom/btn_11b", kList));
    ASSERT_TRUE(WaitFor(ListStatus::UpdateSort, 20));
    field.Step(20);
    // Centre first: the centre button sorts by name, the left by number, the right cancels.
    for (const auto& [button, caption] :
         {std::pair{"Center", u"By name"}, {"Left", u"By number"}, {"Right", u"Cancel"}})
        EXPECT_EQ(Text(fmt::format("MessageWindowSelect3(Clone)/{}/Label", button)), caption) << button;
    field.TapOn("MessageWindowSelect3(Clone)/Center");  // by name
    field.Step(20);
    EXPECT_EQ(Window()->SortType(), CSudueMonsterList::SORT_JPN_SYLLABRY);
    field.TapOn("MessageWindow(Clone)");
    ASSERT_TRUE(WaitFor(ListStatus::UpdateMonsterSelect, 60));
    field.Step(10);
    // Barrow Crow, Drip Newt, Drizzle Wisp, Flint Beetle: the cursor follows the beetle to the fourth line by name.
    EXPECT_EQ(Window()->GetSelectIndex(), 3);
    const CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList();
    ASSERT_TRUE(bestiary);
    ASSERT_TRUE(bestiary && bestiary->mDispNum == 9);
    EXPECT_EQ(bestiary->mpDispList[3].unique_id, 103);
    EXPECT_EQ(bestiary->mpDispList[0].unique_id, 102);
    EXPECT_TRUE(DetailsLit());
    EXPECT_TRUE(Locks0());
}

// The close button is still touched as it slides away from the sort question: the record closes, and its question
// with it, so that the field is not left under a question nobody answers.
TEST_F(MonsterList, ACloseDuringTheSortQuestionTakesTheQuestionAway) {
    ASSERT_NO_FATAL_FAILURE(OpenAllMonsters());
    field.TapOn(fmt::format("{}/Panel_CharaList_mons/Bottom/btn_11b", kList));
    ASSERT_EQ(Screen()->MonsterListController()->CurrentStatus(), ListStatus::InitSort);
    field.TapOn("BackClose_Btn(Clone)/Close");
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 150));
    field.Step(20);
    EXPECT_FALSE(Screen());
    EXPECT_TRUE(MessageWindowUtility::IsWindowClosed());
    EXPECT_TRUE(Locks0());
}

TEST_F(MonsterList, PagesOfTwelveWithBlankLinesAfterTheLast) {
    ASSERT_NO_FATAL_FAILURE(OpenAllMonsters());
    CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList();
    ASSERT_TRUE(bestiary);
    const SUBDUE_MONSTER_LIST one = bestiary->mpDispList.front();
    bestiary->mpDispList.assign(25, one);
    bestiary->mDispNum = 25;
    Window()->SetMonsterList();
    const auto page = [](int p) { return Window()->GetListPageOne(p); };
    ASSERT_TRUE(page(0) && page(1) && page(2));
    EXPECT_FALSE(page(3));
    EXPECT_EQ(page(2)->GetData(0)->optIndex, 0);
    for (int line = 1; line < 12; ++line) EXPECT_EQ(page(2)->GetData(line)->optIndex, -1) << line;
    // Nothing selected on page 0 reads as the first entry.
    EXPECT_EQ(Window()->GetSelectIndex(), 0);
}

// A name may hold message tags (a spacing, a noun ending); the list line and the details show it as a message would.
TEST_F(MonsterList, ANamesTagsAreReplacedInTheListAndTheDetails) {
    Defeat(1);  // the Tussock Hopper
    ASSERT_NO_FATAL_FAILURE(OpenAllMonsters());
    CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList();
    ASSERT_TRUE(bestiary && bestiary->mDispNum > 0);
    bestiary->mpDispList[0].mons_name = u"tussock<space1>hopper";
    Window()->ChangePageAndIndex(0);
    EXPECT_EQ(Line(0), u"Tussock\u3000hopper") << "the tag replaced, and the first letter a capital in English";

    field.TapOn(fmt::format("{}/Panel_CharaList_mons/Panel_Discription/btn_01blink", kList));
    ASSERT_TRUE(WaitFor(ListStatus::UpdateViewDetailPage));
    field.Step(20);
    RecordOfBattleMonsterDetailWindow* const page = Screen()->monsterDetailWindow.get();
    engine::UILabel* const title = page->Label(RecordOfBattleMonsterDetailWindow::TITLE);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->processedText(), u"No. 1  Tussock\u3000hopper");
}

TEST_F(MonsterList, WithoutTheChartTheRowHasNoHabitats) {
    save.UserData.DeleteItem(kChart, 99);
    ASSERT_NO_FATAL_FAILURE(OpenCategories());
    const auto row2 = engine::scene::Find(fmt::format("{}/Clip/Row2", kTop));
    const auto row3 = engine::scene::Find(fmt::format("{}/Clip/Row3", kTop));
    ASSERT_TRUE(row2 && row3);
    EXPECT_NEAR(row2->localPosition().x, 0.0f, 1.0f) << "the row without the habitats";
    EXPECT_GT(row3->localPosition().x, 600.0f);
}

TEST_F(MonsterList, HabitatsAreListedByAreaWithTheirMarksAndTheChosenOneLit) {
    Visit(9);
    Visit(37);
    ASSERT_NO_FATAL_FAILURE(OpenCategories());
    EXPECT_GT(Scale(fmt::format("{}/Clip/Row3/Habitat", kTop)), 0.99f) << "the chart shows the habitat button";
    field.TapOn(fmt::format("{}/Clip/Row3/Habitat", kTop));
    ASSERT_TRUE(WaitFor(ListStatus::UpdateHabitatSelect));
    field.Step(20);
    field.Screenshot("record_habitats");
    const auto line = [](int row) { return fmt::format("{}/Clip/List/Page0/Items/Row{}", kHabitat, row); };
    EXPECT_EQ(Text(line(0) + "/Label"), u"Larkmead's fields");
    EXPECT_EQ(Text(line(1) + "/Label"), u"Tillby Marsh") << "area 9 is named by its place, 17";
    EXPECT_EQ(Icon(line(1) + "/Icon"), "_iconCastle");
    EXPECT_EQ(Text(line(2) + "/Label"), u"The Drowned Mine") << "area 37: 61807";
    EXPECT_EQ(Icon(line(2) + "/Icon"), "_iconCave");
    EXPECT_EQ(Text(line(3) + "/Label"), u"");
    // Marks: the opening area's, area 9's at place 17, and the mark of the places off the map.
    for (const int shown : {0, 17, 36}) EXPECT_GT(Scale(fmt::format("{}/Clip/Map/Mark{}", kHabitat, shown)), 0.99f);
    for (const int hidden : {1, 2, 16, 35})
        EXPECT_LT(Scale(fmt::format("{}/Clip/Map/Mark{}", kHabitat, hidden)), 0.01f);
    EXPECT_TRUE(Lit(0));

    // The area off the map lights the off-map mark alone.
    field.TapOn(line(2));
    field.Step(6);
    EXPECT_TRUE(Lit(36));
    EXPECT_FALSE(Lit(0));
    EXPECT_FALSE(Lit(17));

    // The opening area's monsters: nobody lives in Larkmead's fields, so its list is empty, and the sort button goes.
    field.TapOn(line(0));
    field.Step(6);
    field.TapOn(fmt::format("{}/Panel_Discription/btn_01blink", kHabitat));
    ASSERT_TRUE(WaitFor(ListStatus::UpdateMonsterSelect));
    field.Step(20);
    EXPECT_EQ(Text(fmt::format("{}/Clip/MiniTitle/Label_MiniTitle", kList)), u"Larkmead's fields");
    EXPECT_EQ(Window()->RecordCursorCategory(), 14);
    EXPECT_EQ(mons_dic::SudueMonsterList()->mDispNum, 0);
    // Back returns to the habitats, and back again to the categories.
    field.TapOn("BackClose_Btn(Clone)/Back");
    ASSERT_TRUE(WaitFor(ListStatus::UpdateHabitatSelect));
    field.Step(10);
    field.TapOn("BackClose_Btn(Clone)/Back");
    ASSERT_TRUE(WaitFor(ListStatus::UpdateCategorySelect));
    EXPECT_TRUE(Locks0());
}

TEST_F(MonsterList, TheFamiliesHideTheUnknownAndOpenTheirMonsters) {
    Defeat(4);  // the Flint Beetle, an insect
    ASSERT_NO_FATAL_FAILURE(OpenCategories());
    field.TapOn(fmt::format("{}/Clip/Row3/Lineage", kTop));
    ASSERT_TRUE(WaitFor(ListStatus::UpdateLineageSelect));
    field.Step(20);
    field.Screenshot("record_lineages");
    const auto line = [](int row) { return fmt::format("{}/Clip/List/Page0/Items/Row{}/Label", kLineage, row); };
    EXPECT_EQ(Text(line(0)), u"Blorps");
    EXPECT_EQ(Text(line(1)), u"Beasts") << "family 7 stands second";
    EXPECT_EQ(Text(line(13)), u"") << "the unknown family waits for its key monster";
    field.TapOn(fmt::format("{}/Clip/List/Page0/Items/Row3", kLineage));
    field.Step(6);
    field.TapOn(fmt::format("{}/Clip/List/Page0/Items/Row3", kLineage));
    ASSERT_TRUE(WaitFor(ListStatus::UpdateMonsterSelect));
    field.Step(20);
    EXPECT_EQ(Text(fmt::format("{}/Clip/MiniTitle/Label_MiniTitle", kList)), u"Insects");
    EXPECT_EQ(Window()->RecordCursorCategory(), 3);
    const CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList();
    ASSERT_EQ(bestiary->mDispNum, 1);
    EXPECT_EQ(bestiary->mpDispList[0].unique_id, 103);
    EXPECT_EQ(Line(0), u"Flint Beetle");
    EXPECT_TRUE(Locks0());
}

// The hidden family's line opens only once the second form, unit 409, has been defeated: the kill is read from the
// battle record at that unit's bestiary number, not at its first form's, nor at its unit number.
TEST_F(MonsterList, TheUnknownFamilyOpensOnceTheSecondFormHasAKill) {
    constexpr int kFirstFormBook = 7, kSecondFormBook = 9;
    const auto list =
        test::ListFile(3, {test::ListEntry(101, 1, 9, 0, "a hopper"),
                           test::ListEntry(mons_dic::MONSID_VASKUL, kFirstFormBook, 13, 1, "first form"),
                           test::ListEntry(mons_dic::MONSID_VASKUL_V2, kSecondFormBook, 13, 2, "second")});
    field.WriteFile(mons_dic_data::kFileName, list);
    struct Case {
        int killedRecord;  // -1 none
        bool shown;
    };
    const Case cases[] = {
        {-1, false}, {kFirstFormBook, false}, {mons_dic::MONSID_VASKUL_V2, false}, {kSecondFormBook, true}};
    ASSERT_NO_FATAL_FAILURE(OpenCategories());
    const std::string row = fmt::format("{}/Clip/List/Page0/Items/Row13", kLineage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.killedRecord);
        for (auto& record : save.BattleData.m_monster_data) record.kill_num = 0;
        if (c.killedRecord >= 0) Defeat(c.killedRecord);
        field.TapOn(fmt::format("{}/Clip/Row3/Lineage", kTop));
        ASSERT_TRUE(WaitFor(ListStatus::UpdateLineageSelect));
        field.Step(20);
        EXPECT_EQ(Text(row + "/Label"), c.shown ? u"The unknown" : u"");
        const auto line = engine::scene::Find(row);
        ASSERT_TRUE(line);
        EXPECT_EQ(RecordOfBattleListWindowBase::IsEnableObjetCollider(*line), c.shown);
        EXPECT_EQ(Text(fmt::format("{}/Clip/List/Page0/Items/Row12/Label", kLineage)), u"Water folk")
            << "family 6 shows whatever the record";
        field.TapOn("BackClose_Btn(Clone)/Back");
        ASSERT_TRUE(WaitFor(ListStatus::UpdateCategorySelect));
        field.Step(10);
    }
    EXPECT_TRUE(Locks0());
}

TEST_F(MonsterList, TheDetailsOfADefeatedMonsterAndTheTurnToTheNextDefeated) {
    Defeat(1, 2);  // the Tussock Hopper, first by number, its normal drop taken twice
    save.BattleData.m_monster_data[1].get_item_num[0] = 2;
    Defeat(8);  // the Gorgeroot, eighth
    Visit(1);   // the Downs
    ASSERT_NO_FATAL_FAILURE(OpenAllMonsters());
    field.TapOn(fmt::format("{}/Panel_CharaList_mons/Panel_Discription/btn_01blink", kList));
    ASSERT_TRUE(WaitFor(ListStatus::UpdateViewDetailPage));
    field.Step(20);
    field.Screenshot("record_monster_detail");
    const auto* const ctrl = Screen()->MonsterListController();
    RecordOfBattleMonsterDetailWindow* const page = Screen()->monsterDetailWindow.get();
    using L = RecordOfBattleMonsterDetailWindow;
    const auto label = [page](int index) { return page->Label(index) ? page->Label(index)->processedText() : u"?"; };
    EXPECT_EQ(ctrl->PutMons(), 0);
    EXPECT_EQ(label(L::TITLE), u"No. 1  Tussock Hopper");
    EXPECT_EQ(label(L::SERIES), u"Family: Plants");
    EXPECT_EQ(label(L::KILL), u"Defeated: 2");
    EXPECT_EQ(L::GetItemGetState(0), L::ItemGetState::Normal);
    EXPECT_EQ(label(L::NORMAL_ITEM_NUM), u"x2");
    EXPECT_NE(label(L::NORMAL_ITEM), u"");
    EXPECT_EQ(label(L::HABITAT1), u"The Downs");
    EXPECT_EQ(label(L::HABITAT2), u"");
    EXPECT_EQ(label(L::MINI_TITLE), u"All monsters");
    // A touch on the drop taken brings up its description below the page.
    field.TapOn("RecordOfBattleMonsterDetail(Clone)/Clip/List/Page0/Normal/Row0");
    field.Step(20);
    EXPECT_EQ(Text("RecordOfBattleMonsterDetail(Clone)/Desc/Label"), u"Tastes dreadful, but draws out poison.");
    field.Screenshot("record_monster_drop");
    // The counter tells the monster's place among the defeated of the list: first of two.
    const auto counter = [] { return Text("RecordOfBattleMonsterDetail(Clone)/Clip/Counter/Number"); };
    EXPECT_EQ(counter(), u"1/2");

    // Forward skips the six undefeated to the eighth, which is the second of two defeated; then round to the first.
    page->set_PressBtn(L::Press::PageForward);
    ASSERT_TRUE(field.StepUntil([ctrl] { return ctrl->PutMons() == 7; }, 10));
    field.Step(5);
    EXPECT_EQ(label(L::TITLE), u"No. 8  Gorgeroot");
    EXPECT_EQ(counter(), u"2/2");
    EXPECT_EQ(L::GetItemGetState(7), L::ItemGetState::Unknown);
    EXPECT_EQ(label(L::NORMAL_ITEM), u"-----");
    EXPECT_EQ(label(L::NORMAL_ITEM_NUM), u"") << "nothing taken shows no count";
    page->set_PressBtn(L::Press::PageForward);
    ASSERT_TRUE(field.StepUntil([ctrl] { return ctrl->PutMons() == 0; }, 10));
    field.Step(5);
    page->set_PressBtn(L::Press::PageBack);
    ASSERT_TRUE(field.StepUntil([ctrl] { return ctrl->PutMons() == 7; }, 10));

    // Back to the list, on the monster shown.
    field.Step(5);
    field.TapOn("BackClose_Btn(Clone)/Back");
    ASSERT_TRUE(WaitFor(ListStatus::UpdateMonsterSelect));
    EXPECT_EQ(Window()->GetSelectIndex(), 7);
    EXPECT_TRUE(Locks0());
}

// A count line cleared on one visit to the details is a count line again on the next: the list is made anew each
// time it is entered, and the page's labels must keep what they were authored with.
TEST_F(MonsterList, ACountClearedOnOneVisitIsShownOnTheNext) {
    Defeat(1);  // the Tussock Hopper, nothing taken: its count lines are cleared
    ASSERT_NO_FATAL_FAILURE(OpenAllMonsters());
    const auto details = [this] {
        field.TapOn(fmt::format("{}/Panel_CharaList_mons/Panel_Discription/btn_01blink", kList));
        return WaitFor(ListStatus::UpdateViewDetailPage);
    };
    ASSERT_TRUE(details());
    field.Step(20);
    for (int back = 0; back < 2; ++back) {
        field.TapOn("BackClose_Btn(Clone)/Back");
        field.Step(30);
    }
    field.TapOn("BackClose_Btn(Clone)/Back");
    ASSERT_TRUE(field.StepUntil([] { return Screen() && Screen()->CurrentStatus() == UIStatus::UpdateTop; }, 60));
    field.Step(20);
    save.BattleData.m_monster_data[1].get_item_num[0] = 2;
    field.TapOn("RecordOfBattleTop(Clone)/Clip/CircularListPageManager/CircularListPage01/btn_monster");
    ASSERT_TRUE(WaitFor(ListStatus::UpdateCategorySelect));
    field.Step(20);
    field.TapOn(fmt::format("{}/Clip/Row3/AllMonsters", kTop));
    ASSERT_TRUE(WaitFor(ListStatus::UpdateMonsterSelect));
    field.Step(20);
    ASSERT_TRUE(details());
    field.Step(20);
    using L = RecordOfBattleMonsterDetailWindow;
    const L* const page = Screen()->monsterDetailWindow.get();
    ASSERT_TRUE(page->Label(L::NORMAL_ITEM_NUM));
    EXPECT_EQ(page->Label(L::NORMAL_ITEM_NUM)->processedText(), u"x2");
}

TEST_F(MonsterList, TheDetailPagesModelStandsOnTheStageTurnsOnlyStandingAndGoesWithThePage) {
    Defeat(1, 2);
    Defeat(8);
    ASSERT_NO_FATAL_FAILURE(OpenAllMonsters());
    RecordOfBattleMonsterModel* const model = Screen()->monsterModel.get();
    RecordOfBattle3dCamera* const camera = Screen()->recordOfBattle3dCamera.get();
    ASSERT_TRUE(model && camera && camera->Camera());
    EXPECT_FALSE(camera->Camera()->object().activeInScene()) << "the stage's camera is off until the page shows";
    field.TapOn(fmt::format("{}/Panel_CharaList_mons/Panel_Discription/btn_01blink", kList));
    ASSERT_TRUE(WaitFor(ListStatus::UpdateViewDetailPage));
    EXPECT_TRUE(camera->Camera()->object().activeInScene());
    EXPECT_EQ(camera->Camera()->clearMode, engine::ClearMode::DepthOnly);
    EXPECT_EQ(camera->GetCameraDepth(), UxCamera2DControl::GetCamera()->depth + 1.0f);

    // Made, it waits two updates out of view with its motion already running, then stands on the ground.
    using Step = RecordOfBattleMonsterModel::CreationStep;
    ASSERT_TRUE(field.StepUntil([model] { return model->CreationStepValue() >= 8; }, 30));
    EXPECT_GT(model->object().localPosition().y, 1000.0f);
    EXPECT_EQ(model->CurrentMotion(), "立ち");
    const int waited = model->CreationStepValue() - static_cast<int>(Step::ADJUST);
    field.Step(waited);
    EXPECT_EQ(model->GetCreationStep(), Step::CREATED);
    EXPECT_LT(model->object().localPosition().y, 1000.0f);
    ASSERT_TRUE(model->Instance());
    EXPECT_EQ(model->uniqueId(), 101);
    for (const auto& renderer : model->Instance()->GetAllInTree<engine::Renderer>()) {
        EXPECT_EQ(renderer->object().layer, RecordOfBattleMonsterModel::kLayer);
        for (const auto& material : renderer->materials()) EXPECT_GE(material->renderQueue(), 12000);
    }
    ASSERT_TRUE(model->Ground().m_GameObj);
    EXPECT_EQ(model->Ground().m_GameObj->layer, RecordOfBattleMonsterModel::kLayer);
    EXPECT_NEAR(model->Ground().m_GameObj->localPosition().y, model->DefaultPosition.y - 0.02f, 1e-5f);

    // Each press of a rotate button turns it a step while it stands; the motion button's second motion is its
    // attack, which turns it back, and a rotate press then keeps it so.
    RecordOfBattleMonsterDetailWindow* const page = Screen()->monsterDetailWindow.get();
    using Press = RecordOfBattleMonsterDetailWindow::Press;
    for (int i = 0; i < 3; ++i) {
        page->set_PressBtn(Press::RotateLeft);
        field.Step(1);
    }
    EXPECT_NEAR(model->GetRotateY(), 3 * 5.625f, 0.01f);
    page->set_PressBtn(Press::RotateRight);
    field.Step(1);
    EXPECT_NEAR(model->GetRotateY(), 2 * 5.625f, 0.01f);
    // Standing loops: past the clip's own length it still plays, never started again, so the turn stays.
    const auto animation = model->Instance()->GetInTree<engine::Animation>();
    ASSERT_TRUE(animation && animation->State("立ち"));
    EXPECT_EQ(animation->State("立ち")->wrapMode, engine::WrapMode::Loop);
    field.Step(static_cast<int>(animation->State("立ち")->length() * 30.0f) + 10);
    EXPECT_TRUE(animation->IsPlaying("立ち"));
    EXPECT_NEAR(model->GetRotateY(), 2 * 5.625f, 0.01f);
    page->set_PressBtn(Press::Motion);
    field.Step(1);
    EXPECT_EQ(model->CurrentMotion(), "立ち");
    page->set_PressBtn(Press::Motion);
    field.Step(1);
    EXPECT_EQ(model->CurrentMotion(), "攻撃2");
    EXPECT_NEAR(model->GetRotateY(), 0.0f, 0.01f);
    page->set_PressBtn(Press::RotateLeft);
    field.Step(1);
    EXPECT_NEAR(model->GetRotateY(), 0.0f, 0.01f);
    ASSERT_TRUE(field.StepUntil([model] { return model->CurrentMotion() == "立ち"; }, 120)) << "back to standing";

    // The next defeated monster brings its own model; back to the list lets it go and puts the camera away.
    page->set_PressBtn(Press::PageForward);
    ASSERT_TRUE(
        field.StepUntil([model] { return model->uniqueId() == 130 && model->GetCreationStep() == Step::CREATED; }, 60));
    field.Step(10);
    field.TapOn("BackClose_Btn(Clone)/Back");
    ASSERT_TRUE(WaitFor(ListStatus::UpdateMonsterSelect));
    EXPECT_EQ(model->GetCreationStep(), Step::NONE);
    EXPECT_FALSE(model->Instance());
    EXPECT_FALSE(camera->Camera()->object().activeInScene());
    EXPECT_EQ(camera->Camera()->clearMode, engine::ClearMode::SolidColor);
    EXPECT_TRUE(Locks0());
}

TEST_F(MonsterList, AModelWhoseBundleIsMissingLeavesThePageWithoutOne) {
    Defeat(1);
    ASSERT_NO_FATAL_FAILURE(OpenAllMonsters());
    RecordOfBattleMonsterModel* const model = Screen()->monsterModel.get();
    model->Entry("chara/nobody.chr", 101);
    model->LoadAsync();
    ASSERT_TRUE(field.StepUntil([model] { return model->CheckLoaded(); }, 10)) << "a missing bundle ends its load";
    model->WaitLoad();
    ASSERT_EQ(model->GetCreationStep(), RecordOfBattleMonsterModel::CreationStep::LOADED);
    model->Create();
    field.Step(2);
    EXPECT_EQ(model->GetCreationStep(), RecordOfBattleMonsterModel::CreationStep::CREATED);
    EXPECT_FALSE(model->Instance());
    model->Play();
    model->SetRotateY(30.0f);
    field.Step(1);
    EXPECT_EQ(model->CurrentMotion(), "");
    EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr("chara/nobody.stage3d: the bundle is missing"));
}

// The stage's camera at the side of the page, in the game's column whatever the window's shape.
struct StageCameraPlace : testing::TestWithParam<std::pair<int, int>> {
    struct Size {
        Size(std::pair<int, int> size) { engine::screen::SetSize(size.first, size.second); }
    } size{GetParam()};
    test::TestField field{"m01"};
};

TEST_P(StageCameraPlace, TheModelsCameraStandsBesideTheTextInsideTheColumn) {
    field.Step(10);
    ASSERT_NO_FATAL_FAILURE(test::OpenStrategyPage(field));
    field.TapOn("StrategyTop_4ver(Clone)/Btn5");
    ASSERT_TRUE(field.StepUntil(
        [] {
            return MonsterList::Screen() && MonsterList::Screen()->recordOfBattle3dCamera &&
                   MonsterList::Screen()->recordOfBattle3dCamera->Camera();
        },
        60));
    field.Step(20);
    const Link<engine::Camera> camera = MonsterList::Screen()->recordOfBattle3dCamera->Camera();
    ASSERT_TRUE(camera);
    const Rect menu = UxCamera2DControl::GetCamera()->viewport;
    const Rect stage = camera->viewport;
    // The stored place, 0.61 to 0.95 across, read across the menu camera's span.
    EXPECT_NEAR(stage.x, menu.x + 0.61f * menu.width, 1e-4f);
    EXPECT_NEAR(stage.width, 0.34f * menu.width, 1e-4f);
    EXPECT_GE(stage.x, menu.x);
    EXPECT_LE(stage.x + stage.width, menu.x + menu.width + 1e-4f);
    EXPECT_EQ(stage.y, menu.y);
    EXPECT_EQ(stage.height, menu.height);
}

INSTANTIATE_TEST_SUITE_P(Shapes, StageCameraPlace,
                         testing::Values(std::pair{640, 960}, std::pair{720, 1280}, std::pair{1280, 720}));

// Every monster of the sample stands whole in the place its details page gives it, the touch area that plays its
// motions, at each shape of the window: under the page's heading and over its own turning arrows, as large as it is.
struct BestiaryStage : testing::TestWithParam<std::pair<int, int>> {
    struct Size {
        Size(std::pair<int, int> size) { engine::screen::SetSize(size.first, size.second); }
    } size{GetParam()};
    test::TestField field{"m01"};
};

Rect Spanning(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }
Rect Joined(const Rect& a, const Rect& b) {
    return Spanning(glm::min(Vec2(a.x, a.y), Vec2(b.x, b.y)),
                    glm::max(Vec2(a.xMax(), a.yMax()), Vec2(b.xMax(), b.yMax())));
}

// Where a box of the world is drawn on the screen, in pixels from the lower left.
Rect OnScreen(const engine::Camera& camera, const engine::Bounds& box) {
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at = box.min() + box.size * Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
        const Vec2 point(camera.WorldToScreenPoint(at));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Spanning(low, high);
}

TEST_P(BestiaryStage, EachMonsterStandsWholeInItsPlaceOverItsArrows) {
    CKxSaveData& save = kx_main::SaveData();
    save.Scenario.SetBitFlag(mons_dic::FLAG_GOSPELRING, true);  // the complete bestiary's celebration is behind it
    for (const int book : {1, 2, 3, 4, 5, 6, 7, 8, 13}) save.BattleData.m_monster_data[book].kill_num = 1;
    field.Step(10);
    ASSERT_NO_FATAL_FAILURE(test::OpenStrategyPage(field));
    field.TapOn("StrategyTop_4ver(Clone)/Btn5");
    const auto at = [](ListStatus status) {
        const auto screen = MonsterList::Screen();
        const auto* const list = screen ? screen->MonsterListController() : nullptr;
        return list && list->CurrentStatus() == status;
    };
    ASSERT_TRUE(field.StepUntil([] { return MonsterList::Screen() != nullptr; }, 60));
    field.Step(40);
    field.TapOn("RecordOfBattleTop(Clone)/Clip/CircularListPageManager/CircularListPage01/btn_monster");
    ASSERT_TRUE(field.StepUntil([&] { return at(ListStatus::UpdateCategorySelect); }, 80));
    field.Step(20);
    field.TapOn(fmt::format("{}/Clip/Row3/AllMonsters", kTop));
    ASSERT_TRUE(field.StepUntil([&] { return at(ListStatus::UpdateMonsterSelect); }, 80));
    field.Step(20);
    field.TapOn(fmt::format("{}/Panel_CharaList_mons/Panel_Discription/btn_01blink", kList));
    ASSERT_TRUE(field.StepUntil([&] { return at(ListStatus::UpdateViewDetailPage); }, 80));

    const auto* const ctrl = MonsterList::Screen()->MonsterListController();
    std::set<int> seen;
    while (seen.insert(ctrl->PutMons()).second) {
        RecordOfBattleMonsterModel& model = *MonsterList::Screen()->monsterModel;
        ASSERT_TRUE(field.StepUntil(
            [&] { return model.GetCreationStep() == RecordOfBattleMonsterModel::CreationStep::CREATED; }, 60));
        field.Step(2);
        const engine::Camera& camera = *MonsterList::Screen()->recordOfBattle3dCamera->Camera();
        std::optional<Rect> drawn;
        for (const auto& renderer : model.object().GetAllInTree<engine::Renderer>()) {
            const Rect part = OnScreen(camera, renderer->bounds());
            drawn = drawn ? Joined(*drawn, part) : part;
        }
        ASSERT_TRUE(drawn) << ctrl->PutMons();
        const auto area = [&](std::string_view name) {
            for (int physical = 0; physical < 2; ++physical) {
                const auto object = engine::scene::Find(
                    fmt::format("RecordOfBattleMonsterDetail(Clone)/Clip/List/Page{}/{}", physical, name));
                if (!object || !object->activeInScene()) continue;
                const engine::Bounds box = object->Get<engine::BoxCollider>()->bounds();
                const auto low = engine::UICamera::ScreenPointOf(box.min(), object->layer);
                const auto high = engine::UICamera::ScreenPointOf(box.max(), object->layer);
                return Spanning(glm::min(*low, *high), glm::max(*low, *high));
            }
            return Rect{};
        };
        const Rect place = area("Monster"), arrow = area("RotL");
        const float slack = 0.04f * place.height;  // a tip of a horn or a wing may stray a little
        EXPECT_GE(drawn->y, arrow.yMax()) << "monster " << ctrl->PutMons() << " stands on its arrows";
        EXPECT_LE(drawn->yMax(), place.yMax() + slack) << "monster " << ctrl->PutMons() << " rises over its place";
        EXPECT_LE(drawn->height, place.height + slack) << "monster " << ctrl->PutMons();
        MonsterList::Screen()->monsterDetailWindow->set_PressBtn(RecordOfBattleMonsterDetailWindow::Press::PageForward);
        const int was = ctrl->PutMons();
        ASSERT_TRUE(field.StepUntil([&] { return ctrl->PutMons() != was; }, 10));
    }
    EXPECT_EQ(seen.size(), 9u);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BestiaryStage,
                         testing::Values(std::pair{640, 960}, std::pair{720, 1280}, std::pair{1280, 720}));

TEST_F(MonsterList, TheFirstLookAtACompleteBestiaryCelebratesItOnce) {
    for (int book = 1; book <= 8; ++book) Defeat(book);
    Defeat(13);  // the stray crow at the ring hall's pens
    ASSERT_FALSE(save.Scenario.GetBitFlag(mons_dic::FLAG_GOSPELRING));
    ASSERT_NO_FATAL_FAILURE(OpenRecordPage());
    field.TapOn("RecordOfBattleTop(Clone)/Clip/CircularListPageManager/CircularListPage01/btn_monster");
    ASSERT_TRUE(WaitFor(ListStatus::UpdateComplete));
    EXPECT_TRUE(save.Scenario.GetBitFlag(mons_dic::FLAG_GOSPELRING));
    EXPECT_EQ(save.UserData.CountNumItemNo(4, mons_dic::kCompletionItem), 1);
    // Each message waits for its jingle and then for a touch.
    for (int touch = 0; touch < 6 && !WaitFor(ListStatus::UpdateCategorySelect, 1); ++touch) {
        field.StepUntil([] { return engine::UICamera::GetLockCount() == 0; }, 600);
        field.Step(10);
        field.TapOn("MessageWindow(Clone)");
        field.Step(10);
    }
    ASSERT_TRUE(WaitFor(ListStatus::UpdateCategorySelect, 60));
    EXPECT_EQ(mons_dic::SudueMonsterList()->mEventMsgProgress, CSudueMonsterList::EVENT_MSG_END);
    field.Step(30);
    EXPECT_TRUE(Locks0());
    EXPECT_GT(Scale(fmt::format("{}/Clip/MonsterList_Top/Star", kTop)), 0.99f) << "the star of a complete bestiary";

    // Once only: the list opens on its categories the next time.
    field.TapOn("BackClose_Btn(Clone)/Back");
    ASSERT_TRUE(field.StepUntil([] { return Screen() && Screen()->CurrentStatus() == UIStatus::UpdateTop; }, 60));
    field.Step(20);
    field.TapOn("RecordOfBattleTop(Clone)/Clip/CircularListPageManager/CircularListPage01/btn_monster");
    ASSERT_TRUE(WaitFor(ListStatus::UpdateCategorySelect));
    EXPECT_EQ(save.UserData.CountNumItemNo(4, mons_dic::kCompletionItem), 1);
}

}  // namespace
}  // namespace kx
