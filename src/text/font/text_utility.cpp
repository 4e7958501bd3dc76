/*
 * Multiplies what the label's PrintedSize reports by the local scale of its object, x for widths
 * and y for heights. The other overloads end in the two that take a string view, so the scale is
 * applied there alone. GetRelativeDispPos cuts a text into lines with GetStringFitsInLineWidth.
 */
#include "text/font/text_utility.hpp"

#include "engine/ui/ui_label.hpp"

namespace kx::TextUtility {

using engine::UILabel;

float GetTextWidth(const UILabel& label) { return GetTextWidth(label, label.text()); }

float GetTextWidth(const UILabel& label, std::u16string_view text) {
    return label.object().localScale().x * label.PrintedSize(text).x;
}

float GetTextWidth(const UILabel& label, char16_t character) { return GetTextWidth(label, {&character, 1}); }

float GetTextHeight(const UILabel& label) { return GetTextHeight(label, label.text()); }

float GetTextHeight(const UILabel& label, std::u16string_view text) {
    return label.object().localScale().y * label.PrintedSize(text).y;
}

float GetTextHeight(const UILabel& label, char16_t character) { return GetTextHeight(label, {&character, 1}); }

std::u16string_view GetStringFitsInLineWidth(const UILabel& label, std::u16string_view text) {
    float width = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        width += GetTextWidth(label, text[i]);
        // A front part exactly as wide as the line is refused too. With a line of 100 and
        // characters of 30, the sum reaches 120 at the fourth, so three are returned. If the first
        // character is already too wide, the result is empty.
        if (width >= static_cast<float>(label.lineWidth())) return text.substr(0, i);
    }
    return text;
}

engine::Vec2 GetRelativeDispPos(const UILabel& label, std::u16string_view text) {
    const auto lineWidth = static_cast<float>(label.lineWidth());
    // A line width of zero would divide by zero, so it counts as no full lines. Eight characters
    // of 30 on a line of 100 give 240 / 100, so 2 full lines; two cuts of three leave two
    // characters, and x is 60.
    const int fullLines = lineWidth > 0.0f ? engine::ToInt(GetTextWidth(label, text) / lineWidth) : 0;
    for (int line = 0; line < fullLines; ++line) text.remove_prefix(GetStringFitsInLineWidth(label, text).size());
    return {GetTextWidth(label, text), GetTextHeight(label, text) * static_cast<float>(fullLines)};
}

}  // namespace kx::TextUtility
