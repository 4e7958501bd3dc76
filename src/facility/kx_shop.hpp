#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "port/byte_ptr.hpp"
#include "save/party_item_data.hpp"

namespace kx {
class CKXMes;
}

/// The shops' goods.
namespace kx::kx_shop {

/// Which shop, inn, bank or exchange counter the open facility mode serves, and the command menu's windows it was
/// handed. The windows belong to the command manager, which lives as long as the process.
struct SHOP_MENU_INFO {
    std::int16_t id = 0;
    std::int16_t shop_type = 0;
    std::int16_t now_mode = 0, next_mode = 0;  // steps of the facility's key function
    std::uint16_t mes_offset = 0;              // the first message of the open shop's block
    std::uint16_t list_num = 0;
    std::int16_t people = 0, se_id = 0, repeat_cnt = 0;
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

inline SHOP_MENU_INFO& shop_menu_info() { return engine::Immortal<SHOP_MENU_INFO>(); }
inline std::vector<SHOP_USER_ITEM_DATA>& user_sell_data() {
    return engine::Immortal<std::vector<SHOP_USER_ITEM_DATA>>();
}

void LoadShopDataFile(const FileBytePtr& buffer);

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

}  // namespace kx::kx_shop
