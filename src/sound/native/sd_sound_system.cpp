/*
 * Wraps the native sound library and keeps the bytes of each registered bank alive. Two arrays run
 * in parallel: slot n of `m_bankIDs` holds a bank's id, or 0 when free, and slot n of `m_scdBins`
 * its memory. Loading goes through LoadIntoSlot to RegisterBank, and releasing through ClearBank
 * or UnregisterBankAll to UnregisterBank. Initialize comes before any loading, and
 * OnApplicationQuit, which also runs on destruction, undoes it all.
 */
#include "sound/native/sd_sound_system.hpp"

#include "engine/asset/bundle.hpp"
#include "engine/audio/sndlib_android.hpp"
#include "engine/audio/sound_bank.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/audio_cfg_info.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx {
namespace {

constexpr int kMillisecondsPerSecond = 1000;
constexpr int kDefaultTimerPriority = -1;

int Milliseconds(float seconds) { return engine::ToInt(seconds * kMillisecondsPerSecond); }

}  // namespace

void SdSoundSystem::Describe(engine::Class<SdSoundSystem>& c) {
    c.Operation("OnApplicationPause", &SdSoundSystem::OnApplicationPause);
    c.Operation("OnApplicationQuit", &SdSoundSystem::OnApplicationQuit);
}

bool SdSoundSystem::Initialize() {
    if (isInitialized) {
        DebugDefs::SoundLog("SdSoundSystemの初期化はすでに終わっています。");
        return true;
    }
    if (SdSoundSystem_Initialize("") < 0) {
        DebugDefs::SoundLogError("SdSoundSystemの初期化に失敗しました。");
        return false;
    }
    const int rate = engine::clock::TargetFrameRate();
    // A target of 30 frames gives 33 ms, by integer division. A target of 0 would divide by zero,
    // so the length of the last frame is used instead.
    const int interval = rate != 0 ? kMillisecondsPerSecond / rate : Milliseconds(engine::clock::DeltaTime());
    SdSoundSystem_StartTimerMSEC(interval, kDefaultTimerPriority);
    SdSoundSystem_StartTimerVSYNC(interval, kDefaultTimerPriority);
    isInitialized = true;
    UnregisterBankAll();
    return true;
}

void SdSoundSystem::FinalizePlugin() {
    // The flag is cleared in the same step, so a second call does not terminate the library again.
    if (std::exchange(isInitialized, false)) SdSoundSystem_Terminate();
}

void SdSoundSystem::OnApplicationPause(bool paused) {
    if (!isInitialized) return;
    // Music that has ended by now is forgotten, so its stale id is not taken for a playing sound.
    if (!SdSoundSystem_SoundCtrl_IsExist(playingBGMSoundID)) playingBGMSoundID = INVALID_SOUND_ID;
    if (paused) {
        SdSoundSystem_Suspend();
    } else {
        SdSoundSystem_Resume();
    }
}

void SdSoundSystem::OnApplicationQuit() {
    // Sounds stop before their banks are removed, and banks are removed while the library is still
    // running.
    SdSoundSystem_StopAllSounds(0);
    UnregisterBankAll();
    FinalizePlugin();
}

void SdSoundSystem::RegisterBank(BankBytes asset, ByteArray& scdBin, int& bankID) {
    // The library gets a pointer into `scdBin`, so the buffer must not be resized or freed while
    // the bank is registered.
    scdBin.assign(asset.begin(), asset.end());
    // The library is told no length and trusts the bank's header.
    bankID = engine::SoundBank::IsComplete(scdBin) ? SdSoundSystem_AddData(scdBin.data()) : INVALID_BANK_ID;
    // The id is already 0 here, so this only frees the copy.
    if (bankID == INVALID_BANK_ID) UnregisterBank(bankID, scdBin);
}

void SdSoundSystem::RegisterBank(const Ref<engine::Asset>& asset, ByteArray& scdBin, int& bankID) {
    // An asset of another kind leaves both outputs as they were. LoadIntoSlot still returns 0
    // then, because its slot was free.
    if (const auto binary = asset.As<engine::TextAsset>()) RegisterBank(binary->bytes, scdBin, bankID);
}

void SdSoundSystem::RegisterBank(std::string_view filePath, ByteArray& scdBin, int& bankID) {
    RegisterBank(engine::LoadResource<engine::Asset>(filePath), scdBin, bankID);
}

void SdSoundSystem::UnregisterBank(int& bankId, ByteArray& scdBin) {
    // The library lets go of the data before the bytes are freed below. An id of 0 skips the
    // removal but still frees the bytes.
    if (bankId != INVALID_BANK_ID) SdSoundSystem_RemoveData(std::exchange(bankId, INVALID_BANK_ID));
    scdBin = ByteArray();
}

void SdSoundSystem::UnregisterBankAll() {
    for (int slot = 0; slot < LOAD_SOUND_DATA_MAX; ++slot) UnregisterBank(m_bankIDs[slot], m_scdBins[slot]);
}

// Takes the first free slot. The id is passed by reference into the slot itself, so a refused bank
// leaves 0 there and the slot stays free.
int SdSoundSystem::LoadIntoSlot(const auto& source) {
    const auto id = std::ranges::find(m_bankIDs, INVALID_BANK_ID);
    if (id == m_bankIDs.end()) return INVALID_BANK_ID;
    RegisterBank(source, m_scdBins[id - m_bankIDs.begin()], *id);
    return *id;
}

// On failure the bank is released and the caller's id set to 0, so no slot stays taken by a bank
// without a sound. An id that is already 0 passes through, since ClearBank ignores it.
int SdSoundSystem::MakeFirstSound(int& bankID) {
    const int sound = SdSoundSystem_CreateSound(bankID, 0);
    if (sound == INVALID_SOUND_ID) ClearBank(std::exchange(bankID, INVALID_BANK_ID));
    return sound;
}

int SdSoundSystem::LoadSound(BankBytes asset) { return LoadIntoSlot(asset); }
int SdSoundSystem::LoadSound(const Ref<engine::Asset>& asset) { return LoadIntoSlot(asset); }

int SdSoundSystem::CreateSound(BankBytes asset, int& bankID) {
    bankID = LoadIntoSlot(asset);
    return MakeFirstSound(bankID);
}

int SdSoundSystem::CreateSound(const Ref<engine::Asset>& asset, int& bankID) {
    bankID = LoadIntoSlot(asset);
    return MakeFirstSound(bankID);
}

int SdSoundSystem::CreateSound(std::string_view fileName, int& bankID) {
    bankID = LoadIntoSlot("Sound/" + file::GetBaseName(fileName) + ".android.abk");
    return MakeFirstSound(bankID);
}

void SdSoundSystem::ClearBank(int bankId) {
    if (bankId == INVALID_BANK_ID) return;
    const auto id = std::ranges::find(m_bankIDs, bankId);
    // An id that no slot holds, such as one already cleared, is logged and otherwise ignored.
    if (id == m_bankIDs.end()) return DebugDefs::SoundLogWarning("ClearBankで解放されないID：", bankId);
    UnregisterBank(*id, m_scdBins[id - m_bankIDs.begin()]);
}

int SdSoundSystem::LoadedBankCount() const {
    // Counts the free slots and subtracts: with 360 of 363 free, 3 banks are loaded.
    return LOAD_SOUND_DATA_MAX - static_cast<int>(std::ranges::count(m_bankIDs, INVALID_BANK_ID));
}

void SdSoundSystem::BGMStart(AudioCfgInfo& bgminfo, float vol, bool create) {
    // Covers three cases: a new sound is made when asked for or when the old one is gone, a paused
    // one is resumed where it stood, and any other is started. The volume is set first, so nothing
    // is heard at a wrong level.
    if (create || !SdSoundSystem_SoundCtrl_IsExist(bgminfo.soundID))
        bgminfo.soundID = SdSoundSystem_CreateSound(bgminfo.bankID, 0);
    SdSoundSystem_SoundCtrl_SetVolume(bgminfo.soundID, vol, 0);
    if (SdSoundSystem_SoundCtrl_IsPaused(bgminfo.soundID)) {
        SdSoundSystem_SoundCtrl_SetPause(bgminfo.soundID, 0, 0);
    } else {
        SdSoundSystem_SoundCtrl_Start(bgminfo.soundID, 0);
    }
    playingBGMSoundID = bgminfo.soundID;
}

void SdSoundSystem::SEStart(sndSeInfo& seinfo, SND_PORT port) { SEStart(seinfo, seinfo.bankID, port); }

void SdSoundSystem::SEStart(sndSeInfo& seinfo, int bankId, SND_PORT port) {
    // Overwrites the id of the effect's previous sound, which is not stopped and can no longer be
    // reached through `seinfo`. Pitch and volume are set before the start so that they hold from
    // the first sample.
    seinfo.soundID = SdSoundSystem_CreateSound(bankId, 0);
    if (seinfo.randomPitch)
        SdSoundSystem_SoundCtrl_SetRandomPitch(seinfo.soundID, seinfo.pitchUpper, seinfo.pitchLower, 0);
    // The three factors multiply: 1.0, 0.5 and 0.8 give 0.4.
    const float volume = seinfo.vol * snd_mngr::sndGetDefPortVol(port) * kx_sound::GetSEPortVolume(port);
    SdSoundSystem_SoundCtrl_SetVolume(seinfo.soundID, volume, 0);
    SdSoundSystem_SoundCtrl_Start(seinfo.soundID, 0);
}

void SdSoundSystem::FadeOutSE(const sndSeInfo& seinfo, int timeMSec) {
    // Only moves the volume to 0 over the given time; the sound is not stopped here.
    SdSoundSystem_SoundCtrl_SetVolume(seinfo.soundID, 0.0f, timeMSec);
}
// Takes seconds, so 0.5 becomes 500 ms.
void SdSoundSystem::FadeOutSE(const sndSeInfo& seinfo, float time) { FadeOutSE(seinfo, Milliseconds(time)); }
// The type of `fadeOutTime` picks the overload: a float is read as seconds, an int as
// milliseconds.
void SdSoundSystem::FadeOutSE(const sndSeInfo& seinfo) { FadeOutSE(seinfo, seinfo.fadeOutTime); }

int SdSoundSystem::GetPlayTime(int soundId) {
    // The existence test keeps the library from being asked about a sound that has ended.
    return SdSoundSystem_SoundCtrl_IsExist(soundId) ? SdSoundSystem_SoundCtrl_GetPlayTime(soundId) : -1;
}

int SdSoundSystem::GetElapsedPlaybackTime(int soundId) {
    return SdSoundSystem_SoundCtrl_IsExist(soundId) ? SdSoundSystem_SoundCtrl_GetElapsedPlaybackTime(soundId) : -1;
}

}  // namespace kx
