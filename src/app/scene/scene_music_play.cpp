// Playing the music, and its volume.
#include "app/mloop.hpp"
#include "app/scene/scene_music.hpp"
#include "port/debug.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/stream/snd_stream.hpp"
#include "sound/stream/strm_manager.hpp"

namespace kx {
namespace {

using snd_mngr::SND_MAX_VOL;

// Starts, pauses and fades the active music and works out how loud it is. The record holds four
// factors, which Level multiplies together and SetVolfBGM passes to the stream, so a changed
// factor is heard only after SetVolfBGM runs. StepSnd moves a running fade and applies the volume
// for the time of day. Starting music means filling the record with BeginPlay and then playing the
// stream, at once or, after a delay, from PlayBGMWaitStep.
constexpr float kDelayUnitsPerSecond = 60.0f;
// One tick is a ten-millionth of a second, so 5,000,000 ticks count as half a second.
constexpr float kTicksPerSecond = 1e7f;
constexpr float kGameFramesPerSecond = 30.0f;
constexpr float kQuietestEffects = 0.55f;

int VolumeOrFull(int vol) { return vol < 0 ? SND_MAX_VOL : vol; }

/// The steps of the running frame rate that so many game frames take.
float StepsOf(int frames) {
    // 30 game frames at a target rate of 60 make 30 * 60 / 30 = 60 steps. A result of 0 makes the
    // fades jump.
    return static_cast<float>(frames * engine::clock::TargetFrameRate()) / kGameFramesPerSecond;
}

}  // namespace

void kxCSceneMusic::StepSnd() {
    BGM_INFO& info = GetActiveBgmInfo();
    const float before = info.NowFadeBgmVol;
    StepVolumeFade(info.NowFadeBgmVol, info.FadeBgmStep, info.FadeBgmTarget);
    // Setting the unchanged volume again is what carries the new fade level to the stream.
    if (info.NowFadeBgmVol != before) SetVolfBGM(info.NowBgmVol);
    StepEventCtrlSnd();

    const bool byTime = info.BgmVolMode && !EventBgmMode && GetLightingMap();
    // In this mode NowBgmVol is rewritten on every pass, so a volume set elsewhere lasts only
    // until the next one.
    if (byTime) SetVolfBGM(GetTimeVolfBGM());
    // Effects follow the music's volume but stop at the floor: a time volume of 0.3 gives them
    // 0.55, and 0.8 gives 0.8.
    StepEffects(byTime ? std::max(GetTimeVolfBGM(), kQuietestEffects) : 1.0f);
}

void kxCSceneMusic::BeginPlay(int se_no, int vol, float volf) {
    BGM_INFO& info = GetActiveBgmInfo();
    info.NowPlayBgmNo = se_no;
    info.BgmVol = VolumeOrFull(vol);
    info.NowBgmVol = volf;
    // The fade stops moving, but the level it reached stays in the record. ClearFade is what
    // brings it back to 1.
    info.FadeBgmStep = 0.0f;
    IsBgmPlaying = true;
}

void kxCSceneMusic::PlayAtRecordVolume() {
    GetActiveBGMStream()->Play(snd_mngr::VolumeFactor(GetVolBGM()) * mloop::GetStrmManager().GetStrmVolume(ActiveBgm),
                               0);
}

void kxCSceneMusic::PlayBGM(int se_no, int vol) {
    if (std::exchange(BgmPlayCancelFlag, false)) return;
    CStrmObj& stream = *GetActiveBGMStream();
    // The stream may hold another file than the record names. It is then reopened without playing,
    // and the record is kept so that the number to open survives.
    if (stream.CompareFile(kx_sound::GetStreamBGMFile(GetBgmNoTrue())) != CStrmObj::eSTRM_FILE_STATE::_STRM_FILE_SAME) {
        StopStreamBGM();
        CloseStreamBGM(eSTRM_SYNC_MODE::STRM_SYNC_WAIT, true);
        OpenStreamBGMByBGM_INFO(false);
    }
    // Must be tested before BeginPlay overwrites the number. StopBGM leaves -1 there, so the music
    // starts over, while PauseBGM leaves the number, so the same `se_no` goes on from where it
    // was.
    if (se_no != GetActiveBgmInfo().NowPlayBgmNo) CueingBGM();
    BeginPlay(se_no, vol, 1.0f);
    PlayAtRecordVolume();
}

void kxCSceneMusic::PlayStreamBGM(float volf) {
    GetActiveBGMStream()->Play(mloop::GetStrmManager().GetStrmVolume(ActiveBgm) * volf, 0);
    // The factor is stored in BgmVol on the scale of 127, with 1.0 becoming 127. NowBgmVol starts
    // at 1, so later volume changes multiply on top of it.
    BeginPlay(0, engine::ToInt(volf * SND_MAX_VOL), 1.0f);
    PlayAtRecordVolume();
}

void kxCSceneMusic::PlayBGMVfWait(float volf, int se_no, int vol, int wait) {
    CancelPlayBGMWait();
    if (std::exchange(BgmPlayCancelFlag, false)) return;
    // This comes before BeginPlay, because StopBGM sets the playing number to -1.
    if (se_no != GetActiveBgmInfo().NowPlayBgmNo) StopBGM();
    BeginPlay(se_no, vol, volf);
    CueingBGM();
    snd_strm::PlayStart();
    // CueingBGM has already cleared the fade, so an earlier fade-out does not lower this level. A
    // delayed start keeps the level worked out here.
    const int level = engine::ToInt(Level());
    if (wait < 1) return StartAtLevel(level);
    // IsBgmPlaying is already true during the delay, since BeginPlay set it. CancelPlayBGMWait
    // clears both flags.
    BgmDelayPlayFlag = true;
    // A wait of 30 becomes 0.5 seconds.
    BgmDelayPlayCnt = static_cast<float>(wait) / kDelayUnitsPerSecond;
    BgmDelayBeforeTime = 0;
    BgmDelaySeVol = level;
}

void kxCSceneMusic::PlayBGMWaitStep() {
    if (!BgmDelayPlayFlag) return;
    const std::int64_t now = engine::clock::NowTicks();
    const std::int64_t before = std::exchange(BgmDelayBeforeTime, now);
    // The first call has no earlier clock reading and takes off one frame's time. Later calls take
    // off the real time since the last one, so uneven frames do not stretch the delay.
    BgmDelayPlayCnt -= before != 0 ? static_cast<float>(now - before) / kTicksPerSecond : engine::clock::DeltaTime();
    if (BgmDelayPlayCnt > 0.0f) return;
    BgmDelayPlayFlag = false;
    StartAtLevel(BgmDelaySeVol);
}

void kxCSceneMusic::StartAtLevel(int level) {
    // The volume is set before Play2, so the stream does not start at the old rate.
    SetVolfBGM(snd_mngr::VolumeFactor(level));
    GetActiveBGMStream()->Play2();
}

void kxCSceneMusic::StopBGM(int /*se_no*/) {
    StopStreamBGM();
    // With -1 here, PauseBGM and RePlayBGM do nothing until music is started again.
    GetActiveBgmInfo().NowPlayBgmNo = -1;
    ClearFade();
}

void kxCSceneMusic::StopStreamBGM() {
    GetActiveBGMStream()->Stop();
    IsBgmPlaying = false;
}

void kxCSceneMusic::PauseBGM() {
    // The playing number is kept, which is what allows RePlayBGM to resume.
    if (GetActiveBgmInfo().NowPlayBgmNo >= 0) StopStreamBGM();
}

void kxCSceneMusic::RePlayBGM() {
    if (GetActiveBgmInfo().NowPlayBgmNo < 0) return;
    GetActiveBGMStream()->Play2();
    IsBgmPlaying = true;
}

int kxCSceneMusic::CueingBGM() {
    ClearFade();
    CSndStream* stream = StreamOf(ActiveBgm);
    if (!stream) return 0;
    // The stream has a fade of its own besides the record's. One that has reached zero is reset
    // before cueing.
    if (stream->m_NowFadeVol <= 0.0f) stream->fade_reset();
    stream->Cueing();
    return 1;
}

int kxCSceneMusic::WaitBGM(float seconds) {
    CSndStream* stream = StreamOf(ActiveBgm);
    if (stream) stream->Wait(seconds);
    return stream != nullptr;
}

int kxCSceneMusic::GetBGMState() {
    const STRM_STAT status = GetStreamStatusBGM();
    return status >= STRM_STAT::IDLE && status <= STRM_STAT::STOP ? static_cast<int>(status) : -1;
}

int kxCSceneMusic::GetBGMPlayTime() { return StreamOf(ActiveBgm) ? StreamOf(ActiveBgm)->GetPlayTime() : -1; }
int kxCSceneMusic::GetBGMElapsedPlaybackTime() {
    return StreamOf(ActiveBgm) ? StreamOf(ActiveBgm)->GetElapsedPlaybackTime() : -1;
}
bool kxCSceneMusic::IsFadeFieldBGM() const { return StreamOf(kField) && StreamOf(kField)->IsFade(); }
bool kxCSceneMusic::IsFieldBGMExist(std::string_view path) const {
    return StreamOf(kField) && StreamOf(kField)->IsExist(path);
}
bool kxCSceneMusic::IsFieldBGMExist(int no) const { return IsFieldBGMExist(kx_sound::GetStreamBGMFile(no)); }

void kxCSceneMusic::GetActiveBgmStatus(BGM_STATUS& status) {
    const BGM_INFO& info = GetActiveBgmInfo();
    status = {GetBGMState(),  info.NowBgmNo,   info.NowBgmNo_True,   info.NowPlayBgmNo, info.BgmMasterVol, info.BgmVol,
              info.NowBgmVol, info.BgmVolMode, info.BgmVolLimmitMin, info.BgmID,        info.BgmStack};
}

void kxCSceneMusic::SetActiveBgmStatus(const BGM_STATUS& status) {
    BGM_INFO& info = GetActiveBgmInfo();
    // The numbers go back before PlayBGM, which reads them to choose the file. Since it is passed
    // the number already in the record, it resumes instead of cueing to the start.
    info.NowPlayBgmNo = status.NowPlayBgmNo;
    info.NowBgmNo = status.NowBgmNo;
    info.NowBgmNo_True = status.NowBgmNo_True;
    info.BgmMasterVol = status.BgmMasterVol;
    info.BgmVol = status.BgmVol;
    info.BgmVolMode = status.BgmVolMode;
    info.NowBgmVol = status.NowBgmVol;
    info.BgmVolLimmitMin = status.BgmVolLimmitMin;
    const auto was = static_cast<STRM_STAT>(status.SeStatus);
    if (was == STRM_STAT::PLAY || was == STRM_STAT::STOP) PlayBGM(info.NowPlayBgmNo);
    // Paused music is played first, so that the right file is open, and then paused again.
    if (was == STRM_STAT::STOP) PauseBGM();
    SetVolfBGM(info.NowBgmVol);
}

/// 0..127.
float kxCSceneMusic::Level() {
    const BGM_INFO& info = GetActiveBgmInfo();
    // A fade of 0.5, master 1.0, volume 127 and current volume 0.8 give 50.8. Factors above 1
    // cannot push the result past 127.
    return std::min<float>(info.NowFadeBgmVol * info.BgmMasterVol * static_cast<float>(info.BgmVol) * info.NowBgmVol,
                           SND_MAX_VOL);
}

void kxCSceneMusic::SetVolfBGM(float volf) {
    GetActiveBgmInfo().NowBgmVol = volf;
    // Level reads the volume just stored, so the order matters. A level of 50.8 becomes a rate of
    // 0.4.
    GetActiveBGMStream()->SetMasterRate(Level() / SND_MAX_VOL);
}

void kxCSceneMusic::SetMasterVolBGM(float volf) {
    SetMasterVolBGM_Value(volf);
    SetVolfBGM(GetVolfBGM());
}

void kxCSceneMusic::SetVolBGM(int vol) {
    BGM_INFO& info = GetActiveBgmInfo();
    // An unchanged volume returns early, and then NowBgmVol is not put back to 1 either.
    if (VolumeOrFull(vol) == info.BgmVol) return;
    info.BgmVol = VolumeOrFull(vol);
    info.NowBgmVol = 1.0f;
    snd_mngr::sndSetSeVol(info.BgmID, info.NowPlayBgmNo, info.BgmVol);
}

void kxCSceneMusic::ClearFade() {
    GetActiveBgmInfo().NowFadeBgmVol = 1.0f;
    GetActiveBgmInfo().FadeBgmStep = 0.0f;
}

void kxCSceneMusic::BeginFade(float target, float step, bool jump) {
    BGM_INFO& info = GetActiveBgmInfo();
    info.FadeBgmTarget = target;
    // A jump leaves no step behind, so CheckFadeBGM is false at once. Otherwise StepSnd does the
    // moving.
    info.FadeBgmStep = jump ? 0.0f : step;
    if (!jump) return;
    info.NowFadeBgmVol = target;
    SetVolfBGM(info.NowBgmVol);
}

void kxCSceneMusic::FadeOutBGM(int frames) {
    DebugDefs::SoundLog("FadeOutBGM:", frames);
    // From level 1.0 over 60 steps, each step is -1/60. With 0 frames the quotient is unusable,
    // but the jump makes BeginFade ignore it.
    BeginFade(0.0f, -GetFadeVolfBGM() / StepsOf(frames), StepsOf(frames) <= 0.0f);
}

void kxCSceneMusic::FadeInBGM(int frames) {
    DebugDefs::SoundLog("FadeInBGM:", frames);
    // The jump to silence comes first, so the fade always rises from 0, whatever the level was.
    BeginFade(0.0f, 0.0f, true);
    BeginFade(1.0f, 1.0f / StepsOf(frames), StepsOf(frames) <= 0.0f);
}

void kxCSceneMusic::FadeSetBGM(float target, float seconds) {
    target = engine::Clamp01(target);
    // Going from 1.0 to 0.5 in 2 seconds is -0.25 a second, which is then divided by the steps in
    // a second. Zero or negative seconds jump to the target.
    BeginFade(target, (target - GetFadeVolfBGM()) / seconds / kFadeStepsPerSecond, !(seconds > 0.0f));
}

void kxCSceneMusic::FadeRecoverBGM(bool direct, float seconds) { FadeSetBGM(1.0f, direct ? 0.0f : seconds); }

float kxCSceneMusic::GetTimeVolfBGM() {
    return std::max(kx_sound::time_bgmvolume(GetTime()), GetActiveBgmInfo().BgmVolLimmitMin);
}

void kxCSceneMusic::PresetAutoChangeBgmVolFlag(int flag, float min) {
    BgmAutoVolumeTimeFlag = flag;
    BgmAutoVolumeTimeMin = min;
}

void kxCSceneMusic::SetEventBgmMode(bool on, float volf) {
    // While the mode is on, StepSnd stops rewriting the volume by the hour, so the last one set
    // stays.
    EventBgmMode = on;
    EventBgmVol = volf;
}

}  // namespace kx
