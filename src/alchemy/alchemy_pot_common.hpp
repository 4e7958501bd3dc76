#pragma once

#include "sound/se/snd_def.hpp"

namespace kx {

class AlchemyWindowBase;

/// The passage between the field and the pot screen: the pot's model, its sound bank and its music, and the fades.
/// Callers make a new one for each call, in the order the members are declared.
class AlchemyPotCommon {
public:
    static constexpr float BLACK_FADE_TIME = 1.2f;  // seconds of every music fade here
    static constexpr int kStreamSlot = 5;
    static constexpr int kMusic = 18;
    static constexpr int kStreamBufferSize = 102400;
    static constexpr int kFadeFrames = 36;  // game frames of the screen fades
    static constexpr const char* kSoundBank = "snd2/sp/SP_300.snd";

    /// The small pot at level 1, the big one at 2 and 3; another level keeps the window's model.
    void SetVisualAlchemyPot(AlchemyWindowBase& pot);
    /// Fades the field music and the screen out and loads the pot's sound bank into port 8. A bank that does not
    /// load leaves `sound_id` at SND_ERROR, so that the pot plays nothing.
    void FadeOutField(SND_ID& sound_id);
    void StopStream();
    void FadeInAlchemyPot();
    void FadeOutAlchemyPot();
    void FadeInField();
};

}  // namespace kx
