/*
 * Shows the music and effects options and records which button was pressed last. Each button's
 * operation only stores a value in PressBtn; the window itself never changes the options.
 * RefrectPressOnDisp and RefrectVolumeDisp read the system save data anew, so they have to be
 * called after an option has changed for the display to follow.
 */
#include "sound/front/volume_settings_window.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/ui/ui_camera.hpp"
#include "ui/framework/ui_image_buttons.hpp"

namespace kx {
namespace {

using enum VolumeSettingsWindow::ePressBtn;

constexpr int kMusicSwitch = 1, kEffectsSwitch = 5;
// The switches' labels, by their place in the window's labels, and the words they show.
constexpr int kMusicSwitchLabel = 2, kEffectsSwitchLabel = 4;
constexpr int kSwitchOnMessage = 65196, kSwitchOffMessage = 65200;
constexpr int kGaugeCells = 5;
// The first tween of each group of five; the cell number 0 to 4 is added to it.
constexpr int kMusicOnTweens = 1, kEffectsOnTweens = 6, kMusicOffTweens = 11, kEffectsOffTweens = 16;

constexpr std::pair<const char*, VolumeSettingsWindow::ePressBtn> kButtons[] = {
    {"PressBgmOnBtn", BgmOn},
    {"PressBgmOffBtn", BgmOff},
    {"PressBgmVolumeUpBtn", BgmVolumeUp},
    {"PressBgmVolumeDownBtn", BgmVolumeDown},
    {"PressSeOnBtn", SeOn},
    {"PressSeOffBtn", SeOff},
    {"PressSeVolumeUpBtn", SeVolumeUp},
    {"PressSeVolumeDownBtn", SeVolumeDown},
};

}  // namespace

void VolumeSettingsWindow::Describe(engine::Class<VolumeSettingsWindow>& c) {
    c.Base<ShopDelayWindow>();
    c.Operation("PressDecideBtn", &VolumeSettingsWindow::PressDecideBtn);
    for (const auto& button : kButtons) {
        // The press is captured by value, so each operation keeps its own.
        c.Operation(button.first, [press = button.second](VolumeSettingsWindow& window) { window.PressBtn = press; });
    }
}

bool VolumeSettingsWindow::Open(int move_no) {
    // Forgets the press from the last time the window was open, which the owner could otherwise
    // take for a new one.
    PressBtn = None;
    return ShopDelayWindow::Open(move_no);
}

bool VolumeSettingsWindow::Close(int move_no) {
    PressBtn = None;
    // If the base class does not close yet, the input lock stays and Close has to be called again.
    // The press is cleared either way.
    if (!ShopDelayWindow::Close(move_no)) return false;
    engine::UICamera::UnlockInput(classInfo().name());
    return true;
}

void VolumeSettingsWindow::PressDecideBtn() {
    PressBtn = Decide;
    // Uses the same key as the unlock in Close; a different one would leave the lock in place.
    engine::UICamera::LockInput(classInfo().name());
}

void VolumeSettingsWindow::RefrectPressOnDisp() {
    const SvSoundOption& option = kx_main::SystemSaveData().SoundOption;
    ToggleBtnImage(kMusicSwitch, option.BgmSw);
    ToggleBtnImage(kEffectsSwitch, option.SeSw);
    // A switch says what it is set to, not only by its picture.
    for (const auto [label, sw] :
         {std::pair(kMusicSwitchLabel, option.BgmSw), std::pair(kEffectsSwitchLabel, option.SeSw)}) {
        const auto text = GetText(label);
        // A window without this label is accepted, and the other label is still updated.
        if (!text) continue;
        text->messageId = sw == 1 ? kSwitchOnMessage : kSwitchOffMessage;
        ReCreateText(text.get());
    }
}

void VolumeSettingsWindow::RefrectVolumeDisp() {
    const SvSoundOption& option = kx_main::SystemSaveData().SoundOption;
    for (int cell = 0; cell < kGaugeCells; ++cell) {
        // The switch selects the group of tweens and the volume the lit cells. With the music on
        // at 3, tweens 1 to 3 are played with true and 4 and 5 with false; with it off, the same
        // happens on 11 to 15.
        VolumeColorTweenPlay(cell, option.BgmVol, option.BgmSw == 1 ? kMusicOnTweens : kMusicOffTweens);
        VolumeColorTweenPlay(cell, option.SeVol, option.SeSw == 1 ? kEffectsOnTweens : kEffectsOffTweens);
    }
}

void VolumeSettingsWindow::ToggleBtnImage(int index, int sw) {
    // The pressed look stands for "off", and every toggle image on the button's object gets it.
    for (const auto& button : GetInvoke(index)->object().GetAll<UIToggleImageButton>())
        button->SetTogglePress(sw == 0, false);
}

void VolumeSettingsWindow::VolumeColorTweenPlay(int cell, int volume, int first_tween) {
    GetTween(first_tween + cell)->Play(cell < volume);
}

}  // namespace kx
