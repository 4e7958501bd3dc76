#pragma once

#include "ui/framework/gui_window.hpp"

namespace kx {

/// The button that keeps the party moving, or speeds it up.
class AutoPanelWindow : public GUIWindow {
public:
    void SetPressed(bool pressed);
};

}  // namespace kx
