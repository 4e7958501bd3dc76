// Loading and freeing banks.
#include "engine/audio/sndlib_android.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/front/stationed_se.hpp"
#include "sound/native/sd_sound_system.hpp"
#include "sound/se/port_table.hpp"
#include "sound/se/snd_mngr_state.hpp"
#include "sound/sound_bundle.hpp"
#include "sound/sound_file.hpp"

namespace kx::snd_mngr {
namespace {

bool IsStationed(const sndBankInfo& bank) { return bank.packLoadType == sndBankInfo::PackSeLoad::UseStationedPack; }

// Looks the whole list up by its file name. A negative index leaves packLoadType as the reset set
// it, Unuse, and the entries are then requested one by one.
void FindStationedPack(sndBankInfo& bank) {
    std::string name = bank.sndName;
    if (DebugDefs::SoundUseAssetBundle) name += sound_file::kNativeBundleMark;
    bank.packLoadSeIndex = StationedSeProcess::GetBankIndex(kx_sound::stationedSeBank(), name);
    if (bank.packLoadSeIndex >= 0) bank.packLoadType = sndBankInfo::PackSeLoad::UseStationedPack;
}

bool BorrowStationedSe(sndSeInfo& se, std::string_view name) {
    return StationedSeProcess::GetBankID(kx_sound::stationedSeBank(), name, se.stationedBankID,
                                         se.useStationedSeBankIndex);
}

bool RequestBundle(sndSeInfo& se, std::string_view name) {
    se.m_Accessor = sound_bundle::Request(fmt::format("{}{}", sound_file::kEffectBundleFolder, name));
    return static_cast<bool>(se.m_Accessor);
}

/// For an effect that does not belong to a stationed pack.
bool RequestData(sndSeInfo& se, std::string_view list) {
    // The first case that applies decides the source. Without the plugin the plain name is
    // requested as a bundle and `list` plays no part.
    if (DebugDefs::SoundNotUsePlugin) return RequestBundle(se, se.name);
    if (DebugDefs::SoundUseAssetBundle) {
        // The bundle is requested just when no stationed bank has the effect, because || stops at
        // the first success.
        return BorrowStationedSe(se, se.name) || RequestBundle(se, sound_file::NativeBundleName(se.name));
    }
    if (BorrowStationedSe(se, sound_file::StationedName(se.name))) return true;
    se.m_BytePtr =
        sound_file::Request(fmt::format("{}{}", sound_file::kEffectFolder, sound_file::BankName(se.name)), list);
    return !se.m_BytePtr.isNull();
}

// The order matters: FreeBankInfo walks SeInfo for the sound and bank ids, and Initialize then
// empties that list.
void FreeAndReset(SND_PORT port, sndBankInfo& bank) {
    FreeBankInfo(port, bank, false);
    bank.Initialize();
}

}  // namespace

SND_ID sndLoadSound(SND_PORT port, const FileBytePtr& pack) {
    sndPortInfo* info = GetPortInfo(port);
    // These checks come before a bank slot is touched, so a refused load leaves the loaded banks
    // as they were.
    if (DebugDefs::SoundSeOff || !state().EnableSndMngr || !info || !GetCSndPortNo(port, *info) || pack.isNull()) {
        return snd_def::SND_ERROR;
    }
    // Takes the first free slot: with slots 0 and 1 in use and 2 free, bankNo is 2. A full port
    // gives an error; no loaded bank is pushed out.
    const auto bank = std::ranges::find(info->bank_info, false, &sndBankInfo::use_flag);
    if (bank == info->bank_info.end()) return snd_def::SND_ERROR;
    const auto bankNo = static_cast<int>(bank - info->bank_info.begin());

    FreeAndReset(port, *bank);
    // Must follow the reset, which sets use_flag back to false.
    bank->use_flag = true;
    bank->sndName = file::GetBaseName(pack.filepath);
    // Needs sndName from the line above, and must run before the loop, where IsStationed reads its
    // result.
    if (!DebugDefs::SoundNotUsePlugin) FindStationedPack(*bank);
    info->LoadSeInfoTxt(bankNo, sound_file::Text(pack));
    for (sndSeInfo& se : bank->SeInfo) {
        if (se.name.empty() || se.name == SND_DUMMY_SE_NAME) continue;
        // A stationed list needs no request for its entries. When a request fails, the entry stays
        // in the list without an open command, and the load as a whole still returns an id.
        if (IsStationed(*bank) || RequestData(se, pack.filepath)) se.m_MesCommand.RequestOpen();
    }
    return CreateID(port, bankNo);
}

SND_ID sndLoadSound(SND_PORT port, std::string_view path) { return sndLoadSound(port, file::LoadFile2(path)); }

SND_ID sndLoadSound(std::string_view name) {
    // The prefix is the text before the first underscore, "ab" for "ab_cd". Without an underscore,
    // find returns npos and the whole name is tried as the prefix.
    const SND_PORT port = PortOfPrefix(name.substr(0, name.find('_')));
    if (port == SND_PORT::NONE) return snd_def::SND_ERROR;
    return sndLoadSound(port, fmt::format("snd2/{}{}.snd", TraitsOf(port)->folder, name));
}

void sndDeleteBank(SND_ID id) {
    // Effect number 0 is passed only because the lookup wants one; the bank is what is used.
    sndBankInfo* bank = GetPortBankSeInfo(id, 0).bank;
    if (!bank || !bank->use_flag) return;
    // Goes by port, so effects from the port's other banks are stopped too.
    sndSeAllStop(GetPortNo(id));
    FreeAndReset(GetPortNo(id), *bank);
}

// Banks are released while their entries still hold the native ids; resetting the record first
// would lose them. Afterwards port_no is -1 again.
void sndDeletePort(SND_PORT port) {
    sndPortInfo* info = GetPortInfo(port);
    if (!info) return;
    for (sndBankInfo& bank : info->bank_info) {
        if (bank.use_flag) FreeAndReset(port, bank);
    }
    info->Initialize(port);
}

// Releases what the bank holds but leaves use_flag and SeInfo alone, so the caller has to reset
// the slot. addr_only merely spares the sequence addresses: the sounds are stopped and their banks
// cleared either way.
void FreeBankInfo(SND_PORT port, sndBankInfo& bank, bool addr_only) {
    if (!GetPortInfo(port)) return;
    bank.hdbd_id = -1;
    bank.hd_addr = bank.bd_addr = 0;
    if (!addr_only) bank.pSqAdr.fill(0);
    if (DebugDefs::SoundNotUsePlugin) return;
    const Link<SdSoundSystem> system = kx_sound::soundSystem();
    for (const sndSeInfo& se : bank.SeInfo) {
        SdSoundSystem_SoundCtrl_Stop(se.soundID, 0);
        if (system) system->ClearBank(se.bankID);  // an effect that plays stationed data has no bank of its own
    }
}

}  // namespace kx::snd_mngr
