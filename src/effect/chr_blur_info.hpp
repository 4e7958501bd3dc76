#pragma once

#include "port/types.hpp"

namespace kx {

/// The after-image settings that events and battles keep in the scene. No drawing applies them.
struct CChrBlurInfo {
    bool m_flag = false;
    bool texmap_off = false;
    Color color{1.0f, 1.0f, 1.0f, 0.95f};
    int alpha_blend = 1;

    void Initialize() { *this = {}; }
    /// 128 is full intensity; the colour may be twice that.
    void SetColor(int r, int g, int b, int a) {
        color =
            Color::FromVector(glm::clamp(Vec4(r, g, b, a) / kFullIntensity, Vec4(0.0f), Vec4(2.0f, 2.0f, 2.0f, 1.0f)));
    }
    void SetColor(float r, float g, float b, float a) { color = {r, g, b, a}; }
    void SetAlphaBlend(int blend) { alpha_blend = blend; }
    void TexMapOff(bool off) { texmap_off = off; }
    void Enable() { m_flag = true; }
    void Disable() { m_flag = false; }
    bool IsEnable() const { return m_flag; }
};

}  // namespace kx
