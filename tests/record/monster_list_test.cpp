#include "app/field/kx_main_save.hpp"
#include "app/input/touch_game_utility.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "menu/field/field_top_menu.hpp"
#include "menu/field/strategy/strategy_top.hpp"
#include "record/ctrl_record_of_battle_monster_list.hpp"
#include "record/mons_dic.hpp"
#include "record/record_of_battle_monster_list_window.hpp"
#include "record/record_of_battle_ui.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

using UIStatus = RecordOfBattleUI::Status;
using ListStatus = CtrlRecordOfBattleMonsterList::Status;

constexpr std::string_view kList = "RecordOfBattleMonsterList(Clone)";
constexpr std::string_view kTop = "RecordOfBattleMonsterListTop(Clone)";

// The monster list over the sample's town, reached from the strategy page and the record page by touch.
struct MonsterList : testing::Test {
    MonsterList() { field.Step(10); }

    void OpenRecordPage() {
        field.TapOn("ButtonPanel(Clone)/Menu");
        ASSERT_TRUE(field.StepUntil(
            [] { return FieldTopMenu::Get() && FieldTopMenu::Get()->Status() == FieldTopMenuStatus::WaitCommand; },
            30));
        field.Step(5);
        field.TapOn("TopMenu(Clone)/Btn5");
        ASSERT_TRUE(field.StepUntil([] { return StrategyTop::Get()->Status() == StrategyTopStatus::WaitCommand; }, 40));
        field.Step(6);
        field.TapOn("StrategyTop_4ver(Clone)/Btn5");
        ASSERT_TRUE(field.StepUntil([] { return Screen() && Screen()->CurrentStatus() == UIStatus::UpdateTop; }, 60));
        field.Step(20);
    }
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
        return field.StepUntil(
            [status] {
                const auto screen = Screen();
                const auto* const ctrl = screen ? screen->MonsterListController() : nullptr;
                return screen && screen->CurrentStatus() == UIStatus::UpdateMonsterList && ctrl &&
                       ctrl->CurrentStatus() == status;
            },
            frames);
    }
    static Link<RecordOfBattleUI> Screen() { return RecordOfBattleUI::Get(); }
    static RecordOfBattleMonsterListWindow* Window() {
        return Screen() ? Screen()->monsterListWindow.get() : nullptr;
    }
    static std::u16string Text(std::string_view path) {
        const auto object = engine::scene::Find(path);
        const auto label = object ? object->Get<engine::UILabel>() : nullptr;
        return label ? label->processedText() : u"?";
    }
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
        const auto button = engine::scene::Find(fmt::format("{}/Panel_CharaList_mons/Panel_Discription/btn_01blink", kList));
        return button && RecordOfBattleListWindowBase::IsEnableObjetCollider(*button);
    }
    static bool Locks0() { return engine::UICamera::GetLockCount() == 0; }
    void Defeat(int book, int kills = 1) { save.BattleData.m_monster_data[book].kill_num = kills; }

    test::TestField field{"m01"};
    CKxSaveData& save = kx_main::SaveData();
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
    EXPECT_EQ(Line(8), u"") << "eight monsters, and the rest of the page blank";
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
    ASSERT_TRUE(bestiary && bestiary->mDispNum == 8);
    EXPECT_EQ(bestiary->mpDispList[3].unique_id, 103);
    EXPECT_EQ(bestiary->mpDispList[0].unique_id, 102);
    EXPECT_TRUE(DetailsLit());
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

}  // namespace
}  // namespace kx
