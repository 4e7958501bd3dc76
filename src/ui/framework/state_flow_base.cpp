/*
 * Holds the once-only steps of a flow: quitting and running the exit handler each happen on the
 * first call and are then ignored until Begin clears their flags.
 */
#include "ui/framework/state_flow_base.hpp"

namespace kx {

void StateFlowBase::Describe(engine::Class<StateFlowBase>& c) {
    c.Field("updateStatus", &StateFlowBase::updateStatus);
    c.Operation("BackButton", &StateFlowBase::BackButton);
    c.Operation("CloseButton", &StateFlowBase::CloseButton);
    c.Operation("MoveWindowAndDisablePanelFinish", &StateFlowBase::MoveWindowAndDisablePanelFinish);
}

void StateFlowBase::OnUpdate() {
    if (updateStatus) UpdateStatus();
}

void StateFlowBase::set_enableState(bool enable) {
    if (std::exchange(enableStateComponent, enable) != enable) set_enabled(enable);
}

void StateFlowBase::CallQuit() {
    if (IsQuitCalled) return;
    Quit();
    IsQuitCalled = true;
}

void StateFlowBase::RunFinishDelegate() {
    // The flag is set before the handler runs, so a handler that leads back here does not start
    // itself again.
    if (!std::exchange(isRunFinishDelegate, true)) finishDelegate();
}

}  // namespace kx
