#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kx {

struct ACTION_CHAR_LIST;

/// The party AI's memory of the battle, per party member: the commands it gave, oldest first, and how often its
/// attack-up, defence-down and defence-up effects took hold. A member is its unit id minus 1000 (0 to 3), not its place
/// in the party; any other index is ignored on writing and reads as described at each reader.
class CPlayerAIParam {
public:
    static constexpr int MEMBER_NUM = 4;
    /// Declared for the history's readers; the history itself grows without a cap.
    static constexpr int AI_COMMAND_HISTORY_NUM = 16;

    /// A new battle: every history empty, every count 0.
    void InitBattle();
    /// Kept for its callers; a turn changes nothing here.
    void InitTurn(ACTION_CHAR_LIST* /*head*/) {}

    void AddAICommandHistory(int member, int action_id);
    /// The n-th most recent command (0 the latest); 0 past the history's start, -1 for a member outside 0 to 3.
    int GetAICommandHistory(int member, int n) const;

    void AddEffectiveEmpowCount(int member);
    void AddEffectiveSoftenCount(int member);
    void AddEffectiveHardenCount(int member);
    void ResetEffectiveHardenCount(int member);
    /// 0 for a member outside 0 to 3.
    int GetEffectiveEmpowCount(int member) const;
    int GetEffectiveSoftenCount(int member) const;
    int GetEffectiveHardenCount(int member) const;

    std::array<std::vector<int32_t>, MEMBER_NUM> AICommandHistory;
    std::array<int32_t, MEMBER_NUM> EffectiveEmpowCount{};
    std::array<int32_t, MEMBER_NUM> EffectiveSoftenCount{};
    std::array<int32_t, MEMBER_NUM> EffectiveHardenCount{};
};

}  // namespace kx
