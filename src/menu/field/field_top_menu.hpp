#pragma once

#include "ui/framework/state_field_flow_base.hpp"

namespace kx {

enum class FieldTopMenuStatus {
    None = 0,
    Idling = 1,
    Init = 2,
    Begin = 3,
    WaitCommand = 4,
    WaitSyncFlow = 5,
    InitInvalidMsg = 6,
    WaitInvalidMsg = 7,
    End = 8,
    Finish = 9,
    Exit = 10,
};

/// The first page of the field menu. `Get` is null while the menu is closed.
class FieldTopMenu : public StateFieldFlowBase<FieldTopMenu, FieldTopMenuStatus> {
public:
    /// Registers itself with the menu host, at the bottom of the back stack, and begins.
    void StartMenu() override;
    /// The reduced display while the companion is talked to from the menu.
    void SetDisplayInExceptionalTalkMode(bool on);
};

}  // namespace kx
