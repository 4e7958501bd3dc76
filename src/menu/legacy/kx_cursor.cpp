/*
 * Resets, hides and animates the stored state of a cursor, and gives the menu font its clearance
 * and small mode.
 */
#include "menu/legacy/kx_cursor.hpp"

#include "menu/legacy/menu_draw_info.hpp"
#include "port/mg_texture.hpp"

namespace kx {

void CKXCursor::Initialize() {
    m_flag = false;
    m_anime = true;
    m_use_rect = m_coord = active_state = 0;
    m_counter = 0;
    m_alpha = kOpaque;
    m_pos = {};
    m_tex_cursor = nullptr;
    m_scale = 1.0f;
    clip_after_on = false;
}

void CKXCursor::SetClipAfter(bool on) {
    clip_after_on = on;
    if (on) m_flag = false;
}

void CKXCursor::CheckClipAfter() {
    // Only a pending request turns drawing back on; without one, a cursor hidden through
    // SetDrawFlag stays hidden.
    if (clip_after_on) m_flag = true;
    clip_after_on = false;
}

void CKXCursor::Step() {
    // The count wraps to 0 on reaching the limit.
    if (++m_counter >= menu_draw_info::DEFANIMECNT_INT(kAnimeSteps)) m_counter = 0;
}

void CKXMenuFont::InitFontKX() {
    Init();
    SetClearance(kClearanceW, kClearanceH);
    SetFontMode(font::FONT_MODE::SMALL);
}

}  // namespace kx
