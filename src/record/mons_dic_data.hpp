#pragma once

namespace kx {

/// A monster's entry in the bestiary's list.
struct MONS_ZUKAN_INFO {
    int unit_id = 0;
    /// Where the monster comes in the list ordered by its name's reading.
    int sort_id_aiueo = 0;
};

/// The bestiary's list of monsters.
namespace mons_dic_data {
/// The entry of a unit; null when the bestiary lists no such unit.
MONS_ZUKAN_INFO* GetMonsterZukanInfo(int unit_id);
}  // namespace mons_dic_data

}  // namespace kx
