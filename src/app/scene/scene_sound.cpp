// What changes from frame to frame: sound points, the environment sound and the faders.
#include "app/scene/scene_sound.hpp"

#include "field/map/kx_scene_func.hpp"
#include "field/map/map.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx {
namespace {

// Passed as the sound number in each source call, while the set's own number goes along as the
// last argument to tell the sources apart.
constexpr int kSourceSound = 0;  // a source set has the one effect
constexpr int kPointsPerMap = 64;

}  // namespace

// Master volumes go first, then the environment sound, the source mix, the loops and the jingle
// counter. The event faders are only read here; StepEventCtrlSnd is what moves them.
void kxCSceneSound::StepEffects(float seFactor) {
    for (const SND_PORT port : {SND_PORT::BGM, SND_PORT::BGM2, SND_PORT::SYS, SND_PORT::SP}) {
        SndCtrl.SetMasterVol(static_cast<int>(port), GetEventCtrlSndVolf(static_cast<int>(port)));
    }
    for (const int port : SndCtrl.SePort) {
        // The first negative entry ends the port list.
        if (port < 0) break;
        // The two levels multiply: a factor of 0.5 with a fader at 0.8 gives 0.4.
        SndCtrl.SetMasterVol(port, seFactor * GetEventCtrlSndVolf(port));
    }
    StepEnvironment();
    MixSources();
    LoopSeMngr.Step();
    StepSeMe();
}

// Gathers requests by effect number: the slot that has the number already, else the first free
// one. A request is dropped when no slot is free or when its slot holds 16 contributions.
// MixSources does not empty the slots, so PrePlaySeSrc has to run before a new frame's requests or
// they add to the old ones.
void kxCSceneSound::PlaySeSrc(int se_no, float vol, float pan) {
    // Written this way round so that NaN is refused too. MixSources divides by the summed volume,
    // which stays above zero because only positive volumes get in.
    if (!(vol > 0.0f)) return;
    auto source = std::ranges::find(sound_src, se_no, &SOUND_SRC_INFO::se_no);
    if (source == sound_src.end()) source = std::ranges::find(sound_src, -1, &SOUND_SRC_INFO::se_no);
    if (source == sound_src.end() || source->num == kContributions) return;
    source->se_no = se_no;
    source->vol[source->num] = vol;
    source->pan[source->num++] = pan;
}

void kxCSceneSound::PlayMapSeSrc() {
    std::array<Ref<CMap>, MapNum> maps;
    // GetActiveMap fills the array and returns how many entries count, so the loop sees just
    // those.
    for (const Ref<CMap>& map : std::span(maps).first(GetActiveMap(maps))) {
        std::array<int, kPointsPerMap> se_no{};
        std::array<float, kPointsPerMap> vol{}, pan{};
        const int count = map->GetSeSrcVolPan(se_no, vol, pan);
        for (int i = 0; i < count; ++i) PlaySeSrc(se_no[i], vol[i], pan[i]);
    }
}

int kxCSceneSound::check_se_play(int se_no) {
    // -1 marks a free entry in now_play_se, so a negative number must not reach the search.
    if (se_no < 0) return 0;
    auto entry = std::ranges::find(now_play_se, se_no);
    const bool sounding = entry != now_play_se.end();
    if (!sounding) entry = std::ranges::find(now_play_se, -1);
    if (entry == now_play_se.end()) return -1;
    *entry = se_no;
    // MixSources stops the entries left without this mark.
    now_play_se_flag[entry - now_play_se.begin()] = true;
    return sounding;
}

void kxCSceneSound::StopSeSrc() {
    for (const SOUND_SRC_INFO& source : sound_src) {
        if (check_se_play(source.se_no) > 0) snd_mngr::sndSeStop(GetSeSrcID(source.se_no), kSourceSound, source.se_no);
    }
    PrePlaySeSrc();
}

// Works as mark and sweep: the flags are cleared, each requested source marks its entry, and
// entries still unmarked are stopped and freed.
void kxCSceneSound::MixSources() {
    now_play_se_flag.fill(false);
    for (const SOUND_SRC_INFO& source : sound_src) {
        const int sounding = source.se_no >= 0 ? check_se_play(source.se_no) : -1;
        // This also skips a new source when all four entries are taken. Entries are freed only in
        // the last loop, so such a source can start in the next frame at the earliest.
        if (sounding < 0) continue;
        const SND_ID id = GetSeSrcID(source.se_no);
        if (sounding == 0) snd_mngr::sndSePlayV(id, kSourceSound, 0, source.se_no);
        const float total = std::accumulate(source.vol.begin(), source.vol.end(), 0.0f);
        // The pan is the mean weighted by volume: volumes 0.6 and 0.2 at pans -1 and 1 give -0.4 /
        // 0.8 = -0.5, at a total volume of 0.8. Unused contributions are zero and change nothing.
        const float pan = std::inner_product(source.vol.begin(), source.vol.end(), source.pan.begin(), 0.0f) / total;
        snd_mngr::sndSetSeVolf(id, kSourceSound, std::min(total, 1.0f), source.se_no);
        snd_mngr::sndSetSePanf(id, kSourceSound, std::clamp(pan, -1.0f, 1.0f), source.se_no);
    }
    for (int entry = 0; entry < kSoundingSources; ++entry) {
        if (now_play_se[entry] < 0 || now_play_se_flag[entry]) continue;
        const int se_no = std::exchange(now_play_se[entry], -1);
        snd_mngr::sndSeStop(GetSeSrcID(se_no), kSourceSound, se_no);
    }
}

// A set with its own sequence number plays that one at full volume. Otherwise the mode is switched
// on, and StepEnvironment keeps choosing the sound by the hour from then on.
void kxCSceneSound::PlayEnvBgm() {
    const std::optional<SND_FILE> set = kx_sound::SearchSndDataID(NowSndDataID);
    if (!set) return;
    if (set->env_sq >= 0) return PlayEnvBGM(set->env_sq, 1.0f);
    AutoChangeEnvBGM(1);
    // No volume equals -1, so if PlayEnvBGM returns early because the sound runs already, the next
    // SetEnvBGMVol still sends its value.
    NowEnvVol = -1.0f;
    // A temporary map serves only to turn the scene's hour into a time band.
    CMap clock;
    clock.SetTimeEnable(true);
    clock.SetNowTime(GetTime());
    PlayEnvBGM(static_cast<int>(clock.GetNowTimeBand()), snd_mngr::VolumeFactor(set->env_vol));
}

void kxCSceneSound::PlayEnvBGM(int se_no, float volf) {
    // A repeated number leaves both the running sound and its volume alone, which lets
    // StepEnvironment call this every frame.
    if (std::exchange(PlayEnvNo, se_no) == se_no) return;
    EnvVol = NowEnvVol = volf;
    snd_mngr::sndSePlayVf(SeEnvID, se_no, volf);
}

void kxCSceneSound::SetEnvBGMVol(float volf) {
    EnvVol = volf;
    // The volume is sent only when it differs from the last one sent. With nothing playing, only
    // the wished volume is kept.
    if (PlayEnvNo >= 0 && std::exchange(NowEnvVol, volf) != volf) snd_mngr::sndSetSeVolf(SeEnvID, PlayEnvNo, volf);
}

void kxCSceneSound::StopEnvBGM() {
    if (PlayEnvNo >= 0) snd_mngr::sndSeStop(SeEnvID, std::exchange(PlayEnvNo, -1));
}

void kxCSceneSound::StepEnvironment() {
    if (SeEnvMode != 0 && GetLightingMap()) {
        const int wanted = SeEnvSqOffset + kx_scene::sndGetTimeBand(GetTime());
        // PlayEnvBGM does not stop the previous sound itself. With offset 4, a change from band 1
        // to band 2 stops sound 5 and starts sound 6 at the same volume.
        if (wanted != PlayEnvNo) StopEnvBGMNoVoiceOff();
        PlayEnvBGM(wanted, EnvVol);
    }
    SetEnvBGMVol(EnvVol);
}

void kxCSceneSound::SndCtrlFadeIn(int port, float sec, float delay, float target, float start) {
    // While the cancel flag is set, a request is dropped and not kept for later.
    if (!SndCtrlMasterFadeCancel) SndCtrl.VolFadeIn(port, sec, delay, target, start);
}

void kxCSceneSound::SndCtrlFadeOut(int port, float sec, float delay, float target, float start) {
    if (!SndCtrlMasterFadeCancel) SndCtrl.VolFadeOut(port, sec, delay, target, start);
}

void kxCSceneSound::SndCtrlFadeReset(int port) {
    if (!SndCtrlMasterFadeCancel) SndCtrl.VolFadeReset(port);
}

void kxCSceneSound::SndCtrlMasterVolReset() {
    for (int port = 0; port < kSndPortCount; ++port) SndCtrl.SetMasterVol(port, 1.0f);
}

void kxCSceneSound::SoundDefVolUpdate() { kx_sound::SoundDefVolUpdate(SndCtrl); }

void kxCSceneSound::SetEventCtrlSndFade(int port, float target, float seconds) {
    if (engine::HasIndex(sndEventVolCtrl, port)) sndEventVolCtrl[port].SetFade(target, seconds, kFadeStepsPerSecond);
}

float kxCSceneSound::GetEventCtrlSndVolf(int port) const {
    // A port without a fader gives 1, which leaves the products in StepEffects unchanged.
    return engine::HasIndex(sndEventVolCtrl, port) ? sndEventVolCtrl[port].GetFadeVol() : 1.0f;
}

void kxCSceneSound::ResetEventCtrlSnd(int port) {
    if (engine::HasIndex(sndEventVolCtrl, port)) sndEventVolCtrl[port].Init();
}

void kxCSceneSound::StepEventCtrlSnd() {
    for (CFadeVol& fader : sndEventVolCtrl) fader.Step();
}

bool kxCSceneSound::CheckEventCtrlSnd(int port) const {
    // A port without a fader counts as finished, so waiting on it cannot hang.
    return !engine::HasIndex(sndEventVolCtrl, port) || sndEventVolCtrl[port].FadeCheck();
}

}  // namespace kx
