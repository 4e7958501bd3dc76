#pragma once

#include <vector>

#include "ui/framework/gui_delay_window.hpp"

namespace kx {

/// The lower camera panel. The field camera control plays its tweens forward while auto-run is on, and back after.
class CameraLowerPanelWindow : public GUIDelayWindow {
public:
    static void Describe(engine::Class<CameraLowerPanelWindow>& c) { c.Base<GUIDelayWindow>(); }

    /// Forward, or straight to the end when immediate.
    void StartAnimation(bool immediate);
    void StopAnimation(bool immediate);

protected:
    void PostCreate() override;

private:
    void PlayAll(bool forward, bool immediate);

    std::vector<Link<engine::UITweener>> _tweens;
};

}  // namespace kx
