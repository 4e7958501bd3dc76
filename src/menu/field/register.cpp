#include "menu/field/register.hpp"

#include "engine/scene/class.hpp"
#include "menu/field/auto_panel_window.hpp"
#include "menu/field/button_panel_window.hpp"
#include "menu/field/camera_lower_panel_window.hpp"
#include "menu/field/field_controller.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/field_small_types.hpp"
#include "menu/field/field_ux.hpp"
#include "menu/field/setting_virtual_pad.hpp"
#include "menu/field/setting_virtual_pad_window.hpp"
#include "menu/field/sub_menu_prefabs.hpp"

namespace kx {

void SubMenuPrefabs::Describe(engine::Class<SubMenuPrefabs>& c) {
#define KX_SUB_MENU(entry)                                            \
    c.Field(#entry "PrefabPath", &SubMenuPrefabs::entry##PrefabPath); \
    c.Field(#entry "Root", &SubMenuPrefabs::entry##Root);
    KX_SUB_MENU_ENTRIES(KX_SUB_MENU)
#undef KX_SUB_MENU
}

void RegisterFieldMenu() {
    using engine::RegisterClass;
    RegisterClass<AutoPanelWindow>("AutoPanelWindow");
    RegisterClass<ButtonPanelWindow>("ButtonPanelWindow");
    RegisterClass<CameraLowerPanelWindow>("CameraLowerPanelWindow");
    RegisterClass<FieldCloseButtonWindow>("FieldCloseButtonWindow");
    RegisterClass<FieldController>("FieldController");
    RegisterClass<FieldGUIManager>("FieldGUIManager");
    RegisterClass<FieldGUIMenu>("FieldGUIMenu");
    RegisterClass<FieldInputEvent>("FieldInputEvent");
    RegisterClass<FieldUx>("FieldUx");
    RegisterClass<SettingVirtualPad>("SettingVirtualPad");
    RegisterClass<SettingVirtualPadWindow>("SettingVirtualPadWindow");
    RegisterClass<SubMenuPrefabs>("SubMenuPrefabs");
}

}  // namespace kx
