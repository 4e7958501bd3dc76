#pragma once

#include "menu/field/field_small_types.hpp"
#include "ui/framework/state_field_flow_base.hpp"

namespace kx {

using CommonOtherStatus = FieldMenuPartStatus;

/// The field menu's corner windows: the time of day, the battery gauge and the gold in hand.
class CommonOther : public StateFieldFlowBase<CommonOther, CommonOtherStatus> {
public:
    /// Loads the three windows and starts the flow.
    void Begin() override;

protected:
    CommonOtherStatus GetStatusReadyToUse() override { return CommonOtherStatus::WaitCommand; }
};

}  // namespace kx
