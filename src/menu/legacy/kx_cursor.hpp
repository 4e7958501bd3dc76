#pragma once

#include <array>
#include <cstdint>

#include "port/cpp_class.hpp"
#include "port/types.hpp"
#include "text/font/font_state.hpp"

namespace kx {

struct mgCTexture;

/// The cursor of the console-style menus. It keeps its place and its animation, but the touch screens draw their own.
class CKXCursor : public CppClass {
public:
    static constexpr int kOpaque = 128;
    /// The cursor's animation repeats after this many of the menus' animation steps.
    static constexpr int kAnimeSteps = 16;

    void Initialize();

    void SetTexture(Ref<mgCTexture> texture) { m_tex_cursor = std::move(texture); }
    void SetDrawFlag(bool on) { m_flag = on; }
    void SetAlpha(int alpha) { m_alpha = alpha; }
    int GetAlpha() const { return m_alpha; }
    void ChangeCoord(int coord) { m_coord = static_cast<std::int8_t>(coord); }
    void ChangeUseRect(int rect) { m_use_rect = static_cast<std::int8_t>(rect); }
    void SetDrawScale(float scale) { m_scale = scale; }
    void SetActiveMode(int mode) { active_state = static_cast<std::int8_t>(mode); }

    void SetPos(const std::array<int, 2>& position) { SetPos(position[0], position[1]); }
    void SetPos(int x, int y) { m_pos.x = static_cast<float>(x), m_pos.y = static_cast<float>(y); }
    void SetPos(float x, float y, float z, float w) { m_pos = {x, y, z, w}; }

    /// Hides the cursor until CheckClipAfter, when `on`.
    void SetClipAfter(bool on);
    void CheckClipAfter();

    void Step();
    void Draw() const {}

    bool m_flag = false;
    bool m_anime = true;
    std::int8_t m_use_rect = 0, m_coord = 0;
    int m_counter = 0;
    int m_alpha = kOpaque;
    std::int8_t active_state = 0;
    Vec4 m_pos;
    Ref<mgCTexture> m_tex_cursor;
    float m_scale = 1.0f;
    bool clip_after_on = false;
};

/// The font of the console-style menus: the small font, with the menus' clearance.
class CKXMenuFont : public CFont {
public:
    static constexpr int kClearanceW = 16, kClearanceH = 20;

    CKXMenuFont() { InitFontKX(); }
    void InitFontKX();
    void SetPersonStatusFontColor(float /*hpRate*/) {}
};

}  // namespace kx
