// The requests on single effects.
#include "port/debug.hpp"
#include "sound/se/snd_mngr_state.hpp"

namespace kx::snd_mngr {
namespace {

// Negative on purpose: sndSePlaySeID replaces a negative volume with the entry's def_vol.
constexpr int kDefaultVolume = -1;
constexpr int kNoPitchBend = 8192;

constexpr std::string_view kUnassignedPlay = "割り当てていないSEのPlay() prog_no:";
constexpr std::string_view kUnassignedFadeOut = "割り当てていないSEのフェードアウト() prog_no:";
constexpr std::string_view kUnassignedWait = "割り当てていないSEのウェイト() prog_no:";

/// Follows a redirection, which changes `id` and `se_no`.
SeLocation Locate(SND_ID& id, int& se_no) {
    // With effects switched off the location is empty and the id and number stay unchanged, so
    // callers must test `se` first.
    if (DebugDefs::SoundSeOff) return {};
    ExternSndID(id, se_no);
    return GetPortBankSeInfo(id, se_no);
}

/// The entry, when it is a plain effect with a sound.
sndSeInfo* Audible(SND_ID id, int se_no, std::string_view unassignedWarning) {
    sndSeInfo* se = Locate(id, se_no).se;
    if (!se || se->type != SE_TYPE::NORMAL || se->name == SND_DUMMY_SE_NAME) return nullptr;
    // With engine audio, an entry without an accessor has nothing to play.
    if (DebugDefs::SoundNotUsePlugin && !se->m_Accessor) return nullptr;
    if (!se->name.empty()) return se;
    // Programs 0 and 1 of the BASE port may be left unassigned without a warning; the result is
    // null all the same.
    const bool defaultFootstep = GetPortNo(id) == SND_PORT::BASE && (se->prog_no == 0 || se->prog_no == 1);
    if (!defaultFootstep) DebugDefs::SoundLogWarning(unassignedWarning, se->prog_no, se_no);
    return nullptr;
}

// A default of 60 and a factor of 0.5 give 30. Only the upper end is limited: a negative factor
// gives a negative volume, which playing and sndSetSeVol read as "use the default". An unknown
// effect has default 0 and so gives 0.
int ScaledVolume(SND_ID id, int se_no, float factor) {
    return std::min(engine::ToInt(static_cast<float>(sndGetSeDefVol(id, se_no)) * factor), SND_MAX_VOL);
}

// Entries can share a program number, and each one that has it gets the stop message.
void StopProgram(sndBankInfo* bank, int prog) {
    if (!bank || DebugDefs::SoundSeOff) return;
    for (sndSeInfo& se : bank->SeInfo) {
        if (se.prog_no == prog) se.m_MesCommand.PushSeMessage(SndMessage::MES_STOP);
    }
}

}  // namespace

// The other play calls end here. Velocity, pan, pitch and vid are accepted but have no influence;
// only the volume reaches the entry.
void sndSePlaySeID(SND_ID id, int se_no, int /*velocity*/, int vol, int /*pan*/, int /*pitch*/, int /*vid*/) {
    sndSeInfo* se = Audible(id, se_no, kUnassignedPlay);
    if (!se) return;
    se->m_MesCommand.PushSeMessage(SndMessage::MES_PLAY);
    // Only a negative volume picks the default; 0 is kept as 0.
    se->vol = VolumeFactor(vol < 0 ? se->def_vol : vol);
}

void sndSePlay(SND_ID id, int se_no, int vid) { sndSePlayV(id, se_no, kDefaultVolume, vid); }
void sndSePlayV(SND_ID id, int se_no, int vol, int vid) { sndSePlayVP(id, se_no, vol, kCentrePan, vid); }

void sndSePlayVP(SND_ID id, int se_no, int vol, int pan, int vid) {
    sndSePlaySeID(id, se_no, SND_MAX_VOL, vol, pan, kNoPitchBend, vid);
}

void sndSePlayVf(SND_ID id, int se_no, float volf, int vid) { sndSePlayVPf(id, se_no, volf, 0.0f, vid); }

void sndSePlayVPf(SND_ID id, int se_no, float volf, float panf, int vid) {
    // The offset is limited before the centre is added: panf 0 gives kCentrePan, -1 or less gives
    // 0, and large values stop at SND_MAX_PAN.
    const int pan = std::clamp(engine::ToInt(panf * kCentrePan), -kCentrePan, SND_MAX_PAN - kCentrePan) + kCentrePan;
    sndSePlayVP(id, se_no, ScaledVolume(id, se_no, volf), pan, vid);
}

void sndSeStop(SND_ID id, int se_no, int vid) {
    // A redirection rewrites id and se_no here, so the bank and number searched for below are
    // those of the target.
    const SeLocation at = Locate(id, se_no);
    if (!at.se) return;
    if (at.se->type == SE_TYPE::NORMAL) {
        // Stops by program, so other entries of the bank with the same prog_no stop as well.
        StopProgram(at.bank, at.se->prog_no);
    } else if (at.se->type == SE_TYPE::SEQ) {
        at.port->sq_status = SND_SEQ::STOP;
    } else if (at.se->type == SE_TYPE::SE_SEQ) {
        // The status slot is marked free with -1 while its old value still goes to StopSeSeq. The
        // vid must equal the slot's play_id, or nothing is stopped.
        if (sndSeSeqStatus* status = at.port->SearchSeSeq(GetBankNo(id), se_no, vid))
            StopSeSeq(std::exchange(status->se_seq_id, -1));
    }
}

void sndSeAllStop(SND_PORT port) {
    // A port number of 0 or more means that port alone; a negative one means all ports up to END
    // except those for music.
    if (static_cast<int>(port) >= 0) return SeAllStop_Sub(port);
    for (int number = 0; number <= static_cast<int>(SND_PORT::END); ++number) {
        if (!IsBgmPort(SND_PORT{number})) SeAllStop_Sub(SND_PORT{number});
    }
}

void SeAllStop_Sub(SND_PORT port) {
    sndPortInfo* info = GetPortInfo(port);
    // A port_no below 0 means that no bank has been loaded since the reset.
    if (DebugDefs::SoundSeOff || !info || info->port_no < 0) return;
    for (sndBankInfo& bank : info->bank_info) {
        for (sndSeInfo& se : bank.SeInfo) se.m_MesCommand.PushSeMessage(SndMessage::MES_STOP);
    }
}

void sndSeStopPrKr(SND_ID id, int prog, int /*key*/, int /*vid*/) { StopProgram(GetPortBankSeInfo(id, 0).bank, prog); }

// For callers that know only the driver's port number, such as sndCSeSeq::TrackNoteOff. The first
// port with that number is used, and the key and vid are not compared.
void sndSeStopPBPrKr(int driver_port, int bank, int prog, int /*key*/, int /*vid*/) {
    for (auto& port : state().PortInfo) {
        if (port && port->port_no == driver_port) return StopProgram(port->GetBankInfo(bank), prog);
    }
}

void SeFadeOutSeID(SND_ID id, int se_no, float seconds) {
    sndSeInfo* se = Audible(id, se_no, kUnassignedFadeOut);
    if (!se) return;
    se->m_MesCommand.PushSeMessage(SndMessage::MES_FADE_OUT);
    se->fadeOutTime = seconds;
}

// Tells whether a fade time above 0 is stored, not how far the fade has come.
bool IsSeFadeOutSeID(SND_ID id, int se_no) {
    const sndSeInfo* se = Audible(id, se_no, kUnassignedFadeOut);
    return se && se->fadeOutTime > 0.0f;
}

void SeWaitSeID(SND_ID id, int se_no, int frames) {
    // Zero or fewer frames end the request before the lookup, so no warning is logged for them.
    sndSeInfo* se = frames > 0 ? Audible(id, se_no, kUnassignedWait) : nullptr;
    if (!se) return;
    se->m_MesCommand.PushSeMessage(SndMessage::MES_WAIT);
    se->waitFrame = frames;
}

int sndGetSeDefVol(SND_ID id, int se_no) {
    const sndSeInfo* se = Locate(id, se_no).se;
    return se ? se->def_vol : 0;
}

// Handles the two sequence types; a NORMAL effect keeps its volume.
void sndSetSeVol(SND_ID id, int se_no, int vol, int vid) {
    const SeLocation at = Locate(id, se_no);
    if (!at.se) return;
    if (vol < 0) vol = at.se->def_vol;
    if (at.se->type == SE_TYPE::SEQ) {
        // A volume that sndVolLimit would change is ignored, not clamped, and a stopped sequence
        // keeps its old one.
        if (vol == sndVolLimit(vol) && at.port->sq_status != SND_SEQ::STOP) at.port->sq_vol = vol;
    } else if (at.se->type == SE_TYPE::SE_SEQ) {
        if (const sndSeSeqStatus* status = at.port->SearchSeSeq(GetBankNo(id), se_no, vid))
            SetVolSeSeq(status->se_seq_id, vol);
    }
}

void sndSetSeVolf(SND_ID id, int se_no, float volf, int vid) {
    sndSetSeVol(id, se_no, ScaledVolume(id, se_no, volf), vid);
}

// Only a playing sequence is paused, and sndPortSqReplay resumes only from SQ_PAUSE, so the pair
// cannot start a stopped one.
void sndPortSqPause(SND_PORT port) {
    sndPortInfo* info = GetPortInfo(port);
    if (info && info->sq_status == SND_SEQ::PLAY) info->sq_status = SND_SEQ::SQ_PAUSE;
}

void sndPortSqReplay(SND_PORT port) {
    sndPortInfo* info = GetPortInfo(port);
    if (info && info->sq_status == SND_SEQ::SQ_PAUSE) info->sq_status = SND_SEQ::PLAY;
}

}  // namespace kx::snd_mngr
