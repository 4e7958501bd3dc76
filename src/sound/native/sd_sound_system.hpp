#pragma once

#include <span>

#include "engine/scene/component.hpp"
#include "port/byte_ptr.hpp"
#include "sound/se/snd_def.hpp"

namespace engine {
class Asset;
}

namespace kx {

struct AudioCfgInfo;
struct sndSeInfo;

/// Owns the binding to the native sound library (engine/audio/sndlib_android.hpp) and the memory of its banks.
/// The one instance is `kx_sound::soundSystem()`.
class SdSoundSystem : public engine::Component {
public:
    static constexpr int INVALID_BANK_ID = 0;
    static constexpr int INVALID_SOUND_ID = -1;
    static constexpr int LOAD_SOUND_DATA_MAX = 363;

    using BankBytes = std::span<const std::uint8_t>;

    static void Describe(engine::Class<SdSoundSystem>& c);

    bool Initialize();
    void FinalizePlugin();
    void OnApplicationPause(bool paused);
    /// Stops everything, releases every bank and shuts the library down. May be repeated.
    void OnApplicationQuit();

    /// Copies a bank into `scdBin` and registers it. When it is refused, `bankID` is 0 and the copy is freed.
    static void RegisterBank(BankBytes asset, ByteArray& scdBin, int& bankID);
    /// Nothing happens unless the asset, or the built-in resource, is plain bytes.
    static void RegisterBank(const Ref<engine::Asset>& asset, ByteArray& scdBin, int& bankID);
    static void RegisterBank(std::string_view filePath, ByteArray& scdBin, int& bankID);
    static void UnregisterBank(int& bankId, ByteArray& scdBin);
    void UnregisterBankAll();

    /// Registers a bank in a free slot. 0 when it is refused or every slot is taken.
    int LoadSound(BankBytes asset);
    int LoadSound(const Ref<engine::Asset>& asset);
    /// The same, and makes a sound of it. -1 when that fails; no slot is held then.
    int CreateSound(BankBytes asset, int& bankID);
    int CreateSound(const Ref<engine::Asset>& asset, int& bankID);
    int CreateSound(std::string_view fileName, int& bankID);
    /// Releases a bank, which ends its sounds.
    void ClearBank(int bankId);
    int LoadedBankCount() const;

    /// Starts or resumes the music. It starts afresh when its sound is gone or `create` is set.
    void BGMStart(AudioCfgInfo& bgminfo, float vol, bool create);
    /// Starts a new sound of the effect and makes that its `soundID`.
    void SEStart(sndSeInfo& seinfo, SND_PORT port);
    void SEStart(sndSeInfo& seinfo, int bankId, SND_PORT port);
    void FadeOutSE(const sndSeInfo& seinfo, int timeMSec);
    void FadeOutSE(const sndSeInfo& seinfo, float time);
    void FadeOutSE(const sndSeInfo& seinfo);

    /// In milliseconds; -1 when the sound does not exist.
    static int GetPlayTime(int soundId);
    static int GetElapsedPlaybackTime(int soundId);

    bool isInitialized = false;
    int playingBGMSoundID = INVALID_SOUND_ID;

private:
    void OnDestroy() override { OnApplicationQuit(); }

    int LoadIntoSlot(const auto& source);
    int MakeFirstSound(int& bankID);

    std::array<ByteArray, LOAD_SOUND_DATA_MAX> m_scdBins;
    std::array<int, LOAD_SOUND_DATA_MAX> m_bankIDs{};
};

}  // namespace kx
