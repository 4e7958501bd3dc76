#include "engine/core/pending.hpp"
#include "menu/field/action_list_pages.hpp"
#include "menu/field/common_other.hpp"
#include "menu/field/common_title_bar.hpp"
#include "menu/field/equipment_list_pages.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_tool.hpp"
#include "menu/field/field_ux.hpp"
#include "menu/field/magic_spell_utility.hpp"
#include "menu/field/party_bag_list_pages.hpp"
#include "menu/field/party_player_target_selector.hpp"
#include "menu/field/tool_item_list_page.hpp"

#include "menu/field/field_gui_menu.hpp"
#include "menu/field/field_top_menu.hpp"
#include "menu/field/shortcut_recall.hpp"
#include "menu/field/strategy_skill_divide_up.hpp"

namespace kx {

// clang-format off
FieldTool* FieldTool::Get() { KX_PENDING(); return nullptr; }
bool FieldTool::IsEndMenuEventDrivenBegin() const { KX_PENDING(); return true; }
int FieldTool::GetCommonItemHukuroIndex(int, int) const { KX_PENDING(); return -1; }
void FieldTool::SetStartMenuEventDrivenBegin(bool) { KX_PENDING(); }
void FieldTool::SetStartMenuMapEventDrivenBegin() { KX_PENDING(); }
void FieldTool::SetStartMenuEventDrivenEnd() { KX_PENDING(); }
void FieldTool::SetEndMenuEventDrivenEnd() { KX_PENDING(); }
void FieldTool::ToUseSkillSeedSecondHalf() { KX_PENDING(); }
void FieldTool::DownScreenBrightness() { KX_PENDING(); }
bool StrategySkillDivideUp::IsStatusReadyToUse() { KX_PENDING(); return true; }
void FieldTopMenu::SetDisplayInExceptionalTalkMode(bool) { KX_PENDING(); }
void PartyBagListPage::SetNarrowDownItemData(std::span<const PARTYBAG_USER_ITEM_DATA>) { KX_PENDING(); }
std::any PartyBagListPage::GetPartyBagNarrowDownItemData(int) const { KX_PENDING(); return {}; }
bool PartyBagListPage::SetListDataOne(ListDataOne*, const GetSourceData&, int, int) { KX_PENDING(); return {}; }
bool PartyBagListPage::SetListDataNone(ListDataOne*) { KX_PENDING(); return {}; }
bool PartyBagListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton&, ListItemTag&, const ListPageOne*, int) { KX_PENDING(); return {}; }
bool ItemForPassToBagListPage::SetListDataOne(ListDataOne*, const GetSourceData&, int, int) { KX_PENDING(); return {}; }
bool ItemForPassToBagListPage::SetListDataNone(ListDataOne*) { KX_PENDING(); return {}; }
bool ItemForPassToBagListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton&, ListItemTag&, const ListPageOne*, int) { KX_PENDING(); return {}; }
std::any RecallDestinationListPage::GetRecallDestinationData(int) const { KX_PENDING(); return {}; }
bool RecallDestinationListPage::SetListDataOne(ListDataOne*, const GetSourceData&, int, int) { KX_PENDING(); return {}; }
bool RecallDestinationListPage::SetListDataNone(ListDataOne*) { KX_PENDING(); return {}; }
bool RecallDestinationListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton&, ListItemTag&, const ListPageOne*, int) { KX_PENDING(); return {}; }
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
void PartyPlayerTargetSelector::ShowCharacterWindow(bool) { KX_PENDING(); }
int MagicSpellUtility::CheckRecallDestination(int, int) { KX_PENDING(); return 0; }
void CharacterTabWindow::SetColorFromOutside(bool, float) { KX_PENDING(); }
void CharacterTabWindow::ShowChar(bool) { KX_PENDING(); }
void CharacterTabWindow::ChangeTabKind(bool, bool) { KX_PENDING(); }
void CharacterTabWindow::UpdateLvHpMp(int) { KX_PENDING(); }
void CharacterTabWindow::InputEnabled(bool) { KX_PENDING(); }
void CharacterTabWindow::EnableCharacterTab(int) { KX_PENDING(); }
void CharacterTabWindow::DisableCharacterTab() { KX_PENDING(); }
void CharacterTabWindow::ResetCharacterTabDefaultColor() { KX_PENDING(); }
engine::Object* CharacterTabWindow::GetNameObject(int) const { KX_PENDING(); return nullptr; }
void CharacterTabPlayerStatusWindow::UpdateDisp() { KX_PENDING(); }
void FieldCharacterTab::SetInCloseOutBackClose() { KX_PENDING(); }
void FieldCharacterTab::SetOutCloseOutBackClose() { KX_PENDING(); }
bool ShortcutRecall::CanUseRecallPlayer() { KX_PENDING(); return false; }
bool ShortcutRecall::CanUseRecallOrvel() { KX_PENDING(); return false; }
void ShortcutRecall::StartShortcutRecall() { KX_PENDING(); }
bool ShortcutRecall::CheckRecallWindowStatus() { KX_PENDING(); return true; }
bool FieldCharacterTab::IsThereCloseOrBackClose() const { KX_PENDING(); return false; }
bool FieldCharacterTab::CanOpenQuitDialog() const { KX_PENDING(); return false; }
bool FieldGUIMenu::CanOpen() { KX_PENDING(); return false; }
void FieldTopMenu::StartMenu() { KX_PENDING(); }
void FieldCharacterTab::Begin() { KX_PENDING(); }
void CommonTitleBar::Begin() { KX_PENDING(); }
void CommonOther::Begin() { KX_PENDING(); }
// clang-format on

}  // namespace kx
