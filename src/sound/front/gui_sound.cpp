/*
 * Sends UI sounds to the system effects and tracks one streamed ME with an optional time limit.
 * Setup hooks the handlers into the UI classes. PlayMe marks the ME as playing, and MonitorMe has
 * to be polled afterwards, because it alone closes the stream and clears that mark.
 */
#include "sound/front/gui_sound.hpp"

#include "engine/ui/ui_buttons.hpp"
#include "engine/ui/ui_popup_list.hpp"
#include "port/debug.hpp"
#include "sound/front/kx_sound.hpp"

namespace kx::GUISound {
namespace {

struct State {
    bool isMePlay = false;
    float _fLimitTime = 0.0f;      // 0 for no limit
    float _fPlayStartTime = 0.0f;  // 0 until the limit has begun to count
};

State& state() { return engine::Immortal<State>(); }

bool IsTimeUp() {
    State& s = state();
    if (s._fLimitTime <= 0.0f) return false;
    if (s._fPlayStartTime != 0.0f) return engine::clock::Time() - s._fPlayStartTime >= s._fLimitTime;
    // The limit counts from the first poll that finds the stream open, so the wait before that is
    // not charged to it.
    if (kx_sound::IsOpenStreamingMe()) s._fPlayStartTime = engine::clock::Time();
    return false;
}

}  // namespace

void Setup() {
    engine::UIButtonSound::SetPlaySoundMethod(PlaySoundForUIButtonSound);
    engine::UIPopupList::SetPlaySoundMethod(PlaySoundForUIPopupList);
}

void PlaySoundForUIButtonSound(engine::UIButtonSound& button) { PlaySystemSe(button.seId); }
void PlaySoundForUIPopupList(int se_no) { PlaySystemSe(se_no); }

void PlaySystemSe(int se_no) {
    if (se_no != SystemSeCall::NONE) SystemSeCall::Play(se_no);
}

void PlayMe(int me_no, bool block_input) {
    Debug::Assert(!IsPlayMe());
    kx_sound::OpenStreamingMe(me_no, false);
    kx_sound::PlayStreamingMe(block_input);
    state().isMePlay = true;
}

void PlayMeLimit(int me_no, float limit, bool block_input) {
    // PlayMe leaves the limit alone, so it is set beforehand and lasts until MonitorMe resets the
    // state.
    state()._fLimitTime = limit;
    state()._fPlayStartTime = 0.0f;
    PlayMe(me_no, block_input);
}

bool IsPlayMe() { return state().isMePlay; }

bool MonitorMe() {
    if (!IsPlayMe()) return false;
    if (kx_sound::IsNowPlayingStreamingMe() && !IsTimeUp()) return true;
    kx_sound::CloseStreamingMe();
    state() = {};
    return false;
}

}  // namespace kx::GUISound
