#pragma once

#include "menu/field/character_tab_window.hpp"
#include "menu/field/common_other.hpp"
#include "menu/field/common_title_bar.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "ui/framework/gui_delay_window.hpp"

namespace kx::menu_parts {

/// The menu's host; null while the field's interface is down.
inline Link<FieldGUIMenu> Host() { return FieldGUIManager::GUIMenu(); }

/// The party tabs' flow, null while the menu is closed.
inline FieldCharacterTab* Tabs() { return FieldCharacterTab::Get().get(); }

/// The party tabs' window, null until it is made.
inline FieldCharacterTabWindow* TabWindow() {
    FieldCharacterTab* tabs = Tabs();
    return tabs && tabs->characterTab && tabs->characterTab->IsCreateWindow ? tabs->characterTab.get() : nullptr;
}

/// Shows the title bar with a common message, or hides it with a negative one.
inline void TitleBar(int msgId) {
    const auto bar = CommonTitleBar::Get();
    IUICommonSpecification01* const title = bar ? bar->GetBar() : nullptr;
    if (!title || !bar->titleBar->IsCreateWindow) return;
    title->EnableCommonTitleBar(msgId >= 0);
    if (msgId >= 0) title->SetCommonTitleBarText(msgId);
}

/// The time, battery and gold in the corner.
inline void ShowCorner(bool show) {
    if (const auto corner = CommonOther::Get()) corner->EnalbeAll(show);
}

/// Slides a made window in or out; nothing for one that is not made.
inline void Slide(GUIDelayWindow* window, bool in) {
    if (window && window->IsCreateWindow) window->MoveWindow(in);
}

/// Puts a screen's flow on top of the menu's back stack under `name`, with its own back, close and bring-in-back
/// handlers. Nothing happens while the field's interface is down.
template <class Flow>
void RegisterFlow(Flow& flow, std::string name) {
    if (const Link<FieldGUIMenu> menu = Host()) {
        menu->SetStateFlow(std::move(name), &flow, {&flow, &Flow::BackButton}, {&flow, &Flow::CloseButton},
                           {&flow, &Flow::BringInBack});
    }
}

/// Starts loading a screen's windows, in this order; each tells the flow when its slide has ended. A window that is
/// not there is passed over.
inline void LoadWindows(StateFlowBase& flow, std::initializer_list<GUIDelayWindow*> windows) {
    for (GUIDelayWindow* window : windows) {
        if (!window) continue;
        window->stateFlowBase = &flow;
        window->Load();
    }
}

/// Starts another screen of the menu: enabled first, if it is not.
template <class Flow>
void StartFlow(Flow* flow) {
    if (!flow) return;
    if constexpr (requires { flow->set_enableState(true); }) {
        if (!flow->enableState()) flow->set_enableState(true);
    }
    flow->StartMenu();
}

}  // namespace kx::menu_parts
