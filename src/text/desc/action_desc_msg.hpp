#pragma once

#include "text/lang/at_mark_index_format.hpp"

namespace kx {

/// The descriptions of spells and abilities.
class ActionDescMsg {
public:
    static constexpr std::string_view FILE_PATH = "bin_ext/actioninfo.txt";

    /// Replaces the descriptions by those of the current language; without the file there are none.
    void Load();
    /// The action's lines, run together; empty when it has none.
    std::u16string GetString(int actionId) const;

private:
    TextDataAnalyzer::AtMarkIndexFormat _analyzer;
};

}  // namespace kx
