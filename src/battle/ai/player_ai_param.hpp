#pragma once

namespace kx {

/// The party AI's memory of the battle: per party member (index 0 to 3, the unit id minus 1000) how many of its
/// attack-up, defence-down and defence-up spells took hold. An index outside 0 to 3 is ignored.
class CPlayerAIParam {
public:
    static void AddEffectiveEmpowCount(int member);
    static void AddEffectiveSoftenCount(int member);
    static void AddEffectiveHardenCount(int member);
    static void ResetEffectiveHardenCount(int member);
};

}  // namespace kx
