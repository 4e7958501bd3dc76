/*
 * Loads the action texts of the current language and finds them by action number with a linear
 * search.
 */
#include "text/desc/action_desc_msg.hpp"

#include "port/debug.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {

void ActionDescMsg::Load() {
    FileBytePtr file;
    int size = 0;
    const bool loaded = lang_func::LoadFile2_Lang(FILE_PATH, file, &size);
    // A failed load still runs the analyzer, on empty text.
    const std::u16string text = loaded ? text_ops::DecodeUtf8(file, size) : u"";
    // The entries begin after the first line break.
    const int afterHeading = text_ops::Find(text, u"\n") + 1;
    Debug::Assert(_analyzer.Exec(text_ops::From(text, afterHeading)));
}

std::u16string ActionDescMsg::GetString(int actionId) const {
    for (int n = 0; n < _analyzer.GetElementNum(); ++n) {
        const auto& element = *_analyzer.GetElement(n);
        // The first entry with the number wins.
        if (element.index == actionId)
            return std::accumulate(element.lines.begin(), element.lines.end(), std::u16string());
    }
    return {};
}

}  // namespace kx
