/*
 * Checks how the bag window moves its cursor: over to the next tab when paging runs past an end,
 * and onto an item after a sort. The record is the window's own recordLastCursor, so Where() reads
 * the state that the window itself changes. A sort takes two steps: SortedItem() marks changeTab,
 * then SetItemList() acts on the mark and sets it back to None.
 */
#include <gmock/gmock.h>

#include "menu/field/tool/field_tool_common_item_windows.hpp"
#include "menu/field/tool/field_tool_common_item_windows_tab_ctrl.hpp"
#include "support/party_fixture.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {
namespace {

using test::kAntidote;
using test::kHerb;
using test::kSword;
using Style = ToolPartyBagTabedCursorRecordData::TabSetStyle;

// The bag window over a bare stand-in for its stored object (the item-list child and its tab set), with a bag of
// thirteen tool stacks (three pages on tab 0) and one weapon.
class ToolBagWindow : public test::PartyTest {
protected:
    ToolBagWindow() {
        // Place 8 holds the one antidote among herbs, so the test that follows an item has a
        // single place to find.
        for (int place = 0; place < 13; ++place) Put(place, place == 8 ? kAntidote : kHerb);
        Put(13, kSword);
        const auto instance = engine::Object::Create("Bag");
        const auto tag = instance->Add<PrefabTag>();
        const auto list = engine::Object::Create("ItemList", instance.get())->Add<PrefabChildTag>();
        const auto tabs = engine::Object::Create("Tabs", &list->object())->Add<PrefabChildTag>();
        list->prefabChildList.push_back(tabs);
        tag->prefabChildList.push_back(list);
        window = engine::Object::Create("Window")->Add<FieldToolCommonItemWindows>();
        window->windowInstance = instance;
        window->windowPrefabTag = tag;
        // The object and its tag are set before Init(), and the record is read from the window
        // after it.
        window->Init();
        record = window->recordLastCursor;
        window->ChangeList(4);
    }

    void Put(int place, int item) {
        items.hukuro[static_cast<size_t>(place)].item_no = static_cast<int16_t>(item);
        items.hukuro[static_cast<size_t>(place)].num = 1;
    }
    std::tuple<int, int, int> Where() const { return {record->GetTab(), record->GetPage(), record->GetCursor()}; }

    Link<FieldToolCommonItemWindows> window;
    Ref<ToolPartyBagTabedCursorRecordData> record;
};

TEST_F(ToolBagWindow, TurningPastATabsEndsMovesToTheNeighbouringTab) {
    ASSERT_TRUE(window->tabCtrl);
    EXPECT_EQ(window->SelectTabIndex(), 0);
    EXPECT_EQ(Where(), std::tuple(0, 0, 0)) << "a fresh bag opens on the first row";

    EXPECT_TRUE(window->TabBack());
    EXPECT_EQ(window->SelectTabIndex(), 4) << "back from tab 0 wraps to tab 4";
    EXPECT_EQ(record->changeTab, Style::None);

    window->SetSelectTabIndex(1);
    EXPECT_TRUE(window->TabBack());
    EXPECT_EQ(window->SelectTabIndex(), 0);
    // Thirteen stacks at six rows a page fill pages 0 and 1 and leave one stack on page 2.
    EXPECT_EQ(Where(), std::tuple(0, 2, 0)) << "the previous tab opens at its last page";

    window->SetSelectTabIndex(4);
    EXPECT_TRUE(window->TabNext());
    EXPECT_EQ(window->SelectTabIndex(), 0) << "forward from tab 4 wraps to tab 0";
    EXPECT_EQ(Where(), std::tuple(0, 0, 0));

    window->SetSelectTabIndex(0);
    EXPECT_EQ(window->SelectTabIndex(), 0) << "tapping the selected tab changes nothing";
}

TEST_F(ToolBagWindow, AfterASortTheCursorFollowsTheItem) {
    window->lastSelectItem = kAntidote;
    window->SortedItem();
    EXPECT_EQ(record->changeTab, Style::FollowLastSelectItem);
    // The cursor is first put elsewhere, so that the move is seen: place 8 is 1 * 6 + 2, hence
    // page 1, row 2.
    record->Set(0, 0, 3);
    window->SetItemList(4);
    EXPECT_EQ(Where(), std::tuple(0, 1, 2)) << "bag place 8 is the third row of page 1";
    EXPECT_EQ(record->changeTab, Style::None);

    window->lastSelectItem = test::kChart;
    window->SortedItem();
    window->SetItemList(4);
    EXPECT_EQ(Where(), std::tuple(0, 0, 0)) << "an item that is gone puts the cursor on the first row";

    // A first number of 4, or a second of 5 where the first is 3, is out of range and gives 0.
    const struct {
        int x, y, z, index;
    } cases[] = {{1, 0, 0, 1}, {1, 0, 1, 2}, {2, 1, 0, 3}, {3, 0, 1, 4}, {3, 2, 0, 6}, {4, 0, 0, 0}, {3, 5, 1, 0}};
    for (const auto& c : cases) EXPECT_EQ(window->GetButtonSettingIndex(c.x, c.y, c.z), c.index) << c.x << c.y;
    EXPECT_EQ(window->GetLeftButtonIndex(1), 2);
    EXPECT_EQ(window->GetLeftButtonIndex(3), 4);
    // Having no left button is told by -1, not by the 0 that GetButtonSettingIndex() gives out of
    // range.
    EXPECT_EQ(window->GetLeftButtonIndex(0), -1);
}

}  // namespace
}  // namespace kx
