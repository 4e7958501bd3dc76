#pragma once

#include <vector>

#include "sound/se/snd_def.hpp"

namespace kx {

class mgCMemory;

/// One effect that sounds for as long as its source keeps asking for it.
struct SND_LOOP_SE_SEQ {
    /// Frees the slot.
    void Initialize() { *this = {}; }

    SND_ID snd_id = snd_def::SND_ERROR;  // with the effect's number
    std::int16_t max_cnt = 0;            // the steps that it may run without being asked again
    std::int16_t cnt = 0;                // 0 until it has started
    std::int16_t id = 0;                 // tells apart two sources of one effect
    float vol = -1.0f;                   // negative: the master volume alone
    float pan = 0.0f;
};

class CLoopSeMngr {
public:
    /// No slots, and full volume.
    void Initialize() { *this = {}; }
    /// Makes that many slots. 0 without a stack, otherwise 1.
    int Create(int num, const mgCMemory* stack);
    /// Frees every slot without stopping its effect.
    void Clear();

    /// Starts the effect with the next step, or keeps it running, for `count` more steps. 0 when no slot is free.
    int SeLoopPlayStop(SND_ID snd_id, int se_no, int count, float vol, float pan, int id);
    int SeLoopPlayStop(SND_ID snd_id, int se_no, int count, int id) {
        return SeLoopPlayStop(snd_id, se_no, count, -1.0f, 0.0f, id);
    }
    /// The slot that runs that effect for that source, else a free one, else null.
    SND_LOOP_SE_SEQ* GetLoopSe(bool& running, SND_ID snd_id, int id);
    /// Once a frame.
    void Step();
    void AllSeStop();

    void SetMasterVol(float volf);
    float GetMasterVol() const { return m_MasterVolf; }
    int LoopSeNum() const { return engine::Count(LoopSe); }

private:
    float VolumeOf(const SND_LOOP_SE_SEQ& slot) const {
        return slot.vol >= 0.0f ? slot.vol * m_MasterVolf : m_MasterVolf;
    }

    std::vector<SND_LOOP_SE_SEQ> LoopSe;
    float m_MasterVolf = 1.0f;
};

}  // namespace kx
