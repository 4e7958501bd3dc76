#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kx {

/// The table of "character.attr", by a pack's data path; `App::charaAttr()` is the one.
class CharacterAttribute {
public:
    enum class TYPE { TOP_NODE = 0, SOUND = 1, CHR_MAX = 2, SHADOW_NODE = 2, SHADOW_SIZE = 3, MAX = 4, XLS_MAX = 2 };

    bool SettingTable(std::string_view filepath);
    /// The empty text for an unknown key; nothing before SettingTable, or for a column outside the row.
    std::optional<std::string> GetTable(std::string_view key, TYPE type) const;
};

}  // namespace kx
