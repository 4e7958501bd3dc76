#pragma once

namespace kx {

/// Which monsters live in which area.
class CMonsterHabitat {
public:
    /// The area of an encounter tile, or -1.
    int GetAreaNo(int tile_id) const;
};

}  // namespace kx
