/*
 * Strips icon tags from message texts and later shows or hides the matching icons beside a label.
 * CheckIconFont must run first, since it sets the flags, and in free position mode the leading
 * text, that SetIconFontDisp works from. By default the icon is an existing sprite, found through
 * a nearby position tween whose name fits the label. In free position mode a single icon object is
 * created and kept until it is hidden or cleared.
 */
#include "text/font/message_icons.hpp"

#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "text/font/text_utility.hpp"
#include "text/text_ops.hpp"

namespace kx {
namespace {

using engine::TweenPosition;
using engine::UILabel;
using IconFontManager::Type;

struct IconTag {
    std::u16string_view tag;
    Type type;
    bool MessageIcons::*flag;
};
constexpr IconTag kIconTags[] = {
    {u"<gold>", Type::Gold, &MessageIcons::mHasGoldIconTag},
    {u"<coin>", Type::Coin, &MessageIcons::mHasCoinIconTag},
    {u"<volume>", Type::Volume, &MessageIcons::mHasVolumeIconTag},
    {u"<network>", Type::Network, &MessageIcons::mHasNetworkIconTag},
};

// Given to a sprite to hide its icon, without touching the object itself.
constexpr std::string_view kEmptySprite = "_air";
constexpr int kTweenSearchLevels = 3;

bool IsCurrency(Type type) { return type == Type::Gold || type == Type::Coin; }

/// The number that ends a name, without its leading zeros; by it a label, its tween and its sprite pair up.
std::string_view GetTailNumStr(std::string_view name) {
    const auto lastLetter = name.find_last_not_of("0123456789");
    // A name made of digits alone has no number at its end by this rule. "Label_007" gives "7" and
    // "Label00" gives "0".
    if (lastLetter == name.npos) return {};
    std::string_view digits = name.substr(lastLetter + 1);
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    return digits;
}

bool IsTweenOfIcon(Type type, std::string_view tweenName, std::string_view labelTail) {
    if (type == Type::Gold && engine::Contains(tweenName, "GUnit_Set")) return true;
    const bool named =
        engine::Contains(tweenName, "GUnit") || (type == Type::Coin && engine::Contains(tweenName, "SUnit"));
    // A tween without a number serves any label, and a label without a number accepts any tween of
    // the right name. Comparing the end lets "GUnit02" match the tail "2".
    return named && (tweenName.ends_with(labelTail) || GetTailNumStr(tweenName).empty());
}

TweenPosition* GetTweenPositionForIcon(const UILabel& label, Type type) {
    engine::Object* ancestor = label.object().parent();
    // Starts at the label's parent and widens by one ancestor at a time, so the tween in the
    // smallest surrounding tree wins.
    for (int level = 0; ancestor && level < kTweenSearchLevels; ++level, ancestor = ancestor->parent()) {
        for (TweenPosition* tween : ancestor->GetAllInTree<TweenPosition>()) {
            if (IsTweenOfIcon(type, tween->object().name, GetTailNumStr(label.object().name))) return tween;
        }
    }
    return nullptr;
}

bool IsAmount(std::u16string_view text) {
    // Empty or blank text passes as well, so the caller tests for empty first. "1 200" is an
    // amount; "1,200" is not, because of the comma.
    return text.find_first_not_of(u"0123456789０１２３４５６７８９ \t\r\n\u00A0\u3000") == text.npos;
}

/// Unless forced, gold shows only beside an amount and a coin only beside some text.
bool CheckIconSpriteShow(Type type, const UILabel& label, bool display, bool force) {
    return display && (force || (!label.text().empty() && (type == Type::Coin || IsAmount(label.text()))));
}

void SetIconFontDispByTweenPosition(Type type, bool display, bool force, const UILabel& label, TweenPosition& tween) {
    tween.PlayImmediate(true);
    const bool show = CheckIconSpriteShow(type, label, display, force);
    // Only gold pairs sprites by number, leaving those with another number untouched. For a coin
    // the empty tail lets every sprite under the tween change.
    const std::string_view labelTail = type == Type::Gold ? GetTailNumStr(label.object().name) : "";
    for (engine::UISprite* sprite : tween.object().GetAllInTree<engine::UISprite>()) {
        const std::string_view spriteTail = GetTailNumStr(sprite->object().name);
        if (labelTail.empty() || spriteTail.empty() || spriteTail == labelTail)
            sprite->spriteName = show ? IconFontManager::GetSpriteName(type) : kEmptySprite;
    }
}

}  // namespace

void MessageIcons::CheckIconFont(std::u16string& text) {
    for (const auto& [tag, type, flag] : kIconTags) {
        if (!engine::Contains(text, tag)) continue;
        // Must precede the replacement, after which the place of the tag is lost. If a text holds
        // several kinds of tag, the last in table order sets the position.
        if (mIsIconFreePosMode) mStrJustBeforeIconTag = text_ops::Before(text, tag);
        text_ops::ReplaceInPlace(text, tag, mIsIconFreePosMode ? u"  " : u"");
        this->*flag = true;
    }
}

void MessageIcons::SetIconFontDisp(bool display, bool force, UILabel& label) {
    if (!label.object().activeInScene()) return;
    // A forced hide on an empty label covers every icon type, even those whose tags were not
    // noted.
    const bool hideAll = force && !display && label.text().empty();
    for (const auto& [tag, type, flag] : kIconTags) {
        if (hideAll || this->*flag) SetDisp(type, display, force, label);
    }
}

void MessageIcons::SetDisp(Type type, bool display, bool force, UILabel& label) {
    if (mIsIconFreePosMode) return SetIconFontDispFreePosition(type, display, label);
    // Volume and network icons have no tween to look for, so they appear in free position mode
    // only.
    if (TweenPosition* const tween = IsCurrency(type) ? GetTweenPositionForIcon(label, type) : nullptr)
        SetIconFontDispByTweenPosition(type, display, force, label, *tween);
}

void MessageIcons::SetIconFontDispFreePosition(Type type, bool display, UILabel& label) {
    // The link is emptied as the icon goes, so the next call to show creates a new one.
    if (!display) return IconFontManager::Destroy(std::exchange(mIconFont, nullptr));
    // One icon at most: when several flags are set, the first type in the table gets it.
    if (mIconFont) return;
    engine::Vec2 position = TextUtility::GetRelativeDispPos(label, mStrJustBeforeIconTag);
    // The icon becomes a sibling of the label, so the offset within the label needs the label's
    // own position added. With a centred pivot the text starts half its width to the left: 200
    // wide moves x by -100.
    position += engine::Vec2(label.object().localPosition());
    if (label.pivot == UILabel::Pivot::Center) position.x -= TextUtility::GetTextWidth(label) / 2.0f;
    mIconFont = IconFontManager::Create(type, label.object().parent(), position.x, position.y, IsCurrency(type));
}

void MessageIcons::Clear() {
    // The mode and the noted leading text are kept; only the flags and the icon are reset.
    for (const IconTag& icon : kIconTags) this->*icon.flag = false;
    IconFontManager::Destroy(std::exchange(mIconFont, nullptr));
}

}  // namespace kx
