/*
 * Keeps the effect manager's shared data in a single object that its functions reach through
 * state(). They get a reference, so a change made by one is seen by the next.
 */
#pragma once

#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_port_info.hpp"
#include "sound/se/snd_sound_memory.hpp"

namespace kx::snd_mngr {

/// For the manager's own files.
struct State {
    std::array<float, 2> MasterVol{1.0f, 1.0f};
    std::array<bool, 2> MasterVolFade{};
    bool EnableSndMngr = true;
    bool init_snd = false;
    int ex_midi_id = 0, ex_midi_loop_id = 0, ex_midi_sesq_id = 0;

    sndSettingInfo SettingInfo;
    // Empty where a port has no record; test before use, as sndStep does.
    std::array<std::optional<sndPortInfo>, kSndPortCount> PortInfo;
    // The index here is the se_seq_id that the ports' status slots hold.
    std::array<sndCSeSeq, SND_SE_SEQ_NUM> SeSequencer;

    std::array<float, kSndPortCount> PortVolf{}, DefPortVolf{};
    std::array<int, kSndPortCount> drvPortVol{};
    Vec3 MicPos, MicDir;

    Ref<sndCSoundMemory> SoundMemoryRoot;
    std::array<Ref<sndCSoundMemory>, kSndPortCount> PortSoundMemory;
};

inline State& state() { return engine::Immortal<State>(); }

}  // namespace kx::snd_mngr
