#pragma once

#include "port/byte_ptr.hpp"

namespace kx {

/// The extra records of the monsters that join monster teams, "btl_monster_team_ex_5.bin".
/// The extra record of a monster that joins teams.
struct MONSTER_TEAM_INFO_EX {
    int unit_id = 0;
    /// The special item that the monster gives when it is first beaten, 0 for none.
    int GetSpecialItemID() const;
};

class CMonsterTeamInfoEx {
public:
    /// The record of an extra monster, or null.
    const MONSTER_TEAM_INFO_EX* GetBattleMonsterTeamInfoEx(int unit_id) const;
    /// Reads the file from the current folder through the read buffer.
    void Load(FileBytePtr buffer);
};

}  // namespace kx
