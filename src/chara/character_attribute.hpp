#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

/// The table of "character.attr", by a pack's data path; `App::charaAttr()` is the one.
class CharacterAttribute {
public:
    enum class TYPE { TOP_NODE = 0, SOUND = 1, CHR_MAX = 2, SHADOW_NODE = 2, SHADOW_SIZE = 3, MAX = 4, XLS_MAX = 2 };

    /// Starts an empty table and reads the file into it.
    bool SettingTable(std::string_view filepath);
    /// A line with one colon, or with a key that is known already, ends the reading: false, and the rows so far stay.
    bool LoadFileSync(std::string_view filepath);
    /// The empty text for an unknown key; nothing before SettingTable, or for a column outside the row.
    std::optional<std::string> GetTable(std::string_view key, TYPE type) const;

private:
    std::optional<std::map<std::string, std::vector<std::string>, std::less<>>> mTable;
};

}  // namespace kx
