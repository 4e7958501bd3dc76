/*
 * Keeps the facts shown about one item in a single cache and answers what the party can do with
 * that item. GetInfo fills the cache from the item data, the open shop and the save's count of
 * units sold. The party queries read the active save on each call and use the cache only for the
 * item id, when the caller passes none. ShopCharTab keeps its own flag to pair its opening with
 * its closing.
 */
#include "facility/item_info.hpp"

#include "app/field/kx_main_save.hpp"
#include "facility/kx_shop.hpp"
#include "facility/name_shop.hpp"
#include "menu/field/field_character_tab.hpp"
#include "save/item_utility.hpp"
#include "save/user_param.hpp"
#include "text/desc/msg_utility.hpp"

namespace kx::nameShop {
namespace sItemInfo {
namespace {

Cache& cache() { return engine::Immortal<Cache>(); }

int ItemOrCached(int item) { return item < 1 ? cache().itemId : item; }

int PlaceOfType(int itemType) {
    switch (itemType) {
        case ITEMTYPE_WEP: return EQUIP_ITEM_WEAPON;
        case ITEMTYPE_DRESS: return EQUIP_ITEM_DRESS;
        case ITEMTYPE_SHIELD: return EQUIP_ITEM_SHIELD;
        case ITEMTYPE_HEAD: return EQUIP_ITEM_HAT;
        case ITEMTYPE_ACCES: return EQUIP_ITEM_ACCES;
        default: return -1;
    }
}

}  // namespace

void Init() { cache() = {}; }
void Term() { cache() = {}; }
const Cache& info() { return cache(); }
CUserData& pUserMan() { return kx_main::SaveData().UserData; }
CPartyItemData& pPartyItemData() { return pUserMan().PartyItemData; }
std::span<USER_ITEM_DATA> bagTbl() { return pPartyItemData().Bag(); }

bool GetInfo(int item, bool reset) {
    Cache& c = cache();
    // Both prices can change while the id stays the same, with another shop or after a sale;
    // without `reset` the old figures would remain.
    if (item == c.itemId && !reset) return false;
    c.itemId = item;
    c.itemName = MsgUtility::GetNameStringForItem(item);
    c.itemComment.clear();
    itemdata::GetItemCommentString(item, c.itemComment, 0);
    c.buyMoney = shop_cmd_func::GetItemShopBuyMoney(item);
    // With 3 units already sold, this asks for the price of the 4th.
    c.sellMoney = shop_cmd_func::GetItemShopSellMoney(item, pUserMan().GetSellItemCount(item) + 1);
    c.iconNo = itemdata::GetItemIconNo(item);
    c.itemType = itemdata::GetItemType(item);
    c.equipType = static_cast<std::uint8_t>(itemdata::GetItemType2(item));
    c.IsImportant = itemdata::IsCheckItemBit(item, itemdata::ITEMBIT_IMPORTANT) != 0;
    c.IsValuable = itemdata::IsCheckItemBit(item, itemdata::ITEMBIT_URIGATAI) != 0;
    c.IsCurse = itemdata::IsCheckItemBit(item, itemdata::ITEMBIT_CURSE) != 0;
    c.iconName = std::string(ItemUtility::GetIconNameByItemNo(item));
    c.equipItem = PlaceOfType(c.itemType);
    c.effectValue = itemdata::GetItemEffectiveValue(item);
    return true;
}

bool IsEquip() { return itemdata::IsEnableEquipItem(cache().itemId); }

int GetPartyItemNum(int unit, int item) { return pPartyItemData().CountNumItemNo(unit, ItemOrCached(item)); }

bool CanPartyEquip(int unit, int item) { return itemdata::CheckEquipItemChara(ItemOrCached(item), unit) != 0; }

bool IsPartyEquip(int unit, int item) {
    const int wanted = ItemOrCached(item);
    std::array<int, EQUIP_ITEM_NUM> worn{};
    if (!pPartyItemData().GetEquipItemNoList(unit, worn)) return false;
    // Places left unfilled in `worn` hold 0, so without the test above zero an item id of 0 would
    // match them.
    return wanted > 0 && std::ranges::find(worn, wanted) != worn.end();
}

int GetPartyEquipItem(int unit, int itemType) {
    const int place = PlaceOfType(itemType);
    return place < 0 ? -1 : pPartyItemData().GetWornItem(unit, place);
}

bool CanPartyHave(int unit, int /*item*/, int add) {
    if (unit == kBagHolder) return true;
    // The same as a total of at most kSlotCount: with 12 slots and 11 items held, adding 1 gives
    // 12 < 13 and passes, adding 2 gives 13 < 13 and fails.
    return add + pPartyItemData().GetItemCount(unit) < CPartyItemData::kSlotCount + 1;
}

}  // namespace sItemInfo

// The flag is set even when there is no field tab, so a second Open returns false until Close has
// run.
bool ShopCharTab::Open() {
    if (charTabFlg) return false;
    if (const auto tab = FieldCharacterTab::Get()) tab->BeginNoBtn();
    charTabFlg = true;
    return true;
}

bool ShopCharTab::Close() {
    if (!charTabFlg) return false;
    if (const auto tab = FieldCharacterTab::Get()) {
        tab->End();
        tab->CallQuit();
    }
    charTabFlg = false;
    return true;
}

}  // namespace kx::nameShop
