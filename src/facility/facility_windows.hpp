#pragma once

namespace kx {

class StateFlowBase;

/// How the inn's, the bank's and the church's screens hand the field back.
namespace facility_windows {

/// On leaving: the field's own windows back, and its talk window hidden.
void RestoreField();
/// The last step of the inn's and the bank's screens: the field back, the screen's object gone with its captured
/// background, and the shop's talk ended.
void CloseTalkScreen(StateFlowBase& screen);

}  // namespace facility_windows
}  // namespace kx
