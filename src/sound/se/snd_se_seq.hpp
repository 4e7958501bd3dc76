#pragma once

#include <array>
#include <string>

#include "engine/core/ref.hpp"

// The effect sequencer. No effect list yields a sequence, so its slots stay idle in play.
namespace kx {

struct sndMidiMes {
    std::int16_t dt = 0;
    std::uint8_t mes_no = 0;
    std::uint8_t dmmy = 0;
};

struct sndCSeSeqData {
    std::string name_;
    std::int16_t add_cnt = 1;
    std::int16_t MesSize = 0;
    engine::Ref<sndMidiMes> MidiMes;
};

struct sndVoice {
    bool on = false;
    std::int8_t prog = 0, key = 0, id = 0;
};

struct sndTrack {
    std::int8_t MainVol = 127, Vol = 127, Prog = 0, Pan = 64, PitchL = 0, PitchH = 64, Id = 0, used = 0;
    sndVoice Voice;
};

/// Which sequencer slot plays one effect of a port.
struct sndSeSeqStatus {
    std::int16_t se_seq_id = -1;  // -1 when free
    std::int16_t se_id = 0;
    std::int8_t bank = 0, play_id = 0, status = 0;
};

class sndCSeSeq {
public:
    static constexpr int kTrackCount = 8;

    void Initialize();
    void Stop();
    void AllNoteOff();
    void TrackNoteOff(int track);
    void Pause() { pause = true; }
    void RePlay() { pause = false; }
    void ClearCount() { tick_cnt = delta_time = 0; }
    void ClearDeltaTime() { delta_time = 0; }
    bool chk_trk(int track) const { return track >= 0 && track < track_num; }
    /// Gives every track a new voice id.
    void SetSeID();
    /// True when there is nothing to play.
    bool Step() const { return !seq; }
    void UpdateVol() {}
    void SendVol(int /*track*/) {}
    void SendPan(int /*track*/) {}

    int port_no = 0;  // the driver's port
    int bank_no = 0;
    engine::Ref<sndCSeSeqData> seq;  // null when the slot is free
    engine::Ref<sndMidiMes> nowMes;
    int tick_cnt = 0;
    int delta_time = 0;
    int MasterVol = 127;
    int loop_start = 0;
    engine::Ref<sndMidiMes> loop_mes;
    bool loop_end_flag = false;
    bool pause = false;
    int track_num = kTrackCount;
    std::array<sndTrack, kTrackCount> Track;
};

}  // namespace kx
