#pragma once

#include "app/input/virtual_pad_dir8.hpp"
#include "ui/framework/gui_delay_window.hpp"

namespace kx {

/// The window that loads the on-screen pad, sizes it and puts it in one of three places.
class VirtualPadWindow : public GUIDelayWindow {
public:
    using VirtualPadSize = kx::VirtualPadSize;

    static constexpr float Pad2R = 250.0f;
    static constexpr float SPad2R = 101.22699f;
    static constexpr float PadSmallRate = 0.40490797f;
    static constexpr float ADJUST_VALUE_Y = 23.0f;

    static void Describe(engine::Class<VirtualPadWindow>& c);

    /// Null until the window has been created.
    Link<VirtualPadDir8> Pad() const { return vpadDir; }

    // These toggle the pad's switch, and show the auto panel's button pressed while it is on.
    void PressAutoRun();
    void PressSpeedUp();

    /// `posIndex` is 0, 1 or 2: left, middle, right.
    void ChangeSize(int posIndex, VirtualPadSize size);
    void Mirror(int posIndex, VirtualPadSize size, bool mirrored);

private:
    engine::Routine Start() override;
    void PostCreate() override;

    Link<VirtualPadDir8> vpadDir;
};

}  // namespace kx
