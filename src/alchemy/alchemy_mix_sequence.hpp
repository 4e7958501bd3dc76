#pragma once

#include <optional>

#include "alchemy/ctrl_alchemy_pot_mix.hpp"
#include "alchemy/kx_renkin.hpp"

namespace kx {

class AlchemyPot;
class AlchemyPot3dCamera;
class AlchemyPotEffectOpenSteam;
class AlchemyPotEffectRapSteam;
class AlchemyPotItem;
class AlchemyPotBackGround;

/// The pieces of the pot scene that a mix plays; any of them may be missing, and is then skipped.
struct AlchemyPotScenePieces {
    Link<AlchemyPot> pAlchemyPot;
    Link<AlchemyPot3dCamera> pAlchemyPot3dCamera;
    Link<AlchemyPotEffectOpenSteam> pOpenSteam;
    Link<AlchemyPotEffectRapSteam> pRapSteam;
    Link<AlchemyPotItem> pAlchemyPotItem;
    Link<AlchemyPotBackGround> pBackGround;

    /// Darkens the pot and its background by their renderers' tint, or brings their colours back.
    void EnableColor(bool enable) const;
};

/// The mix that both mixing modes end with: the camera zooms in, the lid shuts, the pot rattles, and either the lid
/// flies open with the new item under a jingle, or (free mixing without a recipe) the pot spits steam and the mix
/// fails. Its waits are real seconds; it takes at most one step a frame, and no wait outlasts its bound.
class AlchemyMixSequence {
public:
    enum class Mode { Free, Recipe };
    enum class Outcome { Running, Made, Failed };
    /// Real seconds that the lid's opening waits for the jingle and the music at most.
    static constexpr float kMostStreamWait = 3.0f;
    /// The pot's music may go on once this share of its buffer at most is free.
    static constexpr float kStreamReadyFree = 0.15f;
    static constexpr int kJingle = 56;
    static constexpr int kMadeSound = 30;  // a system sound
    static constexpr int kPotMusicSlot = 5;

    explicit AlchemyMixSequence(AlchemyPotScenePieces pieces = {});
    const AlchemyPotScenePieces& Pieces() const { return pieces; }

    /// Starts at step 0. `recipe` null is a free mix that matches none.
    void InitAlchemyAnimationFunc(Mode mode, const KX_RECIPE_INFO* recipe, int count);
    /// One step, when its wait is over: Made after the lid opened and the recipe was marked, Failed after the
    /// failure messages.
    Outcome UpdateAlchemyAnimationFunc();
    /// Ends the mix. A recipe mix takes the materials of its `count` mixes from the bag here and gives their results,
    /// within what the bag can take; a free mix did so as the lid opened, and this does nothing more.
    void TermAlchemyAnimationFunc();
    /// The messages after a mix, a tap each; true once the last was tapped.
    bool MessageAfterAlchemy();
    void StartCameraReverse();
    /// True while the camera pulls back.
    bool IsCameraReversing() const;
    void HideItem();
    /// Puts the icon of what comes out on the pot's marker; the controllers call it every frame.
    void FollowIconAnchor() const;

    void ResetAnimStep();
    void StepNextAnim();
    /// Seconds of the rattle: shorter after each miss in a row, and shorter again for a success after misses.
    float RapTime() const;

    int alchemyAnimStep = 0;
    float timeSecBeg = 0.0f, timeSecCur = 0.0f, timeSec = 0.0f;
    alchemy_mix::AlchemyAfterMessageType alchemyAfterMsgType = alchemy_mix::AlchemyAfterMessageType::None;
    int msgCnt = 0;
    bool msgChanged = true;
    int missCnt = 0;  // free mixes that failed since the last success

    const std::optional<KX_RECIPE_INFO>& Recipe() const { return recipe; }

private:
    bool Waited(bool strict) const;
    /// The materials of the mixes leave the bag and their results enter it, once a mix.
    void Exchange();
    bool StreamsReady() const;
    bool MessageOnAlchemyFailed();
    void PlayPot(int anim, bool loop);
    void StopPot(int anim);
    void ShowRapSteam(bool show);
    void ShowOpenSteam();

    AlchemyPotScenePieces pieces;
    Mode mode = Mode::Recipe;
    std::optional<KX_RECIPE_INFO> recipe;
    int count = 1;
    bool exchanged = false;
    std::vector<int> afterMessages;
};

}  // namespace kx
