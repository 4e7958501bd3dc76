#pragma once

#include "sound/stream/snd_mwv.hpp"
#include "sound/stream/snd_strm.hpp"

namespace kx {

/// The header and the decoding position of a stream file, for the block decoder.
struct SOUND_HEAD {
    void Init() {}
    void InitParam() {}

    void LoopStart() { ilp_old = iold; }
    void LoopReturn() {
        iold = ilp_old;
        LoopStartSkipFlag = true;
        NowBlock = LoopStartBlock;
    }
    void Snapshot() {
        PauseBlock = NowBlock;
        ips_old = iold;
    }
    void Restart(const snd_strm::POSITION_INFO& position) {
        NowBlock = position.PauseBlock;
        iold = position.ips_old;
        ilp_old = position.ilp_old;
    }

    int DataTop = 0, DataSize = 0, SampleRate = 0, BitRate = 0, PitchRate = 0, ChNum = 0;
    snd_mwv::FORMAT Format = snd_mwv::FORMAT::WAVE;
    int BlockSize = 0, BlockChSample = 0;
    int LoopFlag = 0, LoopStartBlock = 0, LoopStartSkip = 0, LoopEndSkip = 0, LoopStartPoint = 0;
    snd_strm::Predictors ilp_old{};  // at the loop's start
    int NowBlock = 0;
    bool LoopStartSkipFlag = false;
    int TotalBlockNum = 0, PauseBlock = 0;
    snd_strm::Predictors ips_old{};  // at the pause position
    snd_mwv::PreFilterHeader PreFilter;
    snd_strm::Predictors iold{};
    std::array<std::vector<float>, snd_mwv::PCM_CHANNEL> iir;
    float DefVol = 0.0f;
};

}  // namespace kx
