#pragma once

namespace kx {

/// The strategy menu's screen that hands out skill points.
class StrategySkillDivideUp {
public:
    /// The screen is up and ready to take the points of a skill seed.
    static bool IsStatusReadyToUse();
};

}  // namespace kx
