#include "engine/core/pending.hpp"
#include "menu/field/action_list_pages.hpp"
#include "menu/field/equipment_list_pages.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_menu_cursor_record_buffer.hpp"
#include "menu/field/field_menu_resident_cursor_record_buffer.hpp"
#include "menu/field/field_ux.hpp"
#include "menu/field/magic_spell_utility.hpp"
#include "menu/field/party_bag_list_pages.hpp"
#include "menu/field/party_player_target_selector.hpp"
#include "menu/field/tool_item_list_page.hpp"

#include "menu/field/auto_panel_window.hpp"
#include "menu/field/button_panel_window.hpp"
#include "menu/field/button_utility.hpp"
#include "menu/field/field_controller.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_top_menu.hpp"

namespace kx {

// clang-format off
Link<FieldTopMenu> FieldTopMenu::Get() { KX_PENDING(); return {}; }
void FieldTopMenu::SetDisplayInExceptionalTalkMode(bool) { KX_PENDING(); }
bool FieldGUIManager::IsControl() const { KX_PENDING(); return false; }
void ToolItemListPage::SetUserItemList(int, std::span<const PICKUP_ITEMINFO>) { KX_PENDING(); }
std::any ToolItemListPage::GetPickUpItemData(int) const { KX_PENDING(); return {}; }
bool ToolItemListPage::SetListDataOne(ListDataOne*, const GetSourceData&, int, int) { KX_PENDING(); return {}; }
bool ToolItemListPage::SetListDataNone(ListDataOne*) { KX_PENDING(); return {}; }
bool ToolItemListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton&, ListItemTag&, const ListPageOne*, int) { KX_PENDING(); return {}; }
void PartyBagListPage::SetNarrowDownItemData(std::span<const PARTYBAG_USER_ITEM_DATA>) { KX_PENDING(); }
std::any PartyBagListPage::GetPartyBagNarrowDownItemData(int) const { KX_PENDING(); return {}; }
bool PartyBagListPage::SetListDataOne(ListDataOne*, const GetSourceData&, int, int) { KX_PENDING(); return {}; }
bool PartyBagListPage::SetListDataNone(ListDataOne*) { KX_PENDING(); return {}; }
bool PartyBagListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton&, ListItemTag&, const ListPageOne*, int) { KX_PENDING(); return {}; }
bool ItemForPassToBagListPage::SetListDataOne(ListDataOne*, const GetSourceData&, int, int) { KX_PENDING(); return {}; }
bool ItemForPassToBagListPage::SetListDataNone(ListDataOne*) { KX_PENDING(); return {}; }
bool ItemForPassToBagListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton&, ListItemTag&, const ListPageOne*, int) { KX_PENDING(); return {}; }
void MagicSpellListPage::SetPlayerMagicList(int, std::span<const int>) { KX_PENDING(); }
std::any MagicSpellListPage::GetPlayerMagicListData(int) const { KX_PENDING(); return {}; }
bool MagicSpellListPage::SetListDataOne(ListDataOne*, const GetSourceData&, int, int) { KX_PENDING(); return {}; }
bool MagicSpellListPage::SetListDataNone(ListDataOne*) { KX_PENDING(); return {}; }
bool MagicSpellListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton&, ListItemTag&, const ListPageOne*, int) { KX_PENDING(); return {}; }
void AbilityListPage::SetPlayerAbilityList(int, std::span<const int>) { KX_PENDING(); }
std::any AbilityListPage::GetPlayerAbilityListData(int) const { KX_PENDING(); return {}; }
bool AbilityListPage::SetListDataOne(ListDataOne*, const GetSourceData&, int, int) { KX_PENDING(); return {}; }
bool AbilityListPage::SetListDataNone(ListDataOne*) { KX_PENDING(); return {}; }
bool AbilityListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton&, ListItemTag&, const ListPageOne*, int) { KX_PENDING(); return {}; }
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
FieldMenuCursorRecordBuffer* FieldMenuCursorRecordBuffer::Get() { KX_PENDING(); return {}; }
Ref<CursorRecordData> FieldMenuCursorRecordBuffer::GetCursorRecordData(int) const { KX_PENDING(); return {}; }
int MagicSpellUtility::CheckRecallDestination(int, int) { KX_PENDING(); return 0; }
void CharacterTabWindow::SetColorFromOutside(bool, float) { KX_PENDING(); }
void FieldUx::SetBalloonCameraEnabled(bool) { KX_PENDING(); }
void FieldMenuResidentCursorRecordBuffer::CreateBuffer() { KX_PENDING(); }
void FieldMenuResidentCursorRecordBuffer::DestroyBuffer() { KX_PENDING(); }
void FieldMenuResidentCursorRecordBuffer::Dispose() { KX_PENDING(); }
engine::Link<FieldGUIManager> FieldGUIManager::Get() { KX_PENDING(); return {}; }
engine::Link<VirtualPadDir8> FieldGUIManager::GUIPad() { KX_PENDING(); return {}; }
void FieldGUIManager::AfterPressRecall() { KX_PENDING(); }
void FieldGUIManager::AfterPressDrovak() { KX_PENDING(); }
void FieldGUIManager::AfterPressVezivuz() { KX_PENDING(); }
engine::Link<FieldController> FieldGUIManager::Controller() { KX_PENDING(); return {}; }
engine::Link<AnyTouchInput> FieldGUIManager::GUIAnyTouch() { KX_PENDING(); return {}; }
bool FieldGUIManager::IsInitControl() const { KX_PENDING(); return true; }
void FieldGUIManager::HideRequest(HideRequestPatturn) { KX_PENDING(); }
void FieldGUIManager::RestoreRequest(HideRequestPatturn) { KX_PENDING(); }
bool FieldGUIManager::IsShowEnabled(int) const { KX_PENDING(); return true; }
void FieldGUIManager::OpenSelect3over(int, std::span<const std::u16string>) { KX_PENDING(); }
FieldControllerType FieldController::Type() const { KX_PENDING(); return FieldControllerType::Default; }
Link<ButtonPanelWindow> FieldController::ButtonPanel() const { KX_PENDING(); return {}; }
Link<AutoPanelWindow> FieldController::AutoPanel() const { KX_PENDING(); return {}; }
Link<FieldCameraControl> FieldController::CameraControl() const { KX_PENDING(); return {}; }
void AutoPanelWindow::SetPressed(bool) { KX_PENDING(); }
Link<engine::Object> ButtonPanelWindow::GetButtonObject(BtnIndex) const { KX_PENDING(); return {}; }
Link<PrefabChildTag> ButtonPanelWindow::GetFlickTabPrefabChildTag() const { KX_PENDING(); return {}; }
bool ButtonPanelWindow::IsEnableDispVovavButton() const { KX_PENDING(); return false; }
bool ButtonPanelWindow::IsEnableDispVezivuzButton() const { KX_PENDING(); return false; }
bool ButtonPanelWindow::IsEnableDispVexcatButton() const { KX_PENDING(); return false; }
void ButtonUtility::ChangeToDefaultSprite() { KX_PENDING(); }
void ButtonUtility::ChangeToSelectedSprite() { KX_PENDING(); }
ButtonUtility::ButtonUtility(engine::Object&) { KX_PENDING(); }
void FieldGUIManager::FlushRequest() { KX_PENDING(); }
// clang-format on

}  // namespace kx
