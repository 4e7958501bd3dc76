/*
 * Plays through the item list as a player would, by tapping scene objects, stepping frames and
 * waiting for the controller's status, then compares labels, stars and list contents with the
 * items marked as found in the save. Marks are set before the screen opens, or the window is told
 * to rebuild its list afterwards. Each helper waits for a status and then steps some more frames
 * before the next tap.
 */
#include "alchemy/item_collection.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/input/touch_game_utility.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "menu/field/field_top_menu.hpp"
#include "menu/field/strategy/strategy_top.hpp"
#include "menu/legacy/fieldcmd/fieldcmd_util.hpp"
#include "record/record_of_battle_item_list_window.hpp"
#include "record/record_of_battle_ui.hpp"
#include "record_screen.hpp"
#include "save/item_def.hpp"
#include "save/itemdata.hpp"
#include "save/user_data.hpp"

namespace kx {
namespace {

using ListStatus = CtrlRecordOfBattleItemList::Status;

constexpr std::string_view kWindow = "RecordOfBattleItemList(Clone)";

// The item list, reached from the record page by touch.
struct ItemList : test::RecordScreen {
    // An ASSERT inside a helper leaves only that helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void OpenCategories() {
        ASSERT_NO_FATAL_FAILURE(OpenRecordPage());
        field.TapOn("RecordOfBattleTop(Clone)/Clip/CircularListPageManager/CircularListPage01/btn_items");
        ASSERT_TRUE(WaitFor(ListStatus::UpdateCategorySelect));
        field.Step(20);
    }
    // The category number is both the button's suffix and the item_collection value, so those
    // constants can be passed directly.
    void Choose(int category) {
        field.TapOn(fmt::format("{}/Categories/Cat{}", kWindow, category));
        ASSERT_TRUE(WaitFor(ListStatus::UpdateItemVeiw));
        field.Step(20);
    }
    bool WaitFor(ListStatus status, int frames = 80) {
        return WaitForPage(UIStatus::UpdateItemList, &RecordOfBattleUI::ItemListController, status, frames);
    }
    // Null while no record screen is open; the tests use the result only after opening it.
    static RecordOfBattleItemListWindow* Window() { return Screen() ? Screen()->itemListWindow.get() : nullptr; }
    static std::u16string Text(std::string_view path) { return LabelText(fmt::format("{}/{}", kWindow, path)); }
    // The scale tells whether a star shows: near 1 it is visible, near 0 hidden. -1 means that no
    // such object was found.
    static float StarScale(std::string_view path) {
        const auto star = engine::scene::Find(fmt::format("{}/ItemList_Top/Label_Set/{}", kWindow, path));
        return star ? star->localScale().x : -1.0f;
    }
    // Marks items as obtained, from the first number up, until `count` of kind `type` are; returns how many are.
    static int Obtain(int type, int count) {
        CUserData& party = kx_main::SaveData().UserData;
        for (int item = 1; item < 1024; ++item) party.SetBitGotItem(item, false);
        int total = 0, got = 0;
        for (int item = 1; item < 1024 && got < count; ++item) {
            party.SetBitGotItem(item, true);
            got = item_collection::get_collectred_list(type, nullptr, total, 0);
            if (type != item_collection::ALL && static_cast<int>(itemdata::GetItemType(item)) != type)
                party.SetBitGotItem(item, false);
        }
        return got;
    }
    // Passing no list asks for the figures alone; the number of items of the kind comes back
    // through the reference.
    static int Total(int type) {
        int total = 0;
        item_collection::get_collectred_list(type, nullptr, total, 0);
        return total;
    }
};

TEST_F(ItemList, TwelveItemsFillOnePageAndAThirteenthMakesTwo) {
    ASSERT_NO_FATAL_FAILURE(OpenCategories());
    for (const int count : {12, 13}) {
        SCOPED_TRACE(count);
        ASSERT_EQ(Obtain(item_collection::ALL, count), count);
        // The window is already open when the marks change, so its counts, category and list are
        // renewed by hand, with the list last because it is built for the chosen kind.
        Window()->SetItemCollectionDispNum();
        Window()->set_SelectedCategory(item_collection::ALL);
        RecordOfBattleItemListWindow::SetListType(item_collection::ALL);
        Window()->SetItemCollecttionList();
        EXPECT_EQ(engine::Count(Window()->ItemCollectionList()), count);
        // count / 13 is the index of the last page: 0 for twelve items and 1 for thirteen. The
        // page after it must not exist.
        EXPECT_TRUE(Window()->GetListPageOne(count / 13));
        EXPECT_FALSE(Window()->GetListPageOne(count / 13 + 1));
        if (count == 13) {
            // The thirteenth item sits alone on the second page, and -1 marks the eleven lines
            // left empty.
            EXPECT_EQ(Window()->GetListPageOne(1)->GetData(0)->optIndex, 0);
            for (int line = 1; line < 12; ++line) EXPECT_EQ(Window()->GetListPageOne(1)->GetData(line)->optIndex, -1);
        }
    }
}

TEST_F(ItemList, CountsStarsSortingAndTheWayBack) {
    // Every tool found, one helmet, no shield.
    const int tools = Total(item_collection::ITEM);
    // Two are needed: the label below expects the plural word, and the second row is tapped later.
    ASSERT_GE(tools, 2);
    ASSERT_EQ(Obtain(item_collection::ITEM, tools), tools);
    int helmet = 0;
    // Stops at the first helmet, because a found number ends the loop.
    for (int item = 1; item < 1024 && !helmet; ++item)
        if (itemdata::GetItemType(item) == ITEMTYPE_HEAD && Total(item_collection::HELM) > 0) helmet = item;
    ASSERT_GT(helmet, 0);
    // Has to follow Obtain, which clears the marks of other kinds.
    kx_main::SaveData().UserData.SetBitGotItem(helmet, true);
    ASSERT_NO_FATAL_FAILURE(OpenCategories());
    field.Screenshot("record_item_categories");
    // English counts take two labels: the number, and the word for one or for more.
    EXPECT_EQ(Text("ItemList_Top/Label_Set/Cats/Count6"), engine::ToUtf16(std::to_string(tools)));
    EXPECT_EQ(Text("ItemList_Top/Label_Set/Cats/Word6"), u"items");
    EXPECT_EQ(Text("ItemList_Top/Label_Set/Cats/Count4"), u"1");
    EXPECT_EQ(Text("ItemList_Top/Label_Set/Cats/Word4"), u"item");
    EXPECT_EQ(Text("ItemList_Top/Label_Set/Cats/Num4"), u" ");
    EXPECT_GT(StarScale("Cats/Star6"), 0.99f) << "every tool found";
    // Obtain left no shield marked, which the empty list near the end of this test relies on as
    // well.
    EXPECT_LT(StarScale("Cats/Star3"), 0.01f) << "no shield found";

    ASSERT_NO_FATAL_FAILURE(Choose(item_collection::ITEM));
    field.Screenshot("record_item_list");
    EXPECT_EQ(Text("ItemList_Top/MiniTitle/Label_MiniTitle"), u"Tools");
    EXPECT_GT(StarScale("label_item09/Star"), 0.99f);
    EXPECT_EQ(Text("ItemList_Top/Label_Set/label_item09/Num"), engine::ToUtf16(fmt::format("Tools found: {}", tools)))
        << "the chosen kind's count";
    // A copy, so the order by number is still there to compare with after the window has sorted
    // its own list.
    const std::vector<int> byNumber = Window()->ItemCollectionList();
    // The second tool by number, then sort by name: the cursor stays on it wherever it goes.
    field.TapOn(fmt::format("{}/Panel_CharaList_item/Clip/List/Page0/Items/Row1", kWindow));
    field.Step(6);
    const int chosen = Window()->GetItemCursorOn();
    ASSERT_EQ(chosen, byNumber[1]);
    EXPECT_NE(Text("Panel_CharaList_item/Panel_Discription/win_05/Label"), u"") << "the chosen item is described";
    field.TapOn(fmt::format("{}/Panel_CharaList_item/Bottom/btn_11b", kWindow));
    ASSERT_TRUE(WaitFor(ListStatus::UpdateSort, 20));
    field.Step(20);
    for (const auto& [button, caption] :
         {std::pair{"Center", u"By name"}, {"Left", u"By number"}, {"Right", u"Cancel"}})
        EXPECT_EQ(LabelText(fmt::format("MessageWindowSelect3(Clone)/{}/Label", button)), caption) << button;
    field.TapOn("MessageWindowSelect3(Clone)/Center");
    field.Step(20);
    // Choosing an order opens a message that must be tapped away before the list returns to its
    // normal status.
    field.TapOn("MessageWindow(Clone)");
    ASSERT_TRUE(WaitFor(ListStatus::UpdateItemVeiw, 60));
    field.Step(10);
    // The cursor follows the item and not the row, so it holds the same item number even if
    // sorting moved it.
    EXPECT_EQ(Window()->GetItemCursorOn(), chosen);
    // Sorting may change the order but must neither lose nor repeat an item; the order by name
    // itself is not checked here.
    EXPECT_TRUE(std::is_permutation(byNumber.begin(), byNumber.end(), Window()->ItemCollectionList().begin(),
                                    Window()->ItemCollectionList().end()));
    EXPECT_TRUE(Locks0());

    // Back to the categories with the list away; a kind with nothing found says so.
    field.TapOn("BackClose_Btn(Clone)/Back");
    ASSERT_TRUE(WaitFor(ListStatus::UpdateCategorySelect));
    field.Step(20);
    ASSERT_NO_FATAL_FAILURE(Choose(item_collection::SHIELD));
    const auto note = engine::scene::Find(fmt::format("{}/Panel_CharaList_item/NoItem", kWindow));
    ASSERT_TRUE(note);
    EXPECT_GT(note->localScale().x, 0.99f) << "the note of an empty kind";
    EXPECT_EQ(Text("Panel_CharaList_item/NoItem/Label"), u"Nothing of this kind found yet.");
    EXPECT_EQ(Text("Panel_CharaList_item/Panel_Discription/win_05/Label"), u"") << "and no description";
    field.Screenshot("record_item_list_empty");
    field.TapOn("BackClose_Btn(Clone)/Back");
    ASSERT_TRUE(WaitFor(ListStatus::UpdateCategorySelect));
    field.Step(20);
    // Back to the record page, and close to the field.
    field.TapOn("BackClose_Btn(Clone)/Back");
    // Screen() is tested first because it can be null while the pages change.
    ASSERT_TRUE(field.StepUntil([] { return Screen() && Screen()->CurrentStatus() == UIStatus::UpdateTop; }, 60));
    field.Step(20);
    field.TapOn("BackClose_Btn(Clone)/Close");
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 150));
    // Closing the menu must also remove the screen and release the locks taken on the way.
    EXPECT_FALSE(Screen());
    EXPECT_TRUE(Locks0());
}

}  // namespace
}  // namespace kx
