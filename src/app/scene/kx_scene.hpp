#pragma once

#include "app/scene/scene.hpp"

namespace kx {

/// The game's scene; `mloop::GetMainScene()` is the one.
class kxCScene : public CScene {
public:
    void FadeInit();
    void SetStepUnitTimeRate(float rate);
    /// After each pass of a loop.
    void StepSnd();
    /// Each frame: starts music whose delay is over.
    void PlayBGMWaitStep();
};

}  // namespace kx
