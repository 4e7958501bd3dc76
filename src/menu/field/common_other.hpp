#pragma once

#include "ui/framework/state_field_flow_base.hpp"

namespace kx {

enum class CommonOtherStatus {
    None = 0,
    Idling = 1,
    Init = 2,
    Begin = 3,
    WaitCommand = 4,
    End = 5,
    Finish = 6,
    Exit = 7
};

/// The field menu's corner windows: the time of day, the battery gauge and the gold in hand.
class CommonOther : public StateFieldFlowBase<CommonOther, CommonOtherStatus> {
public:
    /// Loads the three windows and starts the flow.
    void Begin() override;

protected:
    CommonOtherStatus GetStatusReadyToUse() override { return CommonOtherStatus::WaitCommand; }
};

}  // namespace kx
