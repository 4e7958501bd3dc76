/*
 * Picks one of four font and atlas resources by the current language code, loads them through
 * UxResource and hooks the resulting font into a shared one. The free functions all work on a
 * single FontLocalization. LoadAsyncFont has to be called, and IsFontLoadEnd has to turn true,
 * before Font gives anything but null.
 */
#include "text/font/touch_gui_localization.hpp"

#include "engine/ui/ui_font.hpp"
#include "port/debug.hpp"
#include "text/font/touch_gui_localize_params.hpp"
#include "ui/framework/ux_resource.hpp"

namespace kx {
namespace {

constexpr char16_t kMissingGlyph = u'■';

std::string_view FontFamily() {
    switch (lang_func::GetLanguageCode()) {
        case LANG_KAN: return "KAN";
        case LANG_HAN: return "HAN";
        case LANG_KOR: return "KOR";
        default: return "JPN";  // also holds the Latin letters
    }
}

FontLocalization& _fontLocalization() { return engine::Immortal<FontLocalization>(); }

}  // namespace

std::string FontLocalization::GetFontPath() { return fmt::format("Ux/FontX32_{}_Font", FontFamily()); }

std::string FontLocalization::GetAtlasPath() { return fmt::format("Ux/FontX32_{}_Atlas", FontFamily()); }

void FontLocalization::Load() {
    UxResource::Instance->Load(GetAtlasPath());
    UxResource::Instance->Load(GetFontPath());
}

bool FontLocalization::IsLoadEnd() const {
    return UxResource::Instance->IsLoaded(GetAtlasPath()) && UxResource::Instance->IsLoaded(GetFontPath());
}

void FontLocalization::Unload() {
    UxResource::Instance->Unload(GetAtlasPath());
    UxResource::Instance->Unload(GetFontPath());
}

engine::Link<engine::UIFont> FontLocalization::font() {
    // While this link holds, neither the language nor the resources are looked at again, so a font
    // fetched under one language is still returned after a switch to another.
    if (_font) return _font;
    if (const auto stored = UxResource::Instance->GetPrefabResource(GetFontPath()))
        _font = stored->Get<engine::UIFont>();
    // Written into the font object itself, so it holds for everyone who draws with that font.
    if (_font) _font->substitution = kMissingGlyph;
    Debug::Assert(_font);
    return _font;
}

void FontLocalization::Replace(engine::UIFont& shared) {
    // When no font can be fetched, the shared font keeps the replacement it had.
    if (const auto replacement = font()) shared.replacement = replacement;
}

namespace TouchGUILocalization {

void ChangeLanguage(int code) {
    // The lookup comes first because it throws for a bad code, which leaves both the toolkit's
    // language and languageCode as they were.
    engine::UICurrentLanguage() = engine::At(xglobal::LANG_TRIGRAPH, code);
    TouchGUILocalizeParams::languageCode = code;
}

void LoadAsyncFont() { _fontLocalization().Load(); }

bool IsFontLoadEnd() { return _fontLocalization().IsLoadEnd(); }

void UnloadFont() { _fontLocalization().Unload(); }
engine::Link<engine::UIFont> Font() {
    // Tested before font() is called, since that asserts when the font is absent. Callers may
    // therefore ask at any time, even before UxResource exists.
    if (!UxResource::Instance || !IsFontLoadEnd()) return {};
    return _fontLocalization().font();
}

void ReplaceFont(engine::UIFont* shared) {
    Debug::Assert(shared);
    if (shared) _fontLocalization().Replace(*shared);
}

}  // namespace TouchGUILocalization
}  // namespace kx
