/*
 * Runs the title's volume screen: button presses change the live sound options at once, so the
 * player hears the effect while adjusting. Init keeps a copy of the options, which Close restores,
 * while Decide keeps the changes and saves the system data. Update is called once a frame and
 * answers -1 until the Term status gives the top menu.
 */
#include "title/ctrl_volume_settings.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/ui/ui_camera.hpp"
#include "save/system_save_data.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/front/user_conf.hpp"
#include "sound/front/volume_settings_window.hpp"
#include "title/title_ui_status.hpp"
#include "ui/framework/facility_button_windows.hpp"

namespace kx {
namespace {

using Press = VolumeSettingsWindow::ePressBtn;

// A reference to the options in the system save data, so changes through it take effect in memory
// without a separate commit.
SvSoundOption& Options() { return kx_main::SystemSaveData().SoundOption; }

// Any value other than 1 counts as off and becomes 1.
void Toggle(int32_t& sw) { sw = sw == 1 ? 0 : 1; }

// Stops at VOLUME_MAX, but switches the sound on even when the volume cannot rise. Lower does the
// same at VOLUME_MIN.
void Raise(int32_t& sw, int32_t& volume) {
    if (volume <= CtrlVolumeSettings::VOLUME_MAX - 1) ++volume;
    sw = 1;
}

void Lower(int32_t& sw, int32_t& volume) {
    if (volume >= CtrlVolumeSettings::VOLUME_MIN + 1) --volume;
    sw = 1;
}

}  // namespace

void CtrlVolumeSettings::Init() {
    // The destination is the first argument; RevertOptionData passes the same pair the other way
    // round.
    user_conf::CopySoundOption(mLoadOption, Options());
    mStatus = Status::Init;
    mNextStatus = Status::None;
}

int CtrlVolumeSettings::Update() {
    switch (mStatus) {
        case Status::Init:
            mpVolumeSettingsWindow->RefrectPressOnDisp();
            mpVolumeSettingsWindow->RefrectVolumeDisp();
            [[fallthrough]];
        case Status::SettingsInit:
            mpVolumeSettingsWindow->Open();
            mpCloseBtn->Open();
            mStatus = Status::SettingsUpdate;
            break;
        case Status::SettingsUpdate:
            if (mpCloseBtn->PressBtn() == nameShop::ePressCmnBtn::Close) {
                // Input stays locked until SettingsTerm unlocks it on the next Update, so no
                // further press arrives while the screen is closing.
                engine::UICamera::LockInput(kTypeName);
                RevertOptionData();
                mStatus = Status::SettingsTerm;
                mNextStatus = Status::Term;
                break;
            }
            if (mpVolumeSettingsWindow->PressBtn == Press::Decide) {
                // The press is cleared here, so VolumeSettings below finds nothing to do in this
                // frame.
                mpVolumeSettingsWindow->PressBtn = Press::None;
                engine::UICamera::LockInput(kTypeName);
                mStatus = Status::SettingsTerm;
                mNextStatus = Status::SaveInit;
            }
            if (VolumeSettings()) {
                kx_sound::SoundPortVolUpdate();
                mpVolumeSettingsWindow->RefrectPressOnDisp();
                mpVolumeSettingsWindow->RefrectVolumeDisp();
            }
            break;
        case Status::SettingsTerm:
            engine::UICamera::UnlockInput(kTypeName);
            mpVolumeSettingsWindow->Close();
            mpCloseBtn->Close();
            mStatus = mNextStatus;
            break;
        case Status::SaveInit:
            // The options stay in memory whether or not the write succeeds.
            kx_main::SystemSaveData().Save();
            mStatus = Status::SaveTerm;
            mNextStatus = Status::Term;
            break;
        case Status::SaveTerm: mStatus = mNextStatus; break;
        case Status::Term: return static_cast<int>(eTitleUIStatus::InitTopMenu);
        case Status::None:
        case Status::Update:
        case Status::SaveUpdate: break;
    }
    return -1;
}

void CtrlVolumeSettings::Term() {
    mpVolumeSettingsWindow->Close();
    mpCloseBtn->Close();
    mStatus = mNextStatus = Status::None;
}

// Restoring the values is not enough: the sound ports have to be updated too, or the cancelled
// volume would go on being heard.
void CtrlVolumeSettings::RevertOptionData() {
    user_conf::CopySoundOption(Options(), mLoadOption);
    kx_sound::SoundPortVolUpdate();
}

// Returns true when a press was handled, which makes Update refresh the sound and the display. The
// press is then cleared, so one press changes the volume by one step instead of one step every
// frame.
bool CtrlVolumeSettings::VolumeSettings() {
    SvSoundOption& options = Options();
    switch (mpVolumeSettingsWindow->PressBtn) {
        case Press::BgmOn: Toggle(options.BgmSw); break;
        case Press::BgmVolumeUp: Raise(options.BgmSw, options.BgmVol); break;
        case Press::BgmVolumeDown: Lower(options.BgmSw, options.BgmVol); break;
        case Press::SeOn: Toggle(options.SeSw); break;
        case Press::SeVolumeUp: Raise(options.SeSw, options.SeVol); break;
        case Press::SeVolumeDown: Lower(options.SeSw, options.SeVol); break;
        default: return false;
    }
    mpVolumeSettingsWindow->PressBtn = Press::None;
    return true;
}

}  // namespace kx
