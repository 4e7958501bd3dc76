/*
 * Keeps effects sounding for as long as their sources go on asking for them. A request only fills
 * a slot; Step, run once a frame, starts the effect, passes on its volume and pan, and stops it
 * when its count of steps runs out. Repeating a request for the same effect and source winds the
 * count back, and the source id keeps two sources of one effect apart.
 */
#include "sound/front/loop_se_mngr.hpp"

#include "sound/se/snd_mngr.hpp"

namespace kx {
namespace {

using snd_mngr::sndGetSeNo;

bool IsFree(const SND_LOOP_SE_SEQ& slot) { return snd_def::SND_CHK_ERR(slot.snd_id); }

// The effect must be stopped before the slot is cleared, since the ids needed for stopping are in
// the slot.
void Stop(SND_LOOP_SE_SEQ& slot) {
    snd_mngr::sndSeStop(slot.snd_id, sndGetSeNo(slot.snd_id), slot.id);
    slot.Initialize();
}

}  // namespace

int CLoopSeMngr::Create(int num, const mgCMemory* stack) {
    // The stack is only tested for null; the slots themselves live in the vector.
    if (!stack) return 0;
    LoopSe.assign(std::max(num, 0), {});
    return 1;
}

void CLoopSeMngr::Clear() { std::ranges::fill(LoopSe, SND_LOOP_SE_SEQ()); }

int CLoopSeMngr::SeLoopPlayStop(SND_ID snd_id, int se_no, int count, float vol, float pan, int id) {
    if (se_no < 0 || snd_def::SND_CHK_ERR(snd_id)) return 0;
    const SND_ID effect = snd_mngr::sndCreateID(snd_id, se_no);
    bool running = false;
    // `running` becomes the slot's new cnt: with 0, Step starts the effect, and with 1 it only
    // adjusts it.
    SND_LOOP_SE_SEQ* slot = GetLoopSe(running, effect, id);
    if (!slot) return 0;
    *slot = {effect, static_cast<std::int16_t>(count), running, static_cast<std::int16_t>(id), vol, pan};
    return 1;
}

// All slots are searched for a match before a free one is taken; otherwise a free slot further
// forward would give the same effect a second entry.
SND_LOOP_SE_SEQ* CLoopSeMngr::GetLoopSe(bool& running, SND_ID snd_id, int id) {
    auto found = std::ranges::find_if(
        LoopSe, [&](const SND_LOOP_SE_SEQ& slot) { return !IsFree(slot) && slot.snd_id == snd_id && slot.id == id; });
    running = found != LoopSe.end();
    if (!running) found = std::ranges::find_if(LoopSe, IsFree);
    return found == LoopSe.end() ? nullptr : &*found;
}

void CLoopSeMngr::Step() {
    for (SND_LOOP_SE_SEQ& slot : LoopSe) {
        if (IsFree(slot)) continue;
        const int se_no = sndGetSeNo(slot.snd_id);
        if (slot.cnt == 0) {
            // A slot without a volume of its own is set only at the start; later changes of the
            // master volume reach it through SetMasterVol.
            snd_mngr::sndSePlayVPf(slot.snd_id, se_no, VolumeOf(slot), slot.pan, slot.id);
        } else if (slot.vol >= 0.0f) {
            snd_mngr::sndSetSeVolf(slot.snd_id, se_no, VolumeOf(slot), slot.id);
            snd_mngr::sndSetSePanf(slot.snd_id, se_no, slot.pan, slot.id);
        }
        // With a max_cnt of 2 the effect starts in the first step and is stopped in the third,
        // unless it is asked for again. With 0 it is stopped in the step that starts it.
        if (slot.cnt++ >= slot.max_cnt) Stop(slot);
    }
}

void CLoopSeMngr::AllSeStop() {
    for (SND_LOOP_SE_SEQ& slot : LoopSe) {
        if (!IsFree(slot)) Stop(slot);
    }
}

void CLoopSeMngr::SetMasterVol(float volf) {
    m_MasterVolf = volf;
    for (const SND_LOOP_SE_SEQ& slot : LoopSe) {
        if (!IsFree(slot)) snd_mngr::sndSetSeVolf(slot.snd_id, sndGetSeNo(slot.snd_id), VolumeOf(slot), slot.id);
    }
}

}  // namespace kx
