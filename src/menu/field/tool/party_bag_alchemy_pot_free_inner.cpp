/*
 * Forwards line, blink and flick requests of a bag window to the pot's window utility and the
 * shared alchemy_list helpers. Calls that need the utility do nothing when it is null, while the
 * other two pass a possibly null panel or list on to the helper.
 */
#include "menu/field/tool/party_bag_alchemy_pot_free_inner.hpp"

#include "alchemy/alchemy_pot_list_window_base.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_area_item_panel_utility.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"

namespace kx {

// The utility and the panel binder are held as plain pointers, so both must outlive this object.
PartyBagAlchemyPotFreeInner::PartyBagAlchemyPotFreeInner(engine::Component* /*window*/,
                                                         AlchemyPotWindowUtility* utility, UxCircularListManager* list,
                                                         UIAreaItemPanelUtility* panel)
    : windowUtility(utility), circularManager(list), itemListItem(panel) {}

void PartyBagAlchemyPotFreeInner::SetEnableListLine(UIAreaItemPanelRadioButton& panel, int line, bool colorEnable,
                                                    bool touchEnable) {
    if (windowUtility) alchemy_list::SetEnableListLine(*windowUtility, panel, line, colorEnable, touchEnable);
}

// The panel is read from the binder at each call, so one bound after construction is still found.
bool PartyBagAlchemyPotFreeInner::RestartCursorBlinkAll() {
    return alchemy_list::RestartCursorBlinkAll(itemListItem ? itemListItem->areaItemPanel.get() : nullptr);
}

void PartyBagAlchemyPotFreeInner::EnableObject(engine::Object& target, bool enable) {
    if (windowUtility) windowUtility->EnableObject(target, enable);
}

void PartyBagAlchemyPotFreeInner::SetEnable(bool enable) {
    if (windowUtility) windowUtility->SetEnable(enable);
}

void PartyBagAlchemyPotFreeInner::SetListFlickAreaEnable(bool enable) {
    alchemy_list::SetListFlickAreaEnable(circularManager.get(), enable);
}

}  // namespace kx
