/*
 * Collects the window's tweens once it is created, inactive ones included, and plays them all
 * together, forward or back, either running or immediately.
 */
#include "menu/field/camera_lower_panel_window.hpp"

#include "engine/ui/tweens.hpp"

namespace kx {

void CameraLowerPanelWindow::PostCreate() {
    _tweens = windowInstance->GetAllInTree<engine::UITweener>(engine::Search::InactiveToo);
    // Its slides never block input.
    for (const auto& tween : _tweens) {
        if (const auto slide = tween.As<engine::TweenPosition>())
            slide->blockInputOnPlay = engine::BlockInputOnPlay::None;
    }
}

void CameraLowerPanelWindow::StartAnimation(bool immediate) { PlayAll(true, immediate); }
void CameraLowerPanelWindow::StopAnimation(bool immediate) { PlayAll(false, immediate); }

void CameraLowerPanelWindow::PlayAll(bool forward, bool immediate) {
    for (const auto& tween : _tweens) {
        // The list is filled only in PostCreate, so each link is tested again before use.
        if (!tween) continue;
        immediate ? tween->PlayImmediate(forward) : tween->Play(forward);
    }
}

}  // namespace kx
