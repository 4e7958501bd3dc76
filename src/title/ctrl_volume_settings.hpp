#pragma once

#include "port/types.hpp"
#include "sound/sv_sound_option.hpp"

namespace kx {

class iCloseBtnWindow;
class VolumeSettingsWindow;

/// The title's sound settings. Changes are heard at once; the decide button stores them, the close button throws them
/// away.
class CtrlVolumeSettings {
public:
    enum class eVolumeSettingsStatus {
        None = 0,
        Init = 1,
        Update = 2,
        Term = 3,
        SettingsInit = 4,
        SettingsUpdate = 5,
        SettingsTerm = 6,
        SaveInit = 7,
        SaveUpdate = 8,
        SaveTerm = 9,
    };
    static constexpr int VOLUME_OFF = 0, VOLUME_MIN = 1, VOLUME_MAX = 5;
    static constexpr std::string_view kTypeName = "CtrlVolumeSettings";

    CtrlVolumeSettings(Link<VolumeSettingsWindow> volumeSettingsWindow, Link<iCloseBtnWindow> closeBtn)
        : mpVolumeSettingsWindow(std::move(volumeSettingsWindow)), mpCloseBtn(std::move(closeBtn)) {}

    void Init();
    /// -1 to stay, InitTopMenu when done.
    int Update();
    void Term();
    void RevertOptionData();
    /// Applies the pressed button; true when a setting changed.
    bool VolumeSettings();

private:
    using Status = eVolumeSettingsStatus;

    Link<VolumeSettingsWindow> mpVolumeSettingsWindow;
    Link<iCloseBtnWindow> mpCloseBtn;
    Status mStatus = Status::None, mNextStatus = Status::None;
    SvSoundOption mLoadOption;
};

}  // namespace kx
