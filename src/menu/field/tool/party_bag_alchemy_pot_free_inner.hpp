#pragma once

#include "engine/core/link.hpp"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace kx {

class AlchemyPotWindowUtility;
class UIAreaItemPanelRadioButton;
class UIAreaItemPanelUtility;
class UxCircularListManager;

/// The companion of the pot's free bag window, which is the tools screen's item window and so cannot be one of the
/// pot's windows: it dims, closes and restarts the window's lines through the pot's window utility.
class PartyBagAlchemyPotFreeInner {
public:
    /// The utility and the binder belong to the window, which owns this object; the window itself is not kept.
    PartyBagAlchemyPotFreeInner(engine::Component* window, AlchemyPotWindowUtility* utility,
                                UxCircularListManager* list, UIAreaItemPanelUtility* panel);

    void ConstructInner() {}
    void SetEnableListLine(UIAreaItemPanelRadioButton& panel, int line, bool colorEnable, bool touchEnable);
    /// False when no panel is bound or it has no lines.
    bool RestartCursorBlinkAll();
    void EnableObject(engine::Object& target, bool enable);
    void SetEnable(bool enable);
    /// Also forgets a flick under way.
    void SetListFlickAreaEnable(bool enable);

private:
    AlchemyPotWindowUtility* windowUtility;
    engine::Link<UxCircularListManager> circularManager;
    UIAreaItemPanelUtility* itemListItem;
};

}  // namespace kx
