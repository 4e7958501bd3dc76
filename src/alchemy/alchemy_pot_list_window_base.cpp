/*
 * Gives the framework's list windows the pot's dimming, cursor blinking and flick control. The
 * bodies are free functions that take the utility, panel or list manager as arguments, so a window
 * outside this class can use them too. The methods here hand in this window's own; Init ties the
 * utility to the window and Dispose clears it.
 */
#include "alchemy/alchemy_pot_list_window_base.hpp"

#include "app/input/flick_area.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/tweens.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_radio_button.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"

namespace kx {

// Colour and touch are separate switches, so a line can be dimmed and still take taps. A line
// without a button is left as it is.
void alchemy_list::SetEnableListLine(AlchemyPotWindowUtility& utility, UIAreaItemPanelRadioButton& panel, int line,
                                     bool colorEnable, bool touchEnable) {
    const Link<UIRadioButton> button = panel.GetRadioButtonInList(line);
    if (!button) return;
    utility.EnableObjectColor(button->object(), colorEnable);
    AlchemyPotWindowUtility::EnableObjectCollider(button->object(), touchEnable);
}

bool alchemy_list::RestartCursorBlinkAll(UIAreaItemPanelRadioButton* panel) {
    if (!panel) return false;
    bool any = false;
    // Empty links are passed over and do not count, so a panel holding nothing else gives false,
    // as a null panel does.
    for (const Link<UIRadioButton>& button : panel->listItems) {
        if (!button) continue;
        if (button->targetTweenColor) button->targetTweenColor->set_enabled(true);
        button->SetColor(engine::kWhite);
        any = true;
    }
    return any;
}

void alchemy_list::SetListFlickAreaEnable(UxCircularListManager* list, bool enable) {
    if (!list) return;
    if (const auto flick = list->object().Get<FlickArea>()) flick->SetFlickCollider(enable);
}

void AlchemyPotListWindowBase::Describe(engine::Class<AlchemyPotListWindowBase>& c) {
    c.Base<ListWindowBase>();
    c.Operation("MoveFinishCallback", &AlchemyPotListWindowBase::MoveFinishCallback);
}

void AlchemyPotListWindowBase::InitItemList(UxCircularListManager* targetListManager,
                                            std::span<const Link<UIAreaItemPanelRadioButton>> targetAreaItemPanel) {
    // The base gets an empty span here; the real panels go to InitItemListItem only after the list
    // utility has been replaced.
    ListWindowBase::InitItemList(targetListManager, std::span<const Link<UIAreaItemPanelRadioButton>>());
    utility = {};
    InitItemListItem(targetAreaItemPanel);
}

void AlchemyPotListWindowBase::InitListItem(std::span<const Link<UIAreaItemPanelRadioButton>> panels) {
    InitItemListItem(panels);
}

void AlchemyPotListWindowBase::SetEnableListLine(UIAreaItemPanelRadioButton& panel, int line, bool colorEnable,
                                                 bool touchEnable) {
    alchemy_list::SetEnableListLine(windowUtility, panel, line, colorEnable, touchEnable);
}

bool AlchemyPotListWindowBase::RestartCursorBlinkAll() {
    return alchemy_list::RestartCursorBlinkAll(itemListItem.areaItemPanel.get());
}

void AlchemyPotListWindowBase::SetListFlickAreaEnable(bool enable) {
    alchemy_list::SetListFlickAreaEnable(circularManager.get(), enable);
}

void AlchemyPotListWindowBase::Dispose() {
    // This drops the utility's tie to the window before the base is torn down; Init has to run
    // again before the utility can drive a window.
    windowUtility = {};
    ListWindowBase::Dispose();
}

}  // namespace kx
