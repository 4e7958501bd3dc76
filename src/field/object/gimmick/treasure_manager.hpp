#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "port/byte_ptr.hpp"
#include "port/types.hpp"

namespace kx {

/// What a chest, barrel or pot holds. Whether it was taken is in the story's treasure flags, not here.
struct CTreasure : engine::Linkable {
    enum class STATUS : int { STATUS_NORMAL, STATUS_DESTROY, STATUS_OPENBOX };
    /// The values of `item_type`.
    static constexpr int kItem = 0, kGold = 1, kSpecial = 2;

    std::string admin_id;  // the id of its map part: the map's name, "-" and a suffix
    std::array<int, 3> item_type{};
    std::array<int, 3> item_no{};           // an item or an amount of gold; the first counts, and is empty below 1
    STATUS status = STATUS::STATUS_NORMAL;  // for the current map only
    int save_flag = 0;
    int stage = 0;
    int key = 0;  // handed to scripts
};

/// A table of treasures, or of books. Loading it again ends the old records.
class CTreasureManager {
public:
    void Initialize() { treasure_list.clear(); }
    /// Replaces the table by that of a configuration text. A null cursor changes nothing.
    void Load(const FileBytePtr& text, int size);

    /// The first record of that id, or null.
    Link<CTreasure> GetTreasure(std::string_view adminId);
    /// Stores the records of one map in `list` from `start` on, while there is room, and clears the rest. Returns how
    /// many it stored.
    int GetListFromMapname(std::string_view mapName, std::span<CTreasure*> list, int start = 0);
    /// How many treasures the map's area, with its interiors, still holds.
    int GetTreasureContentsNum(std::string_view mapName);
    void ClearAllTreasureStatus();

    std::vector<CTreasure> treasure_list;  // in file order

private:
    int CountUnopened(std::string_view mapName);
};

}  // namespace kx
