/*
 * Takes the menu host one page back, if the GUI manager still has a host to give.
 */
#include "menu/field/field_menu_flow.hpp"

#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"

namespace kx::field_menu_flow {

void BackToPageBelow() {
    if (const Link<FieldGUIMenu> menu = FieldGUIManager::GUIMenu())
        menu->BackStateFlow(StateMenu::BACKSTATE_CONFIRM, false);
}

}  // namespace kx::field_menu_flow
