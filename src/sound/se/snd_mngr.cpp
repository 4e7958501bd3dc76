// Set-up, ids and look-ups.
#include "sound/se/snd_mngr.hpp"

#include "sound/se/port_table.hpp"
#include "sound/se/snd_mngr_state.hpp"

namespace kx::snd_mngr {
namespace {

constexpr int kMaxFixedAreas = 6;
constexpr int kBlocksPerMemory = 4;

sndSettingInfo::PortSetting& SettingOf(SND_PORT port) { return engine::At(state().SettingInfo.m_Port, port); }

void AllocateFixedAreas() {
    State& s = state();
    const int align = s.SettingInfo.m_BD_align;
    int areas = 0;
    for (const int port : s.SettingInfo.m_PortPrio) {
        sndSettingInfo::PortSetting& setting = SettingOf(SND_PORT{port});
        if (setting.m_disable) continue;
        if (setting.m_FixBdSize < align) setting.m_FixBdSize = 0;
        // The count rises only for a port that asks for memory, so the first six such ports in
        // m_PortPrio get areas and later ones are passed over.
        if (setting.m_FixBdSize == 0 || areas++ >= kMaxFixedAreas) continue;
        // With neither direction set the address stays 0, which GetCSndPortNo takes as no area of
        // its own.
        std::uint32_t address = 0;
        if (setting.m_mem_dir == sndSettingInfo::kFromFront)
            address = s.SoundMemoryRoot->Malign(setting.m_FixBdSize, align);
        if (setting.m_mem_dir == sndSettingInfo::kFromEnd)
            address = s.SoundMemoryRoot->MendAlign(setting.m_FixBdSize, align);
        setting.m_FixBdAdr = static_cast<int>(address);
        s.PortSoundMemory[port] = MakeRef<sndCSoundMemory>(kBlocksPerMemory);
        s.PortSoundMemory[port]->SetRange(address, setting.m_FixBdSize);
    }
}

void NumberDriverPorts() {
    int next = 0;
    for (const int port : state().SettingInfo.m_PortPrio) {
        sndSettingInfo::PortSetting& setting = SettingOf(SND_PORT{port});
        if (setting.m_disable) continue;
        // Both numbers come from the same count, so it rises only on the second line: with next at
        // 3, a port that uses both gets 3 twice and the following one gets 4.
        if (setting.m_use_sq_port) setting.sq_port_no = next;
        if (setting.m_use_sq_port || setting.m_use_ex_port) setting.ex_port_no = next++;
    }
}

int NextVoiceId(int& counter, int first, int count) {
    // The counter stays within 0 to count - 1. For sndGetVoiceID, 24 wraps to 0, so 126 is
    // followed by 102.
    counter = (counter + 1) % count;
    return first + counter;
}

}  // namespace

SND_PORT SearchPortName(std::string_view name) {
    constexpr std::array kRedirectable{SND_PORT::FG, SND_PORT::BASE, SND_PORT::EVENT, SND_PORT::SYS, SND_PORT::SP};
    const SND_PORT port = PortOfPrefix(name);
    // PortOfPrefix knows more ports than may be named here: "CH" gives CHARA, which is not in the
    // list and so becomes NONE.
    return std::ranges::count(kRedirectable, port) > 0 ? port : SND_PORT::NONE;
}

SND_ID sndCreateSndID(std::string_view port_name) {
    const SND_PORT port = SearchPortName(port_name);
    return port == SND_PORT::NONE ? snd_def::SND_ERROR : CreateID(port, 0);
}

int sndGetVoiceID() { return NextVoiceId(state().ex_midi_id, snd_def::SND_VID_START, snd_def::SND_VID_NUM); }
int sndGetLoopVoiceID() {
    return NextVoiceId(state().ex_midi_loop_id, snd_def::SND_LOOPVID_START, snd_def::SND_LOOPVID_NUM);
}
int sndGetSeSqVoiceID() {
    return NextVoiceId(state().ex_midi_sesq_id, snd_def::SND_SESQVID_START, snd_def::SND_SESQVID_NUM);
}

void sndInitMngr(sndSettingMacro configuration) {
    State& s = state();
    // The old banks go while the memory root and settings they were loaded with are still in
    // place.
    if (s.init_snd) sndFinalizeMngr();
    s.SoundMemoryRoot = MakeRef<sndCSoundMemory>(kMaxFixedAreas * kBlocksPerMemory);
    // Settings come first, since the areas and the port numbers are worked out from them.
    sndMngrSetting(configuration);
    AllocateFixedAreas();
    if (s.SettingInfo.m_AutoPortInfo) NumberDriverPorts();

    for (int number = 0; number < engine::Count(kSndPorts); ++number) {
        // A port without banks gets no record here, so requests to it find nothing.
        if (kSndPorts[number].banks == 0) continue;
        const SND_PORT port{number};
        if (!s.PortInfo[number]) s.PortInfo[number].emplace();
        s.PortInfo[number]->Initialize(port);
        sndSetDefPortVol(port, 1.0f);
        sndSetPortVol(port, 1.0f);
    }
    s.init_snd = true;
}

// The argument changes nothing: each call puts back the same settings, and so drops changes made
// through sndGetSettingInfo.
void sndMngrSetting(sndSettingMacro /*configuration*/) {
    state().SettingInfo = {};
    for (auto& setting : state().SettingInfo.m_Port) setting.m_mem_dir = sndSettingInfo::kFromEnd;
    SettingOf(SND_PORT::BGM).m_mem_dir = SettingOf(SND_PORT::BGM2).m_mem_dir = sndSettingInfo::kFromFront;
    SettingOf(SND_PORT::RV).m_mem_dir = 0;
}

void sndFinalizeMngr() {
    state().init_snd = false;
    for (int port = 0; port < kSndPortCount; ++port) sndDeletePort(SND_PORT{port});
}

void sndMngrEnable(bool enable) { state().EnableSndMngr = enable; }
sndSettingInfo& sndGetSettingInfo() { return state().SettingInfo; }
Ref<sndCSoundMemory> sndGetSoundMemory() { return state().SoundMemoryRoot; }

sndPortInfo* GetPortInfo(SND_PORT port) {
    // SND_ERROR decodes to port 255, which fails this check, so error ids need no test of their
    // own.
    if (!engine::HasIndex(state().PortInfo, port)) return nullptr;
    auto& info = engine::At(state().PortInfo, port);
    return info ? &*info : nullptr;
}

SeLocation GetPortBankSeInfo(SND_ID id, int se_no) {
    SeLocation at;
    // Each step needs the one before, so a non-null bank implies a port, and se_no stays -1 unless
    // the effect exists. The effect number in the id's low bits is not used.
    at.port = GetPortInfo(GetPortNo(id));
    if (at.port) at.bank = at.port->GetBankInfo(GetBankNo(id));
    if (at.bank) at.se = at.bank->GetSeInfo(se_no);
    if (at.se) at.se_no = se_no;
    return at;
}

bool GetPortBankNo(SND_ID id, int& driver_port, int& bank) {
    const SeLocation at = GetPortBankSeInfo(id, 0);
    driver_port = at.bank ? at.port->port_no : 0;
    bank = at.bank ? GetBankNo(id) : 0;
    return at.bank != nullptr;
}

bool GetCSndPortNo(SND_PORT port, sndPortInfo& info) {
    State& s = state();
    // Cleared before the checks, so a failed call leaves no reverb set, while the other fields
    // keep their old values.
    info.set_rev_core0 = info.set_rev_core1 = false;
    if (!engine::HasIndex(s.SettingInfo.m_Port, port)) return false;
    const sndSettingInfo::PortSetting& setting = SettingOf(port);
    if (s.SettingInfo.m_AutoPortInfo) {
        info.port_no = setting.ex_port_no;
        info.sq_port_no = setting.sq_port_no;
        info.set_rev_core0 = setting.m_rev_core0;
        info.set_rev_core1 = setting.m_rev_core1;
    } else if (const SndPortTraits* traits = TraitsOf(port)) {
        info.port_no = traits->driverPort;
        info.sq_port_no = traits->sequencePort;
        info.set_rev_core0 = traits->reverbCore == 0;
        info.set_rev_core1 = traits->reverbCore == 1;
    } else {
        return false;
    }
    info.mem_dir = setting.m_mem_dir;
    // A port may use another port's memory. Only an address above 0 counts as a fixed area;
    // otherwise the port draws on the shared root.
    const SND_PORT owner = setting.m_CommonMemPort >= 0 ? SND_PORT{setting.m_CommonMemPort} : port;
    info.m_memory = SettingOf(owner).m_FixBdAdr > 0 ? engine::At(s.PortSoundMemory, owner) : s.SoundMemoryRoot;
    return true;
}

void ExternSndID(SND_ID& id, int& se_no) {
    const sndSeInfo* se = GetSeInfo(id, se_no);
    if (!se || se->type != SE_TYPE::EXTERN || se->extern_port < 0) return;
    // Follows one redirect only. An entry with extern_port 3 and prog_no 12 turns the id into
    // 0x03000000, bank 0 of BASE, and the number into 12.
    id = CreateID(SND_PORT{se->extern_port}, 0);
    se_no = se->prog_no;
}

}  // namespace kx::snd_mngr
