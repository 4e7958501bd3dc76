#include "engine/audio/sndlib_android.hpp"

#include <cmath>
#include <deque>

#include "engine/asset/bundle.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/audio/sound_bank.hpp"
#include "engine/core/random.hpp"
#include "engine/core/ref.hpp"
#include "engine/host/md5.hpp"

using engine::Mixer;
using engine::SoundBank;
using engine::Voice;

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = -1;
constexpr int kNoBank = 0;
constexpr int kMillisecondsPerSecond = 1000;
constexpr float kSemitonesPerOctave = 12.0f;

// The game adds the same few banks again and again (a town's tune after each battle, the battle's own at each
// encounter), and opening each sound's stream is most of a bank's cost: the banks added last are kept, up to this
// many bytes of their files, and one added again takes up their sounds while nothing else uses them.
constexpr std::size_t kRecentBankBytes = 1536 * 1024;

struct RecentBank {
    std::size_t size = 0;
    engine::Md5Digest digest{};
    SoundBank bank;

    /// Whether nothing else holds its sounds: voices are told apart by their data (StopSoundsOf), so no two banks
    /// may share a sound, nor a bank and a voice of another.
    bool Unused() const {
        return std::ranges::all_of(bank.entries,
                                   [](const SoundBank::Entry& entry) { return entry.data.use_count() == 1; });
    }
};

struct Library {
    bool initialized = false;
    int lastBankId = kNoBank;
    std::map<int, SoundBank> banks;
    std::deque<RecentBank> recent;  // the last added last
    engine::Random pitchRandom;     // its own, so that sound never changes what the game's generator gives
};

Library& State() { return engine::Immortal<Library>(); }

/// A bank's sounds hold thousands of packets: a loader thread lets them go, unless a voice still holds them.
void LetGo(SoundBank bank) {
    engine::RunOnLoaderThread([bank = std::move(bank)] {});
}

/// The bank of a file's bytes, the same as SoundBank::Parse gives.
std::optional<SoundBank> ParseBank(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kRecentBankBytes) return SoundBank::Parse(bytes);
    auto& recent = State().recent;
    const engine::Md5Digest digest = engine::Md5(bytes);
    const auto same = std::ranges::find_if(recent, [&](const RecentBank& each) {
        return each.size == bytes.size() && each.digest == digest && each.Unused();
    });
    if (same != recent.end()) {
        RecentBank found = std::move(*same);
        recent.erase(same);
        SoundBank bank = found.bank;
        recent.push_back(std::move(found));
        return bank;
    }
    auto bank = SoundBank::Parse(bytes);
    if (!bank) return bank;
    recent.push_back({bytes.size(), digest, *bank});
    std::size_t kept = 0;
    for (const RecentBank& each : recent) kept += each.size;
    for (; kept > kRecentBankBytes; recent.pop_front()) {
        kept -= recent.front().size;
        LetGo(std::move(recent.front().bank));
    }
    return bank;
}

float Seconds(int milliseconds) { return static_cast<float>(milliseconds) / kMillisecondsPerSecond; }

/// Audio sources play on the same mixer, so a bank's sounds are told by their data.
void StopSoundsOf(const SoundBank& bank, float seconds) {
    Mixer::Main().ControlAll([&](Voice& voice) {
        for (const SoundBank::Entry& entry : bank.entries) {
            if (entry.data.get() == &voice.data()) voice.Stop(seconds);
        }
    });
}

void StartAt(Voice& voice, int offsetMilliseconds) {
    voice.Seek(std::int64_t{offsetMilliseconds} * voice.data().sampleRate() / kMillisecondsPerSecond);
    voice.Start();
}

/// Calls `start` when the sound is waiting for its start.
template <class Start>
int StartIfReady(int soundID, Start start) {
    int result = kFailure;
    Mixer::Main().Control(soundID, [&](Voice& voice) {
        if (voice.state() == Voice::State::Ready) start(voice);
        result = kSuccess;
    });
    return result;
}

}  // namespace

int SdSoundSystem_Initialize(const char* /*strConfig*/) {
    State().initialized = true;
    return kSuccess;
}

void SdSoundSystem_Terminate() {
    SdSoundSystem_StopAllSounds(0);
    SdSoundSystem_Resume();
    State().banks.clear();
    State().recent.clear();
    State().initialized = false;
}

void SdSoundSystem_StartTimerMSEC(int /*intervalTimeMSec*/, int /*priority*/) {}
void SdSoundSystem_StartTimerVSYNC(int /*intervalTimeMSec*/, int /*priority*/) {}

int SdSoundSystem_Suspend() {
    Mixer::Main().SetSuspended(State().initialized);
    return kSuccess;
}

int SdSoundSystem_Resume() {
    Mixer::Main().SetSuspended(false);
    return kSuccess;
}

int SdSoundSystem_AddData(const void* scdBin) {
    Library& library = State();
    if (!library.initialized || !scdBin) return kNoBank;
    const auto* bytes = static_cast<const std::uint8_t*>(scdBin);
    auto bank = ParseBank({bytes, SoundBank::DeclaredSize({bytes, SoundBank::kHeaderSize})});
    if (!bank) return kNoBank;
    library.banks.emplace(++library.lastBankId, std::move(*bank));
    return library.lastBankId;
}

int SdSoundSystem_RemoveData(int bankID) {
    const auto removed = State().banks.extract(bankID);
    if (!removed) return kFailure;
    StopSoundsOf(removed.mapped(), 0.0f);
    LetGo(std::move(removed.mapped()));
    return kSuccess;
}

int SdSoundSystem_CreateSound(int bankID, int soundIndex) {
    const auto bank = State().banks.find(bankID);
    if (bank == State().banks.end() || soundIndex < 0 || soundIndex >= std::ssize(bank->second.entries))
        return kFailure;
    const SoundBank::Entry& entry = bank->second.entries[soundIndex];
    const engine::VoiceId id = Mixer::Main().Create(entry.data);
    Mixer::Main().Control(id, [&](Voice& voice) { voice.SetLoop(entry.loop); });
    return id;
}

void SdSoundSystem_StopAllSounds(int transTimeMSec) {
    for (const auto& [id, bank] : State().banks) StopSoundsOf(bank, Seconds(transTimeMSec));
}

int SdSoundSystem_SoundCtrl_Start(int soundID, int offsetTimeMSec) {
    return StartIfReady(soundID, [&](Voice& voice) { StartAt(voice, offsetTimeMSec); });
}

int SdSoundSystem_SoundCtrl_StartFadeIn(int soundID, int transTimeMSec, float initVolume, float targetVolume,
                                        int offsetTimeMSec) {
    return StartIfReady(soundID, [&](Voice& voice) {
        voice.SetGain(initVolume);
        voice.SetGain(targetVolume, Seconds(transTimeMSec));
        StartAt(voice, offsetTimeMSec);
    });
}

void SdSoundSystem_SoundCtrl_Stop(int soundID, int transTimeMSec) {
    Mixer::Main().Control(soundID, [&](Voice& voice) { voice.Stop(Seconds(transTimeMSec)); });
}

void SdSoundSystem_SoundCtrl_SetPause(int soundID, int pauseOn, int transTimeMSec) {
    Mixer::Main().Control(soundID, [&](Voice& voice) { voice.SetPaused(pauseOn != 0, Seconds(transTimeMSec)); });
}

void SdSoundSystem_SoundCtrl_SetVolume(int soundID, float volume, int transTimeMSec) {
    Mixer::Main().Control(soundID, [&](Voice& voice) { voice.SetGain(volume, Seconds(transTimeMSec)); });
}

void SdSoundSystem_SoundCtrl_SetRandomPitch(int soundID, float higherPitch, float lowerPitch, int transTimeMSec) {
    const float ratio = std::exp2(State().pitchRandom.Range(lowerPitch, higherPitch) / kSemitonesPerOctave);
    Mixer::Main().Control(soundID, [&](Voice& voice) { voice.SetPitch(ratio, Seconds(transTimeMSec)); });
}

float SdSoundSystem_SoundCtrl_GetVolume(int soundID) {
    return Mixer::Main().Query(soundID, 0.0f, [](const Voice& voice) { return voice.gain(); });
}

int SdSoundSystem_SoundCtrl_IsExist(int soundID) { return Mixer::Main().Exists(soundID) ? 1 : 0; }

int SdSoundSystem_SoundCtrl_IsPaused(int soundID) {
    return Mixer::Main().Query(soundID, 0, [](const Voice& voice) { return voice.state() == Voice::State::Paused; });
}

int SdSoundSystem_SoundCtrl_GetPlayTime(int soundID) {
    return Mixer::Main().Query(soundID, 0, [](const Voice& voice) {
        return voice.position() * kMillisecondsPerSecond / voice.data().sampleRate();
    });
}

int SdSoundSystem_SoundCtrl_GetElapsedPlaybackTime(int soundID) {
    return Mixer::Main().Query(soundID, 0, [](const Voice& voice) {
        return voice.playedFrames() * kMillisecondsPerSecond / engine::kMixRate;
    });
}
