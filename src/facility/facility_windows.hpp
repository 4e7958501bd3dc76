#pragma once

#include <optional>

#include "facility/delay_window_set.hpp"

namespace kx {

class StateFlowBase;

/// How the inn's, the bank's, the coin counter's and the church's screens take the field over and hand it back.
namespace facility_windows {

/// On leaving: the field's own windows back, and its talk window hidden.
void RestoreField();
/// The field behind the screen is captured as its background.
void CaptureField();
/// The last step of the talk screens: the field back, the screen's object gone with its captured background, and the
/// shop's talk ended.
void CloseTalkScreen(StateFlowBase& screen);

/// Any of the windows is still sliding.
template <class... Window>
bool AnyMoving(const Window*... windows) {
    return ((windows && windows->IsMove()) || ...);
}

/// The steps that the bank, the inn and the coin counter take alike around their own:
/// - `Init` gives the device's back key to the screen and captures the field behind it;
/// - `Load` asks for `windows`, and `Create` creates them once each has loaded and goes on to `InitBegin`, or to
///   `Close` when one could not load, for a screen short of a window cannot be used;
/// - `Destroy` waits while any of `finishing` still slides, then ends them in their order;
/// - `Term` hands the field back, takes the screen down and gives back the back key.
/// Answers the status to go to: none while a step waits, after `Term`, and for the screen's own statuses.
template <class Screen, class Status, class... Window>
std::optional<Status> SharedStep(Screen& screen, Status current, const DelayWindowSet& windows, Window*... finishing) {
    switch (current) {
        case Status::Init:
            screen.InitPhysicalButtonManager();
            CaptureField();
            return Status::Load;
        case Status::Load: windows.Load(); return Status::Create;
        case Status::Create: {
            const std::optional<bool> made = windows.CreateWhenLoaded();
            if (!made) return std::nullopt;
            return *made ? Status::InitBegin : Status::Close;
        }
        case Status::Destroy:
            if (AnyMoving(finishing...)) return std::nullopt;
            DelayWindowSet{finishing...}.FinishCreated();
            return Status::Term;
        case Status::Term:
            CloseTalkScreen(screen);
            screen.TermPhysicalButtonManager();
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace facility_windows
}  // namespace kx
