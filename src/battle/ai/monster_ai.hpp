#pragma once

#include <vector>

#include "battle/ai/action_def.hpp"

namespace kx {

/// The battle AI, which also holds the action table.
class CMonsterAI {
public:
    /// Record 0 for a number without a record; null while the table is not loaded.
    const ACTION_DATA* getActionDataPtr(int idx) const {
        if (idx < 0 || idx > kLastActionRecord) idx = 0;
        return engine::HasIndex(actions, idx) ? &actions[idx] : nullptr;
    }

    std::vector<ACTION_DATA> actions;  // by action number
};

}  // namespace kx
