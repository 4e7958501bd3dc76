#pragma once

#include <string>

#include "engine/core/link.hpp"

namespace engine {
class UIFont;
}

namespace kx {

/// The font of the current language. Its paths follow the language at every call; the font itself is fetched once.
class FontLocalization {
public:
    static std::string GetFontPath();
    static std::string GetAtlasPath();

    void Load();
    bool IsLoadEnd() const;
    void Unload();
    /// Null until it is loaded.
    engine::Link<engine::UIFont> font();
    /// Makes the shared font draw with this one.
    void Replace(engine::UIFont& shared);

private:
    engine::Link<engine::UIFont> _font;
};

/// Switches the screens to a language.
namespace TouchGUILocalization {

/// Throws `engine::RangeError` for a code that is no language.
void ChangeLanguage(int code);
void LoadAsyncFont();
bool IsFontLoadEnd();
void UnloadFont();
void ReplaceFont(engine::UIFont* shared);
/// The screens' font in the current language; null until it is loaded.
engine::Link<engine::UIFont> Font();

}  // namespace TouchGUILocalization
}  // namespace kx
