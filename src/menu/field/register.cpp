/*
 * Ties the field menu's window and screen types to the engine's class registry, each under a fixed
 * string name. RegisterFieldMenu goes through the types one after another in a single straight
 * run, with no condition and no result handed back. SubMenuPrefabs also gets its field description
 * here, generated from an entry list by a macro instead of being written out by hand. Both parts
 * pair strings with C++ names, so a string and its type or member have to be changed together.
 */
#include "menu/field/register.hpp"

#include "engine/scene/class.hpp"
#include "menu/field/auto_panel_window.hpp"
#include "menu/field/button_panel_window.hpp"
#include "menu/field/camera_lower_panel_window.hpp"
#include "menu/field/character_tab_window.hpp"
#include "menu/field/common_battery.hpp"
#include "menu/field/common_other.hpp"
#include "menu/field/common_title_bar.hpp"
#include "menu/field/equip/strategy_equip.hpp"
#include "menu/field/equip/strategy_hp_full.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_controller.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/field_small_types.hpp"
#include "menu/field/field_suspend.hpp"
#include "menu/field/field_tool.hpp"
#include "menu/field/field_top_menu.hpp"
#include "menu/field/field_ux.hpp"
#include "menu/field/magic/field_magc_recall_window.hpp"
#include "menu/field/magic/field_magic.hpp"
#include "menu/field/magic/field_magic_top_window.hpp"
#include "menu/field/setting_virtual_pad.hpp"
#include "menu/field/setting_virtual_pad_window.hpp"
#include "menu/field/strategy/strategy_change.hpp"
#include "menu/field/strategy/strategy_rearrangement.hpp"
#include "menu/field/strategy/strategy_top.hpp"
#include "menu/field/strategy_skill_divide_up.hpp"
#include "menu/field/strategy_skill_divide_up_window.hpp"
#include "menu/field/strength/field_strength.hpp"
#include "menu/field/sub_menu_prefabs.hpp"
#include "menu/field/tool/field_menu_party_select_window.hpp"
#include "menu/field/tool/field_party_bag_window.hpp"
#include "menu/field/tool/field_tool_chara_select_window.hpp"
#include "menu/field/tool/field_tool_common_item_windows.hpp"
#include "menu/field/tool/field_tool_common_item_windows_tab_ctrl.hpp"
#include "menu/field/tool/field_tool_panel_top_window.hpp"
#include "menu/field/tool/field_tool_pass_character_select.hpp"

namespace kx {

// Describes two fields for each entry of KX_SUB_MENU_ENTRIES: one under the entry's name with
// PrefabPath added, one with Root added. The list takes a macro and applies it to its entries, so
// a new entry there reaches this description without an edit here, provided the class has both
// members for it.
void SubMenuPrefabs::Describe(engine::Class<SubMenuPrefabs>& c) {
// #entry turns the name into a string, which the compiler joins with the literal beside it, while
// ## builds the member's identifier. An entry Foo would give the field "FooPrefabPath" for the
// member FooPrefabPath and "FooRoot" for FooRoot. Key and member therefore cannot drift apart, and
// an entry without such members does not compile.
#define KX_SUB_MENU(entry)                                            \
    c.Field(#entry "PrefabPath", &SubMenuPrefabs::entry##PrefabPath); \
    c.Field(#entry "Root", &SubMenuPrefabs::entry##Root);
    KX_SUB_MENU_ENTRIES(KX_SUB_MENU)
#undef KX_SUB_MENU
}

// The type argument and the string are independent: the compiler checks the first, but not that
// the second matches it. Renaming a class therefore leaves its registered name behind unless the
// string is edited too. At present each string repeats its type's spelling letter for letter.
void RegisterFieldMenu() {
    using engine::RegisterClass;
    RegisterClass<AutoPanelWindow>("AutoPanelWindow");
    RegisterClass<ButtonPanelWindow>("ButtonPanelWindow");
    RegisterClass<CameraLowerPanelWindow>("CameraLowerPanelWindow");
    RegisterClass<CharacterTabPlayerStatusWindow>("CharacterTabPlayerStatusWindow");
    RegisterClass<CharacterTabWindow>("CharacterTabWindow");
    RegisterClass<CharacterTabWindowBase>("CharacterTabWindowBase");
    RegisterClass<CommonBattery>("CommonBattery");
    RegisterClass<CommonCurrentTime>("CommonCurrentTime");
    RegisterClass<CommonOther>("CommonOther");
    RegisterClass<CommonTitleBar>("CommonTitleBar");
    RegisterClass<FieldBackCloseButtonWindow>("FieldBackCloseButtonWindow");
    RegisterClass<FieldCharacterTab>("FieldCharacterTab");
    RegisterClass<FieldCharacterTabPlayerStatusWindow>("FieldCharacterTabPlayerStatusWindow");
    RegisterClass<FieldCharacterTabWindow>("FieldCharacterTabWindow");
    RegisterClass<FieldCloseButtonWindow>("FieldCloseButtonWindow");
    RegisterClass<FieldController>("FieldController");
    RegisterClass<FieldGUIManager>("FieldGUIManager");
    RegisterClass<FieldGUIMenu>("FieldGUIMenu");
    RegisterClass<FieldInputEvent>("FieldInputEvent");
    // The spelling is the same in the type and the string; changing only the string would change
    // the name under which the class is registered.
    RegisterClass<FieldMagcRecallWindow>("FieldMagcRecallWindow");
    RegisterClass<FieldMagic>("FieldMagic");
    RegisterClass<FieldMagicTopWindow>("FieldMagicTopWindow");
    RegisterClass<FieldReturnTitle>("FieldReturnTitle");
    RegisterClass<FieldStrength>("FieldStrength");
    RegisterClass<FieldStrengthButtonAll>("FieldStrengthButtonAll");
    RegisterClass<FieldStrengthStatusAll>("FieldStrengthStatusAll");
    RegisterClass<FieldStrengthStatusSingle>("FieldStrengthStatusSingle");
    RegisterClass<FieldSuspend>("FieldSuspend");
    RegisterClass<FieldTopMenu>("FieldTopMenu");
    RegisterClass<FieldTopMenuWindow>("FieldTopMenuWindow");
    RegisterClass<FieldMenuPartySelectWindow>("FieldMenuPartySelectWindow");
    RegisterClass<FieldPartyBagWindow>("FieldPartyBagWindow");
    RegisterClass<FieldTool>("FieldTool");
    RegisterClass<FieldToolCharaSelectWindow>("FieldToolCharaSelectWindow");
    RegisterClass<FieldToolPassCharacterSelect>("FieldToolPassCharacterSelect");
    // The underscore is part of the registered name as well as of the type.
    RegisterClass<FieldToolPanel_TopWindow>("FieldToolPanel_TopWindow");
    RegisterClass<FieldToolCommonItemWindows>("FieldToolCommonItemWindows");
    RegisterClass<FieldToolCommonItemWindowsTabCtrl>("FieldToolCommonItemWindowsTabCtrl");
    RegisterClass<FieldUx>("FieldUx");
    // The flow and its window are separate classes with a line each: the flow describes its link
    // to the window as the field windowControl, and the window describes an operation of its own.
    RegisterClass<SettingVirtualPad>("SettingVirtualPad");
    RegisterClass<SettingVirtualPadWindow>("SettingVirtualPadWindow");
    RegisterClass<StrategyChange>("StrategyChange");
    RegisterClass<StrategyChangeTopWindow>("StrategyChangeTopWindow");
    RegisterClass<StrategyChangeWindow>("StrategyChangeWindow");
    RegisterClass<StrategyEquip>("StrategyEquip");
    RegisterClass<StrategyEquipTopWindow>("StrategyEquipTopWindow");
    RegisterClass<StrategyEquipWindow>("StrategyEquipWindow");
    RegisterClass<StrategyHPFull>("StrategyHPFull");
    RegisterClass<StrategyMessageWindow>("StrategyMessageWindow");
    RegisterClass<StrategyRearrangement>("StrategyRearrangement");
    RegisterClass<StrategyRearrangementWindow>("StrategyRearrangementWindow");
    RegisterClass<StrategySkillDivideUp>("StrategySkillDivideUp");
    RegisterClass<StrategySkillDivideUpSettingTabCtrl>("StrategySkillDivideUpSettingTabCtrl");
    RegisterClass<StrategySkillDivideUpSettingWindow>("StrategySkillDivideUpSettingWindow");
    RegisterClass<StrategySkillDivideUpWindow>("StrategySkillDivideUpWindow");
    RegisterClass<StrategyTop>("StrategyTop");
    RegisterClass<SelectTargetPartyWithBag>("SelectTargetPartyWithBag");
    RegisterClass<StrategyTopMenuWindow>("StrategyTopMenuWindow");
    // The fields of this class are the ones described at the top of this source.
    RegisterClass<SubMenuPrefabs>("SubMenuPrefabs");
}

}  // namespace kx
