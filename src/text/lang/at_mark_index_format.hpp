#pragma once

#include "text/text_ops.hpp"

namespace kx::TextDataAnalyzer {

/// Reads a text of numbered elements: "@" and an index on one line, then the element's lines. "@999" ends the text.
class AtMarkIndexFormat {
public:
    struct Element {
        std::vector<std::u16string> lines;
        int index = -1;
    };

    /// False when the end mark is missing; the last element is then left out. Lines before the first index, and index
    /// lines without a number from 0 to 65535, are skipped.
    bool Exec(std::u16string_view text);
    /// -1 before `Exec`.
    int GetElementNum() const;
    /// By position in the text, not by index; null outside the list.
    const Element* GetElement(int n) const;

private:
    std::optional<std::vector<Element>> mElementList;
};

}  // namespace kx::TextDataAnalyzer
