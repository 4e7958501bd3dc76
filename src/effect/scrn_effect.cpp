/*
 * Runs one full-screen effect at a time. Begin ends the previous one and picks the mode, Step
 * counts, and Draw turns the count into a strength. The stretch and the spin are image effects
 * that stay switched on, while a flash is an overlay added anew by each Draw. A flash needs both
 * calls to finish, as Step alone advances the count and Draw alone changes the phase.
 */
#include "effect/scrn_effect.hpp"

#include "effect/image_effect_cameras.hpp"
#include "engine/render/immediate.hpp"

namespace kx {
namespace {

constexpr float kStretchAlpha = 0.9375f;
constexpr int kMostStretch = 128;
constexpr int kFirstSpinLevel = 82, kLastSpinLevel = 120;
constexpr float kSpinDegrees = 1.6f;

constexpr int kFlashRiseSteps = 8, kFlashFallSteps = 12, kFlashPeak = 96;
constexpr Vec3 kWhiteFlashColor{200.0f, 200.0f, 200.0f}, kBlueFlashColor{130.0f, 170.0f, 220.0f};

}  // namespace

void CScrnEffect::Init() {
    m_flag = false;
    if (scrn_streatch.enable) scrn_streatch.SwitchOff();
    if (scrn_spin.enable) scrn_spin.SwitchOff();
}

void CScrnEffect::Begin(int mode) {
    // Switches off an image effect left on by the previous mode before another is switched on.
    Init();
    m_type = mode;
    m_flag = true;
    m_cnt = m_prog = 0;
    if (mode == kStretch) scrn_streatch.SwitchOn(eIMAGE_EFF_PRI::PRI_SCRNEFF_FADE_STREATCH);
    if (mode == kSpin) scrn_spin.SwitchOn(eIMAGE_EFF_PRI::PRI_SCRNEFF_FADE_SPIN);
}

void CScrnEffect::Step() {
    if (m_flag) ++m_cnt;
}

void CScrnEffect::Draw() {
    if (!m_flag) return;
    switch (m_type) {
        case kStretch:
            scrn_streatch.alpha = kStretchAlpha;
            scrn_streatch.sub = static_cast<float>(std::min(m_cnt, kMostStretch));
            break;
        case kSpin:
            // Climbs from 82 to 120 in 38 steps and then stays there.
            scrn_spin.alpha = static_cast<float>(std::clamp(m_cnt + kFirstSpinLevel, kFirstSpinLevel, kLastSpinLevel)) /
                              kFullIntensity;
            scrn_spin.SetAngle(kSpinDegrees);
            break;
        case kWhiteFlash: DrawFlash(kWhiteFlashColor); break;
        case kBlueFlash: DrawFlash(kBlueFlashColor); break;
        default: break;
    }
}

void CScrnEffect::DrawFlash(Vec3 color) {
    const bool rising = m_prog == 0;
    const int steps = rising ? kFlashRiseSteps : kFlashFallSteps;
    // An integer division, exact for both phases: 96 / 8 = 12 a step up and 96 / 12 = 8 a step
    // down. At count 3 the level is 36 when rising and 96 - 24 = 72 when falling.
    const int change = kFlashPeak / steps * std::min(m_cnt, steps);
    const float alpha = static_cast<float>(rising ? change : kFlashPeak - change) / kFullIntensity;
    // An untextured colour is not doubled as a tint is: 255 is white.
    ImageEffectDraw::AddOverlay([tint = Color::FromVector(Vec4(color / 255.0f, alpha))](const auto& material) {
        constexpr Rect kWhole{0.0f, 0.0f, 1.0f, 1.0f};
        engine::immediate::DrawQuad(material, kWhole, kWhole, tint);
    });
    if (m_cnt < steps) return;
    m_cnt = 0;
    ++m_prog;
    // The end of the rise keeps the flash running into its fall; the end of the fall stops it.
    m_flag = rising;
}

}  // namespace kx
