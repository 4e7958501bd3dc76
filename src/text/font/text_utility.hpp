#pragma once

#include <string_view>

#include "engine/core/math.hpp"

namespace engine {
class UILabel;
}

/// Measures texts in a label's font and at its scale. Without a text, the label's own is measured.
namespace kx::TextUtility {

float GetTextWidth(const engine::UILabel& label);
float GetTextWidth(const engine::UILabel& label, std::u16string_view text);
float GetTextWidth(const engine::UILabel& label, char16_t character);
float GetTextHeight(const engine::UILabel& label);
float GetTextHeight(const engine::UILabel& label, std::u16string_view text);
float GetTextHeight(const engine::UILabel& label, char16_t character);

/// The longest front part of `text` that stays below the label's line width.
std::u16string_view GetStringFitsInLineWidth(const engine::UILabel& label, std::u16string_view text);
/// Where a text ends once the label has wrapped it: its last line's width, and the height of the lines before that.
engine::Vec2 GetRelativeDispPos(const engine::UILabel& label, std::u16string_view text);

}  // namespace kx::TextUtility
