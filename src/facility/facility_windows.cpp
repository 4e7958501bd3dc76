/*
 * Switches between the field's own windows and a facility screen, through the field's GUI hub, the
 * captured background and the talk manager, skipping a hub or capture that is absent.
 */
#include "facility/facility_windows.hpp"

#include "app/app.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "ui/framework/captured_bg_ux.hpp"
#include "ui/framework/state_flow_base.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx::facility_windows {

void RestoreField() {
    using Hide = FieldGUIManager::HideRequestPatturn;
    if (const auto hub = FieldGUIManager::Get()) {
        // HideAll is lifted before Talk is hidden by its own request.
        hub->RestoreRequest(Hide::HideAll);
        hub->HideRequest(Hide::Talk);
    }
}

void CaptureField() {
    if (App::captureUx) App::captureUx->Enable();
}

void CloseTalkScreen(StateFlowBase& screen) {
    RestoreField();
    screen.updateStatus = false;
    screen.object().Destroy();
    if (App::captureUx) App::captureUx->Disable();
    TalkMsgManager::Exit();
}

}  // namespace kx::facility_windows
