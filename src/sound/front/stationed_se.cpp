/*
 * Loads effect lists whose sounds stay registered with the native library until ClearSeBank.
 * LoadStationedSE reads a list, requests its pack or bundle and queues an open message;
 * StationdSeMessageLoop must then run repeatedly, since ExecStationdSeMessage does the registering
 * in a later step. The lookups afterwards go from a list or effect name to a bank index or native
 * bank id. DebugDefs::SoundUseAssetBundle selects the source both when requesting and when
 * registering, so it has to keep its value in between.
 */
#include "sound/front/stationed_se.hpp"

#include "engine/asset/asset.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/pack_file.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/native/sd_sound_system.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_port_info.hpp"
#include "sound/sound_bundle.hpp"
#include "sound/sound_file.hpp"

namespace kx {

// Native banks are cleared before the accessor is released and the list is emptied, because the
// ids are known only from the entries. Entries that never loaded hold 0, which
// SdSoundSystem::ClearBank ignores.
void StationedSeBank::ClearSeBank() {
    const Link<SdSoundSystem> system = kx_sound::soundSystem();
    for (StationedSe& stationed : bank) {
        for (const StationedSe::SeInfo& se : stationed.seInfo) {
            if (system) system->ClearBank(se.bankID);
        }
        sound_bundle::Release(stationed.m_Accessor);
    }
    bank.clear();
}

namespace StationedSeProcess {
namespace {

/// The native bank id, or 0.
int Register(const StationedSe& bank, const std::string& name) {
    // Both branches return 0 for a sound that is not in the source, and also for one that
    // LoadSound refuses; only the first case is logged here.
    if (DebugDefs::SoundUseAssetBundle) {
        const Ref<engine::Asset> data = sound_bundle::Find(bank.m_Accessor, file::GetBaseName(name));
        if (data) return kx_sound::soundSystem()->LoadSound(data);
        DebugDefs::SoundLogWarning("パックしたアセットバンドルからSEを取得できませんでした。", name, "\n");
    } else {
        const FileBytePtr data = file::GetPackFile(bank.m_BytePtr, sound_file::BankName(name));
        if (data) return kx_sound::soundSystem()->LoadSound(data.SpanUpTo(data.filesize));
        DebugDefs::SoundLogWarning("パックしたファイルからSEを取得できませんでした。", name, "\n");
    }
    return SdSoundSystem::INVALID_BANK_ID;
}

void RegisterAll(StationedSe& bank) {
    for (StationedSe::SeInfo& se : bank.seInfo) {
        // Unassigned and dummy entries stay in the list with bank id 0, so the positions of the
        // others do not shift.
        if (se.name.empty() || se.name == snd_mngr::SND_DUMMY_SE_NAME) continue;
        se.bankID = Register(bank, se.name);
        if (se.bankID != SdSoundSystem::INVALID_BANK_ID) {
            // One registered sound is enough; later failures do not reset it.
            bank.seLoaded = true;
        } else {
            DebugDefs::SoundLogWarning("SEのロードに失敗しました。");
            // A damaged list names a sound that the pack does not have, so both are named.
            engine::ReportError(
                bank.m_BytePtr ? bank.m_BytePtr.filepath : bank.packFileName,
                fmt::format("the sound {} of {} is missing from the pack or was refused", se.name, bank.listPath));
        }
    }
    // The pack can be dropped because SdSoundSystem copies each bank into its own buffer. This has
    // to follow the loop, which reads the sounds and the reported path from it.
    bank.m_BytePtr = {};
}

}  // namespace

void LoadStationedSE(const FileBytePtr& list, StationedSeBank& banks) {
    if (DebugDefs::SoundSeOff) return;
    // With five banks loaded, a sixth list is refused before anything is requested.
    if (banks.bankNum() >= StationedSeBank::STATIONED_SE_BANK_MAX) {
        return DebugDefs::SoundLogWarning("常駐させるSEをこれ以上ロードできません。", list.filepath);
    }
    StationedSe bank;
    for (const sndSeInfo& se : sndPortInfo::LoadAudioCfgTxt(list)) bank.seInfo.push_back({.name = se.name});
    bank.packFileName = file::GetBaseName(list.filepath);
    bank.listPath = list.filepath;
    if (DebugDefs::SoundUseAssetBundle) {
        bank.packFileName += sound_file::kNativeBundleMark;
        bank.m_Accessor =
            sound_bundle::Request(fmt::format("{}{}.stage3d", sound_file::kEffectBundleFolder, bank.packFileName));
        // A refused bundle request adds no bank, whereas a pack that cannot be opened is logged
        // and its bank is still added.
        if (!bank.m_Accessor) return;
    } else {
        const std::string path = fmt::format("{}{}.pac", sound_file::kEffectFolder, bank.packFileName);
        bank.m_BytePtr = sound_file::Request(path);
        if (bank.m_BytePtr.isNull()) DebugDefs::SoundLogError("SEのロード開始に失敗しました。 ", path);
    }
    bank.m_MesCommand.RequestOpen();
    banks.bank.push_back(std::move(bank));
}

void StationdSeMessageLoop(StationedSeBank* banks) {
    if (DebugDefs::SoundNotUsePlugin || !banks) return;
    for (StationedSe& bank : banks->bank) ExecStationdSeMessage(bank);
}

// Moves one step per call, and only while an open message is the oldest in the queue. From READY
// the first call sets FOPEN and the second registers the sounds if the data is there. If a bundle
// is still loading, the status falls back to READY, so the test is made on every second call: a
// bundle that arrives after call 2 is registered in call 4.
void ExecStationdSeMessage(StationedSe& bank) {
    SeMessageCommand& command = bank.m_MesCommand;
    if (command.messageQueue.Oldest() != SndMessage::MES_OPEN) return;
    if (command.status == SndStatus::READY) return command.SetStatus(SndStatus::FOPEN);
    if (command.status != SndStatus::FOPEN) return;
    if (bank.m_BytePtr.isNull() && !sound_bundle::IsLoaded(bank.m_Accessor)) return command.SetStatus(SndStatus::READY);
    RegisterAll(bank);
    // STOP means that at least one sound can be played; a bank without any goes back to READY.
    command.FinishOpen(bank.seLoaded ? SndStatus::STOP : SndStatus::READY);
}

// Names are compared whole. With bundles, the stored name includes kNativeBundleMark.
int GetBankIndex(const StationedSeBank* banks, std::string_view name) {
    for (int index = 0; banks && index < banks->bankNum(); ++index) {
        if (banks->bank[index].packFileName == name) return index;
    }
    return -1;
}

// True means that the list names the effect, not that it loaded: `bankID` is still 0 for a sound
// that was refused.
bool GetBankID(const StationedSe& bank, std::string_view se_name, int& bankID) {
    const auto found = std::ranges::find(bank.seInfo, se_name, &StationedSe::SeInfo::name);
    bankID = found == bank.seInfo.end() ? SdSoundSystem::INVALID_BANK_ID : found->bankID;
    return found != bank.seInfo.end();
}

// When several banks list the same name, the one loaded first wins. The loop counts in the
// caller's `index`, which is why a failed search has to set it back to -1.
bool GetBankID(const StationedSeBank* banks, std::string_view se_name, int& bankID, int& index) {
    for (index = 0; banks && index < banks->bankNum(); ++index) {
        if (GetBankID(banks->bank[index], se_name, bankID)) return true;
    }
    bankID = SdSoundSystem::INVALID_BANK_ID;
    index = -1;
    return false;
}

// An index of -1 from a failed lookup is accepted and gives false.
bool IsLoadedBank(const StationedSeBank* banks, int index) {
    return banks && engine::HasIndex(banks->bank, index) && banks->bank[index].seLoaded;
}

}  // namespace StationedSeProcess
}  // namespace kx
