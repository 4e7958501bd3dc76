#pragma once

#include "ui/framework/gui_delay_window.hpp"

namespace kx {

/// The window of the monster team's three members, shown on the top menu in its place while the team fights.
class BattleLoadWindow : public GUIDelayWindow {
public:
    /// The members with their HP and MP.
    void UpdateWindow();
    void MoveAll(bool sw);
};

}  // namespace kx
