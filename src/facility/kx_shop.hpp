#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "port/byte_ptr.hpp"
#include "port/cpp_class.hpp"
#include "port/version_info.hpp"
#include "save/party_item_data.hpp"

namespace kx {
class CKXMes;
}

/// The fixed tables of the shops, inns, prize exchanges and arena, and the record of the facility that is open.
namespace kx::kx_shop {

inline constexpr int SHOP_LIST_ITEMNUM = 10;
inline constexpr int CASINO_GOODLIST_ITEMNUM = 8;
inline constexpr int KXSHOP_BUY_KOSUU_MAX = 9;
inline constexpr int SHOP_BUYLIST_MAX = 6;
inline constexpr int SHOP_SELLIST_MAX = 6;
inline constexpr int INN_SYSTEM_MESNO = 700;
inline constexpr int INN_TALK_START_NO = 10000;
inline constexpr int WINSIZE_CELL = 18;

enum ENUM_SHOP_TYPE : int {
    SHOP_TYPE_ITEM = 0,
    SHOP_TYPE_WEAPON = 1,
    SHOP_TYPE_GUARD = 2,
    SHOP_TYPE_WEP_GUD = 3,  ///< weapons and armour
    SHOP_TYPE_YOROZU = 4,   ///< general store
};

enum SHOPLIST : int {
    SHOPLIST_NORMAL = 0,
    SHOPLIST_INN = 1,
    SHOPLIST_CASINO = 2,
    SHOPLIST_MEDAL = 3,
    SHOPLIST_BTLLOAD = 4,
    SHOPLIST_FUSION = 5,
};

/// One shop's goods.
struct SHOP_LIST_DATA : CppClass {
    std::int16_t id = 0;
    std::int8_t type = 0;       ///< an ENUM_SHOP_TYPE
    std::int8_t talk_type = 0;  ///< the shop's block of 100 messages and the wording of its greeting
    std::int16_t bargain = 0;   ///< percent of every list price; 100 is the list price
    std::array<std::int16_t, SHOP_LIST_ITEMNUM> list{};

    int Id() const { return id; }
    int Type() const { return type; }
    int TalkType() const { return talk_type; }
    int Bargain() const { return bargain; }
    const std::array<std::int16_t, SHOP_LIST_ITEMNUM>& List() const { return list; }
    /// The item in a slot; 0 for a slot outside the list.
    int GetItem(int slot) const;
};

struct SHOP_LIST_HEADER : CppClass {
    int num = 0;
    CVersionInfo Version;
    std::vector<Ref<SHOP_LIST_DATA>> data;
};

/// One inn: its price for each living member of the party.
struct INN_DATA : CppClass {
    std::int16_t id = 0;
    std::int16_t gold = 0;

    int Id() const { return id; }
    int GetGold() const { return gold; }
};

struct INN_DATA_HEADER : CppClass {
    int num = 0;
    CVersionInfo Version;
    std::vector<Ref<INN_DATA>> data;
};

/// One slot of a prize exchange, priced in casino coins.
struct CASINO_GOODLIST {
    std::int32_t item_no = 0;
    std::int32_t coin_num = 0;

    int ItemNo() const { return item_no; }
    int CoinNum() const { return coin_num; }
};

/// One prize exchange counter. All eight slots are read, whatever `num` says.
struct CASINO_SHOPLIST {
    std::int32_t id = 0;
    std::int32_t num = 0;
    std::array<CASINO_GOODLIST, CASINO_GOODLIST_ITEMNUM> data{};

    int Id() const { return id; }
    /// The slot; an empty slot for an index outside the eight.
    const CASINO_GOODLIST& GetData(int slot) const;
};

struct CASINO_GOODLIST_HEADER {
    int num = 0;
    CVersionInfo Version;
    std::vector<Ref<CASINO_SHOPLIST>> data;
};

/// The arena's prize of each rank.
struct BTLLOAD_PRIZE {
    std::int16_t num = 0;
    std::int16_t dmy = 0;
    CVersionInfo Version;
    std::vector<std::int16_t> data;
};

/// Small-medal prizes and the fusion shop: no file fills them.
struct SML_MEDAL_PRIZE {
    std::int16_t medal = 0, item_no = 0;
};
struct SML_MEDAL_PRIZE_HEADER {
    int num = 0, dmy = 0;
    CVersionInfo Version;
    std::vector<SML_MEDAL_PRIZE> data;
};
struct FUSION_ITEM_PRIZ {
    std::uint16_t gold = 0;
    std::int16_t item_no = 0;
};
struct FUSION_TABLE {
    std::int16_t fusion_item_no = 0, dmy_s = 0;
    std::vector<FUSION_ITEM_PRIZ> prize;

    /// The n-th prize, or null.
    const FUSION_ITEM_PRIZ* GetPrize(int n) const { return n >= 0 && n < engine::Count(prize) ? &prize[n] : nullptr; }
};
struct FUSION_TABLE_HEADER {
    int num = 0, dmy = 0;
    CVersionInfo Version;
    std::vector<FUSION_TABLE> data;
};

/// Which shop, inn, bank or exchange counter the open facility mode serves, and the command menu's windows it was
/// handed. The windows belong to the command manager, which lives as long as the process.
struct SHOP_MENU_INFO {
    std::int16_t id = 0;
    std::int16_t shop_type = 0;
    std::int16_t now_mode = 0, next_mode = 0;  // steps of the facility's key function
    std::uint16_t mes_offset = 0;              // the first message of the open shop's block
    std::uint16_t list_num = 0;
    std::int16_t people = 0, se_id = 0, repeat_cnt = 0;
    Ref<SHOP_LIST_DATA> pShop_list;  ///< the open shop's goods, or null
    std::array<CKXMes*, 3> pMes{};
    CKXMes *pCmdMes = nullptr, *pMiseMes = nullptr, *pYesNoMes = nullptr, *pSyojiMes = nullptr;
    CKXMes *pListMes = nullptr, *pListSubMes = nullptr, *pHukuroMes = nullptr;
};

/// A sell row of the console menu: one per bag place.
struct SHOP_USER_ITEM_DATA {
    USER_ITEM_DATA item;
    char option = 0;
    std::uint8_t allready_sell = 0;
    std::int16_t sell_num = 0, list_pos = 0;
};

/// The deal in progress of the console menu.
struct NOW_TORIHIKI_INFO {
    USER_ITEM_DATA* pUserItem = nullptr;
    std::int16_t item_num = 0;
    SHOP_USER_ITEM_DATA* pShopUserItem = nullptr;
};

/// A parameter record of the console buy list.
struct SHOPLIST_UPDATEINFO {
    int mode = 0, list_once = 0, list_max = 0;
    std::array<int, 16> item_no{}, item_num{}, value{};
};

/// The tables, loaded once and read only afterwards. A table that never loaded is null.
struct Tables {
    Ref<SHOP_LIST_HEADER> shop_header;
    Ref<INN_DATA_HEADER> inn_header;
    Ref<CASINO_GOODLIST_HEADER> casino_transitem_header;
    Ref<SML_MEDAL_PRIZE_HEADER> medal_info_header;
    BTLLOAD_PRIZE btlload_prize_header;
    Ref<FUSION_TABLE_HEADER> fusion_item_header;
};
Tables& tables();

inline SHOP_MENU_INFO& shop_menu_info() { return engine::Immortal<SHOP_MENU_INFO>(); }
inline std::vector<SHOP_USER_ITEM_DATA>& user_sell_data() {
    return engine::Immortal<std::vector<SHOP_USER_ITEM_DATA>>();
}

// The data files, in the folder "bin_ext/".
inline constexpr std::string_view kShopListFile = "shoplist1.bin";
inline constexpr std::string_view kInnListFile = "innlist1.bin";
inline constexpr std::string_view kCasinoListFile = "casinolist1.bin";
inline constexpr std::string_view kBattleLoadFile = "btlload1.bin";

/// Forgets the shop, inn and exchange tables.
void InitShopDataFile();
/// Loads the four tables through the free buffer `buffer`; nothing without a buffer. A missing file leaves its table
/// as it was; a file too short for its count keeps the whole records it holds and is reported by its path.
void LoadShopDataFile(const FileBytePtr& buffer);

// Each finds the first record with the number, in file order; null when there is none.
Ref<SHOP_LIST_DATA> GetShopDataList(int id);
Ref<INN_DATA> GetInnData(int id);
Ref<CASINO_SHOPLIST> GetCasinoShopData(int id);
/// The prize of an arena rank; 0 for a rank that the table lacks.
std::int16_t GetBtlLoadPrize(int rank);
/// Always null: no file holds the medal prizes.
inline const SML_MEDAL_PRIZE* GetMedalPrize(int /*progress*/) { return nullptr; }
/// Always null.
inline const CVersionInfo* GetVersionShopList(SHOPLIST /*kind*/) { return nullptr; }
inline int LoadActionName(BytePtr /*ptr*/, void* /*stack*/) { return 0; }
inline int GETWINSIZE(int rows) { return rows * WINSIZE_CELL; }

// The facility modes of the command menu: set-ups, and key functions that are non-zero once the facility has ended.
int KXCommandINNKey(int skey, int pkey);
void KXBankInit();
int KXBankKey(int skey, int pkey);
void CasinoCoinSellInit();
int CasinoCoinSellKey(int skey, int pkey);
void InitMedalExchangeQueen();
int KeyMedalExchangeQueen(int skey, int pkey);
void InitFusionItemSellSystem();
int KeyFusionItemSellSystem(int skey, int pkey);
// Console remnants.
inline void CasinoCoinExchngInit() {}
inline void CasinoCoinExchngDraw() {}
inline int CasinoCoinExchngKey(int /*skey*/, int /*pkey*/) { return 0; }

}  // namespace kx::kx_shop

/// The shops' two price rules.
namespace kx::shop_cmd_func {

/// The item's list price times the open shop's bargain, in percent, the remainder dropped; 0 while no goods list is
/// open.
int GetItemShopBuyMoney(int item_no);
/// The price of one unit sold, `ordinal` counting every unit of the item ever sold, from 1.
int GetItemShopSellMoney(int item_no, int ordinal);
/// Finds the open shop's goods and its message block.
void ShopSettingModeInit();

// Console remnants: the console shop's key states and its list routines, which the touch screens replaced.
inline void StaticInit() {}
inline int _KEY_SHOP_CMD_MAIN_INIT() { return 0; }
inline int _KEY_SHOP_CMD_SELL_ITEM_SELKOSU_OK_2() { return 0; }
inline int ShopUpdateBuyItemList(kx_shop::SHOPLIST_UPDATEINFO* /*info*/) { return 0; }

}  // namespace kx::shop_cmd_func

/// The console shop's tables; nothing is left in them.
namespace kx::shop_cmd_data {
inline void StaticInit() {}
}  // namespace kx::shop_cmd_data
