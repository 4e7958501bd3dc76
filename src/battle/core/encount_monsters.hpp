#pragma once

namespace kx {

/// Decides when a random encounter comes.
class CEncountMonsters {
public:
    float NextEncountDistance = 0.0f;  // still to walk
    /// Draws the distance to the next encounter.
    void initEncountStep();
};

}  // namespace kx
