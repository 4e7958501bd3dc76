/*
 * Checks how the battle tactics list is turned into rows on a panel and how a cursor on it is
 * validated. A page object supplies entries by index, ListPageData collects them with a count of
 * the valid ones, and the panel's rows are then painted from that data. The fixture builds the
 * panel by hand from bare objects, so the tests can read back names, icons and touch state row by
 * row. The second test also calls the page's single-entry and cursor methods directly.
 */
#include <gmock/gmock.h>

#include "battle/ui/battle_tactics_list_page.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "sound/front/system_se_call.hpp"
#include "support/test_engine.hpp"
#include "ui/framework/list_page_data.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_radio_button.hpp"

namespace kx::test {
namespace {

using engine::Object;

/// A panel of six rows, each a radio button with a name label and an icon.
class TacticsPage : public testing::Test {
protected:
    TacticsPage() {
        kx_menu::KXCommandLoad(nullptr, 196, 11, 208);  // the common messages
        panel = Object::Create("panel")->Add<UIAreaItemPanelRadioButton>();
        // Each pass adds one radio button and one tag, so the same row number indexes both lists;
        // the name must be the tag's first text and the icon its first sprite, as the readers
        // below take element 0.
        for (int row = 0; row < kRows; ++row) {
            const Link<Object> item = Object::Create("row", &panel->object());
            panel->listItems.push_back(item->Add<UIRadioButton>());
            const Link<ListItemTag> tag = item->Add<ListItemTag>();
            tag->textList.push_back(Object::Create("name", item.get())->Add<engine::UILabel>());
            tag->spriteList.push_back(Object::Create("icon", item.get())->Add<engine::UISprite>());
            tags.push_back(tag);
        }
    }

    /// The first `count` places of the list on one page of six rows.
    Ref<ListPageData> Fill(BattleTacticsListPage& page, int count) {
        // The data must be filled before the panel is painted from it. It is returned so that a
        // test can check counts and cursors against the same page.
        const Ref<ListPageData> data = ListPageData::Create(1, kRows);
        page.SetListPageData(
            *data, [&](int index) { return page.GetAITypeListData(index); }, count);
        page.SetUIAreaItemPanelFromListPageData(*panel, *data, 0);
        return data;
    }
    std::u16string Name(int row) const { return tags[row]->textList[0]->text(); }
    bool IconShown(int row) const { return tags[row]->spriteList[0]->object().active(); }
    bool Touchable(int row) const { return panel->listItems[row]->controlIsEnabled(); }

    static constexpr int kRows = 6;
    // Declared before the links, so the engine exists when the constructor body creates objects
    // and is destroyed after the links are.
    TestEngine test;
    Link<UIAreaItemPanelRadioButton> panel;
    std::vector<Link<ListItemTag>> tags;
};

TEST_F(TacticsPage, RowsShowTheFiveBattleTacticsInListOrder) {
    BattleTacticsNoTouchEmptyListPage page;
    const Ref<ListPageData> data = Fill(page, 5);
    EXPECT_EQ(data->totalValidDataNum, 5);
    // List order is not type order: row 1 holds type 3. The sixth row has no entry and gets -1 in
    // both lists.
    EXPECT_THAT(panel->listItemsOpt, testing::ElementsAre(0, 3, 2, 4, 1, -1)) << "the AI types";
    EXPECT_THAT(panel->listItemsIndex, testing::ElementsAre(0, 1, 2, 3, 4, -1));
    EXPECT_EQ(Name(0), u"Show no mercy");
    EXPECT_EQ(Name(1), u"Fight wisely");
    EXPECT_EQ(Name(4), u"Psych yourself up");
    EXPECT_EQ(tags[2]->spriteList[0]->spriteName, "_iconMagic_attack");
    EXPECT_TRUE(IconShown(0));
    EXPECT_EQ(panel->listItems[0]->soundOnTwiceTap, SystemSeCall::SY_OK);

    EXPECT_EQ(Name(5), u"-");
    EXPECT_FALSE(IconShown(5));
    EXPECT_FALSE(Touchable(5)) << "an empty row of this page takes no touch";
    EXPECT_TRUE(Touchable(4));

    // This page paints the same panel, so it has to switch the row disabled above back on.
    BattleTacticsListPage touchy;
    Fill(touchy, 5);
    EXPECT_TRUE(Touchable(5));
}

TEST_F(TacticsPage, SourceItemsAndCursorChecks) {
    BattleTacticsListPage page;
    EXPECT_FALSE(page.GetAITypeListData(6).has_value());
    EXPECT_FALSE(page.GetAITypeListData(-1).has_value());
    ListDataOne entry;
    // The source returns a std::any holding an int, which must be refused with false instead of an
    // exception.
    EXPECT_FALSE(page.SetListDataOne(
        &entry, [](int) { return std::any(7); }, 0, 0))
        << "a source of the wrong kind";
    EXPECT_FALSE(page.SetListDataOne(
        nullptr, [&](int i) { return page.GetAITypeListData(i); }, 0, 0));
    // The 4 goes to the source and picks the fifth tactic; the 2 is only stored as optIndex.
    ASSERT_TRUE(page.SetListDataOne(
        &entry, [&](int i) { return page.GetAITypeListData(i); }, 4, 2));
    EXPECT_EQ(entry.item_no, static_cast<int>(PLAYER_AI_TYPE::TENSION));
    EXPECT_EQ(entry.optIndex, 2);
    ASSERT_TRUE(page.SetListDataNone(&entry));
    EXPECT_EQ(entry.item_no, -1);
    EXPECT_EQ(entry.optIndex, -1);

    const Ref<ListPageData> data = Fill(page, 5);
    CursorRecordData record;
    EXPECT_EQ(page.CheckCursorPosition(*data, record), AbstractGetSetListPage::NODATA);
    record.Set(0, 4);
    EXPECT_EQ(page.CheckCursorPosition(*data, record), AbstractGetSetListPage::SUCCESS);
    // The limit is the five valid entries, not the six rows: cursor 4 is the last one accepted and
    // 5 is already out of range.
    record.Set(0, 5);
    EXPECT_EQ(page.CheckCursorPosition(*data, record), AbstractGetSetListPage::CURSOR_OUT_OF_RANGE);
    EXPECT_TRUE(page.CorrectCursorPosition(AbstractGetSetListPage::CURSOR_OUT_OF_RANGE, *data, record));
    EXPECT_EQ(record.GetCursor(), 0);
    // With SUCCESS there is nothing to correct, so the result is false.
    EXPECT_FALSE(page.CorrectCursorPosition(AbstractGetSetListPage::SUCCESS, *data, record));

    const Ref<ListPageData> empty = Fill(page, 0);
    EXPECT_FALSE(page.DecideInitialCursorPosition(*empty, record));
}

}  // namespace
}  // namespace kx::test
