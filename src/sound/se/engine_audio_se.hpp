#pragma once

#include "sound/se/snd_port_info.hpp"

namespace kx {

/// One effect as the bank's engine audio sources play it, under the debug switch SoundNotUsePlugin.
struct EngineAudioSe {
    /// Gives the bank its object and five empty places for sources.
    static void ResetSources(sndBankInfo& bank);

    /// One attempt to take the clip out of the effect's bundle.
    void Load() const;
    void Start() const;
    void StartAgain() const;
    /// False, as nothing overlaps here.
    bool Stop() const;
    /// A source cannot fade, so a fade-out counts as over at once.
    void FadeOut() const {}
    bool FadedOut() const { return true; }
    /// False once the source has stopped, which frees it.
    bool KeepSounding() const;

    SND_PORT port;
    sndBankInfo& bank;
    sndSeInfo& se;
};

}  // namespace kx
