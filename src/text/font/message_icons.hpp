#pragma once

#include <string>

#include "engine/core/link.hpp"
#include "text/font/icon_font_manager.hpp"

namespace engine {
class Object;
class UILabel;
}  // namespace engine

namespace kx {

/// The small pictures that a message asks for with "<gold>", "<coin>", "<volume>" and "<network>". They appear beside
/// labels only. By default they are sprites that the screen already holds under a position tween near the label; in
/// free position mode one icon is created where its tag stood.
class MessageIcons {
public:
    /// Takes the icon tags out of a text and notes them. The notes of earlier texts stay.
    void CheckIconFont(std::u16string& text);
    /// `force` shows or hides the icons whatever the label reads.
    void SetIconFontDisp(bool display, bool force, engine::UILabel& label);
    /// Forgets the tags and destroys the free icon.
    void Clear();

    bool mHasGoldIconTag = false, mHasCoinIconTag = false, mHasVolumeIconTag = false, mHasNetworkIconTag = false;
    bool mIsIconFreePosMode = false;
    std::u16string mStrJustBeforeIconTag;
    engine::Link<engine::Object> mIconFont;

private:
    void SetDisp(IconFontManager::Type type, bool display, bool force, engine::UILabel& label);
    void SetIconFontDispFreePosition(IconFontManager::Type type, bool display, engine::UILabel& label);
};

}  // namespace kx
