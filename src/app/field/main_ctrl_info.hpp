#pragma once

#include "field/object/collision/poly.hpp"

namespace kx {

/// What the field loop knows about the controlled character's movement.
struct MAIN_CTRL_INFO {
    /// The encounter tile under the player; 0 for none.
    int GetEncountTileNo() const;
    Ref<CCPoly> GetFootPoly() const;
    /// Forgets the ground.
    void InitPoly();
    /// Whether the player stands on the ship's gangway.
    bool IsOnTarap() const;
};

}  // namespace kx
