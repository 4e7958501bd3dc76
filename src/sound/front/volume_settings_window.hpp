#pragma once

#include "facility/shop_delay_window.hpp"

namespace kx {

/// Shows the player's sound options and notes the last press. Its owner changes the options and clears the press.
///
/// Buttons 1 and 5 of the tag are the two switches. Each gauge has five cells with one tween each while its sound is
/// on (1 to 5 for the music, 6 to 10 for the effects) and another while it is off (11 to 15, 16 to 20).
class VolumeSettingsWindow : public ShopDelayWindow {
public:
    enum class ePressBtn {
        None,
        Decide,
        BgmOn,
        BgmOff,
        BgmVolumeUp,
        BgmVolumeDown,
        SeOn,
        SeOff,
        SeVolumeUp,
        SeVolumeDown
    };

    static void Describe(engine::Class<VolumeSettingsWindow>& c);

    bool Open(int move_no = 0) override;
    bool Close(int move_no = 0) override;

    /// Also locks the touch screen until Close.
    void PressDecideBtn();

    void RefrectPressOnDisp();
    void RefrectVolumeDisp();

    ePressBtn PressBtn = ePressBtn::None;

private:
    void ToggleBtnImage(int index, int sw);
    void VolumeColorTweenPlay(int cell, int volume, int first_tween);
};

}  // namespace kx
