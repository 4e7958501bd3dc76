#pragma once

#include "ui/framework/common_windows.hpp"
#include "ui/framework/state_field_flow_base.hpp"

namespace kx {

enum class CommonTitleBarStatus {
    None = 0,
    Idling = 1,
    Init = 2,
    Begin = 3,
    WaitCommand = 4,
    End = 5,
    Finish = 6,
    Exit = 7
};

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
