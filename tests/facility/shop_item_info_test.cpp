/*
 * Checks the item record that the shop code shares through sItemInfo. GetInfo fills the record and
 * returns true only when it really read the item; info(), IsEquip and the queries given item 0
 * then answer from what it holds. Its prices depend on the open shop's bargain and on the units
 * sold so far, and a change in either does not refresh it. Init or a forced read is needed for
 * that.
 */
#include "facility/item_info.hpp"
#include "facility/kx_shop.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

namespace info = nameShop::sItemInfo;

class ShopItemInfo : public PartyTest {
protected:
    /// Opens a shop of that bargain, as the shop's command does.
    static void OpenShop(int bargain) {
        auto shop = engine::MakeRef<kx_shop::SHOP_LIST_DATA>();
        shop->bargain = static_cast<std::int16_t>(bargain);
        kx_shop::shop_menu_info().pShop_list = shop;
    }
};

TEST_F(ShopItemInfo, ReadsAnItemOnceUntilReset) {
    OpenShop(150);
    info::Init();
    EXPECT_TRUE(info::GetInfo(kAntidote));
    EXPECT_EQ(info::info().buyMoney, 22) << "15 at 150 %, the fraction dropped";
    EXPECT_EQ(info::info().itemType, ITEMTYPE_ITEM);
    EXPECT_EQ(info::info().equipItem, -1);
    EXPECT_FALSE(info::GetInfo(kAntidote));

    party.AddSellItemCount(kBead, 5);
    EXPECT_TRUE(info::GetInfo(kBead));
    EXPECT_EQ(info::info().sellMoney, 14) << "the sixth sold of a falling market goes at 70 %";
    party.AddSellItemCount(kBead, 5);
    // Ten beads are sold by now, but the sale count does not touch the cache, so the old price
    // stands.
    EXPECT_FALSE(info::GetInfo(kBead));
    EXPECT_EQ(info::info().sellMoney, 14) << "the cache keeps what it read";
    // The second argument forces a new read: the eleventh bead goes at 30 % of 20, which is 6.
    EXPECT_TRUE(info::GetInfo(kBead, true));
    EXPECT_EQ(info::info().sellMoney, 6);

    EXPECT_TRUE(info::GetInfo(kCursedBuckler));
    EXPECT_TRUE(info::info().IsCurse);
    EXPECT_EQ(info::info().equipItem, EQUIP_ITEM_SHIELD);
    EXPECT_TRUE(info::IsEquip());
    EXPECT_TRUE(info::GetInfo(kChart));
    EXPECT_TRUE(info::info().IsImportant);
}

TEST_F(ShopItemInfo, AnotherShopPricesAfreshOnceTheCacheIsEmptied) {
    OpenShop(150);
    info::Init();
    // Puts the price of 22 in the cache, so the test would fail if Init left it there for the next
    // shop.
    info::GetInfo(kAntidote);
    OpenShop(100);
    info::Init();  // as every shop, exchange and sale begins
    info::GetInfo(kAntidote);
    EXPECT_EQ(info::info().buyMoney, 15);
}

TEST_F(ShopItemInfo, AnswersWhatAMemberHoldsWearsAndHasRoomFor) {
    info::Init();
    Wear(0, kSword);
    party.GetItem(0, kHerb, 2);
    party.GetItem(kBagHolder, kHerb, 7);
    info::GetInfo(kHerb);
    EXPECT_EQ(info::GetPartyItemNum(0), 2) << "item 0 is the cached one";
    EXPECT_EQ(info::GetPartyItemNum(kBagHolder), 7);
    EXPECT_TRUE(info::IsPartyEquip(0, kSword));
    EXPECT_FALSE(info::IsPartyEquip(1, kSword));
    EXPECT_EQ(info::GetPartyEquipItem(0, ITEMTYPE_WEP), kSword);
    // Ordinary items have no place to be worn in, so the answer is -1 and not an item number.
    EXPECT_EQ(info::GetPartyEquipItem(0, ITEMTYPE_ITEM), -1);
    EXPECT_TRUE(info::CanPartyEquip(0, kSword));
    EXPECT_FALSE(info::CanPartyEquip(1, kSword));

    // The worn sword takes a place too: 1 + 2 + 9 = 12, which leaves no room for even one herb.
    party.GetItem(0, kAntidote, 9);  // twelve in all
    EXPECT_FALSE(info::CanPartyHave(0, kHerb, 1));
    // Member 1 carries nothing, so twelve herbs just fit. Each takes a place of its own, unlike in
    // the bag, where they stack.
    EXPECT_TRUE(info::CanPartyHave(1, kHerb, 12));
    EXPECT_FALSE(info::CanPartyHave(1, kHerb, 13));
    EXPECT_TRUE(info::CanPartyHave(kBagHolder, kHerb, 999));
}

}  // namespace
}  // namespace kx::test
