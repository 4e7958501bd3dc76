#pragma once

#include <span>
#include <string>

#include "facility/shop_delay_window.hpp"
#include "ui/framework/state_field_flow_base.hpp"

namespace kx {

/// The window of the many-choice screen: the answers as a column of rows, and a decide button.
class iSelect3overWindow : public ShopDelayWindow {
public:
    /// Modes 1 to 5 show the texts they are given; QuessarPresent lists the presents still to give.
    enum class eSelectMode { QuessarPresent, Question1, Question2, Question3, BattleLoadTeamName, Select3 };
};

/// The screen that lets the player pick one of three or more answers to the question in the message window.
class iSelect3overUI : public engine::Component {
public:
    /// An iSelect3overWindow::eSelectMode.
    void SetSelectMode(int mode);
    void SetSelectText(std::span<const std::u16string> texts);

    /// The row chosen last, or -1; it outlives the screen.
    static inline int mnSelectIndex = -1;
    /// The present of that row, or -1.
    static inline int mnSelectQuessarListNo = -1;
};

}  // namespace kx
