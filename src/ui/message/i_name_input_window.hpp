#pragma once

#include <string>

#include "facility/shop_delay_window.hpp"

namespace kx {

/// The name-entry keyboard.
class iNameInputWindow : public ShopDelayWindow {
public:
    enum class eNameInputMode { Player = 0, MonsterTeam = 1 };
    enum class eNameInputPressBtn { None = 0, DesideBtn = 1 };
    enum class eProhibitType { KINSHI = 0, NOT_INPUT = 1 };

    static void Describe(engine::Class<iNameInputWindow>& c);

    /// Starts a new, empty name: at most 4 characters for the hero (8 on the alphabet keyboard), 9 for a team.
    using ShopDelayWindow::Init;
    void Init(eNameInputMode mode);
    /// Resets the press and slides in.
    bool Open(int move_no = 0) override;
    /// Resets the press, slides out and releases one input lock.
    bool Close(int move_no = 0) override;
    /// The decide and delete buttons are usable only while some text is entered.
    void SetButtonState();
    eNameInputPressBtn PressBtn() const;
    std::u16string GetName() const;
    bool IsCheckProhibitWord(eProhibitType type) const;
    /// In the hero's mode, makes the entered name the hero's name in the active save data.
    void SetDesideName();
};

}  // namespace kx
