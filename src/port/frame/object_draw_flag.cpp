/*
 * Decides whether and how strongly an object is drawn. Clipping sets or clears one draw-off bit,
 * and the fade takes its direction from all the bits together, so DrawStep has to clip before it
 * fades.
 */
#include "port/frame/object_draw_flag.hpp"

#include "engine/core/numbers.hpp"

namespace kx {

void xobject::GetFadeSpeedRate(FADE_SP_TYPE type, float& stepIn, float& stepOut) {
    constexpr float kSteps[] = {0.1f, 0.2f, 0.05f};
    stepIn = stepOut = engine::HasIndex(kSteps, type) ? engine::At(kSteps, type) : 1.0f;
}

void CObjectDrawFlag::InitDrawFlag() {
    *this = {.FarClipDist = -1.0f, .NearClipDist = -1.0f};
    SetFadeSpeed(FADE_SP_TYPE::FADE_SP_DEF);
}

void CObjectDrawFlag::CopyFrom(const CObjectDrawFlag& source) {
    const uint32_t ownBits = DrawOff;
    *this = source;
    DrawOff = ownBits;
}

bool CObjectDrawFlag::CheckDistClip(float distance) const {
    const bool tooFar = FarClipDist > 0.0f && distance > FarClipDist;
    const bool tooNear = NearClipDist > 0.0f && distance < NearClipDist;
    return !DistClipFlag || !(tooFar || tooNear);
}

bool CObjectDrawFlag::DistClip(float distance) {
    // With DistClipFlag off this is true, which also clears a clip bit left from before.
    const bool inRange = CheckDistClip(distance);
    DrawOff = inRange ? DrawOff & ~xobject::CLIP_DRAW_OFF : DrawOff | xobject::CLIP_DRAW_OFF;
    return inRange;
}

bool CObjectDrawFlag::FadeStep(float step) {
    if (!AlphaFadeFlag) return false;
    const bool fadingIn = DrawCheck();
    const float goal = fadingIn ? 1.0f : 0.0f;
    const float speed = fadingIn ? AlphaFadeStepOn : AlphaFadeStepOff;
    // A count of -1 starts at the far end: fading in at speed 0.1 with a step of 1, it becomes 0
    // here and 0.1 below. A count already under way is kept, so a fade can turn round midway.
    if (AlphaFadeCnt < 0.0f) AlphaFadeCnt = speed < 0.0f ? goal : 1.0f - goal;

    AlphaFadeCnt += fadingIn ? speed * step : -speed * step;
    if (fadingIn ? AlphaFadeCnt < goal : AlphaFadeCnt > goal) return false;
    AlphaFadeCnt = goal;
    AlphaFadeFlag = false;
    return true;
}

void CObjectDrawFlag::DrawStep(float distance, float step) {
    DistClip(distance);
    if (step > 0.0f) FadeStep(step);
}

}  // namespace kx
