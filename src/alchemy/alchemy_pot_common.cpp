/*
 * Carries music, sound effects and screen across the passage between field and pot. On the way in
 * the field music fades and the pot's sound bank loads, the field stream stops, and the pot's
 * music starts on its own stream slot; the way out undoes this. The class keeps no state of its
 * own: stream slot, read timing and sound port are shared, so each step builds on what the one
 * before left there.
 */
#include "alchemy/alchemy_pot_common.hpp"

#include "alchemy/alchemy_window_base.hpp"
#include "app/game_delta_frame.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/file.hpp"
#include "save/savedata.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/stream/snd_strm.hpp"
#include "sound/stream/strm_manager.hpp"

namespace kx {
namespace {

constexpr float kPotReadTiming = 0.6f;
constexpr float kFieldReadTiming = 0.75f;
constexpr float kFieldFadeDelay = 0.01f;
constexpr int kStreamChannel = 2;
constexpr int kFieldStreamSlot = 0;

// The scene of the menu's command environment is preferred; with none set, the main scene's music
// is the one faded and stopped.
kxCScene& FieldScene() {
    kxCScene* scene = kx_menu::GetCmdEnvInfo().GetScene();
    return scene ? *scene : mloop::GetMainScene();
}

int FadeFrames() { return GameDeltaFrame::TIMESPEED_ADJUSTRATE(AlchemyPotCommon::kFadeFrames); }

}  // namespace

void AlchemyPotCommon::SetVisualAlchemyPot(AlchemyWindowBase& pot) {
    switch (savedata::CheckRenkinLevel()) {
        case 1: pot.windowPrefabFilename = "Renkin/Renkin_Gama1"; break;
        case 2:
        case 3: pot.windowPrefabFilename = "Renkin/Renkin_Gama3"; break;
        default: break;
    }
    pot.UpdateRealWindowPrefabFilename();
}

// The music fade is only started here, not waited for, so it runs on while the bank loads and the
// screen darkens.
void AlchemyPotCommon::FadeOutField(SND_ID& sound_id) {
    snd_strm::VolFadeOut(FieldScene(), BLACK_FADE_TIME);
    FileBytePtr bank;
    // A file that loads but is empty counts as a failure too.
    if (file::LoadFile2(kSoundBank, bank) && bank.filesize > 0) {
        snd_mngr::sndInitPort(SND_PORT::SP);
        sound_id = snd_mngr::sndLoadSound(SND_PORT::SP, bank);
    } else {
        sound_id = snd_def::SND_ERROR;
    }
    mloop::GetMainScene().FadeOut(FadeFrames(), 0.0f, 0.0f, 0.0f, true);
}

void AlchemyPotCommon::StopStream() {
    kxCScene& scene = FieldScene();
    scene.StopStreamBGM();
    // Reset only after the stop; the other way round, the faded music would come back to full
    // volume while still playing.
    snd_strm::VolFadeReset(scene);
}

void AlchemyPotCommon::FadeInAlchemyPot() {
    CStrmManager& streams = mloop::GetStrmManager();
    streams.AllocStrmBuff(kStreamSlot, BytePtr::New(kStreamBufferSize), kStreamBufferSize);
    streams.CreateStrm(kStreamSlot, kStreamChannel);
    // The volume is set before the stream plays, so the music starts at the player's setting.
    streams.SetStrmVolume(kStreamSlot, kx_sound::GetSoundVolumeBGM());
    streams.OpenStrm(kStreamSlot, kx_sound::GetStreamBGMFile(kMusic), true);
    streams.PlayStrm(kStreamSlot, 1.0f, -1);
    streams.SetReadTiming(kStreamSlot, kPotReadTiming);
    mloop::GetMainScene().FadeIn(FadeFrames());
}

void AlchemyPotCommon::FadeOutAlchemyPot() {
    CStrmManager& streams = mloop::GetStrmManager();
    snd_mngr::sndInitPort(SND_PORT::SP);
    const int stream = streams.GetStrmHdl(kStreamSlot);
    snd_strm::VolFadeOut(stream, BLACK_FADE_TIME, 0.0f, 0.0f, -1.0f);
    // Waits for the fade to end, since stopping the stream earlier would cut the music off.
    snd_strm::VolFadeWait(stream);
    streams.StopStrm(kStreamSlot);
    snd_strm::VolFadeReset(stream);
    streams.SetReadTiming(kStreamSlot, kFieldReadTiming);
    mloop::GetMainScene().FadeOut(FadeFrames(), 0.0f, 0.0f, 0.0f, true);
}

void AlchemyPotCommon::FadeInField() {
    CStrmManager& streams = mloop::GetStrmManager();
    snd_mngr::sndInitPort(SND_PORT::SP);
    streams.DeleteStrm(kStreamSlot);
    // Waits until the deletion of the pot's stream is complete before the field's stream is
    // brought back up.
    streams.SyncStrm(kStreamSlot, eSTRM_SYNC_MODE::STRM_SYNC_WAIT);
    snd_strm::VolFadeIn(streams.GetStrmHdl(kFieldStreamSlot), BLACK_FADE_TIME, kFieldFadeDelay, 1.0f, 0.0f);
    kxCScene& scene = mloop::GetMainScene();
    scene.PlayBGM(0, -1);
    scene.FadeIn(FadeFrames());
}

}  // namespace kx
