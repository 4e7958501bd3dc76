/*
 * Runs KX_PENDING in each of these members and then returns a fixed result. Both IsLoadEnd members
 * answer true, so a caller that polls for the end of loading does not wait; font and Create return
 * empty links, which their callers must be ready for.
 */
#include "engine/core/pending.hpp"
#include "text/font/icon_font_manager.hpp"
#include "text/font/touch_gui_localization.hpp"

namespace kx {

// clang-format off
void FontLocalization::Load() { KX_PENDING(); }
bool FontLocalization::IsLoadEnd() const { KX_PENDING(); return true; }
void FontLocalization::Unload() { KX_PENDING(); }
engine::Link<engine::UIFont> FontLocalization::font() { KX_PENDING(); return {}; }
void IconFontManager::Load() { KX_PENDING(); }
bool IconFontManager::IsLoadEnd() { KX_PENDING(); return true; }
void IconFontManager::Unload() { KX_PENDING(); }
engine::Link<engine::Object> IconFontManager::Create(Type, engine::Object*, float, float, bool) { KX_PENDING(); return {}; }
void IconFontManager::Destroy(engine::Object*) { KX_PENDING(); }
std::string_view IconFontManager::GetSpriteName(Type) { KX_PENDING(); return "_localize_Gcoin"; }
// clang-format on

}  // namespace kx
