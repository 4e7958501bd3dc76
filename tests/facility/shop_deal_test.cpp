/*
 * Checks the sums and the bookkeeping of buying and selling without opening a shop screen. The
 * fixture sets the menu mode and the bargain that prices depend on, CtrlBuy answers how far a
 * count may go, and the shop_deal functions move items and money in the shared save data. Purchase
 * and Sell report how much really moved, which the tests compare with the purse and the holders'
 * counts. The last test covers the list from which a member's things are sold.
 */
#include "app/field/kx_main_save.hpp"
#include "facility/ctrl_buy.hpp"
#include "facility/ctrl_sell.hpp"
#include "facility/item_info.hpp"
#include "facility/kx_shop.hpp"
#include "facility/shop_sell_pages.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "save/kx_save_data.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

/// A gold shop at a bargain of 150, open as the shop command leaves it.
class ShopDeal : public PartyTest {
protected:
    ShopDeal() {
        kx_menu::state().menu_info.mode = KX_CMD_SHOP;
        auto shop = engine::MakeRef<kx_shop::SHOP_LIST_DATA>();
        shop->bargain = 150;
        kx_shop::shop_menu_info().pShop_list = shop;
        // Comes after the bargain is set and empties the item cache, so a price read under another
        // bargain cannot answer for this one.
        nameShop::sItemInfo::Init();
    }

    // All eight arguments are null, so a test can call only what needs none of them, such as the
    // prices, the count limits and Init with its goods.
    CtrlBuy buy{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
};

TEST_F(ShopDeal, TheCountStopsWhereTheGoldDoes) {
    party.set_Money(50);
    EXPECT_EQ(buy.GetItemMoney(kAntidote, 1), 22) << "15 at 150 %, the fraction dropped";
    // The second argument is the count already chosen; the answer is about one more.
    EXPECT_TRUE(buy.CheckIncEnable(kAntidote, 1, 9)) << "two cost 44";
    EXPECT_FALSE(buy.CheckIncEnable(kAntidote, 2, 9)) << "three would cost 66";
    // A count of 1 cannot go down, so a purchase is never brought to zero this way.
    EXPECT_FALSE(buy.CheckDecEnable(kAntidote, 1));
    party.set_Money(99'999'999);
    EXPECT_FALSE(buy.CheckIncEnable(kAntidote, 9, 9)) << "nine at most";
}

TEST_F(ShopDeal, APurchaseChargesOnlyForWhatWasPlaced) {
    party.set_Money(1000);
    party.GetItem(0, kHerb, 10);
    // Ten herbs leave two of the member's twelve places free, so five antidotes split into two and
    // three. The bag's share is paid for as well.
    const shop_deal::Placed split = shop_deal::Purchase(0, kAntidote, 5, 22, false);
    EXPECT_EQ(split.toReceiver, 2) << "a member holds twelve";
    EXPECT_EQ(split.toBag, 3);
    EXPECT_EQ(party.CountNumItemNo(0, kAntidote), 2);
    EXPECT_EQ(party.CountNumItemNo(kBagHolder, kAntidote), 3);
    EXPECT_EQ(party.Money(), 1000 - 5 * 22);

    party.GetItem(kBagHolder, kBead, 997);
    // Only two beads fit on top of 997. The other three are dropped and not charged: 890 - 2 x 45
    // = 800.
    const shop_deal::Placed full = shop_deal::Purchase(kBagHolder, kBead, 5, 45, false);
    EXPECT_EQ(full.total(), 2) << "a stack holds 999";
    EXPECT_EQ(party.CountNumItemNo(kBagHolder, kBead), 999);
    EXPECT_EQ(party.Money(), 1000 - 110 - 2 * 45);
}

TEST_F(ShopDeal, ThePrizeExchangeCountsAndChargesCoinsAlone) {
    kx_shop::LoadShopDataFile(
        FileBytePtr(BytePtr::New(1 << 16)));  // the sample's counter: 261 for 10 coins, 243 for 300
    kx_menu::state().menu_info.mode = KX_CMD_CASINO_SHOP;
    CASINO_SAVE_DATA& casino = kx_main::SaveData().CasinoData;
    casino.set_Coin(35);
    party.set_Money(5);
    buy.Init(1);
    ASSERT_EQ(buy.goods()[0].id, 261);
    // For the exchange, num holds the price in coins and not a quantity.
    EXPECT_EQ(buy.goods()[0].num, 10);
    EXPECT_EQ(buy.goods()[1].id, 243);
    EXPECT_EQ(buy.GetItemMoney(261, 3), 30) << "the counter's price, with no bargain";
    EXPECT_TRUE(buy.CheckIncEnable(261, 2, 9)) << "three cost 30 coins; the gold does not count";
    EXPECT_FALSE(buy.CheckIncEnable(261, 3, 9)) << "four would cost 40";
    // The last argument, true, charges coins: 35 - 3 x 10 = 5. The party's own 5 gold stays as it
    // was.
    EXPECT_EQ(shop_deal::Purchase(kBagHolder, 261, 3, 10, true).total(), 3);
    EXPECT_EQ(casino.Coin(), 5);
    EXPECT_EQ(party.Money(), 5);
}

TEST_F(ShopDeal, AGoodsLineIsBoughtWithTheGoldForItAndNeverForLessThanNothing) {
    const struct {
        int money, price;
        bool buyable;
    } cases[] = {{100, 120, false}, {100, 100, true}, {0, 0, true}, {100, -5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(shop_deal::CanAfford(c.money, c.price), c.buyable) << c.money << " " << c.price;
}

TEST_F(ShopDeal, APriceBeyondIntegersIsComputedWhole) {
    // Nine times 400,000,000 is above 2,147,483,647, the most a 32-bit int holds, so the product
    // has to be formed in 64 bits.
    EXPECT_EQ(shop_deal::Price(9, 400'000'000), std::int64_t{3'600'000'000});
    EXPECT_EQ(buy.GetItemMoney(kAntidote, -3), 0);
}

TEST_F(ShopDeal, EachUnitSoldIsPricedAsTheNextOfItsMarket) {
    party.AddSellItemCount(kBead, 9);
    party.GetItem(kBagHolder, kBead, 5);
    party.set_Money(100);
    // The last argument is how many were sold before. A bead's full price is 20, so the three
    // units bring 14, 6 and 6, and 100 gold becomes 126.
    EXPECT_EQ(shop_deal::SalePrice(kBead, 3, 9), 14 + 6 + 6) << "the 10th at 70 %, the 11th and 12th at 30 %";
    EXPECT_EQ(shop_deal::Sell(kBagHolder, kBead, 3, ShopListItemOne::kNotWorn, 9), 3);
    EXPECT_EQ(party.Money(), 126);
    EXPECT_EQ(party.GetSellItemCount(kBead), 12);
    EXPECT_EQ(party.CountNumItemNo(kBagHolder, kBead), 2);

    // The purse holds 99,999,999 at most: this sale would pass that by one, while the next one
    // reaches it exactly.
    EXPECT_FALSE(shop_deal::SaleFits(99'999'990, 10)) << "the sale is refused, not clamped";
    EXPECT_TRUE(shop_deal::SaleFits(99'999'989, 10));
}

TEST_F(ShopDeal, ASalePaysForWhatLeftTheParty) {
    party.set_Money(0);
    party.GetItem(kBagHolder, kBead, 2);
    // The return value, the gold and the market's count all follow the two beads removed, not the
    // five asked for.
    EXPECT_EQ(shop_deal::Sell(kBagHolder, kBead, 5, ShopListItemOne::kNotWorn, 0), 2) << "only two were there";
    EXPECT_EQ(party.Money(), 40);
    EXPECT_EQ(party.GetSellItemCount(kBead), 2);
}

TEST_F(ShopDeal, AWornItemIsTakenOffBeforeItIsSold) {
    party.set_Money(0);
    Wear(0, kSword);
    party.GetItem(0, kSword, 1);
    // The fourth argument names the place where the item is worn, which tells this sword from the
    // spare of the same number.
    EXPECT_EQ(shop_deal::Sell(0, kSword, 1, EQUIP_ITEM_WEAPON, 0), 1);
    EXPECT_EQ(party.CountNumItemNo(0, kSword), 1);
    EXPECT_EQ(party.GetNowEquipNo(0, EQUIP_ITEM_WEAPON), 0) << "what was worn went, the spare stays";
    EXPECT_EQ(party.Money(), 100);
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

TEST_F(ShopDeal, AMembersSellListPutsWhatIsWornFirstAndMergesTheRest) {
    party.GetItem(0, kHerb, 1);
    Wear(0, kCoat);
    party.GetItem(0, kAntidote, 1);
    Wear(0, kSword);
    party.GetItem(0, kHerb, 1);
    party.GetItem(0, kSword, 1);
    std::vector<Ref<ShopListItemOne>> rows = ShopListItemOne::DimCreate(ShopListUtility::kRowBuffer);
    ShopListUtility lists;
    const Ref<ListPageData> pages = lists.ApplyItemList(rows, 6, 0);
    ASSERT_EQ(pages->totalPageNum(), 1);
    const struct {
        // Six things make five rows. The sword leads the coat although it was put on later, the
        // two herbs merge where the first one stood, and the spare sword keeps a row apart from
        // the worn one.
        int item, count, place;
    } expected[] = {
        {kSword, 1, EQUIP_ITEM_WEAPON},         {kCoat, 1, EQUIP_ITEM_DRESS},
        {kHerb, 2, ShopListItemOne::kNotWorn},  {kAntidote, 1, ShopListItemOne::kNotWorn},
        {kSword, 1, ShopListItemOne::kNotWorn},
    };
    const Ref<ListPageOne> page = pages->GetPage(0);
    ASSERT_EQ(page->totalDataNum, engine::Count(expected));
    for (int row = 0; row < engine::Count(expected); ++row) {
        const auto entry = page->GetData(row).As<ShopListItemOne>();
        ASSERT_TRUE(entry) << row;
        EXPECT_EQ(entry->item_no, expected[row].item) << row;
        EXPECT_EQ(entry->num, expected[row].count) << row;
        EXPECT_EQ(entry->equip, expected[row].place) << row;
    }
    EXPECT_EQ(lists.ApplyItemList(rows, 6, 1)->totalPageNum(), 0) << "a member with nothing has no page";
}

}  // namespace
}  // namespace kx::test
