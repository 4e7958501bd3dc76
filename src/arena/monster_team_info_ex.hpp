#pragma once

#include "port/byte_ptr.hpp"

namespace kx {

/// The extra records of the monsters that join monster teams, "btl_monster_team_ex_5.bin".
class CMonsterTeamInfoEx {
public:
    /// Reads the file from the current folder through the read buffer.
    void Load(FileBytePtr buffer);
};

}  // namespace kx
