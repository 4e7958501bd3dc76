#pragma once

namespace kx {

/// Decides when a random encounter comes.
class CEncountMonsters {
public:
    float NextEncountDistance = 0.0f;  // still to walk
    /// Draws the distance to the next encounter.
    void initEncountStep();
    /// The steps have run out.
    bool isEncount() const;
    void decEncountStep(int tile, int reduction, float distance, int timeBand, int actionStatus, float factor);
    /// The band of the hour that the tables distinguish.
    static int EncountTimeBand(float hour);
};

}  // namespace kx
