#pragma once

#include "engine/scene/component.hpp"

namespace kx {

class VirtualPadDir8;

/// The hub through which the field game talks to its display.
class FieldGUIManager : public engine::Component {
public:
    /// Both are null while the display is not loaded.
    static engine::Link<FieldGUIManager> Get();
    static engine::Link<VirtualPadDir8> GUIPad();

    /// Release the input locks of the shortcuts: Recall, the ride creature and the divine bird.
    void AfterPressRecall();
    void AfterPressDrovak();
    void AfterPressVezivuz();
};

}  // namespace kx
