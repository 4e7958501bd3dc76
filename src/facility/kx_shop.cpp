/*
 * Reads the shop, inn, casino and battle prize tables from binary files and looks records up in
 * them by id or rank. LoadShopDataFile runs each file through LoadTable and then its own loader,
 * which limits the stated count to what the file holds before it reads any record. The command
 * functions at the end work on the current shop: ShopSettingModeInit has to find it before
 * GetItemShopBuyMoney can give a price.
 */
#include "facility/kx_shop.hpp"

#include "engine/core/errors.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "save/item_def.hpp"
#include "save/itemdata.hpp"

namespace kx::kx_shop {
namespace {

constexpr std::string_view kFolder = "bin_ext/";
constexpr int kHeaderSize = 48;  // count, 12 reserved bytes, version header
constexpr int kCountReserved = 12;
// Each loader must move on by exactly its record size, or the records after it are read out of
// step. Here 12 bytes come before the goods, which leaves 20, room for ten 16-bit item numbers.
constexpr int kShopRecordSize = 32;
constexpr int kShopReserved = 6;
constexpr int kInnRecordSize = 8;
constexpr int kCasinoRecordSize = 80;
constexpr int kCasinoReserved = 8;
// The 4 bytes are the 16-bit count and the 16-bit `dmy`, so this header is laid out differently
// from the 48-byte one of the other files.
constexpr int kPrizeHeaderSize = 4 + CVersionInfo::kSize;

/// The file's own bytes, so that nothing reads into what the shared buffer held before. Null, reported by its path,
/// when it did not load.
BytePtr LoadTable(std::string_view name, FileBytePtr& buffer, std::string& path) {
    if (!file::LoadFile2(name, buffer) || buffer.filesize <= 0) {
        file::ReportNotLoaded(name, "its table stays empty");
        return BytePtr::Null;
    }
    path = buffer.filepath;
    // The view ends at the file size or at the end of the buffer, whichever comes first.
    return buffer.PeekBytePtr(std::min(buffer.filesize, buffer.remain()));
}

/// How many records of `size` bytes to read after a header of `header` bytes: the stated count when the file holds
/// that many, otherwise the whole records it holds, reported by the file's path. A negative count is none.
int WholeRecords(const BytePtr& file, int stated, int header, int size, const std::string& path) {
    // For shops, a file of 112 bytes has (112 - 48) / 32 = 2 whole records, so a stated 5 is
    // reported and becomes 2. The max keeps room from going below 0 when the file is shorter than
    // its header, which also keeps the clamp's bounds in order.
    const int room = std::max(file.remain() - header, 0) / size;
    if (stated > room) engine::ReportError(path, "the file is too short for its count of records");
    return std::clamp(stated, 0, room);
}

// Moves `p` past the header and leaves `file` at the start, from where WholeRecords measures. A
// short file leaves `p` where it was, and WholeRecords then allows no records.
template <class Header>
Header ReadHead(BytePtr& p, const BytePtr& file) {
    Header header;
    if (!file.Has(kHeaderSize)) return header;
    header.num = p.GetInt32();
    p += kCountReserved;
    header.Version.Load(p);
    return header;
}

void LoadShops(BytePtr file, const std::string& path) {
    BytePtr p = file;
    auto header = engine::MakeRef<SHOP_LIST_HEADER>(ReadHead<SHOP_LIST_HEADER>(p, file));
    header->num = WholeRecords(file, header->num, kHeaderSize, kShopRecordSize, path);
    for (int i = 0; i < header->num; ++i) {
        auto shop = engine::MakeRef<SHOP_LIST_DATA>();
        shop->id = p.GetInt16();
        shop->type = p.GetSByte();
        shop->talk_type = p.GetSByte();
        shop->bargain = p.GetInt16();
        p += kShopReserved;
        p.GetInt16Array(shop->list);
        header->data.push_back(std::move(shop));
    }
    // The new table takes the old one's place only once it is filled.
    tables().shop_header = std::move(header);
}

void LoadInns(BytePtr file, const std::string& path) {
    BytePtr p = file;
    auto header = engine::MakeRef<INN_DATA_HEADER>(ReadHead<INN_DATA_HEADER>(p, file));
    header->num = WholeRecords(file, header->num, kHeaderSize, kInnRecordSize, path);
    for (int i = 0; i < header->num; ++i) {
        auto inn = engine::MakeRef<INN_DATA>();
        inn->id = p.GetInt16();
        inn->gold = p.GetInt16();
        p += kInnRecordSize - 4;
        header->data.push_back(std::move(inn));
    }
    tables().inn_header = std::move(header);
}

void LoadCasino(BytePtr file, const std::string& path) {
    BytePtr p = file;
    auto header = engine::MakeRef<CASINO_GOODLIST_HEADER>(ReadHead<CASINO_GOODLIST_HEADER>(p, file));
    header->num = WholeRecords(file, header->num, kHeaderSize, kCasinoRecordSize, path);
    for (int i = 0; i < header->num; ++i) {
        auto counter = engine::MakeRef<CASINO_SHOPLIST>();
        counter->id = p.GetInt32();
        counter->num = p.GetInt32();
        p += kCasinoReserved;
        for (CASINO_GOODLIST& slot : counter->data) {
            slot.item_no = p.GetInt32();
            slot.coin_num = p.GetInt32();
        }
        header->data.push_back(std::move(counter));
    }
    tables().casino_transitem_header = std::move(header);
}

void LoadPrizes(BytePtr file, const std::string& path) {
    BTLLOAD_PRIZE& prize = tables().btlload_prize_header;
    prize = {};
    if (!file.Has(kPrizeHeaderSize)) return engine::ReportError(path, "the file is too short for its header");
    BytePtr p = file;
    const int stated = p.GetInt16();
    prize.dmy = p.GetInt16();
    prize.Version.Load(p);
    // The count was read as 16 bits and can only be lowered or raised to 0 here, so the cast loses
    // nothing.
    prize.num = static_cast<std::int16_t>(WholeRecords(file, stated, kPrizeHeaderSize, 2, path));
    // Sized first, because the array read fills the elements that are already there.
    prize.data.resize(prize.num);
    p.GetInt16Array(prize.data);
}

// When an id occurs twice, the earlier record in the file wins. The result shares the table's
// record, so a change made through it shows in the table.
template <class Record>
Ref<Record> FindFirst(const std::vector<Ref<Record>>& records, int id) {
    for (const Ref<Record>& record : records) {
        if (record->id == id) return record;
    }
    return nullptr;
}

}  // namespace

Tables& tables() { return engine::Immortal<Tables>(); }

int SHOP_LIST_DATA::GetItem(int slot) const { return engine::HasIndex(list, slot) ? list[slot] : 0; }

const CASINO_GOODLIST& CASINO_SHOPLIST::GetData(int slot) const {
    // Static, because the function returns a reference that must outlive the call.
    static constexpr CASINO_GOODLIST kEmpty;
    return engine::HasIndex(data, slot) ? data[slot] : kEmpty;
}

// Until the next load, lookups of shops, inns and casino counters find nothing and return null.
// The battle prizes stay as they are.
void InitShopDataFile() {
    tables().shop_header = nullptr;
    tables().inn_header = nullptr;
    tables().casino_transitem_header = nullptr;
}

void LoadShopDataFile(const FileBytePtr& buffer) {
    if (!buffer) return;
    // The four files are loaded through this one buffer in turn, so each loader copies its values
    // out before the next file is read.
    FileBytePtr read = buffer;
    std::string path;
    file::ChangeDir(kFolder);
    // A file that does not load keeps its table as it was; a header too short for a count reads as no records.
    const auto load = [&](std::string_view name, void (*fill)(BytePtr, const std::string&)) {
        const BytePtr file = LoadTable(name, read, path);
        if (!file) return false;
        // The prize file is left out because LoadPrizes checks its own header size.
        if (name != kBattleLoadFile && !file.Has(kHeaderSize))
            engine::ReportError(path, "the file is too short for its header");
        fill(file, path);
        return true;
    };
    // The results are not used: a file that fails does not stop the ones after it, and the folder
    // is set back in either case.
    load(kShopListFile, LoadShops);
    load(kInnListFile, LoadInns);
    load(kCasinoListFile, LoadCasino);
    load(kBattleLoadFile, LoadPrizes);
    file::ChangeDir();
}

Ref<SHOP_LIST_DATA> GetShopDataList(int id) {
    Ref<SHOP_LIST_DATA> found = tables().shop_header ? FindFirst(tables().shop_header->data, id) : nullptr;
    if (!found) Debug::AssertMsg(false, "shop_header.data[{0}]==null", id);
    return found;
}

Ref<INN_DATA> GetInnData(int id) {
    Ref<INN_DATA> found = tables().inn_header ? FindFirst(tables().inn_header->data, id) : nullptr;
    if (!found) Debug::AssertMsg(false, "inn_header.data[{0}]==null", id);
    return found;
}

Ref<CASINO_SHOPLIST> GetCasinoShopData(int id) {
    const auto& header = tables().casino_transitem_header;
    Ref<CASINO_SHOPLIST> found = header ? FindFirst(header->data, id) : nullptr;
    if (!found) Debug::AssertMsg(false, "casino_transitem_header.data[{0}]==null", id);
    return found;
}

// A rank outside the table gives 0, as does an empty table.
std::int16_t GetBtlLoadPrize(int rank) {
    const BTLLOAD_PRIZE& prize = tables().btlload_prize_header;
    return engine::HasIndex(prize.data, rank) ? prize.data[rank] : std::int16_t{0};
}

}  // namespace kx::kx_shop

namespace kx::shop_cmd_func {

int GetItemShopBuyMoney(int item_no) {
    const Ref<kx_shop::SHOP_LIST_DATA>& shop = kx_shop::shop_menu_info().pShop_list;
    Debug::Assert(shop);
    if (!shop) return 0;
    // `bargain` is a percentage: a price of 15 at 90 gives 1350 / 100 = 13, the fraction dropped.
    // The product is formed in 64 bits so that a high price cannot overflow before the division.
    const std::int64_t price = std::int64_t{itemdata::GetItemMoney(item_no, ITEM_PRICE_BUY, 0)} * shop->bargain;
    return static_cast<int>(price / 100);
}

int GetItemShopSellMoney(int item_no, int ordinal) { return itemdata::GetItemMoney(item_no, ITEM_PRICE_SELL, ordinal); }

// Needs `info.id` to be set already. A talk_type of 3 gives the message offset 5400. When the shop
// is not found, the offset keeps its former value and pShop_list is null, for which
// GetItemShopBuyMoney returns 0.
void ShopSettingModeInit() {
    kx_shop::SHOP_MENU_INFO& info = kx_shop::shop_menu_info();
    info.pShop_list = kx_shop::GetShopDataList(info.id);
    if (info.pShop_list) info.mes_offset = static_cast<std::uint16_t>(info.pShop_list->talk_type * 100 + 5100);
}

}  // namespace kx::shop_cmd_func
