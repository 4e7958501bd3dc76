/*
 * Checks the shop, inn, casino and prize tables all the way from file bytes to lookups and prices.
 * The byte builders lay out records, the fixture writes them as four files and runs the loader,
 * and the tests then query what was loaded. The tables and the open shop are global state, so the
 * fixture resets the tables before each test. A test sets the shop id and calls
 * ShopSettingModeInit before it asks for a buying price.
 */
#include "facility/kx_shop.hpp"
#include "support/errors.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

/// Little-endian bytes, built up field by field.
struct Bytes {
    std::vector<std::uint8_t> data;

    template <class T>
    Bytes& Put(T value) {
        // The width of T decides how many bytes go in, so callers name the type for literals. An
        // int16 of -3 becomes FD FF.
        for (std::size_t i = 0; i < sizeof value; ++i) data.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
    Bytes& Zeros(int count) {
        data.insert(data.end(), count, 0);
        return *this;
    }
    /// The count and the reserved bytes and version record of the three lists.
    static Bytes Head(int count) { return std::move(Bytes{}.Put<std::int32_t>(count).Zeros(12 + 32)); }
};

Bytes& Shop(Bytes& b, std::int16_t id, std::int8_t talk, std::int16_t bargain,
            std::initializer_list<std::int16_t> goods) {
    b.Put(id).Put<std::int8_t>(kx_shop::SHOP_TYPE_ITEM).Put(talk).Put(bargain).Zeros(6);
    for (const std::int16_t item : goods) b.Put(item);
    // Unused slots are padded with zeros to keep records at one size. More goods than slots would
    // make the count negative, which converts to a huge size.
    return b.Zeros(2 * (kx_shop::SHOP_LIST_ITEMNUM - static_cast<int>(goods.size())));
}

/// Tables as a fresh start has them: forgetting the shops leaves the prizes, so those are emptied here.
class ShopTables : public PartyTest {
protected:
    ShopTables() {
        kx_shop::InitShopDataFile();
        kx_shop::tables().btlload_prize_header = {};
    }

    void Load(const Bytes& shops, const Bytes& inns, const Bytes& casino, const Bytes& prizes) {
        test.WriteFile("bin_ext/shoplist1.bin", shops.data);
        test.WriteFile("bin_ext/innlist1.bin", inns.data);
        test.WriteFile("bin_ext/casinolist1.bin", casino.data);
        test.WriteFile("bin_ext/btlload1.bin", prizes.data);
        // The files must be written before this call, which reads them with a 65536-byte buffer.
        kx_shop::LoadShopDataFile(FileBytePtr(BytePtr::New(1 << 16)));
    }
};

TEST_F(ShopTables, FindTheFirstRecordOfAnIdAndReadEveryExchangeSlot) {
    Bytes shops = Bytes::Head(3);
    Shop(shops, 7, 2, 150, {kAntidote, kHerb});
    // Repeats id 7 with other values, so the 2 and 150 expected below can come from the first
    // record alone.
    Shop(shops, 7, 0, 100, {kSword});
    Shop(shops, 9, 1, 100, {});
    Bytes inns = Bytes::Head(2);
    inns.Put<std::int16_t>(1).Put<std::int16_t>(8).Zeros(4).Put<std::int16_t>(2).Put<std::int16_t>(-3).Zeros(4);
    Bytes casino = Bytes::Head(1);
    // A 16-byte start, then item and coin pairs of 8 bytes each: slot 7 holds 107 and 70.
    casino.Put<std::int32_t>(4).Put<std::int32_t>(3).Zeros(8);
    for (int slot = 0; slot < kx_shop::CASINO_GOODLIST_ITEMNUM; ++slot)
        casino.Put<std::int32_t>(100 + slot).Put<std::int32_t>(10 * slot);
    Bytes prizes;
    // This head differs from the other three: a 16-bit count and 34 more bytes, then one 16-bit
    // item per rank.
    prizes.Put<std::int16_t>(2).Zeros(2 + 32).Put<std::int16_t>(kHerb).Put<std::int16_t>(kSword);
    Load(shops, inns, casino, prizes);

    const auto shop = kx_shop::GetShopDataList(7);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->TalkType(), 2);
    EXPECT_EQ(shop->Bargain(), 150);
    EXPECT_EQ(shop->GetItem(0), kAntidote);
    EXPECT_EQ(shop->GetItem(2), 0);
    EXPECT_EQ(shop->GetItem(kx_shop::SHOP_LIST_ITEMNUM), 0) << "a slot past the list";
    EXPECT_FALSE(kx_shop::GetShopDataList(8));

    EXPECT_EQ(kx_shop::GetInnData(1)->GetGold(), 8);
    EXPECT_EQ(kx_shop::GetInnData(2)->GetGold(), -3) << "the inn itself refuses a negative price";
    const auto counter = kx_shop::GetCasinoShopData(4);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->num, 3);
    EXPECT_EQ(counter->GetData(7).ItemNo(), 107) << "all eight slots, whatever the count says";
    EXPECT_EQ(counter->GetData(7).CoinNum(), 70);
    EXPECT_EQ(counter->GetData(8).ItemNo(), 0);

    const struct {
        int rank, prize;
    } ranks[] = {{-1, 0}, {0, kHerb}, {1, kSword}, {2, 0}};
    for (const auto& c : ranks) EXPECT_EQ(kx_shop::GetBtlLoadPrize(c.rank), c.prize) << c.rank;

    // The open shop prices at its bargain, the fraction dropped: 15 at 150 % is 22.
    kx_shop::shop_menu_info().id = 7;
    shop_cmd_func::ShopSettingModeInit();
    EXPECT_EQ(kx_shop::shop_menu_info().mes_offset, 5300);
    EXPECT_EQ(shop_cmd_func::GetItemShopBuyMoney(kAntidote), 22);
    kx_shop::shop_menu_info().id = 9;
    shop_cmd_func::ShopSettingModeInit();
    EXPECT_EQ(kx_shop::shop_menu_info().mes_offset, 5200);
    EXPECT_EQ(shop_cmd_func::GetItemShopBuyMoney(kAntidote), 15);
    // No record has id 8. The 5200 expected next is left over from shop 9, so this case must
    // follow that one.
    kx_shop::shop_menu_info().id = 8;
    shop_cmd_func::ShopSettingModeInit();
    EXPECT_EQ(kx_shop::shop_menu_info().mes_offset, 5200) << "a shop without goods keeps the message block";
    EXPECT_EQ(shop_cmd_func::GetItemShopBuyMoney(kAntidote), 0) << "and prices nothing";
    // Selling still gives a price here, so it does not need a record for the open shop.
    EXPECT_EQ(shop_cmd_func::GetItemShopSellMoney(kHerb, 30), 60);
}

TEST_F(ShopTables, TakeOnlyTheWholeRecordsAFileHolds) {
    Bytes shops = Bytes::Head(1000);  // one record and half of another
    Shop(shops, 3, 0, 100, {kHerb});
    shops.Zeros(16);
    // A whole record follows the negative count, so finding no inn 1 shows that the count decides,
    // not the bytes.
    Bytes inns = Bytes::Head(-5);
    inns.Put<std::int16_t>(1).Put<std::int16_t>(8).Zeros(4);
    Bytes casino;
    casino.Zeros(20);  // not even a head
    Bytes prizes;
    prizes.Put<std::int16_t>(30000).Zeros(34).Put<std::int16_t>(kHerb);
    Load(shops, inns, casino, prizes);

    EXPECT_EQ(kx_shop::tables().shop_header->num, 1);
    EXPECT_EQ(kx_shop::GetShopDataList(3)->GetItem(0), kHerb);
    EXPECT_EQ(kx_shop::tables().inn_header->num, 0) << "a negative count is none";
    EXPECT_FALSE(kx_shop::GetInnData(1));
    // Id 0 is what the zero bytes would match if the short file were taken as a record.
    EXPECT_FALSE(kx_shop::GetCasinoShopData(0));
    EXPECT_EQ(kx_shop::GetBtlLoadPrize(0), kHerb);
    EXPECT_EQ(kx_shop::GetBtlLoadPrize(1), 0);
    const std::string errors = TakeErrorText();
    EXPECT_THAT(errors, testing::HasSubstr("bin_ext/shoplist1.bin: the file is too short for its count of records"));
    EXPECT_THAT(errors, testing::HasSubstr("bin_ext/casinolist1.bin: the file is too short for its header"));
    EXPECT_THAT(errors, testing::HasSubstr("bin_ext/btlload1.bin: the file is too short for its count of records"));
}

TEST_F(ShopTables, MissingFilesLeaveEveryLookupEmpty) {
    kx_shop::InitShopDataFile();
    Load({}, {}, {}, {});  // an empty file counts as missing
    EXPECT_FALSE(kx_shop::GetShopDataList(1));
    EXPECT_FALSE(kx_shop::GetInnData(1));
    EXPECT_FALSE(kx_shop::GetCasinoShopData(1));
    EXPECT_EQ(kx_shop::GetBtlLoadPrize(0), 0);
    kx_shop::shop_menu_info().id = 1;
    shop_cmd_func::ShopSettingModeInit();
    EXPECT_FALSE(kx_shop::shop_menu_info().pShop_list);
    const std::string errors = TakeErrorText();
    // Each file gets its own message, so one missing file does not stop the load of the rest.
    for (const char* name : {"shoplist1.bin", "innlist1.bin", "casinolist1.bin", "btlload1.bin"})
        EXPECT_THAT(errors, testing::HasSubstr(fmt::format("bin_ext/{}: it is missing or empty", name)));
    // The four empty files are still in place, so the silence shows that the load stops before it
    // looks at them. The earlier TakeErrorText has already cleared their messages.
    kx_shop::LoadShopDataFile(FileBytePtr::Null);  // no buffer: nothing happens
    EXPECT_EQ(TakeErrorText(), "");
}

}  // namespace
}  // namespace kx::test
