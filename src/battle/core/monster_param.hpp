#pragma once

#include <string>

namespace kx {

/// What a monster unit is like in battle.
struct MONSTER_PARAM {
    std::u16string name;
};

class CMonsterParam {
public:
    /// Null when there is none.
    const MONSTER_PARAM* GetMonsterParam(int unit_id) const;
};

}  // namespace kx
