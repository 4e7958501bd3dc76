/*
 * Fills a panel of rows from list pages and reads back what each row shows and whether it can be
 * touched. ListUtility turns the bag or a member's items into ListPageData, a page object writes
 * one page of that to the panel, and the checks read the panel's labels, icons and listItemsOpt.
 * The bag tests differ in how they stock the bag: through GetItem, which stacks equal items, or by
 * writing its places directly. The tab control is checked alone, without a party or a panel.
 */
#include <gmock/gmock.h>

#include "engine/scene/object.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "menu/field/party_bag_list_pages.hpp"
#include "menu/field/tool/field_tool_common_item_windows_tab_ctrl.hpp"
#include "save/item_utility.hpp"
#include "support/party_fixture.hpp"
#include "text/desc/msg_utility.hpp"
#include "ui/framework/list_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"

namespace kx {
namespace {

using engine::Object;
using test::kCoat;
using test::kCursedBuckler;
using test::kHerb;
using test::kSword;

// The bag's rows and the pass destinations over a panel of twelve rows, each with a name, a count and an icon.
class BagPages : public test::PartyTest {
protected:
    BagPages() {
        panel = Object::Create("panel")->Add<UIAreaItemPanelRadioButton>();
        for (int row = 0; row < kRows; ++row) {
            const Link<Object> item = Object::Create("row", &panel->object());
            panel->listItems.push_back(item->Add<UIRadioButton>());
            const Link<ListItemTag> tag = item->Add<ListItemTag>();
            // The order matters: Text reads label 0 as the name and label 1 as the count.
            for (const char* name : {"name", "count", "gold"})
                tag->textList.push_back(Object::Create(name, item.get())->Add<engine::UILabel>());
            tag->spriteList.push_back(Object::Create("icon", item.get())->Add<engine::UISprite>());
            tags.push_back(tag);
        }
        panel->CreateListItemsOpt();
    }

    std::u16string Text(int row, int label = 0) const { return tags[row]->textList[label]->text(); }
    bool IconShown(int row) const { return tags[row]->spriteList[0]->object().active(); }
    bool Touchable(int row) const { return panel->listItems[row]->controlIsEnabled(); }

    static constexpr int kRows = 12;
    Link<UIAreaItemPanelRadioButton> panel;
    std::vector<Link<ListItemTag>> tags;
};

TEST_F(BagPages, ATabListsItsKindsInBagOrderSixToAPage) {
    // Even turns add the buckler, so it enters the bag first and ends with seven pieces against
    // the coat's six.
    for (int i = 0; i < 13; ++i) party.GetItem(4, i % 2 ? kCoat : kCursedBuckler, 1);  // armour and shields
    party.GetItem(4, kHerb, 3);
    std::vector<PARTYBAG_USER_ITEM_DATA> buffer(480);
    const std::array armour{ITEMTYPE_DRESS, ITEMTYPE_SHIELD, ITEMTYPE_HEAD};
    const Ref<ListPageData> data = ListUtility::ApplyItemListForBag(buffer, PartyBagListPage::NumPerPage, armour);
    // Thirteen separate pieces would need three pages of six; as two stacks they fit on one, and
    // the herb is filtered out.
    ASSERT_EQ(data->totalPageNum(), 1) << "stacks of one item share a bag place";

    PartyBagListPage page;
    // The page gets the same buffer that the list was built with, before it fills the panel.
    page.SetNarrowDownItemData(buffer);
    EXPECT_TRUE(page.SetUIAreaItemPanelFromListPageData(*panel, *data, 0) == false);
    // The filter names ITEMTYPE_DRESS before ITEMTYPE_SHIELD, yet the buckler leads, so the
    // filter's order does not sort the rows.
    EXPECT_EQ(Text(0), MsgUtility::GetNameStringForItem(kCursedBuckler)) << "the bag's own order, kinds mixed";
    EXPECT_EQ(Text(1), MsgUtility::GetNameStringForItem(kCoat));
    EXPECT_EQ(Text(0, 1), u"7");
    EXPECT_TRUE(IconShown(1));
    EXPECT_EQ(tags[1]->spriteList[0]->spriteName, ItemUtility::GetIconNameByItemType(ITEMTYPE_DRESS));
    EXPECT_TRUE(Touchable(0));
    EXPECT_EQ(panel->listItemsOpt[1], kCoat);
    // Rows left over on the page must be cleared and disabled, or they would keep what they showed
    // before.
    for (int row = 2; row < 6; ++row) {
        EXPECT_EQ(Text(row), u"");
        EXPECT_FALSE(IconShown(row));
        EXPECT_FALSE(Touchable(row)) << row;
    }

    // Neither 9 is a possible answer here, so the result must have been written by the search.
    int pageNo = 9, row = 9;
    EXPECT_TRUE(PartyBagListPage::SearchItemInList(pageNo, row, *data, kCoat));
    EXPECT_EQ(std::pair(pageNo, row), std::pair(0, 1));
    EXPECT_FALSE(PartyBagListPage::SearchItemInList(pageNo, row, *data, kHerb)) << "not on this tab";
    // A failed search overwrites the earlier (0, 1) with -1, -1 instead of leaving it to be taken
    // for a hit.
    EXPECT_EQ(std::pair(pageNo, row), std::pair(-1, -1));
}

TEST_F(BagPages, ThirteenStacksMakeThreePagesAndAnEmptyBagNone) {
    std::vector<PARTYBAG_USER_ITEM_DATA> buffer(480);
    // ITEMTYPE_NONE on its own lets every kind through, as the thirteen mixed stacks below show.
    const std::array everything{ITEMTYPE_NONE};
    EXPECT_EQ(ListUtility::ApplyItemListForBag(buffer, 6, everything)->totalPageNum(), 0);

    constexpr std::array kinds{kSword, kCoat, kHerb, kCursedBuckler};
    // Written straight into the bag's places, because GetItem would merge equal items into four
    // stacks. Thirteen places at six to a page give 6, 6 and 1.
    for (int place = 0; place < 13; ++place) {
        items.hukuro[static_cast<size_t>(place)].item_no = static_cast<int16_t>(kinds[place % 4]);
        items.hukuro[static_cast<size_t>(place)].num = 1;
    }
    const Ref<ListPageData> data = ListUtility::ApplyItemListForBag(buffer, 6, everything);
    ASSERT_EQ(data->totalPageNum(), 3);
    EXPECT_EQ(data->GetPage(2)->totalDataNum, 1);
    const auto* last = dynamic_cast<const ListPartyBagItemOne*>(data->GetPage(2)->GetData(0).get());
    ASSERT_TRUE(last);
    // The item keeps its place in the whole bag, 12, beside its row on the page: 12 - 2 * 6 = 0.
    EXPECT_EQ(last->hukuroIndex, 12);
    EXPECT_EQ(last->optIndex, 0) << "the row within its page";
}

TEST_F(BagPages, TheBagAsPassDestinationIsOneRow) {
    const Ref<ListPageData> data = ListUtility::ApplyPartyBagForPass(kRows);
    ItemForPassToBagListPage page;
    page.SetUIAreaItemPanelFromListPageData(*panel, *data, 0);
    // Here listItemsOpt holds 0 for the bag's single row and -1 for rows without a destination,
    // where the bag's own list stores item numbers.
    EXPECT_EQ(panel->listItemsOpt[0], 0);
    EXPECT_EQ(tags[0]->spriteList[0]->spriteName, ItemUtility::GetIconNameByItemType(ITEMTYPE_ITEM));
    EXPECT_TRUE(Touchable(0));
    for (int row = 1; row < kRows; ++row) {
        EXPECT_FALSE(Touchable(row));
        EXPECT_FALSE(IconShown(row));
        EXPECT_EQ(panel->listItemsOpt[row], -1);
    }
}

TEST_F(BagPages, AMemberAsPassDestinationOffersOneFreeSlot) {
    const std::array<int, kCharaCount> line = {0, 1, -1, -1};
    party.SetPartyLine(line);
    // The worn coat takes row 0, the herb row 1 and the sword row 2, which leaves row 3 as the
    // first free slot.
    Wear(1, kCoat);
    party.GetItem(1, kHerb, 1);
    party.GetItem(1, kSword, 1);
    ItemForPassListPage page;
    page.SetUIAreaItemPanelFromListPageData(*panel, *ListUtility::ApplyItemListForPass(1, kRows), 0);
    EXPECT_EQ(tags[0]->spriteList[0]->spriteName, ItemUtility::GetEquipIconName()) << "worn";
    EXPECT_EQ(Text(1), MsgUtility::GetNameStringForItem(kHerb));
    EXPECT_TRUE(Touchable(2));
    EXPECT_EQ(Text(3), u"-");
    EXPECT_FALSE(IconShown(3));
    EXPECT_TRUE(Touchable(3)) << "the free slot is a destination";
    // Only the first free slot is offered; the others stay blank and cannot be touched.
    for (int row = 4; row < kRows; ++row) {
        EXPECT_EQ(Text(row), u"") << row;
        EXPECT_FALSE(Touchable(row)) << row;
    }

    // Nine herbs fill slots 3 to 11. A member's items do not stack as the bag's do, so twelve
    // slots are taken and no "-" row remains.
    for (int i = 3; i < kRows; ++i) party.GetItem(1, kHerb, 1);
    ItemForPassListPage full;
    full.SetUIAreaItemPanelFromListPageData(*panel, *ListUtility::ApplyItemListForPass(1, kRows), 0);
    for (int row = 0; row < kRows; ++row) EXPECT_NE(Text(row), u"-") << row;
    EXPECT_TRUE(Touchable(11));
}

TEST(BagTabs, KindsAndTheWrapToTheNextValidTab) {
    FieldToolCommonItemWindowsTabCtrl tabs;
    tabs.Init();
    EXPECT_EQ(tabs.TabNum, 5);
    EXPECT_THAT(tabs.GetTabITEMTYPEInfo(2), testing::ElementsAre(ITEMTYPE_DRESS, ITEMTYPE_SHIELD, ITEMTYPE_HEAD));
    // There are five tabs, 0 to 4, so 5 is the first index past them and yields an empty list.
    EXPECT_TRUE(tabs.GetTabITEMTYPEInfo(5).empty());
    EXPECT_EQ(tabs.GetValidTab(true, 0), -1) << "no tab is valid before InitTabInf";
    tabs.InitTabInf();
    // The search leaves the start tab and wraps at both ends: forward from 4 gives 0, back from 0
    // gives 4. A start of -1 going forward gives the first tab.
    const struct {
        bool next;
        int start, tab;
    } cases[] = {{true, 4, 0}, {true, 1, 2}, {false, 0, 4}, {false, 3, 2}, {true, -1, 0}};
    for (const auto& c : cases) EXPECT_EQ(tabs.GetValidTab(c.next, c.start), c.tab) << c.start;
    // A cleared tab is no longer valid, so the search from 4 wraps to 0, skips it and stops at 1.
    tabs.tabInfList[0].Clear();
    EXPECT_EQ(tabs.GetValidTab(true, 4), 1);
}

}  // namespace
}  // namespace kx
