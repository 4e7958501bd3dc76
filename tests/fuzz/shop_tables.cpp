#include "facility/kx_shop.hpp"
#include "port/file.hpp"
#include "port/file_cache.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"

// The four tables read the same bytes, each by its own layout: whatever their counts say, only the records inside the
// file are read, and every lookup and price works on what was read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    [[maybe_unused]] static const auto* engine = new kx::test::TestEngine{"party"};
    // The loads ask the file cache first, so the bytes stand there, in memory, under the names they ask for from
    // their folder: four files written for every input would cost more than all the rest.
    const FileBytePtr bytes(BytePtr(ByteArray(data, data + size)), "fuzz input", static_cast<int>(size));
    file::InitFileCache(BytePtr::New(16), file::FILE_CACHE_TOP, 16);
    for (const std::string_view name :
         {kx_shop::kShopListFile, kx_shop::kInnListFile, kx_shop::kCasinoListFile, kx_shop::kBattleLoadFile})
        file::EntryFileCache(name, bytes, bytes.filesize);
    kx_shop::InitShopDataFile();
    kx_shop::LoadShopDataFile(FileBytePtr(BytePtr::New(1 << 16)));
    for (const int id : {0, 1, -1, 7, 32767}) {
        if (const auto shop = kx_shop::GetShopDataList(id)) {
            kx_shop::shop_menu_info().pShop_list = shop;
            for (int slot = -1; slot <= kx_shop::SHOP_LIST_ITEMNUM; ++slot)
                shop_cmd_func::GetItemShopBuyMoney(shop->GetItem(slot));
        }
        if (const auto inn = kx_shop::GetInnData(id)) inn->GetGold();
        if (const auto counter = kx_shop::GetCasinoShopData(id)) {
            for (int slot = -1; slot <= kx_shop::CASINO_GOODLIST_ITEMNUM; ++slot) counter->GetData(slot).CoinNum();
        }
        kx_shop::GetBtlLoadPrize(id);
    }
    test::TakeErrorText();
    return 0;
}
