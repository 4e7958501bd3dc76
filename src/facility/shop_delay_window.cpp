/*
 * Gives the facility windows their loading, dimming and button reading. Dimming goes through the
 * window's own ColorChanger, so that enabling can bring back the earlier colours, while colliders
 * are switched separately.
 */
#include "facility/shop_delay_window.hpp"

#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"

namespace kx {

void ShopDelayWindow::Describe(engine::Class<ShopDelayWindow>& c) {
    c.Base<GUIDelayWindow>();
    // The slide passes this name as a string to its tween; without the entry the call could not be
    // found and IsMove would stay true.
    c.Operation("MoveFinishCallback", &ShopDelayWindow::MoveFinishCallback);
}

bool ShopDelayWindow::Load(bool /*wait*/) {
    Load();
    return IsLoaded();
}

Link<DescriptionTag> ShopDelayWindow::GetDescriptionTag(int index) const { return GetAreaPanel(index)->descriptionTag; }

void ShopDelayWindow::EnableObjectColor(engine::Object& target, bool enable, ColorChanger::Widgets excluded) {
    for (engine::UIWidget* widget : target.GetAllInTree<engine::UIWidget>()) {
        // The excluded widgets matter only when dimming; enabling reverts them as well.
        if (enable) {
            colorChanger.Revert(widget);
        } else if (std::find(excluded.begin(), excluded.end(), widget) == excluded.end()) {
            colorChanger.ChangeBrightness(widget, ColorChangerSettings::DEFAULT_DARKNESS_RATE(), false);
        }
    }
}

void ShopDelayWindow::EnableObjectCollider(engine::Object& target, bool enable) {
    GUIUtility::EnableObjectCollider(target, enable);
}

void ShopDelayWindow::EnableObject(engine::Object& target, bool enable, ColorChanger::Widgets excluded) {
    EnableObjectColor(target, enable, excluded);
    EnableObjectCollider(target, enable);
}

void ShopDelayWindow::SetEnable(bool enable) { GUIUtility::EnableObject(object(), enable); }

void ShopCmnBtnWindow::UpdateInner() {
    using nameShop::ePressCmnBtn;
    // A button set in two frames running counts once: Back, Back gives Back, None. Clearing
    // dataBtn makes a handler set it anew for each press.
    pressBtn = dataBtn == oldBtn ? ePressCmnBtn::None : dataBtn;
    oldBtn = std::exchange(dataBtn, ePressCmnBtn::None);
}

}  // namespace kx
