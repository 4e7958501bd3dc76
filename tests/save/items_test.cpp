/*
 * Checks the item tables and the lists of items that the members and the bag carry. Both suite
 * names stand for the same fixture, which has the tables loaded when a test begins, so a test that
 * replaces a table file calls LoadPartyTables again to see it. Calls on `party` apply the party's
 * rules, such as who is present and when the bag steps in, while calls on `items` work on one
 * holder's list. Carried gives a holder's item numbers in order for the comparisons.
 */
#include <random>

#include "battle/core/ai_param.hpp"
#include "engine/host/files.hpp"
#include "save/item_utility.hpp"
#include "support/errors.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Items = PartyTest;
using ItemTable = PartyTest;

TEST_F(ItemTable, SellPricesFollowTheMarketInSinglePrecision) {
    // The rows sit on both sides of a price step: the sword sells for 100 as number 5, for 70 as 6
    // and 10, and for 31 as 11. The herb's price also rises, to 60 at 30, and is back at 20 by 50.
    // The unknown item 99 is worth 0.
    const struct {
        int item, ordinal, price;
    } cases[] = {{kSword, 5, 100}, {kSword, 6, 70}, {kSword, 10, 70}, {kSword, 11, 31}, {kSabre, 1, 200},
                 {kSabre, 2, 61},  {kHerb, 29, 20}, {kHerb, 30, 60},  {kHerb, 50, 20},  {99, 1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(itemdata::GetItemMoney(c.item, ITEM_PRICE_SELL, c.ordinal), c.price) << c.item << " #" << c.ordinal;
}

TEST_F(ItemTable, TextsModelsAndStoryDescriptions) {
    std::u16string text;
    EXPECT_TRUE(itemdata::GetItemNameString(kHerb, text, itemdata::GETITEMNAME_BIT_CAP));
    EXPECT_EQ(text, u"Herb");

    // The string may go on after a null character, so the comparison stops there; without one,
    // find gives npos and the whole text is kept.
    const auto comment = [&](int item_no) {
        itemdata::GetItemCommentString(item_no, text, itemdata::GETITEM_COMMENT_CRLFOFF);
        return text.substr(0, text.find(u'\0'));
    };
    EXPECT_EQ(comment(kSword), u"Long\u3000and sharp");
    EXPECT_EQ(comment(kChart), u"Blank");
    root.Scenario.SetChapter(2, 3);
    EXPECT_EQ(comment(kChart), u"Marked");
    // The chapter still stands at 2, 3 here, so the flag outranks it.
    root.Scenario.SetBitFlag(40, true);
    EXPECT_EQ(comment(kChart), u"Complete");

    std::string model;
    EXPECT_TRUE(itemdata::GetItemModelInfo(kSword, ITEM_MD_BTL, model, 0));
    EXPECT_EQ(model, "w01b");
    EXPECT_FALSE(itemdata::GetItemModelInfo(kSword, ITEM_MD_BTL, model, 1));
    EXPECT_EQ(itemdata::GetItemEffectiveValue(kSabre).type, ITEM_EFFECTIVE_ATTACK) << "a tie keeps the first value";
}

TEST_F(ItemTable, BelievesNoCountOrIndexInItsFiles) {
    auto table = *engine::files::Read("bin_ext/itemdat2.bin");
    table.resize(64 + 48 + 20);  // one whole record
    table[3] = 0x7F;             // the count
    table[64 + 2] = 200;         // its type
    table[64 + 43] = 0x70;       // its icon
    test.WriteFile("bin_ext/itemdat2.bin", table);
    // "early" comes before MDL_NUM has announced any room and "late" after the one announced place
    // is taken, so the model lookup below must find neither.
    test.WriteFile("bin_ext/itemstr1_1.lst",
                   "MDL 1,\"early\";\nMDL_NUM 1;\nMDL 2,\"a\";\nMDL 1,\"late\";\nMES_P 1,2000000000,\"x\",1,1;\n");
    LoadPartyTables();
    EXPECT_THAT(TakeErrorText(),
                testing::EndsWith("bin_ext/itemdat2.bin: the file is too short for its count of records"));

    std::string model;
    // The count is cut to the whole records present: (132 - 64) / 68 = 1.
    EXPECT_EQ(itemdata::GetItemListNum(), 1);
    EXPECT_EQ(itemdata::GetItemType(kSword), ITEMTYPE_NONE);
    EXPECT_EQ(itemdata::GetItemIconNo(kSword), 0);
    EXPECT_FALSE(itemdata::GetItemModelInfo(kSword, ITEM_MD_NRL, model, 0));
    // The 2000000000 in the MES_P row must not decide the size of the list.
    EXPECT_EQ(itemdata::GetItemMesInfo(kSword)->flag_mesdata.size(), 1u);
}

TEST_F(ItemTable, MissingNamesAreNamedByTheirPath) {
    test.WriteFile("bin_ext/itemstr1_1.lst", "");
    LoadPartyTables();
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("bin_ext/itemstr1_1.lst: it is missing or empty"));
}

TEST_F(Items, GivingFillsTheMemberThenTheBag) {
    party.LeavePartyChara(kOrvelId);
    EXPECT_EQ(party.GetItem(kOrvelId, kHerb, 1), 0);
    EXPECT_EQ(party.GetItem(kHeroId, 99, 1), 0);
    EXPECT_FALSE(party.CheckBitGotItem(kHerb));

    // The result is the number that found room. The hero takes 12 of 20, and the other 8 do not
    // reach the bag: it then has room for all 997, and for just 2 of the next 5, which makes 999.
    EXPECT_EQ(party.GetItem(kHeroId, kHerb, 20), 12);
    EXPECT_EQ(party.GetItem(kHeroId, kHerb, 997), 997) << "a full member passes everything on";
    EXPECT_EQ(party.GetItem(kBagHolder, kHerb, 5), 2);
    EXPECT_EQ(items.GetItemOrder(kBagHolder, kHerb, 0), 0);
    EXPECT_TRUE(party.CheckBitGotItem(kHerb));

    party.AddHp(kTansyId, 1);
    EXPECT_EQ(party.CheckItemBagSpace(kHerb, false), kBrumoId);
    // With true the search passes over Brumo and stops at Tansy, who was just given a hit point.
    EXPECT_EQ(party.CheckItemBagSpace(kHerb, true), kTansyId);
    party.InitJoinParyChara();
    EXPECT_EQ(party.CheckItemBagSpace(kHerb, false), -1);
}

TEST_F(Items, RemovingGoesThroughTheMembersAndThenTheBag) {
    party.GetItem(kBrumoId, kHerb, 2);
    party.GetItem(kOrvelId, kHerb, 1);
    party.GetItem(kBagHolder, kHerb, 3);
    party.GetItem(kBagHolder, kAntidote, 1);
    party.LeavePartyChara(kOrvelId);

    EXPECT_EQ(party.DeleteItem(kHerb, 1, 0, 0), kBrumoId);
    // Brumo gives his last herb first and the bag the other two, which leaves it 1 of 3. Orvel has
    // left the party, so his herb is not touched, yet IsHaveItem still counts it at the end.
    party.DeleteItem(kBagHolder, kHerb, 3);
    EXPECT_THAT(Carried(kBrumoId), IsEmpty());
    EXPECT_EQ(party.CountNumItemNo(kBagHolder, kHerb), 1);
    // The result is what could not be removed: 10 wanted less the 1 there.
    EXPECT_EQ(items.DeleteItem(kBagHolder, kHerb, 10), 9);
    EXPECT_THAT(Carried(kBagHolder), ElementsAre(kAntidote));
    EXPECT_EQ(party.DeleteItem(kHerb, 1, 0, 0), -1);
    EXPECT_EQ(party.IsHaveItem(kHerb), 1);
}

TEST_F(Items, WornItemsComeFirstAndMarksFollowThem) {
    for (const int item_no : {kHerb, kAntidote}) party.GetItem(kBrumoId, item_no, 1);
    Wear(kBrumoId, kCoat);
    EXPECT_THAT(Carried(kBrumoId), ElementsAre(kCoat, kHerb, kAntidote));
    Wear(kBrumoId, kSword);
    EXPECT_THAT(Carried(kBrumoId), ElementsAre(kSword, kCoat, kHerb, kAntidote));

    items.DeleteItemOne(kBrumoId, kSword);
    // A mark is a position in the carried list. With the sword gone from position 0 the coat moves
    // from 1 to 0, and its mark has to move along.
    EXPECT_THAT(items.equip_list[kBrumoId], ElementsAre(-1, 0, -1, -1, -1));
    party.GetItem(kBrumoId, kChart, 1);
    EXPECT_EQ(party.SeiriCharaItem(kBrumoId), 2);
    EXPECT_THAT(Carried(kBrumoId), ElementsAre(kCoat, kChart));
}

TEST_F(Items, MarksOnTheWrongItemsNeitherHangNorLoseItems) {
    const std::vector<int> carried = {kHerb, kCursedBuckler, kCoat, kSword, kSpear, kDunceCap};
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        items.InitItemList(kHeroId);
        for (const int item_no : carried) items.GetItem(kHeroId, item_no);
        // Marks run from -1 to 5, any place in the list of six or none, and can repeat or point at
        // the wrong kind of item. The cast comes before the subtraction because an unsigned 0 - 1
        // would wrap.
        for (int16_t& mark : items.equip_list[kHeroId]) mark = static_cast<int16_t>(random() % 7) - 1;
        items.CheckAfterEquip(kHeroId);
        items.PackItem(kHeroId);
        ASSERT_THAT(Carried(kHeroId), testing::UnorderedElementsAreArray(carried));
    }
}

TEST_F(Items, ACurseLastsWhileTheItemIsWornAndSparesTheHero) {
    const auto cursed = [&](int cid) { return party.CheckStatusInfo(cid, ai_param::BTL_STATUS_CURSE); };
    Wear(kHeroId, kCursedBuckler);
    Wear(kBrumoId, kCursedBuckler);
    Wear(kBrumoId, kCoat);
    EXPECT_FALSE(cursed(kHeroId));
    party.RemoveEquipType(kBrumoId, EQUIP_ITEM_DRESS);
    EXPECT_TRUE(cursed(kBrumoId));
    party.RemoveEquipType(kBrumoId, EQUIP_ITEM_SHIELD);
    EXPECT_FALSE(cursed(kBrumoId));
}

TEST_F(Items, SortingTheBagLosesNothing) {
    constexpr int kUnknown = 99;
    // The entries are written straight into the bag with gaps between them, one of them far back
    // at 395, so sorting also has to close the gaps.
    items.hukuro[0] = {kUnknown, 4};
    items.hukuro[2] = {kSword, 1};
    items.hukuro[7] = {kHerb, 9};
    items.hukuro[395] = {kAntidote, 2};

    party.SeiriHukuro(HUKURO_SEIRI_NAME);
    EXPECT_THAT(Carried(kBagHolder), ElementsAre(kAntidote, kHerb, kSword, kUnknown));
    party.SeiriHukuro(HUKURO_SEIRI_CATEGORY);
    items.ExchangeItem(kBagHolder, 2, kBagHolder, 0);
    EXPECT_THAT(Carried(kBagHolder), ElementsAre(kAntidote, kSword, kHerb, kUnknown));

    auto list = ItemUtility::DimCreate(4);
    ASSERT_EQ(ItemUtility::HUKURO_SHIBORIKOMI_EXE(list, std::array{ITEMTYPE_ITEM}), 2);
    // hukuroIdx is the place in the bag, not in the filtered list: the herbs are the second match
    // but lie at 2, behind the sword.
    EXPECT_EQ(list[1].hukuroIdx, 2);
    EXPECT_EQ(list[1].num, 9);
}

TEST_F(Items, ListsCountWhatTheyHaveNoRoomFor) {
    for (const int item_no : {kHerb, kSword, kSpear, kCoat}) party.GetItem(kTansyId, item_no, 1);
    std::array<PICKUP_ITEMINFO, 1> list;
    EXPECT_EQ(party.GetPersonItemInfo(kTansyId, list, 50), 4);
    EXPECT_EQ(party.GetNowEquipEnableList(kTansyId, EQUIP_ITEM_WEAPON, list, 1), 2);
    EXPECT_EQ(party.GetNowEquipableList(kTansyId, EQUIP_ITEM_WEAPON, list, 1), 1);
    // Tansy carries herb, sword, spear, coat, so the one weapon she can wear is the spear at
    // position 2.
    EXPECT_EQ(list[0].list_pos, 2);
}

}  // namespace
}  // namespace kx::test
