/*
 * Loads and plays one piece for a stream, either as a bank in the native sound system or as a clip
 * on an engine audio source. StreamPiece::Open picks the kind, starts its load with Request and
 * then attaches the table line. The owner polls CheckLoad until it stops answering Waiting, and
 * from then on calls Sound at each step. Since m_AudioInfo arrives only after Request, neither
 * Request nor the destructor of a piece that never loaded may touch it.
 */
#include "sound/stream/stream_piece.hpp"

#include "app/app.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/sndlib_android.hpp"
#include "engine/scene/object.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/native/sd_sound_system.hpp"
#include "sound/se/audio_cfg_info.hpp"
#include "sound/sound_bundle.hpp"
#include "sound/sound_file.hpp"
#include "sound/stream/snd_strm.hpp"

namespace kx {
namespace {

class NativePiece final : public StreamPiece {
public:
    // m_loaded also vouches for m_AudioInfo, which is still null when Open gives up on the piece.
    // Stop and ClearBank have to come before the sound ID is reset, because Stop finds the sound
    // by it. The reset makes the next CheckLoad on this table line create the sound anew.
    ~NativePiece() override {
        sound_bundle::Release(m_Accessor);
        if (!m_loaded) return;
        Stop();
        if (const Link<SdSoundSystem> system = kx_sound::soundSystem()) system->ClearBank(m_AudioInfo->bankID);
        m_AudioInfo->soundID = SdSoundSystem::INVALID_SOUND_ID;
    }

    bool Request(std::string_view fileName) {
        if (DebugDefs::SoundUseAssetBundle) {
            m_loadName = sound_file::NativeBundleName(fileName);
            m_Accessor = sound_bundle::Request(m_loadName);
        } else {
            // Swaps the extension for the bank suffix: "a/b.c" becomes "a/b" plus the suffix.
            // Without a dot, rfind gives npos and the whole name is kept.
            m_loadName = std::string(fileName.substr(0, fileName.rfind('.'))).append(sound_file::kBankSuffix);
            m_BytePtr = sound_file::Request(m_loadName);
        }
        if (m_Accessor || m_BytePtr) return true;
        DebugDefs::SoundLogWarning("BGM,MEのロード開始に失敗しました。 ", m_loadName);
        return false;
    }

    Load CheckLoad() override {
        AudioCfgInfo& info = *m_AudioInfo;
        if (info.soundID == SdSoundSystem::INVALID_SOUND_ID) {  // else another stream has the piece open already
            // Only a bundle can be waited for. File data goes straight to CreateSound on the first
            // call.
            if (m_Accessor && !sound_bundle::IsLoaded(m_Accessor)) return Load::Waiting;
            const Link<SdSoundSystem> system = kx_sound::soundSystem();
            info.soundID = m_Accessor ? system->CreateSound(sound_bundle::MainObject(m_Accessor), info.bankID)
                                      : system->CreateSound(sound_file::Bytes(m_BytePtr), info.bankID);
        }
        // The file's bytes are dropped here whatever the outcome, while a bundle is held until the
        // destructor.
        m_BytePtr = {};
        m_loaded = info.soundID != SdSoundSystem::INVALID_SOUND_ID;
        if (!m_loaded) sound_file::ReportRefused(m_loadName);
        return m_loaded ? Load::Done : Load::Failed;
    }

    // The gain is the product of the stream's volume, the curved fade, the table's volume and the
    // player's setting for jingles or music. It is not clamped: with all four inputs at 1 the
    // curve gives 1.15, and so does the gain.
    bool Sound(float volume, float fadeVolume) override {
        AudioCfgInfo& info = *m_AudioInfo;
        const float curved = snd_strm::CalcFadeVol(fadeVolume);
        const float gain = volume * curved * info.vol * (m_IsMe ? kx_sound::GetMEVolume() : kx_sound::GetBGMVolume());
        // The exchange stands first so that the flag is cleared for looping pieces too; behind
        // `info.loop ||` it would be skipped. A looping piece counts as starting at every step,
        // while another one does so once and afterwards lives as long as its sound.
        const bool starts = std::exchange(m_Unplayed, false) || info.loop;
        if (starts) kx_sound::soundSystem()->BGMStart(info, gain, std::exchange(m_ForceCreateSound, false));
        if (fadeVolume != 0.0f && fadeVolume != 1.0f) DebugDefs::SoundLog("m_NowFadeVol:", curved);
        SdSoundSystem_SoundCtrl_SetVolume(info.soundID, gain, 0);
        return starts || HasSound();
    }

    void Pause() override { SdSoundSystem_SoundCtrl_SetPause(m_AudioInfo->soundID, 1, 0); }

    // HasSound has to be asked before Stop, which may end the sound. The flag makes the next
    // BGMStart create the sound afresh. m_Unplayed is left alone, so a piece that does not loop
    // starts again only after the caller has set it.
    bool Rewind() override {
        if (HasSound()) m_ForceCreateSound = true;
        Stop();
        return true;
    }

    void Stop() override { SdSoundSystem_SoundCtrl_Stop(m_AudioInfo->soundID, 0); }
    bool HasSound() const override { return SdSoundSystem_SoundCtrl_IsExist(m_AudioInfo->soundID) != 0; }

private:
    std::string m_loadName;
    FileBytePtr m_BytePtr;
    Ref<AssetAccessor> m_Accessor;
    bool m_loaded = false;
    bool m_ForceCreateSound = false;
};

class EngineAudioPiece final : public StreamPiece {
public:
    explicit EngineAudioPiece(bool loop) : m_AudioObject(engine::Object::Create("SndStream", App::soundPlace)) {
        m_Source = m_AudioObject->Add<engine::AudioSource>();
        // Sound decides when playing starts, once the clip is there.
        m_Source->playOnAwake = false;
        m_Source->set_loop(loop);
    }

    ~EngineAudioPiece() override {
        sound_bundle::Release(m_Accessor);
        if (m_AudioObject) m_AudioObject->DestroyNow();
    }

    // Without bundles there is no accessor, so the request fails and Open returns null. The name
    // is passed on unchanged, unlike for a native bundle.
    bool Request(std::string_view fileName) {
        if (DebugDefs::SoundUseAssetBundle) m_Accessor = sound_bundle::Request(fileName);
        return static_cast<bool>(m_Accessor);
    }

    Load CheckLoad() override {
        if (!sound_bundle::IsLoaded(m_Accessor)) return Load::Waiting;
        m_Source->clip = sound_bundle::MainObject(m_Accessor).As<engine::AudioClip>();
        // A bundle whose main object is not an audio clip ends as Failed.
        return m_Source->clip ? Load::Done : Load::Failed;
    }

    // The fade is linear here, without CalcFadeVol or the player's music and jingle settings: 0.8
    // at a fade of 0.5 and a table volume of 1 gives 0.4.
    bool Sound(float volume, float fadeVolume) override {
        m_Source->set_volume(volume * fadeVolume * m_AudioInfo->vol);
        // HasSound is tested first, so m_Unplayed is used up only when the source is silent.
        if (!HasSound() && (std::exchange(m_Unplayed, false) || m_Source->loop())) m_Source->Play();
        return HasSound();
    }

    void Pause() override { m_Source->Pause(); }
    bool Rewind() override { return false; }
    void Stop() override { m_Source->Stop(); }
    bool HasSound() const override { return m_Source->isPlaying(); }

private:
    Link<engine::Object> m_AudioObject;
    Link<engine::AudioSource> m_Source;
    Ref<AssetAccessor> m_Accessor;
};

// Request belongs to the concrete classes, not to StreamPiece, hence the template. A piece whose
// request fails is destroyed on return.
template <class Piece>
std::unique_ptr<StreamPiece> Requested(std::unique_ptr<Piece> piece, std::string_view fileName) {
    return piece->Request(fileName) ? std::move(piece) : nullptr;
}

}  // namespace

std::unique_ptr<StreamPiece> StreamPiece::Open(std::string_view fileName, bool loop) {
    auto piece = DebugDefs::SoundNotUsePlugin ? Requested(std::make_unique<EngineAudioPiece>(loop), fileName)
                                              : Requested(std::make_unique<NativePiece>(), fileName);
    if (!piece) return nullptr;
    // The table is searched only once a load has begun. Without a line for the name, returning
    // null destroys the piece, and its destructor releases what was requested.
    piece->m_AudioInfo = kx_sound::SearchBgmMeData(file::GetFileName(fileName), piece->m_IsMe);
    if (piece->m_AudioInfo) return piece;
    DebugDefs::SoundLogWarning("BGMまたはMEの設定情報を取得できませんでした。", fileName);
    engine::ReportError(
        fileName, fmt::format("neither {} nor {} has a line for it", kx_sound::kMusicTable, kx_sound::kJingleTable));
    return nullptr;
}

}  // namespace kx
