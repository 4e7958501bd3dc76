#pragma once

namespace kx {

/// One step of a linear fade. It ends, with `step` 0, when the value has passed the target.
constexpr void StepVolumeFade(float& value, float& step, float target) {
    value += step;
    if ((step > 0.0f && value > target) || (step < 0.0f && value < target)) {
        value = target;
        step = 0.0f;
    }
}

/// A volume with a fade.
struct CFadeVol {
    void Init() { *this = {}; }
    /// A fade of no length is a jump.
    void SetFade(float target, float seconds, float fps) {
        FadeTarget = engine::Clamp01(target);
        if (!(seconds > 0.0f)) FadeVol = FadeTarget;
        FadeStep = FadeVol == FadeTarget ? 0.0f : (FadeTarget - FadeVol) / seconds / fps;
    }
    void Step() { StepVolumeFade(FadeVol, FadeStep, FadeTarget); }
    float GetFadeVol() const { return FadeVol; }
    /// True when no fade runs.
    bool FadeCheck() const { return FadeStep == 0.0f; }

    float FadeVol = 1.0f;
    float FadeStep = 0.0f;
    float FadeTarget = -1.0f;
};

}  // namespace kx
