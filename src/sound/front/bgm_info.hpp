#pragma once

#include "port/mg_memory.hpp"
#include "sound/se/snd_def.hpp"

namespace kx {

/// The state of one piece of music. The scene keeps one for the field and one for battles.
struct BGM_INFO {
    /// Leaves the port, the stack and the values of the current play.
    void Init() {
        NowBgmNo_True = NowBgmNo = -1;
        BgmMasterVol = NowFadeBgmVol = 1.0f;
        BgmVolMode = false;
        FadeBgmStep = BgmVolLimmitMin = 0.0f;
        FadeBgmTarget = -1.0f;
        BgmID = snd_def::SND_ERROR;
    }

    SND_PORT port = SND_PORT::BGM;
    SND_ID BgmID = snd_def::SND_ERROR;
    /// The music whose stream is open. NowBgmNo differs while an intro stands in for the plain piece.
    int NowBgmNo_True = -1;
    int NowBgmNo = -1;
    float BgmMasterVol = 1.0f;
    int BgmVol = 0;  // 0..127
    float NowBgmVol = 0.0f;
    float NowFadeBgmVol = 1.0f;
    float FadeBgmStep = 0.0f;  // 0 while no fade runs
    float FadeBgmTarget = -1.0f;
    int NowPlayBgmNo = 0;  // -1 when stopped
    /// The volume follows the time of day, down to BgmVolLimmitMin.
    bool BgmVolMode = false;
    float BgmVolLimmitMin = 0.0f;
    Ref<mgCStack> BgmStack = MakeRef<mgCStack>();
};

}  // namespace kx
