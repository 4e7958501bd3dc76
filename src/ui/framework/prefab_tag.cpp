/*
 * Tells the engine which fields the tag components have, so that the labels, tweens and sub-parts
 * of a window can be reached through lists on its stored object. PrefabTag also ties that object
 * to its window. SetCallParent records the window, and when the object is destroyed OnDestroy
 * unloads and disposes of a delayed window, unless it has moved on from this instance.
 */
#include "ui/framework/prefab_tag.hpp"

#include "port/debug.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"

namespace kx {

void ColorSetGroup::Describe(engine::Class<ColorSetGroup>& c) { c.Field("widgetList", &ColorSetGroup::widgetList); }

void ListItemTag::Describe(engine::Class<ListItemTag>& c) {
    c.Field("textList", &ListItemTag::textList);
    c.Field("spriteList", &ListItemTag::spriteList);
}

void PrefabTagBase::Describe(engine::Class<PrefabTagBase>& c) {
    c.Field("textList", &PrefabTagBase::textList);
    c.Field("tweenList", &PrefabTagBase::tweenList);
    c.Field("positionList", &PrefabTagBase::positionList);
    c.Field("setInvokeList", &PrefabTagBase::setInvokeList);
    c.Field("otherGameObjectList", &PrefabTagBase::otherGameObjectList);
    c.Field("prefabChildList", &PrefabTagBase::prefabChildList);
    c.Field("tweenSpecialPlayList", &PrefabTagBase::tweenSpecialPlayList);
}

void PrefabChildTag::Describe(engine::Class<PrefabChildTag>& c) {
    // Takes in the shared lists through the base, so a list added to PrefabTagBase::Describe
    // reaches both derived tags.
    c.Base<PrefabTagBase>();
    c.Field("spriteList", &PrefabChildTag::spriteList);
    c.Field("colorSetGroupList", &PrefabChildTag::colorSetGroupList);
}

void PrefabTag::Describe(engine::Class<PrefabTag>& c) {
    c.Base<PrefabTagBase>();
    c.Field("listItemTagList", &PrefabTag::listItemTagList);
    c.Field("areaItemPanelList", &PrefabTag::areaItemPanelList);
    c.Field("circularList", &PrefabTag::circularList);
}

void PrefabTag::SetCallParent(GUIWindow* window) { parentGuiWindow = window; }

void PrefabTag::OnDestroy() {
    // Null if no window was set or if it is not a GUIDelayWindow, and then there is nothing to
    // unload.
    const auto window = parentGuiWindow.As<GUIDelayWindow>();
    // An instance goes a frame after its slide-out, and by then the window may have been opened again.
    if (!window || window->HasMovedOnFrom(object())) return;
    UIDebug::Log("OnDestroy windowInstace and Unload:", object().name);
    window->Unload();
    window->Dispose();
}

}  // namespace kx
