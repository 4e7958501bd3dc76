#include "engine/core/pending.hpp"
#include "menu/field/equipment_list_pages.hpp"
#include "menu/field/field_ux.hpp"
#include "menu/field/party_bag_list_pages.hpp"
#include "menu/field/party_player_target_selector.hpp"
#include "menu/field/strategy_equip.hpp"
#include "menu/field/tool_item_list_page.hpp"

#include "menu/field/strategy_skill_divide_up.hpp"
#include "menu/field/strategy_skill_divide_up_window.hpp"

namespace kx {

// clang-format off
void CharacterEquipmentList::SetUserItemList(int, std::span<const PICKUP_ITEMINFO>) { KX_PENDING(); }
std::any CharacterEquipmentList::GetPickUpItemData(int) const { KX_PENDING(); return {}; }
bool CharacterEquipmentList::SetListDataOne(ListDataOne*, const GetSourceData&, int, int) { KX_PENDING(); return {}; }
bool CharacterEquipmentList::SetListDataNone(ListDataOne*) { KX_PENDING(); return {}; }
bool CharacterEquipmentList::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton&, ListItemTag&, const ListPageOne*, int) { KX_PENDING(); return {}; }
void CharacterEquipableItemListPage::SetUserItemList(int, std::span<const PICKUP_ITEMINFO>) { KX_PENDING(); }
std::any CharacterEquipableItemListPage::GetPickUpItemData(int) const { KX_PENDING(); return {}; }
bool CharacterEquipableItemListPage::SetListDataOne(ListDataOne*, const GetSourceData&, int, int) { KX_PENDING(); return {}; }
bool CharacterEquipableItemListPage::SetListDataNone(ListDataOne*) { KX_PENDING(); return {}; }
bool CharacterEquipableItemListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton&, ListItemTag&, const ListPageOne*, int) { KX_PENDING(); return {}; }
StrategyEquip* StrategyEquip::Get() { KX_PENDING(); return nullptr; }
void StrategyEquip::StartMenu() { KX_PENDING(); }
void StrategyEquip::End() { KX_PENDING(); }
StrategyHPFull* StrategyHPFull::Get() { KX_PENDING(); return nullptr; }
void StrategyHPFull::StartMenu() { KX_PENDING(); }
// clang-format on

}  // namespace kx
