/*
 * Plays the save jingle in place of the background music and brings the music back afterwards.
 * `MCSoundPlay` fades and pauses the music, `MCSoundStep` has to be called repeatedly to start the
 * jingle after a silence, and `MCSoundEnd` restores the music. `MCSoundWait` combines the steps
 * after the start for callers that poll. All of them share one state, whose single timer measures
 * first the silence and then the minimum time of the jingle.
 */
#include "save/mcsave.hpp"

#include <utility>

#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/stream/snd_strm.hpp"

namespace kx::mcsave {
namespace {

constexpr int kSaveJingle = 63;

// In seconds.
constexpr float kFadeOut = 0.6f;
// Longer than the fade-out by 0.2 seconds, so the music is silent before the jingle starts.
constexpr float kSilence = 0.8f;
constexpr float kFadeIn = 0.5f;

struct State {
    bool save_sound_on = false;
    bool savesnd_end = false;  // the jingle has been started
    float savesnd_wait_sec = 0.0f;
    float savesnd_wait_sec_beg = 0.0f;
    float savesnd_wait_sec_cur = 0.0f;  // the time of the last step
    BGM_STATUS mc_prev_bgmstate;
};

State& state() { return engine::Immortal<State>(); }

void BeginWait(float seconds) {
    state().savesnd_wait_sec = seconds;
    state().savesnd_wait_sec_beg = engine::clock::RealTime();
}

// Compares with the time of the last step and not with the clock, so a wait cannot end until
// `MCSoundStep` has run again.
bool IsWaitOver() { return state().savesnd_wait_sec_cur - state().savesnd_wait_sec_beg >= state().savesnd_wait_sec; }

}  // namespace

// The state is reset before the music's status is stored in it, and the status is taken before the
// pause, so that `MCSoundEnd` can restore what was playing.
void MCSoundPlay(int /*number*/) {
    kxCScene& scene = mloop::GetMainScene();
    state() = {.save_sound_on = true};
    scene.GetActiveBgmStatus(state().mc_prev_bgmstate);
    BeginWait(kSilence);
    snd_strm::VolFadeOut(scene, kFadeOut);
    scene.PauseBGM();
}

int MCSoundStep() {
    state().savesnd_wait_sec_cur = engine::clock::RealTime();
    if (state().save_sound_on && !state().savesnd_end && IsWaitOver()) {
        kx_sound::OpenStreamingMe(kSaveJingle, /*loop=*/false);
        kx_sound::PlayStreamingMe(/*blockInput=*/true);
        BeginWait(SAVE_SP_WAIT_SEC);
        state().savesnd_end = true;
    }
    return 0;
}

// True at once if no sound was begun. Otherwise both the minimum time and the jingle itself must
// be over.
bool MCSoundEndCheck() { return !state().save_sound_on || (IsWaitOver() && !kx_sound::IsNowPlayingStreamingMe(-1)); }

// Clearing the flag first makes a second call do nothing, so the music is not restored twice.
void MCSoundEnd() {
    if (!std::exchange(state().save_sound_on, false)) return;
    kxCScene& scene = mloop::GetMainScene();
    kx_sound::CloseStreamingMe();
    snd_strm::VolFadeIn(scene, kFadeIn);
    scene.SetActiveBgmStatus(state().mc_prev_bgmstate);
}

bool MCSoundWait(bool& first, float& wait, float& begin, float& now, float after) {
    MCSoundStep();
    if (!MCSoundEndCheck()) return false;
    now = engine::clock::RealTime();
    if (std::exchange(first, false)) {
        begin = now;
        wait = after;
    }
    if (now - begin < wait) return false;
    MCSoundEnd();
    return true;
}

}  // namespace kx::mcsave
