#pragma once

#include "port/byte_ptr.hpp"
#include "text/text_ops.hpp"

namespace kx {

/// The texts of one of the arena's opponents, in the current language.
struct MONSTER_OWNER_LANGEXTEND {
    int id = 0;
    MaybeText owner_name, team_caption, team_name;
};

/// One of the arena's opponents.
struct MONSTER_OWNER_DATA {
    int id = 0;
    /// The villager model that stands for the owner.
    int obj_id = 0;
};

/// The arena's opponents, one for each battle of each rank.
class CMonsterOwner {
public:
    /// Reads "mos_owner_1.bin" and its owner texts from the current folder through the read buffer.
    void Load(FileBytePtr buffer);
    /// Without texts when there is no such opponent.
    /// The empty record when there is no such opponent.
    MONSTER_OWNER_DATA GetData(int rank_id, int battle_order) const;
    MONSTER_OWNER_LANGEXTEND GetDataLang(int rank_id, int battle_order) const;
};

}  // namespace kx
