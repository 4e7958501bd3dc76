/*
 * Plays jingles on the one stream slot set aside for them, and builds on that the curse jingle
 * that sounds in place of the music. A jingle is opened, optionally delayed, started, polled until
 * it is over and then closed; the stream manager holds the slot and its status. Kept here are only
 * a count of polls, the flag of the curse jingle and two values for its caller. Opening comes
 * first, since it restarts that count and sets the slot's volume.
 */
#include "app/input/game_input_manager.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "port/debug.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/stream/snd_stream.hpp"
#include "sound/stream/strm_manager.hpp"

namespace kx::kx_sound {
namespace {

constexpr int kSlot = STRM_HDL_ID_ME;
constexpr int kDefaultGrace = 10;
constexpr int kCurseJingle = 64;
constexpr float kCurseDelay = 0.8f;  // seconds; the music has faded by then

struct State {
    // Counts the polls that were answered with true although the slot was not busy. Only
    // OpenStreamingMe sets it back.
    int _wait_me_streaming = 0;
    bool curse_se_play = false;
    std::array<std::int16_t, 2> curse_value{};
};

State& state() { return engine::Immortal<State>(); }
STRM_STAT Status() { return mloop::GetStrmManager().GetStatus(kSlot); }

}  // namespace

void OpenStreamingMe(int me_no, bool loop) {
    state()._wait_me_streaming = 0;
    CStrmManager& slots = mloop::GetStrmManager();
    slots.SetStrmVolume(kSlot, GetSoundVolumeBGM());
    // A level left behind by FadeStreaminMe on an earlier jingle must not carry over to this one.
    slots.ResetFadeVol(kSlot);
    slots.OpenStrm(kSlot, GetStreamMeFile(me_no), loop);
}

bool WaitMe(float seconds) {
    CSndStream* stream = snd_strm::GetStream(mloop::GetStrmManager().GetStrmHdl(kSlot));
    return stream && stream->Wait(seconds);
}

void PlayStreamingMe(bool block_input) {
    // The input manager may be absent; the jingle is started all the same.
    if (const auto input = GameInputManager::Get()) input->SetMeInputBlock(block_input);
    mloop::GetStrmManager().PlayStrm(kSlot, 1.0f, 0);
}

void CloseStreamingMe() { mloop::GetStrmManager().CloseStrm(kSlot); }

// The grace covers the time in which an opened jingle does not yet report itself as busy. With a
// grace of 2, two such polls give true and the third gives false. Busy polls neither use up nor
// restore the count, so whatever is left at the start is spent after the end of the jingle.
// Callers with different graces share the one count.
bool IsNowPlayingStreamingMe(int grace) {
    if (DebugDefs::SoundBgmMeOff) return false;
    const STRM_STAT status = Status();
    if (status == STRM_STAT::BUSY || status == STRM_STAT::PLAY || status == STRM_STAT::SEEK) return true;
    if (state()._wait_me_streaming >= (grace < 0 ? kDefaultGrace : grace)) return false;
    ++state()._wait_me_streaming;
    return true;
}

bool IsEnableStreamingMe() { return Status() == STRM_STAT::IDLE; }
// With music and jingles switched off this reports ready, while IsNowPlayingStreamingMe reports
// the end, so loops that wait on either do not hang.
bool IsOpenStreamingMe() { return DebugDefs::SoundBgmMeOff || Status() == STRM_STAT::STOP; }
bool SyncStreamingMe(eSTRM_SYNC_MODE mode) {
    return !DebugDefs::SoundBgmMeOff && mloop::GetStrmManager().SyncStrm(kSlot, mode);
}
void FadeStreaminMe(float target, float seconds) { mloop::GetStrmManager().SetFadeVol(kSlot, target, seconds); }
void SetTimingStreaminMe(float ratio) { mloop::GetStrmManager().SetReadTiming(kSlot, ratio); }

// The order matters: WaitMe needs the stream that OpenStreamingMe has set up, and it delays only
// what is asked afterwards, so it must stand before PlayStreamingMe.
void CurseMePlay(kxCScene& scene) {
    state().curse_se_play = true;
    snd_strm::VolFadeOut(scene, snd_strm::BGM_FADEOUT_DEFAULT_TIME);
    scene.PauseBGM();
    OpenStreamingMe(kCurseJingle, false);
    WaitMe(kCurseDelay);
    PlayStreamingMe(true);
}

void CurseMeEnd(kxCScene& scene) {
    CloseStreamingMe();
    scene.WaitBGM(snd_strm::BGM_BEFORE_FADEIN_WAIT);
    snd_strm::VolFadeIn(scene, snd_strm::BGM_FADEIN_DEFAULT_TIME);
    scene.RePlayBGM();
    CurseMeInit();
}

void CurseMeInit() { state().curse_se_play = false; }
bool CurseSePlaying() { return state().curse_se_play; }
// The flag is tested first, so without a curse jingle this uses up none of the grace polls.
bool CurseSePlayNow(kxCScene& /*scene*/) { return CurseSePlaying() && IsNowPlayingStreamingMe(); }

void SetCurseMeValue(int index, int value) {
    // Values are kept in 16 bits: 70000 would read back as 4464.
    if (engine::HasIndex(state().curse_value, index)) state().curse_value[index] = static_cast<std::int16_t>(value);
}

int GetCurseMeValue(int index) { return engine::HasIndex(state().curse_value, index) ? state().curse_value[index] : 0; }

}  // namespace kx::kx_sound
