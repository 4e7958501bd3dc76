#pragma once

#include "menu/field/field_small_types.hpp"
#include "ui/framework/common_windows.hpp"
#include "ui/framework/state_field_flow_base.hpp"

namespace kx {

using CommonTitleBarStatus = FieldMenuPartStatus;

/// The title bar across the top of every field menu page: the screen's name and the command being chosen.
class CommonTitleBar : public StateFieldFlowBase<CommonTitleBar, CommonTitleBarStatus> {
public:
    /// Loads the bar's window and starts the flow.
    void Begin() override;

    Link<CommonTitleScreen> titleBar;

protected:
    CommonTitleBarStatus GetStatusReadyToUse() override { return CommonTitleBarStatus::WaitCommand; }
};

}  // namespace kx
