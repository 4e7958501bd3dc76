/*
 * Turns the player's volume steps into factors and hands them to the effect ports and the stream
 * slots. A step picks an entry from one table for music or another for effects; the ports take it
 * as their default volume, while the slots for music and voices are set separately. The platform's
 * mix levels come from volumeInfo() and are not multiplied into these factors. Nothing is
 * remembered here, so SoundPortVolUpdate has to run again after an option changes.
 */
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/front/user_conf.hpp"
#include "sound/front/volume_setting.hpp"
#include "sound/se/snd_control.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/stream/strm_manager.hpp"

namespace kx::kx_sound {
namespace {

using StepTable = std::array<float, 6>;

constexpr StepTable bgm_vol_user_table{0.0f, 0.3f, 0.4f, 0.6f, 0.8f, 1.0f};
constexpr StepTable se_vol_user_table{0.0f, 0.35f, 0.45f, 0.6f, 0.8f, 1.0f};
// In the order of KXSND_MCRPORT, whose value is the index. NUM has no entry, so SoundPortVolUpdate
// ignores it.
constexpr std::array macro_vol_table{bgm_vol_user_table, se_vol_user_table};

// A step out of range is pulled to the nearest end: 9 reads as 5 and gives 1.0, and -1 reads as 0
// and gives silence.
float AtStep(const StepTable& table, int step) { return table[std::clamp(step, 0, engine::Count(table) - 1)]; }

// Whatever is not BGM is treated as SE, so the caller checks the value first. The SE range
// includes both ends and depends on the order of SND_PORT.
bool Covers(KXSND_MCRPORT macro_port, SND_PORT port) {
    return macro_port == KXSND_MCRPORT::BGM ? snd_mngr::IsBgmPort(port) : port >= SND_PORT::OB && port <= SND_PORT::FG;
}

}  // namespace

float GetBGMVolume() { return volumeInfo().BgmVol(); }
float GetMEVolume() { return volumeInfo().MeVol(); }
// Both levels multiply: a port at 0.5 under an effects level of 0.8 gives 0.4.
float GetSEPortVolume(SND_PORT port) { return volumeInfo().GetPortVol(port) * volumeInfo().SeVol(); }

void SoundPortVolUpdate() {
    SoundPortVolUpdate(KXSND_MCRPORT::BGM, user_conf::GetConfigSoundVol());
    SoundPortVolUpdate(KXSND_MCRPORT::SE, user_conf::GetConfigSeVol());
    SoundPortVoiceVolUpdate();
}

void SoundPortVolUpdate(KXSND_MCRPORT macro_port, int step) {
    if (!engine::HasIndex(macro_vol_table, macro_port) || !engine::HasIndex(bgm_vol_user_table, step)) return;
    for (int port = 0; port < kSndPortCount; ++port) {
        if (Covers(macro_port, SND_PORT{port}))
            SoundPortVolDefCtrlSet(SND_PORT{port}, engine::At(macro_vol_table, macro_port)[step]);
    }
}

void SoundPortVoiceVolUpdate() {
    CStrmManager& slots = mloop::GetStrmManager();
    for (const int slot : {STRM_HDL_ID_BGM, STRM_HDL_ID_BTLBGM}) slots.SetStrmVolume(slot, GetSoundVolumeBGM());
    for (const int slot : {STRM_HDL_ID_SYS2, STRM_HDL_ID_SYS3, STRM_HDL_ID_EVENT1})
        slots.SetStrmVolume(slot, GetSoundVolumeVoice());
}

float GetSoundVolumeBGM() { return AtStep(bgm_vol_user_table, user_conf::GetConfigSoundVol()); }
float GetSoundVolumeVoice() { return bgm_vol_user_table.back(); }

// Reads the steps straight from the system save instead of through user_conf. An effects step of 1
// gives 0.35; a group other than BGM and SE gives 0.
float GetSystemConfigVolume(KXSND_MCRPORT macro_port) {
    const SvSoundOption& option = kx_main::SystemSaveData().SoundOption;
    if (macro_port == KXSND_MCRPORT::BGM) return AtStep(bgm_vol_user_table, option.BgmVol);
    return macro_port == KXSND_MCRPORT::SE ? AtStep(se_vol_user_table, option.SeVol) : 0.0f;
}

void SoundPortVolDefCtrlInit() {
    for (int port = 0; port < static_cast<int>(SND_PORT::END); ++port) SoundPortVolDefCtrlSet(SND_PORT{port}, 1.0f);
}

void SoundPortVolDefCtrlSet(SND_PORT port, float volf) { snd_mngr::sndSetDefPortVol(port, volf); }
void SoundDefVolUpdate(sndCSndControl& control) { control.UpdateVol(); }

}  // namespace kx::kx_sound
