/*
 * Passes a message's text to the label and reads widths and text back from it; without a label
 * these are zero and empty.
 */
#include "text/label/ui_label_message_control.hpp"

#include "engine/ui/ui_label.hpp"
#include "text/font/text_utility.hpp"

namespace kx {

void UILabelMessageControl::SetMessage(std::u16string_view text) {
    // Only one is removed: "A\n\n" keeps its first line feed.
    if (text.ends_with(u'\n')) text.remove_suffix(1);
    if (TargetLabel) TargetLabel->set_text(text);
    // Counted from the label after the text is set, so the whole text counts as drawn.
    set_DrawCount(engine::Count(GetText()));
}

float UILabelMessageControl::GetTextWidth(std::u16string_view text) const {
    return TargetLabel ? TextUtility::GetTextWidth(*TargetLabel, text) : 0.0f;
}

std::u16string UILabelMessageControl::GetText() const { return TargetLabel ? TargetLabel->text() : u""; }

}  // namespace kx
