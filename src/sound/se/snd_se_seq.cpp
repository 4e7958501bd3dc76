/*
 * Runs the pool of sequencers that the ports share, from picking a free one to stopping it. A
 * sequencer counts as busy exactly while `seq` is set, so setting and clearing that reference is
 * what takes and frees it. Ports keep only the slot number, and sndStep lets them drop the numbers
 * of sequencers that have ended.
 */
#include "sound/se/snd_se_seq.hpp"

#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_mngr_state.hpp"

namespace kx {

void sndCSeSeq::Initialize() {
    *this = {};
    // Must come after the reset, which wipes the track ids.
    SetSeID();
}

void sndCSeSeq::Stop() {
    // Comes first, while the voices are still recorded.
    AllNoteOff();
    seq = nullptr;
    nowMes = nullptr;
    ClearCount();
}

void sndCSeSeq::AllNoteOff() {
    for (int track = 0; track < track_num; ++track) TrackNoteOff(track);
}

void sndCSeSeq::TrackNoteOff(int track) {
    if (!chk_trk(track)) return;
    sndVoice& voice = Track[track].Voice;
    // Clearing `on` in the same step as testing it sends one stop for each note, however often
    // this is called.
    if (std::exchange(voice.on, false)) snd_mngr::sndSeStopPBPrKr(port_no, bank_no, voice.prog, voice.key, voice.id);
}

void sndCSeSeq::SetSeID() {
    for (sndTrack& track : Track) track.Id = static_cast<std::int8_t>(snd_mngr::sndGetSeSqVoiceID());
}

namespace snd_mngr {

int PlaySeSeq(SND_ID id, Ref<sndCSeSeqData> data, int vol) {
    int slot = 0;
    sndCSeSeq* sequencer = GetEmptySeSeq(slot);
    const sndPortInfo* port = GetPortInfo(GetPortNo(id));
    // All checks come before the sequencer is changed, so a failed call, which returns -1, takes
    // no slot.
    if (!data || !sequencer || !port) return -1;
    // Has to precede the assignments below, since it clears the whole object.
    sequencer->Initialize();
    sequencer->port_no = port->port_no;
    sequencer->bank_no = GetBankNo(id);
    sequencer->seq = std::move(data);
    SetVolSeSeq(slot, vol);
    return slot;
}

sndCSeSeq* GetEmptySeSeq(int& slot) {
    for (slot = 0; slot < SND_SE_SEQ_NUM; ++slot) {
        if (!GetSeSeq(slot)->seq) return GetSeSeq(slot);
    }
    // On failure `slot` is 0, a valid number, so callers must go by the null result.
    slot = 0;
    return nullptr;
}

int GetEmptySeSeqNum() {
    return static_cast<int>(
        std::ranges::count_if(state().SeSequencer, [](const sndCSeSeq& slot) { return !slot.seq; }));
}

sndCSeSeq* GetSeSeq(int slot) {
    return engine::HasIndex(state().SeSequencer, slot) ? &state().SeSequencer[slot] : nullptr;
}

void SetVolSeSeq(int slot, int vol) {
    // A negative volume means full volume, while 0 is kept.
    if (sndCSeSeq* sequencer = GetSeSeq(slot)) sequencer->MasterVol = vol < 0 ? SND_MAX_VOL : vol;
}

void StopSeSeq(int slot) {
    if (sndCSeSeq* sequencer = GetSeSeq(slot)) sequencer->Stop();
}

void sndStopSeSeq(SND_PORT port) {
    const sndPortInfo* info = GetPortInfo(port);
    if (!info) return;
    for (sndCSeSeq& sequencer : state().SeSequencer) {
        // Compares the driver's port number, the one PlaySeSeq stored, not the SND_PORT value.
        if (sequencer.seq && sequencer.port_no == info->port_no) sequencer.Stop();
    }
}

void sndInitSeSeq(SND_PORT port) {
    if (sndPortInfo* info = GetPortInfo(port)) info->InitSeSeq();
}

void sndStep(float /*frameRate*/) {
    for (auto& port : state().PortInfo) {
        if (port) port->StepSeSq();
    }
    sndFlush();
}

}  // namespace snd_mngr
}  // namespace kx
