/*
 * Moves each loaded effect through its queued requests, one step per call. SeMessageLoop walks
 * ports, banks and effects; ExecSeMessage wraps an effect in a native or an engine audio player;
 * Step, Act and ActWhilePlaying run the same state machine on either. Loading goes from READY
 * through FOPEN to STOP, and playing switches between STOP and PLAY. The players are rebuilt for
 * each step, so lasting state belongs in the effect's record or its bank.
 */
#include "sound/se/se_message_process.hpp"

#include "engine/audio/sndlib_android.hpp"
#include "port/debug.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/front/stationed_se.hpp"
#include "sound/native/sd_sound_system.hpp"
#include "sound/se/engine_audio_se.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_port_info.hpp"
#include "sound/sound_bundle.hpp"
#include "sound/sound_file.hpp"

namespace kx::SeMessageProcess {
namespace {

using enum SndMessage;

constexpr int kNoSound = SdSoundSystem::INVALID_SOUND_ID;
constexpr int kNoBank = SdSoundSystem::INVALID_BANK_ID;

bool Sounds(int soundId) { return SdSoundSystem_SoundCtrl_IsExist(soundId) != 0; }

/// One effect as the native library plays it. EngineAudioSe has the same operations.
struct NativeSe {
    SND_PORT port;
    sndBankInfo& bank;
    sndSeInfo& se;

    /// The stationed bank that holds the effect's data, or -1.
    int StationedIndex() const {
        // With UseStationedPack the bank's index counts for all its effects, and the effect's own
        // is ignored.
        return bank.packLoadType == sndBankInfo::PackSeLoad::UseStationedPack ? bank.packLoadSeIndex
                                                                              : se.useStationedSeBankIndex;
    }

    bool DataArrived() const {
        if (StationedIndex() >= 0)
            return StationedSeProcess::IsLoadedBank(kx_sound::stationedSeBank(), StationedIndex());
        return DebugDefs::SoundUseAssetBundle ? sound_bundle::IsLoaded(se.m_Accessor) : !se.m_BytePtr.isNull();
    }

    bool Register() const {
        if (StationedIndex() >= 0) {
            const bool borrowed = se.useStationedSeBankIndex >= 0 && !DebugDefs::SoundUseAssetBundle;
            StationedSeProcess::GetBankID(engine::At(kx_sound::stationedSeBank()->bank, StationedIndex()),
                                          borrowed ? sound_file::StationedName(se.name) : se.name, se.stationedBankID);
            return se.stationedBankID != kNoBank;
        }
        const Link<SdSoundSystem> system = kx_sound::soundSystem();
        se.bankID = DebugDefs::SoundUseAssetBundle ? system->LoadSound(sound_bundle::MainObject(se.m_Accessor))
                                                   : system->LoadSound(sound_file::Bytes(se.m_BytePtr));
        if (se.bankID == kNoBank) sound_file::ReportRefused(se.m_BytePtr ? se.m_BytePtr.filepath : se.name);
        return se.bankID != kNoBank;
    }

    void Load() const {
        if (DataArrived()) {
            // Data that was refused once would be refused again, so the effect stays silent.
            se.m_MesCommand.FinishOpen(Register() ? SndStatus::STOP : SndStatus::NOT_READY);
            return;
        }
        // Still waiting: READY with MES_OPEN left in the queue leads back to FOPEN on the next
        // step, so the data is looked for on every second step.
        se.soundID = kNoSound;
        se.bankID = se.stationedBankID = kNoBank;
        se.m_MesCommand.SetStatus(SndStatus::READY);
    }

    void Start() const {
        kx_sound::soundSystem()->SEStart(se, StationedIndex() >= 0 ? se.stationedBankID : se.bankID, port);
    }

    void StartAgain() const {
        // The first place whose instance has ended takes the current id, which must be saved
        // before Start.
        const auto place = std::ranges::find_if_not(se.backupSoundID, Sounds);
        if (place != se.backupSoundID.end()) {
            *place = se.soundID;
        } else {
            DebugDefs::SoundLogWarning("連続再生数を超えた name:", se.name, "  prog:", se.prog_no);
        }
        Start();
    }

    /// Whether an earlier instance sounds on.
    bool Stop() const {
        // Stops one instance per request. After three plays A, B and C, the places hold A and B:
        // the first stop ends C and makes A current, the second ends A and makes B current, and
        // the third finds none left and returns false.
        SdSoundSystem_SoundCtrl_Stop(se.soundID, 0);
        return SetBunckupSoundID(se);
    }

    void FadeOut() const { kx_sound::soundSystem()->FadeOutSE(se); }
    bool FadedOut() const { return SdSoundSystem_SoundCtrl_GetVolume(se.soundID) <= 0.0f; }

    bool KeepSounding() const {
        if (Sounds(se.soundID)) return true;
        // A loop that has run out is started again here and counts as sounding.
        if (se.loop) Start();
        return se.loop || SetBunckupSoundID(se);
    }
};

void ActWhilePlaying(const auto& player, SeMessageCommand& command, SndMessage message) {
    if (message == MES_STOP || message == MES_CLOSE) {
        if (!player.Stop()) command.SetStatus(SndStatus::STOP);
    } else if (message == MES_PLAY) {
        player.StartAgain();
    } else if (message == MES_FADE_OUT) {
        player.FadeOut();
    } else {
        // MES_WAIT must stay in the queue, because Step counts its frames and takes it.
        return;
    }
    command.messageQueue.Take();
}

// Takes no message until loading ends, so a play requested early waits behind MES_OPEN and is
// carried out later. In NOT_READY no request is acted on.
void Act(const auto& player, SeMessageCommand& command, SndMessage message) {
    switch (command.status) {
        case SndStatus::READY:
            if (message == MES_OPEN) command.SetStatus(SndStatus::FOPEN);
            break;
        case SndStatus::FOPEN: player.Load(); break;
        case SndStatus::PLAY: ActWhilePlaying(player, command, message); break;
        case SndStatus::STOP:
            if (message == MES_PLAY) {
                player.Start();
                command.SetStatus(SndStatus::PLAY);
            }
            // A stop or fade-out for a silent effect is dropped here, so it cannot block the
            // queue.
            if (message != MES_WAIT) command.messageQueue.Take();
            break;
        default: break;
    }
}

void Step(const auto& player, sndSeInfo& se) {
    SeMessageCommand& command = se.m_MesCommand;
    // Read before Act, which may take it, so that the wait below counts only when it was this
    // step's message.
    const SndMessage message = command.messageQueue.Oldest();
    if (message != MES_NONE) Act(player, command, message);

    // During a fade the end of the sound is not looked for, so a loop is not started again.
    // Clearing fadeOutTime keeps the stop from being queued on each step.
    if (se.fadeOutTime > 0.0f) {
        if (player.FadedOut()) {
            command.PushSeMessage(MES_STOP);
            se.fadeOutTime = 0.0f;
        }
    } else if (command.status == SndStatus::PLAY && !player.KeepSounding()) {
        command.SetStatus(SndStatus::STOP);
    }

    // A waitFrame of 3 goes to 2, 1 and 0, so the third step takes the message and the next
    // request is acted on in the fourth.
    if (message == MES_WAIT && --se.waitFrame < 1) {
        command.messageQueue.Take();
        se.waitFrame = 0;
    }
}

}  // namespace

void SeMessageLoop() {
    for (int number = 0; number < kSndPortCount; ++number) {
        sndPortInfo* port = snd_mngr::GetPortInfo(SND_PORT{number});
        if (!port) continue;
        for (sndBankInfo& bank : port->bank_info) {
            for (sndSeInfo& se : bank.SeInfo) ExecSeMessage(SND_PORT{number}, bank, se);
        }
    }
}

void ExecSeMessage(SND_PORT port, sndBankInfo& bank, sndSeInfo& se) {
    if (DebugDefs::SoundNotUsePlugin) {
        Step(EngineAudioSe{port, bank, se}, se);
    } else {
        Step(NativeSe{port, bank, se}, se);
    }
}

bool SetBunckupSoundID(sndSeInfo& se) {
    for (int& place : se.backupSoundID) {
        // Places are emptied as they are passed, whether or not their instance still sounds. If 7
        // has ended and 9 sounds, {7, 9, 12} makes 9 current and leaves only 12.
        const int earlier = std::exchange(place, kNoSound);
        if (earlier != kNoSound && Sounds(earlier)) {
            se.soundID = earlier;
            return true;
        }
    }
    return false;
}

}  // namespace kx::SeMessageProcess
