#pragma once

#include "alchemy/alchemy_pot_ui.hpp"

namespace kx {

/// The pot's top menu: recipe mixing, free mixing, or out.
class CtrlAlchemyPotTop {
public:
    CtrlAlchemyPotTop(Link<AlchemyPotTopWindow> top, Link<FieldBackCloseButtonWindow> backClose)
        : pTopWindow(std::move(top)), pBackCloseBtn(std::move(backClose)) {}

    void InitCommand();
    /// 0 while the player chooses; else the screen's next status. Back and close win over a press of the menu.
    eAlchemyPotUIStatus UpdateCommand();
    void TermCommand();

private:
    Link<AlchemyPotTopWindow> pTopWindow;
    Link<FieldBackCloseButtonWindow> pBackCloseBtn;
};

}  // namespace kx
